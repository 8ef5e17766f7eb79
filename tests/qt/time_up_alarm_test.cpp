// The alarm at the end of a countdown.

#include <QCheckBox>
#include <QTest>

#include "tests/window/test_support.h"
#include "window/catch_up_ticker.h"
#include "resources/embedded.h"
#include "window/click_label.h"
#include "window/entry_box.h"

using namespace horlo;

class TimeUpAlarmTest : public QObject {
    Q_OBJECT
private slots:
    void timeUpShowsTheStopLineFlashesAndWaitsForTheBox()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.Behaviour.FlashTarget(), f.winId());

        for (int round = 0; round < 2; ++round) {  // a second countdown alarms the same way
            QTest::keyClick(f.Controls.Text1, Qt::Key_Return);
            t.Advance(3000);
            t.now = {12, 35, 0};
            test::BoxWatcher boxes(1200);
            int flashesSeen = 0;
            bool tickerOnWhileOpen = false;
            connect(f.FlashTicker, &QTimer::timeout, &boxes, [&] { ++flashesSeen; });
            boxes.whileOpen = [&](QMessageBox*) {
                tickerOnWhileOpen = f.FlashTicker->isActive();
                QCOMPARE(f.Controls.Label3->text(), QStringLiteral("Stop:  12:35:00"));
                QVERIFY(!f.CountdownTicker->IsActive());
            };
            t.Advance(1000);
            QCOMPARE(boxes.seen.size(), size_t{1});
            QCOMPARE(boxes.seen[0].text, QStringLiteral("Time Up!"));
            QCOMPARE(boxes.seen[0].title, QStringLiteral("Horlo"));
            QCOMPARE(boxes.seen[0].icon, QMessageBox::NoIcon);
            QVERIFY(tickerOnWhileOpen);
            QVERIFY(flashesSeen >= 2);  // 500 ms apart while the box stood open
            QVERIFY(!f.FlashTicker->isActive());
            QVERIFY(!f.IsFlashShown());
            QCOMPARE(f.Controls.Label3->text(), QStringLiteral("Stop:  12:35:00"));
            QCOMPARE(t.quits, 0);
        }
    }

    void autoQuitEndsWithoutABox()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        f.Controls.Check2->setChecked(true);
        QTest::keyClick(f.Controls.Text1, Qt::Key_Return);
        test::BoxWatcher boxes;
        t.Advance(4000);
        QCOMPARE(t.quits, 1);
        QVERIFY(boxes.seen.empty());
        QCOMPARE(f.Controls.Label3->text(), QStringLiteral("Stop:  12:34:56"));
    }

    void timeUpDuringTheErrorBoxShowsItsOwnBoxOnTop()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        QTest::keyClick(f.Controls.Text1, Qt::Key_Return);
        f.Controls.Text1->setText(QStringLiteral("abc"));
        test::BoxWatcher boxes;
        boxes.whileOpen = [&](QMessageBox* box) {
            if (box->windowTitle() == QStringLiteral("Error!"))
                t.Advance(4000);
        };
        QTest::keyClick(f.Controls.Text1, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), size_t{2});
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Error!"));
        QCOMPARE(boxes.seen[1].text, QStringLiteral("Time Up!"));
    }

    void noFlashTargetFlashesNothing()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        QCOMPARE(f.Behaviour.FlashTarget(), WId{0});
        f.Behaviour.Flash();
        QVERIFY(!f.IsFlashShown());
    }

    // The player itself is tested in tests/sound.
    void theChimeIsTheProgramsOwnBytes()
    {
        const QByteArray wave = EmbeddedChime();
        QCOMPARE(wave.size(), 59436);
        QCOMPARE(EmbeddedChime().constData(), wave.constData());  // not a copy: it outlives every playback
    }
};

QTEST_MAIN(TimeUpAlarmTest)
#include "time_up_alarm_test.moc"
