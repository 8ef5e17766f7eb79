// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The alarm at the end of a countdown.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QTest>

#include "tests/qt/try_until.h"
#include "tests/qt/test_support.h"
#include "resources/embedded.h"
#include "qt/click_label.h"
#include "qt/entry_box.h"

using namespace horlo;

// Runs countdowns to their end on a loaded form and checks what follows: the stop line, the flash,
// the message box or the automatic quit. Where a test moves the clock by hand with Advance, the
// box opens inside that call, so a BoxWatcher must already be alive to press OK. What is seen
// while a box is open is gathered in callbacks and handed out through captured locals. One test
// runs on real clocks instead, to see the flash hold through the box's own event loop.
class TimeUpAlarmTest : public QObject {
    Q_OBJECT
private slots:
    void timeUpShowsTheStopLineFlashesAndWaitsForTheBox()
    {
        test::TestForm t;
        QtFormWindow& f = *t.form;
        const FormControls& c = t.controls;
        QVERIFY(t.ShowActive());
        QCOMPARE(f.Behaviour().FlashTarget(), NativeHandle(f.winId()));

        for (int round = 0; round < 2; ++round) {  // a second countdown alarms the same way
            QTest::keyClick(c.Text1, Qt::Key_Return);
            t.Advance(3000);
            // In the first round this moves the time off the initial 12:34:56, so the stop line is
            // seen to take the time of the ending.
            t.now = {12, 35, 0};
            // Made anew in each round, so seen starts empty and a count of 1 holds for the second
            // alarm too.
            test::BoxWatcher boxes;
            bool flashOnWhileOpen = false;
            bool shownAfterHalfASecond = false;
            bool shownAfterASecond = false;
            boxes.whileOpen = [&](QMessageBox*) {
                flashOnWhileOpen = t.IsOn(Ticker::Flash);
                // A failed check in here leaves only the lambda; the flags set after it then stay
                // false and fail the checks below as well.
                QCOMPARE(c.Label3->text(), QStringLiteral("Stop:  12:35:00"));
                QVERIFY(!t.IsOn(Ticker::Countdown));
                t.Advance(500);
                shownAfterHalfASecond = f.IsFlashShown();
                t.Advance(500);
                shownAfterASecond = f.IsFlashShown();
            };
            t.Advance(1000);
            QCOMPARE(boxes.seen.size(), size_t{1});
            QCOMPARE(boxes.seen[0].text, QStringLiteral("Time Up!"));
            QCOMPARE(boxes.seen[0].title, QStringLiteral("Horlo"));
            QCOMPARE(boxes.seen[0].icon, QMessageBox::NoIcon);
            QVERIFY(flashOnWhileOpen);
            // Set at the first flash and held: X11 window managers show a
            // held state, and one toggled shows nowhere.
            QVERIFY(shownAfterHalfASecond);
            QVERIFY(shownAfterASecond);
            QVERIFY(!t.IsOn(Ticker::Flash));
            QVERIFY(!f.IsFlashShown());
            QCOMPARE(c.Label3->text(), QStringLiteral("Stop:  12:35:00"));
            QCOMPARE(t.quits, 0);
        }
    }

    // On real clocks, through the box's own event loop. The box stays open
    // until the attention has shown through more than two flashes, or 10 s
    // at most; it must never go off in between.
    void theWindowsAttentionHoldsWhileTheTimeUpBoxIsOpen()
    {
        test::TestForm t(test::BootClock::Real);
        QtFormWindow& f = *t.form;
        QVERIFY(t.ShowActive());
        int turnsWhileOpen = 0;
        bool shown = f.IsFlashShown();
        QElapsedTimer shownFor;
        // Declared after the locals its handler captures, so it is destroyed before them.
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, [&] {
            // Once the box has closed, the flash going off again is not counted as a turn.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Going on once counts 1 and starts the 1200 ms; a blinking flash would add a turn and
            // restart the timing at each change.
            if (f.IsFlashShown() != shown) {
                ++turnsWhileOpen;
                shownFor.start();
            }
            shown = f.IsFlashShown();
            if (shown && shownFor.isValid() && shownFor.elapsed() > 1200)
                box->button(QMessageBox::Ok)->click();
        });
        watch.start();
        test::BoxWatcher boxes(10000);
        t.controls.Text1->setText(QStringLiteral("0.0001"));  // ends at the first tick
        QTest::keyClick(t.controls.Text1, Qt::Key_Return);
        TRY_COMPARE_WITH_TIMEOUT(boxes.seen.size(), size_t{1}, 15000);
        QCOMPARE(boxes.seen[0].text, QStringLiteral("Time Up!"));
        QCOMPARE(turnsWhileOpen, 1);
        QVERIFY(!f.IsFlashShown());
    }

    void autoQuitEndsWithoutABox()
    {
        test::TestForm t;
        const FormControls& c = t.controls;
        c.Check2->setChecked(true);
        QTest::keyClick(c.Text1, Qt::Key_Return);
        // No box is expected; the watcher would answer and record one.
        test::BoxWatcher boxes;
        t.Advance(4000);
        QCOMPARE(t.quits, 1);
        QVERIFY(boxes.seen.empty());
        QCOMPARE(c.Label3->text(), QStringLiteral("Stop:  12:34:56"));
    }

    void timeUpDuringTheErrorBoxShowsItsOwnBoxOnTop()
    {
        test::TestForm t;
        const FormControls& c = t.controls;
        QTest::keyClick(c.Text1, Qt::Key_Return);
        c.Text1->setText(QStringLiteral("abc"));
        test::BoxWatcher boxes;
        boxes.whileOpen = [&](QMessageBox* box) {
            // The callback runs for the "Time Up!" box as well, and the title keeps that one from
            // moving the clock again.
            if (box->windowTitle() == QStringLiteral("Error!"))
                t.Advance(4000);
        };
        QTest::keyClick(c.Text1, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), size_t{2});
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Error!"));
        QCOMPARE(boxes.seen[1].text, QStringLiteral("Time Up!"));
    }

    void noFlashTargetFlashesNothing()
    {
        test::TestForm t;
        QtFormWindow& f = *t.form;
        QCOMPARE(f.Behaviour().FlashTarget(), NativeHandle{0});
        // Called directly, without the clock: this window was never shown and its target is still
        // 0.
        f.Behaviour().OnTick(Ticker::Flash);
        QVERIFY(!f.IsFlashShown());
    }

    // The player itself is tested in tests/sound.
    void theChimeIsTheProgramsOwnBytes()
    {
        const QByteArray wave = EmbeddedChime();
        // The player's tests in tests/sound expect the same size of the chime file, so a new chime
        // changes both.
        QCOMPARE(wave.size(), 59436);
        QCOMPARE(EmbeddedChime().constData(), wave.constData());  // not a copy: it outlives every playback
    }
};

// The windows, boxes and timers here need an application object, which this main creates.
QTEST_MAIN(TimeUpAlarmTest)
#include "time_up_alarm_test.moc"
