// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// A window toolkit that only writes down what the behaviour asks of it, in
// order, as readable lines ("text Label2 'Start: 12:34:56'"). Its message
// boxes can run code while they stand open, as a real modal box runs the
// tickers. As the tickers' host it has clocks the test sets and keeps the
// wake-up asked for, apart from the lines.

#include <functional>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "behaviour/form_view.h"
#include "behaviour/ticker_set.h"

namespace horlo::test {

struct Box {
    std::string text;
    BoxIcon icon;
    std::string title;
};

class RecordingView final : public FormView, public TickerHost {
public:
    std::vector<std::string> calls;
    std::vector<Box> boxes;
    // Called once a box is open, as a window system says it is on screen,
    // before whileBoxOpen; a box that is never said to be on screen leaves
    // it unset.
    std::function<void()> boxShown;
    std::function<void(const Box&)> whileBoxOpen;

    std::string entry = "0.001";
    std::map<ControlId, bool> ticked;
    NativeHandle activeWindow = 0x2a;
    std::string whyNotOnTop;  // empty: the window system keeps a window on top
    // The desktop's theme: a light one's black text unless a test says.
    std::map<SystemColour, Colour> systemColours;
    // Backgrounds a style paints in colours of its own.
    std::map<ControlId, Colour> shownBackgrounds;
    TimeOfDay now{12, 34, 56};
    int quits = 0;

    std::int64_t bootMs = 1'000'000;
    std::int64_t wallMs = 1'700'000'000'000;
    std::optional<std::int64_t> wakeAt;  // boot clock; none when cancelled

    // The calls recorded since the last look, then forgotten.
    std::vector<std::string> Take();

    void SetText(ControlId control, std::string_view text) override;
    std::string EntryText() const override { return entry; }
    void SetFocus(ControlId control) override;
    bool IsTicked(ControlId check) const override;
    void SetTicked(ControlId check, bool value) override;
    void SetForeColour(ControlId control, Colour colour) override;
    void SetBackColour(ControlId control, Colour colour) override;
    void SetWindowBackColour(Colour colour) override;
    Colour SystemColourNow(SystemColour colour) const override;
    std::optional<Colour> BackgroundShownIn(ControlId control) const override;
    void ShowWindowIcon(ControlId image) override;
    void ShowMessageBox(std::string_view text, BoxIcon icon, std::string_view title) override;
    void Announce(std::string_view title, std::string_view text) override;
    void WithdrawAnnouncement() override;
    void BringBoxForward() override;
    void PrepareMessageBox(std::string_view text, BoxIcon icon, std::string_view title) override;
    void DropPreparedMessageBox() override;
    void SetOpacity(std::uint8_t alpha) override;
    void SetTopmost(bool topmost) override;
    std::string WhyNotOnTop() const override { return whyNotOnTop; }
    void DisableControl(ControlId control, std::string_view why) override;
    NativeHandle ActiveWindow() override;
    void FlashWindow(NativeHandle window, bool invert) override;
    void PrepareChime() override;
    void PlayChime() override;
    void Quit() override;
    TimeOfDay Now() override { return now; }

    void WakeIn(std::int64_t milliseconds) override { wakeAt = bootMs + milliseconds; }
    void CancelWake() override { wakeAt.reset(); }
    std::int64_t BootClockMs() override { return bootMs; }
    std::int64_t WallClockMs() override { return wallMs; }
};

std::string NameOf(ControlId control);
std::string NameOf(Ticker ticker);

}  // namespace horlo::test
