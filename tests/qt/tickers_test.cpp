// The tickers on Qt's timers: the countdown's, which catches up after a
// stall, and the clock line's, which ticks just past each wall-clock second.
// When they are due is the behaviour's schedules'; here, that the timers
// follow them.

#include <QTest>

#include "tests/window/test_support.h"
#include "window/catch_up_ticker.h"
#include "window/click_label.h"
#include "window/entry_box.h"
#include "window/wall_second_ticker.h"

using namespace horlo;

class TickersTest : public QObject {
    Q_OBJECT
private slots:
    void clockTickerWaitsForTheNextWallSecond()
    {
        std::int64_t wallMs = 1'700'000'000'250;
        WallSecondTicker ticker;
        ticker.SetClock([&] { return wallMs; });
        ticker.Start();
        QCOMPARE(ticker.WaitMs(), 753);
        wallMs = 1'700'000'000'999;
        ticker.Start();
        QCOMPARE(ticker.WaitMs(), 4);
        int ticks = 0;
        connect(&ticker, &WallSecondTicker::tick, [&] { ++ticks; });
        wallMs = 1'700'000'001'003;  // where the clock stands when the tick comes
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 2000);
        QCOMPARE(ticker.WaitMs(), 1000);
        QVERIFY(ticker.IsActive());
    }

    void runsOnItsOwnTimerInRealTime()
    {
        CatchUpTicker ticker(100);
        int ticks = 0;
        connect(&ticker, &CatchUpTicker::tick, [&] { ++ticks; });
        ticker.Start();
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 3, 2000);
        ticker.Stop();
    }

    // A stalled program (stopped, or the machine asleep) catches up at once
    // when it runs again, and the alarm comes exactly once.
    void stalledCountdownCatchesUpAndAlarmsOnce()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        f.Controls.Text1->setText(QStringLiteral("0.005"));  // 18 s
        QTest::keyClick(f.Controls.Text1, Qt::Key_Return);
        t.Advance(2000);
        QCOMPARE(f.Behaviour.Countdown.n, 2);
        t.Advance(7500);  // a 7.5 s stall
        QCOMPARE(f.Behaviour.Countdown.n, 9);
        QCOMPARE(f.Controls.Label3->text(), QStringLiteral("Left:   0:0:9\n          9  sec"));

        test::BoxWatcher boxes;
        t.Advance(60000);  // well past the end
        QCOMPARE(boxes.seen.size(), size_t{1});
        QCOMPARE(boxes.seen[0].text, QStringLiteral("Time Up!"));
        QCOMPARE(f.Behaviour.Countdown.n, 17);  // finished at tick 18, which counts nothing
        QVERIFY(!f.CountdownTicker->IsActive());
        t.Advance(5000);
        QCOMPARE(boxes.seen.size(), size_t{1});
    }
};

QTEST_MAIN(TickersTest)
#include "tickers_test.moc"
