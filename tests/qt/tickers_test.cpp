// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The tickers in the window: its own wake-up timer brings their ticks, in
// real time, also while a modal box runs its own event loop; and a stalled
// countdown catches up. When each ticker is due is the ticker set's
// (tests/behaviour/ticker_set_test.cpp).

#include <QTest>

#include "tests/qt/try_until.h"
#include "tests/qt/test_support.h"
#include "qt/click_label.h"
#include "qt/entry_box.h"

using namespace horlo;

class TickersTest : public QObject {
    Q_OBJECT
private slots:
    // A tick each second, by the window's timer alone; a late wake-up may
    // bring several at once.
    void theWindowsOwnWakeUpTicksTheCountdown()
    {
        test::TestForm t(test::BootClock::Real);
        t.controls.Text1->setText(QStringLiteral("1"));
        QTest::keyClick(t.controls.Text1, Qt::Key_Return);
        TRY_VERIFY_WITH_TIMEOUT(t.form->Behaviour().Countdown.n >= 3, 15000);
        QVERIFY(t.controls.Label3->text().startsWith(QStringLiteral("Left:   0:59:5")));
    }

    // Two ticks are due while the box stands open; one arriving is enough
    // to show the wake-ups come through the box's loop.
    void countdownTicksWhileTheErrorBoxRunsItsOwnLoop()
    {
        test::TestForm t(test::BootClock::Real);
        const FormControls& c = t.controls;
        const CountdownState& countdown = t.form->Behaviour().Countdown;
        c.Text1->setText(QStringLiteral("1"));
        QTest::keyClick(c.Text1, Qt::Key_Return);
        c.Text1->setText(QStringLiteral("abc"));
        test::BoxWatcher boxes(2500);
        int stepsAtOpen = -1;
        int stepsAtClose = -1;
        QString timeLeftAtClose;
        boxes.whileOpen = [&](QMessageBox*) { stepsAtOpen = countdown.n; };
        boxes.beforeClose = [&](QMessageBox*) {
            stepsAtClose = countdown.n;
            timeLeftAtClose = c.Label3->text();
        };
        QTest::keyClick(c.Text1, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), size_t{1});
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Error!"));
        QVERIFY2(stepsAtClose - stepsAtOpen >= 1,
                 qPrintable(QStringLiteral("%1 steps at the box's opening, %2 at its closing").arg(stepsAtOpen).arg(stepsAtClose)));
        QVERIFY2(timeLeftAtClose.startsWith(QStringLiteral("Left:   0:59:5")), qPrintable(timeLeftAtClose));
    }

    // A stalled program (stopped, or the machine asleep) catches up at once
    // when it runs again, and the alarm comes exactly once.
    void stalledCountdownCatchesUpAndAlarmsOnce()
    {
        test::TestForm t;
        const FormControls& c = t.controls;
        const CountdownState& countdown = t.form->Behaviour().Countdown;
        c.Text1->setText(QStringLiteral("0.005"));  // 18 s
        QTest::keyClick(c.Text1, Qt::Key_Return);
        t.Advance(2000);
        QCOMPARE(countdown.n, 2);
        t.Advance(7500);  // a 7.5 s stall
        QCOMPARE(countdown.n, 9);
        QCOMPARE(c.Label3->text(), QStringLiteral("Left:   0:0:9\n          9  sec"));

        test::BoxWatcher boxes;
        t.Advance(60000);  // well past the end
        QCOMPARE(boxes.seen.size(), size_t{1});
        QCOMPARE(boxes.seen[0].text, QStringLiteral("Time Up!"));
        QCOMPARE(countdown.n, 17);  // finished at tick 18, which counts nothing
        QVERIFY(!t.IsOn(Ticker::Countdown));
        t.Advance(5000);
        QCOMPARE(boxes.seen.size(), size_t{1});
    }
};

QTEST_MAIN(TickersTest)
#include "tickers_test.moc"
