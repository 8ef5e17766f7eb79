#include "tests/window/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>

#include "window/catch_up_ticker.h"

namespace horlo::test {

BoxWatcher::BoxWatcher(int holdMs) : holdMs_(holdMs)
{
    poll_.setInterval(5);
    connect(&poll_, &QTimer::timeout, this, &BoxWatcher::Poll);
    poll_.start();
}

void BoxWatcher::Poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || std::any_of(answered_.begin(), answered_.end(), [box](const auto& b) { return b == box; }))
        return;
    answered_.emplace_back(box);
    seen.push_back({box->windowTitle(), box->text(), box->icon(), box->windowModality(), box->textFormat()});
    // Answered from a timer of its own, so the polling goes on meanwhile and
    // a box that opens on top of this one is answered too.
    QTimer::singleShot(0, box, [this, box] {
        if (whileOpen)
            whileOpen(box);
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < holdMs_)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        box->button(QMessageBox::Ok)->click();
    });
}

TestForm::TestForm() : form(std::make_unique<Form1Window>())
{
    QApplication::setApplicationName(QStringLiteral("Horlo"));
    form->SetTimeSource([this] { return now; });
    form->SetQuitAction([this] { ++quits; });
    form->CountdownTicker->SetClock([this] { return clockMs; });
}

void TestForm::Advance(std::int64_t ms)
{
    clockMs += ms;
    form->CountdownTicker->CatchUp();
}

}  // namespace horlo::test
