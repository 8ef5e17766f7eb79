// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// Horlo's window on Qt: the controls of the window definition, its events
// forwarded to the window's behaviour (Form1), the toolkit calls that
// behaviour makes, and the tickers' wake-up on a Qt timer. What happens,
// and in which order, is the behaviour's.

#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "behaviour/form1.h"
#include "behaviour/form_view.h"
#include "behaviour/ticker_set.h"
#include "qt/form_builder.h"

namespace horlo {

class CaretRest;
class ChimePlayer;
class DesktopNotifier;
class NativeWindow;

class QtFormWindow final : public QWidget, private FormView, private TickerHost {
    Q_OBJECT
public:
    using TimeSource = std::function<TimeOfDay()>;
    using Clock = std::function<std::int64_t()>;  // milliseconds

    // Creates the window and its controls from the definition. The load
    // step runs with Load(), or at the latest when the window is first shown.
    explicit QtFormWindow(QWidget* parent = nullptr);
    ~QtFormWindow() override;

    // Runs the load step, once; later calls do nothing.
    void Load();
    // Places the window, before it is first shown, so that its frame, title
    // bar included, stands in the middle of its screen's free area from its
    // first frame on. Where the window manager does not tell its frame
    // ahead (kwin), the window is placed by its client area and kept
    // transparent until it has been centred once mapped.
    void PlaceBeforeShowing();

    // The window's behaviour: its countdown and AlphaDu are the window's
    // public members, readable and writable from outside.
    Form1& Behaviour() { return behaviour_; }
    const Form1& Behaviour() const { return behaviour_; }

    // Whether the caption shows the attention-demanding look now.
    bool IsFlashShown() const { return flashShown_; }
    // What this desktop cannot do for the window, in a sentence; empty when
    // every effect works.
    QString MissingEffects() const;

    // Seams: where the time of day and the boot clock come from, and how
    // Auto quit ends the program. Tests replace them.
    void SetTimeSource(TimeSource source) { timeSource_ = std::move(source); }
    void SetBootClock(Clock clock) { bootClock_ = std::move(clock); }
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
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetUpFrame();
    void ForwardEvents();
    void OnFirstMapped();
    void CentreFrame(int waitsLeft);
    // Where the client area's top-left corner goes for the frame around
    // it, extents wide, to stand in the middle of the screen's free area;
    // both in the window system's own pixels, which Qt's scaled
    // coordinates name only to within a scale factor.
    QPoint CentredClientCorner(const QMargins& extents) const;
    // Qt's scaled coordinates for a point in the window system's pixels.
    QPoint Scaled(const QPoint& devicePixels) const;
    void PutBack();
    void ReportVisibility();

    // FormView: controls and boxes (form_window.cpp).
    void SetText(ControlId control, std::string_view text) override;
    std::string EntryText() const override;
    void SetFocus(ControlId control) override;
    bool IsTicked(ControlId check) const override;
    void SetTicked(ControlId check, bool ticked) override;
    void DisableControl(ControlId control, std::string_view why) override;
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
    void PrepareChime() override;
    void PlayChime() override;
    void Quit() override;
    TimeOfDay Now() override { return timeSource_(); }

    // FormView: effects on the whole window (window_effects.cpp).
    void SetOpacity(std::uint8_t alpha) override;
    void SetTopmost(bool topmost) override;
    std::string WhyNotOnTop() const override;
    NativeHandle ActiveWindow() override;
    void FlashWindow(NativeHandle window, bool invert) override;

    // TickerHost (form_window.cpp).
    void WakeIn(std::int64_t milliseconds) override;
    void CancelWake() override;
    std::int64_t BootClockMs() override { return bootClock_(); }

    DesktopNotifier& Notifier();

    FormControls controls_{};
    QTimer wake_;
    TimeSource timeSource_;
    Clock bootClock_;
    std::function<void()> quit_;
    std::unique_ptr<NativeWindow> native_;
    std::unique_ptr<ChimePlayer> chime_;
    std::unique_ptr<DesktopNotifier> notifier_;  // made with the window's load
    std::vector<QMessageBox*> openBoxes_;         // the one on top last
    std::unique_ptr<CaretRest> caretRest_;
    // The box held ready: what it shows, and the box once built.
    struct ReadyBox {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        std::unique_ptr<QMessageBox> box;
    };
    std::optional<ReadyBox> readyBox_;
    Form1 behaviour_{*this, *this};
    bool loaded_ = false;
    bool flashShown_ = false;
    bool keptAbove_ = false;
    std::uint8_t opacity_ = 255;
    bool mapped_ = false;
    bool exposed_ = true;
    bool covered_ = false;
    std::optional<QPoint> placedAt_;
};

}  // namespace horlo
