// The alarm at the end of a countdown: the stop line, the chime, a blinking
// window and the "Time Up!" box, or the program's end with Auto quit.

#include <QApplication>
#include <QCheckBox>
#include <QTimer>

#include "window/catch_up_ticker.h"
#include "sound/chime_player.h"
#include "window/click_label.h"
#include "window/form1.h"
#include "window/message_box.h"
#include "window/native_window.h"

namespace horlo {

void Form1::CaptureFlashTarget()
{
    const QWidget* active = QApplication::activeWindow();
    FlashHwnd = active ? active->winId() : 0;
}

void Form1::Flash()
{
    if (!FlashHwnd)
        return;
    flashShown_ = !flashShown_;
    native_->SetDemandsAttention(FlashHwnd, flashShown_);
}

void Form1::PlaySound() { chime_->Play(); }

void Form1::TimeUp()
{
    CountdownTicker->Stop();
    Label3->ShowText(QString::fromStdString(StopLine(Now())));
    FlashTicker->start();
    PlaySound();
    if (Check2->isChecked()) {
        quit_();
        return;
    }
    // No title of its own: the box shows the application's.
    ShowMessageBox(this, QMessageBox::NoIcon, QCoreApplication::applicationName(), QStringLiteral("Time Up!"));
    FlashTicker->stop();
    flashShown_ = false;
    native_->SetDemandsAttention(FlashHwnd, false);
}

}  // namespace horlo
