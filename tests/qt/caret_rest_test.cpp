// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The caret rests after a while without input and blinks again at the next
// key or click; a desktop with blinking off keeps it off.

#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>

#include "tests/qt/try_until.h"
#include "qt/caret_rest.h"

using namespace horlo;
using namespace std::chrono_literals;

// The flash time in the style hints is shared by the whole application: CaretRest changes it
// there, and the tests read it back from there.
class CaretRestTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row, so the 0 one test sets does not reach the next.
    void init() { QGuiApplication::styleHints()->setCursorFlashTime(desktopFlashMs_); }

    void restsAfterAWhileWithoutInputAndBlinksAgainAtTheNextKeyOrClick_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("key") << true;
        QTest::newRow("click") << false;
    }
    void restsAfterAWhileWithoutInputAndBlinksAgainAtTheNextKeyOrClick()
    {
        QFETCH(bool, byKey);
        QLineEdit entry;
        entry.show();
        CaretRest rest(50ms);
        TRY_VERIFY(rest.IsResting());
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
        if (byKey)
            QTest::keyClick(&entry, Qt::Key_1);
        else
            QTest::mouseClick(&entry, Qt::LeftButton);
        // Checked right after the event, with no wait between: after another 50 ms without input
        // the caret would be resting again.
        QVERIFY(!rest.IsResting());
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), desktopFlashMs_);
        TRY_VERIFY(rest.IsResting());  // and rests again
    }

    void aDesktopWithBlinkingOffKeepsItOff()
    {
        // Replaces the value from init() before CaretRest is built, so it starts on a desktop that
        // does not blink.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        QLineEdit entry;
        entry.show();
        CaretRest rest(50ms);
        QTest::keyClick(&entry, Qt::Key_1);
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
        // Twice the rest time, so a full rest period after the key has passed as well.
        QTest::qWait(100);
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
    }

    void theDesktopsSettingIsBackWhenItEnds()
    {
        {
            CaretRest rest(10ms);
            TRY_VERIFY(rest.IsResting());
        }
        // The block ended while the caret was resting, with the flash time at 0, so its end has to
        // restore the 1000.
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), desktopFlashMs_);
    }

private:
    // Not 0, so that a blinking caret can be told from a resting one.
    const int desktopFlashMs_ = 1000;
};

QTEST_MAIN(CaretRestTest)
#include "caret_rest_test.moc"
