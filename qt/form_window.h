#pragma once
// Horlo's window on Qt: the controls of the window definition, its events
// forwarded to the window's behaviour (Form1), and the toolkit calls that
// behaviour makes. What happens, and in which order, is the behaviour's.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "behaviour/form1.h"
#include "behaviour/form_view.h"
#include "window/form_builder.h"

class QTimer;

namespace horlo {

class CatchUpTicker;
class ChimePlayer;
class NativeWindow;
class WallSecondTicker;

class Form1Window : public QWidget, private FormView {
    Q_OBJECT
public:
    using TimeSource = std::function<TimeOfDay()>;

    // Creates the window from its definition and runs the load step; the
    // caller shows it.
    explicit Form1Window(QWidget* parent = nullptr);
    ~Form1Window() override;

    FormControls Controls{};
    CatchUpTicker* CountdownTicker = nullptr;
    WallSecondTicker* ClockTicker = nullptr;
    QTimer* FlashTicker = nullptr;
    // The window's behaviour, with its members: the countdown and AlphaDu.
    Form1 Behaviour{*this};

    // Whether the caption shows the attention-demanding look now.
    bool IsFlashShown() const { return flashShown_; }
    // What this desktop cannot do for the window, in a sentence; empty when
    // every effect works.
    QString MissingEffects() const;

    // Seams: where the time of day comes from, and how Auto quit ends the
    // program. Tests replace them.
    void SetTimeSource(TimeSource source) { timeSource_ = std::move(source); }
    void SetQuitAction(std::function<void()> quit) { quit_ = std::move(quit); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void SetUpFrame();
    void ForwardEvents();
    void OnFirstMapped();
    void CentreFrame(int waitsLeft);
    void PutBack();

    // FormView: controls, tickers and boxes (form1_window.cpp).
    void SetText(ControlId control, std::string_view text) override;
    std::string EntryText() const override;
    void SetFocus(ControlId control) override;
    bool IsTicked(ControlId check) const override;
    void SetTicked(ControlId check, bool ticked) override;
    void SetForeColour(ControlId control, Colour colour) override;
    void SetBackColour(ControlId control, Colour colour) override;
    void ShowWindowIcon(ControlId image) override;
    void SwitchTicker(Ticker ticker, bool on) override;
    void SetTickerInterval(Ticker ticker, int milliseconds) override;
    void ShowMessageBox(std::string_view text, BoxIcon icon, std::string_view title) override;
    void PlayChime() override;
    void Quit() override;
    TimeOfDay Now() override { return timeSource_(); }

    // FormView: effects on the whole window (window_effects.cpp).
    void SetOpacity(std::uint8_t alpha) override;
    void SetTopmost(bool topmost) override;
    NativeHandle ActiveWindow() override;
    void FlashWindow(NativeHandle window, bool invert) override;

    bool flashShown_ = false;
    bool keptAbove_ = false;
    bool mapped_ = false;
    std::optional<QPoint> placedAt_;
    bool backgroundPressed_ = false;
    TimeSource timeSource_;
    std::function<void()> quit_;
    std::unique_ptr<NativeWindow> native_;
    std::unique_ptr<ChimePlayer> chime_;
};

}  // namespace horlo
