#pragma once
// A window toolkit that only writes down what the behaviour asks of it, in
// order, as readable lines ("text Label2 'Start: 12:34:56'"). Its message
// boxes can run code while they stand open, as a real modal box runs the
// tickers.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "behaviour/form_view.h"

namespace horlo::test {

struct Box {
    std::string text;
    BoxIcon icon;
    std::string title;
};

class RecordingView : public FormView {
public:
    std::vector<std::string> calls;
    std::vector<Box> boxes;
    std::function<void(const Box&)> whileBoxOpen;

    std::string entry = "0.001";
    std::map<ControlId, bool> ticked;
    std::map<Ticker, bool> tickerOn;
    NativeHandle activeWindow = 0x2a;
    TimeOfDay now{12, 34, 56};
    int quits = 0;

    // The calls recorded since the last look, then forgotten.
    std::vector<std::string> Take();

    void SetText(ControlId control, std::string_view text) override;
    std::string EntryText() const override { return entry; }
    void SetFocus(ControlId control) override;
    bool IsTicked(ControlId check) const override;
    void SetTicked(ControlId check, bool value) override;
    void SetForeColour(ControlId control, Colour colour) override;
    void SetBackColour(ControlId control, Colour colour) override;
    void ShowWindowIcon(ControlId image) override;
    void SwitchTicker(Ticker ticker, bool on) override;
    void SetTickerInterval(Ticker ticker, int milliseconds) override;
    void ShowMessageBox(std::string_view text, BoxIcon icon, std::string_view title) override;
    void SetOpacity(std::uint8_t alpha) override;
    void SetTopmost(bool topmost) override;
    NativeHandle ActiveWindow() override;
    void FlashWindow(NativeHandle window, bool invert) override;
    void PlayChime() override;
    void Quit() override;
    TimeOfDay Now() override { return now; }
};

std::string NameOf(ControlId control);
std::string NameOf(Ticker ticker);

}  // namespace horlo::test
