// The countdown's ticker: one tick per elapsed second on a clock that goes
// on through stalls, never early, missed ticks delivered at once.

#include <QTest>

#include "tests/window/test_support.h"
#include "window/catch_up_ticker.h"
#include "window/click_label.h"
#include "window/entry_box.h"

using namespace horlo;

class CatchUpTickerTest : public QObject {
    Q_OBJECT
private slots:
    void deliversOneTickPerElapsedIntervalNeverEarly()
    {
        std::int64_t now = 5000;
        CatchUpTicker ticker(1000);
        ticker.SetClock([&] { return now; });
        int ticks = 0;
        connect(&ticker, &CatchUpTicker::tick, [&] { ++ticks; });
        ticker.Start();
        const std::pair<std::int64_t, int> table[] = {
            {999, 0}, {1000, 1}, {1001, 1}, {1999, 1}, {5500, 5}, {5999, 5}, {6000, 6}};
        for (const auto& [elapsed, expected] : table) {
            now = 5000 + elapsed;
            ticker.CatchUp();
            QCOMPARE(ticks, expected);
        }
        ticker.Stop();
        now += 10000;
        ticker.CatchUp();
        QCOMPARE(ticks, 6);
        QVERIFY(!ticker.IsActive());
    }

    void handlerThatStopsOrRestartsEndsTheCatchUp()
    {
        std::int64_t now = 0;
        CatchUpTicker ticker(1000);
        ticker.SetClock([&] { return now; });
        int ticks = 0;
        connect(&ticker, &CatchUpTicker::tick, [&] {
            if (++ticks == 2)
                ticker.Start();
        });
        ticker.Start();
        now = 5000;
        ticker.CatchUp();
        QCOMPARE(ticks, 2);  // restarted at 5000: nothing more is due yet
        now = 5999;
        ticker.CatchUp();
        QCOMPARE(ticks, 2);
        now = 6000;
        ticker.CatchUp();
        QCOMPARE(ticks, 3);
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
        Form1& f = *t.form;
        f.Text1->setText(QStringLiteral("0.005"));  // 18 s
        QTest::keyClick(f.Text1, Qt::Key_Return);
        t.Advance(2000);
        QCOMPARE(f.Countdown.n, 2);
        t.Advance(7500);  // a 7.5 s stall
        QCOMPARE(f.Countdown.n, 9);
        QCOMPARE(f.Label3->text(), QStringLiteral("Left:   0:0:9\n          9  sec"));

        test::BoxWatcher boxes;
        t.Advance(60000);  // well past the end
        QCOMPARE(boxes.seen.size(), size_t{1});
        QCOMPARE(boxes.seen[0].text, QStringLiteral("Time Up!"));
        QCOMPARE(f.Countdown.n, 17);  // finished at tick 18, which counts nothing
        QVERIFY(!f.CountdownTicker->IsActive());
        t.Advance(5000);
        QCOMPARE(boxes.seen.size(), size_t{1});
    }
};

QTEST_MAIN(CatchUpTickerTest)
#include "catch_up_ticker_test.moc"
