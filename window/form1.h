#pragma once
// Horlo's one window: the time of day, the start of the countdown and the
// time left, an entry box for the length in hours, and the alarm at the end.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "countdown/engine.h"
#include "countdown/status_texts.h"

class QCheckBox;
class QPushButton;
class QTimer;

namespace horlo {

class CatchUpTicker;
class ChimePlayer;
class ClickLabel;
class EntryBox;
class NativeWindow;
class RuleLine;
class WallSecondTicker;

class Form1 : public QWidget {
    Q_OBJECT
public:
    using TimeSource = std::function<TimeOfDay()>;

    // Creates the window from its definition and runs the load step; the
    // caller shows it.
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The countdown's state and the window's opacity, 0 to 255.
    CountdownState Countdown;
    std::int16_t AlphaDu = 0;

    // Controls, named as in the window definition.
    ClickLabel* Label1 = nullptr;   // clock line
    ClickLabel* Label2 = nullptr;   // start line
    ClickLabel* Label3 = nullptr;   // time left, then stop line
    ClickLabel* Label4 = nullptr;   // "Hour(s)"
    ClickLabel* Label5 = nullptr;   // "Help!"
    ClickLabel* Image1 = nullptr;
    RuleLine* Line1 = nullptr;
    EntryBox* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QCheckBox* Check1 = nullptr;    // "On top"
    QCheckBox* Check2 = nullptr;    // "Auto quit"

    CatchUpTicker* CountdownTicker = nullptr;
    WallSecondTicker* ClockTicker = nullptr;
    QTimer* FlashTicker = nullptr;

    // Behaviour (form1.cpp).
    void OkFlow();
    void CountdownStep();
    void ShowHelpBox();
    void ShowClockLine();

    // Translucency and stacking (window_effects.cpp).
    void ApplyOpacity();
    void StepOpacity();
    void ApplyStacking();

    // The alarm (time_up_alarm.cpp).
    void CaptureFlashTarget();
    void Flash();
    void PlaySound();
    void TimeUp();
    bool IsFlashShown() const { return flashShown_; }

    // Seams: where the time of day comes from, and how Auto quit ends the
    // program. Tests replace them.
    void SetTimeSource(TimeSource source) { timeSource_ = std::move(source); }
    void SetQuitAction(std::function<void()> quit) { quit_ = std::move(quit); }
    WId FlashTarget() const { return FlashHwnd; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void CreateControls();
    void ConnectEvents();
    void LoadStep();
    TimeOfDay Now() const { return timeSource_(); }

    WId FlashHwnd = 0;
    bool activatedOnce_ = false;
    bool flashShown_ = false;
    bool backgroundPressed_ = false;
    TimeSource timeSource_;
    std::function<void()> quit_;
    std::unique_ptr<NativeWindow> native_;
    std::unique_ptr<ChimePlayer> chime_;
};

}  // namespace horlo
