// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// What the window does for the user's keys and clicks, and how it shows a
// running countdown.

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <utility>

#include "tests/qt/try_until.h"
#include "tests/qt/test_support.h"
#include "qt/click_label.h"
#include "qt/entry_box.h"

using namespace horlo;

namespace {

// Shows the form and waits until the window system has exposed it; false means the wait ran out.
// Exposure is enough for the pointer tests, and show() creates the windowHandle() that some of
// them click through. Tests that check QApplication::focusWidget() need an active window as well.
bool ShowExposed(QtFormWindow& form)
{
    form.show();
    return QTest::qWaitForWindowExposed(&form);
}

// Where the tests click the bare background: below the start line, right
// of the time left.
constexpr QPoint kBareBackground(150, 100);

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name, which then runs once per row. Each test builds its own TestForm, so entry
// text, countdown and opacity start afresh and no test depends on another's order. A BoxWatcher
// has to exist before the action that opens a box, because the box has come and gone by the time
// that key or click returns.
class FormBehaviourTest : public QObject {
    Q_OBJECT
private slots:
    // Starts from the entry the form loads with, 0.001 hours, which is 3.6 seconds. One, two and
    // three ticks leave 2.6, 1.6 and 0.6 seconds, and the line is expected to show these as 3, 2
    // and 1.
    void acceptedStartShowsTheStartLineAndCounts()
    {
        test::TestForm t;
        const FormControls& c = t.controls;
        test::BoxWatcher boxes;
        QTest::mouseClick(c.Command1, Qt::LeftButton);
        QVERIFY(boxes.seen.empty());
        QVERIFY(t.IsOn(Ticker::Countdown));
        QCOMPARE(c.Label2->text(), QStringLiteral("Start: 12:34:56"));
        QCOMPARE(c.Label3->text(), QStringLiteral("Left:"));  // until the first tick

        const QString expected[] = {
            QStringLiteral("Left:   0:0:3\n          3  sec"),
            QStringLiteral("Left:   0:0:2\n          2  sec"),
            QStringLiteral("Left:   0:0:1\n          1  sec"),
        };
        for (const QString& text : expected) {
            // Stops one millisecond short of each tick, then crosses it, so both a tick that comes
            // early and one that comes late fail here.
            t.Advance(999);
            QVERIFY(c.Label3->text() != text);  // never early
            t.Advance(1);
            QCOMPARE(c.Label3->text(), text);
        }
    }

    // Each row is an entry that must not start a countdown. 1e309 is a well-formed number but lies
    // beyond the largest double, about 1.8e308, so it tests the conversion and not just the range
    // check.
    void rejectedStartShowsTheErrorBoxAndReturnsFocus_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("letters") << QStringLiteral("abc");
        QTest::newRow("zero") << QStringLiteral("0");
        QTest::newRow("the longest length") << QStringLiteral("50");
        QTest::newRow("negative") << QStringLiteral("-1");
        QTest::newRow("past a double's range") << QStringLiteral("1e309");
        QTest::newRow("empty") << QString();
        QTest::newRow("control characters") << QStringLiteral("\x01\x02");
        QTest::newRow("spaces and a comma") << QStringLiteral("  ,5");
    }

    void rejectedStartShowsTheErrorBoxAndReturnsFocus()
    {
        QFETCH(QString, entry);
        test::TestForm t;
        QtFormWindow& f = *t.form;
        const FormControls& c = t.controls;
        QVERIFY(t.ShowActive());
        c.Text1->setText(entry);
        // Moves the focus off the entry box first, so that finding it there afterwards shows that
        // the rejection put it back.
        c.Command1->setFocus();
        test::BoxWatcher boxes;
        QTest::mouseClick(c.Command1, Qt::LeftButton);
        // The count is compared before seen[0] is read: a failed QCOMPARE returns from the test,
        // so an empty list is never indexed.
        QCOMPARE(boxes.seen.size(), size_t{1});
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Error!"));
        QCOMPARE(boxes.seen[0].text, QStringLiteral("The time you set was uncorrect!"));
        QCOMPARE(boxes.seen[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes.seen[0].modality, Qt::ApplicationModal);
        QCOMPARE(boxes.seen[0].format, Qt::PlainText);
        QVERIFY(!t.IsOn(Ticker::Countdown));
        // A rejected entry stays as typed, so the user can correct it.
        QCOMPARE(c.Text1->text(), entry);
        // The window's own record of its focus widget holds even while the window is inactive. The
        // application-wide one checked below is null until the window is active again, hence the
        // activation in between.
        QCOMPARE(f.focusWidget(), static_cast<QWidget*>(c.Text1));
        f.activateWindow();  // the offscreen platform does not hand activation back
        TRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c.Text1));
    }

    // Enter, main or keypad, starts whatever modifiers are held; F1 shows
    // the help; every other key only edits.
    void keysInTheEntryBox_data()
    {
        // Keys travel as plain int and are cast back to Qt::Key where they are pressed. An empty
        // box title means that no box may open.
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("box");  // the title of the box it opens
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
        const QString noBox;
        QTest::newRow("Return") << int(Qt::Key_Return) << none << true << noBox;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << none << true << noBox;
        QTest::newRow("Shift+Ctrl+Return") << int(Qt::Key_Return) << shiftCtrl << true << noBox;
        QTest::newRow("Shift+Ctrl+keypad Enter") << int(Qt::Key_Enter) << shiftCtrl << true << noBox;
        QTest::newRow("Alt+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier) << true << noBox;
        QTest::newRow("Space") << int(Qt::Key_Space) << none << false << noBox;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << false << noBox;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << false << noBox;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << false << noBox;
        QTest::newRow("5") << int(Qt::Key_5) << none << false << noBox;
        QTest::newRow("F1") << int(Qt::Key_F1) << none << false << QStringLiteral("Help info");
        QTest::newRow("Shift+F1") << int(Qt::Key_F1) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false
                                  << QStringLiteral("Help info");
    }

    void keysInTheEntryBox()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, starts);
        QFETCH(QString, box);
        test::TestForm t;
        test::BoxWatcher boxes;
        // The form's loaded entry is valid, so a key that starts does so without a box. Backspace
        // and 5 change the text, but nothing judges it until a start is asked for.
        QTest::keyClick(t.controls.Text1, Qt::Key(key), modifiers);
        QCOMPARE(boxes.seen.empty(), box.isEmpty());
        if (!box.isEmpty())
            QCOMPARE(boxes.seen[0].title, box);
        QCOMPARE(t.IsOn(Ticker::Countdown), starts);
        // The start line is a second witness beside the ticker: it keeps its bare loaded text
        // unless the key really started a countdown.
        QCOMPARE(t.controls.Label2->text(), starts ? QStringLiteral("Start: 12:34:56") : QStringLiteral("Start: "));
    }

    // F1 shows the help from wherever the focus is, and leaves it there.
    void helpKeyFromEveryControl_data()
    {
        QTest::addColumn<ControlId>("control");
        // Rows come from the form's own focus chain, so a control added to that chain is tested
        // here without a new row.
        for (ControlId id : FocusChain())
            QTest::newRow(RowOf(id).name) << id;
    }

    void helpKeyFromEveryControl()
    {
        QFETCH(ControlId, control);
        test::TestForm t;
        QVERIFY(t.ShowActive());
        QWidget* widget = t.controls.Widget(control);
        widget->setFocus();
        // The key goes out only once the focus has really arrived; otherwise the test would not
        // show that F1 works from this control.
        TRY_COMPARE(QApplication::focusWidget(), widget);
        test::BoxWatcher boxes;
        QTest::keyClick(widget, Qt::Key_F1);
        QCOMPARE(boxes.seen.size(), size_t{1});
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Help info"));
        QCOMPARE(boxes.seen[0].icon, QMessageBox::Information);
        QVERIFY(!t.IsOn(Ticker::Countdown));
    }

    // The arrow keys leave the focus on the button and the check boxes, as
    // Windows does with separate buttons, and click or tick nothing.
    void arrowKeysKeepTheFocus_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("key");
        const std::pair<ControlId, const char*> controls[] = {
            {ControlId::Command1, "OK"}, {ControlId::Check1, "On top"}, {ControlId::Check2, "Auto quit"}};
        const std::pair<Qt::Key, const char*> keys[] = {
            {Qt::Key_Down, "Down"}, {Qt::Key_Right, "Right"}, {Qt::Key_Up, "Up"}, {Qt::Key_Left, "Left"}};
        // Crosses three controls with four keys, giving twelve rows with names such as "OK, Down".
        for (const auto& [control, controlName] : controls)
            for (const auto& [key, keyName] : keys)
                QTest::addRow("%s, %s", controlName, keyName) << int(control) << int(key);
    }

    void arrowKeysKeepTheFocus()
    {
        QFETCH(int, control);
        QFETCH(int, key);
        test::TestForm t;
        QtFormWindow& f = *t.form;
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QWidget* focused = t.controls.Widget(ControlId(control));
        focused->setFocus();
        TRY_COMPARE(QApplication::focusWidget(), focused);
        // The states are remembered instead of written out, because the two boxes load
        // differently: Check1 ticked, Check2 not.
        const bool onTop = t.controls.Check1->isChecked();
        const bool autoQuit = t.controls.Check2->isChecked();
        test::BoxWatcher boxes;
        // Qt's buttons by default hand the focus to a neighbour on an arrow key, so this fails if
        // the form leaves that default in place.
        QTest::keyClick(focused, Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(t.controls.Check1->isChecked(), onTop);
        QCOMPARE(t.controls.Check2->isChecked(), autoQuit);
        QVERIFY(!t.IsOn(Ticker::Countdown));
        QVERIFY(boxes.seen.empty());
    }

    // Space clicks any focused Qt button, while Return and Enter depend on how the button is set
    // up, so all three are tried.
    void enterOrSpaceOnTheFocusedOkButtonClicksIt_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void enterOrSpaceOnTheFocusedOkButtonClicksIt()
    {
        QFETCH(int, key);
        test::TestForm t;
        const FormControls& c = t.controls;
        c.Command1->setFocus();
        QTest::keyClick(c.Command1, Qt::Key(key));
        QVERIFY(t.IsOn(Ticker::Countdown));
        QCOMPARE(c.Label2->text(), QStringLiteral("Start: 12:34:56"));
        // The keys have to work through the focus alone, without the button having become the
        // window's default button.
        QVERIFY(!c.Command1->isDefault());
    }

    void doubleClickEmptiesTheEntryAndOkThenRejects()
    {
        test::TestForm t;
        QTest::mouseDClick(t.controls.Text1, Qt::LeftButton);
        // A null QString compares equal to an empty one, so this checks only that no text is left.
        QCOMPARE(t.controls.Text1->text(), QString());
        test::BoxWatcher boxes;
        QTest::keyClick(t.controls.Text1, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), size_t{1});
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Error!"));
    }

    void repeatedStartRestartsFromTheNewLength()
    {
        test::TestForm t;
        const Form1& behaviour = t.form->Behaviour();
        const FormControls& c = t.controls;
        QTest::keyClick(c.Text1, Qt::Key_Return);
        // Two whole ticks pass and the third is half due. The restart therefore falls in the
        // middle of an interval, which the check of the first new tick below relies on.
        t.Advance(2500);
        QCOMPARE(behaviour.Countdown.n, 2);
        c.Text1->setText(QStringLiteral("1"));
        // Sets the time of day the form reads, which is separate from the ticker time that Advance
        // moves. The new start line must show this time and not the first start's.
        t.now = {13, 0, 1};
        QTest::keyClick(c.Text1, Qt::Key_Return);
        QCOMPARE(behaviour.Countdown.n, 0);
        QCOMPARE(c.Label2->text(), QStringLiteral("Start: 13:00:01"));
        // The first tick of the new countdown comes a full second after it.
        t.Advance(999);
        // Had the old interval run on, its tick would have come 500 ms after the restart and n
        // would already be 1.
        QCOMPARE(behaviour.Countdown.n, 0);
        t.Advance(1);
        // One hour is 3600 seconds; one tick leaves 3599, which is 59 minutes and 59 seconds.
        QCOMPARE(c.Label3->text(), QStringLiteral("Left:   0:59:59\n          3599  sec"));
    }

    // On the test's clock; tickers_test lets real time run through the
    // box's own loop.
    void countdownKeepsStepping_whileTheErrorBoxIsOpen()
    {
        test::TestForm t;
        const FormControls& c = t.controls;
        c.Text1->setText(QStringLiteral("1"));
        QTest::keyClick(c.Text1, Qt::Key_Return);
        // The second start is rejected, and a rejected start must leave the running countdown and
        // its length alone.
        c.Text1->setText(QStringLiteral("abc"));
        test::BoxWatcher boxes;
        // Runs while the error box is still open, so these three ticks reach the form from inside
        // the key press that opened the box.
        boxes.whileOpen = [&](QMessageBox*) { t.Advance(3000); };
        QTest::keyClick(c.Text1, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), size_t{1});
        // Three ticks from 3600 leave 3597. A rejected start that reset or stopped the countdown
        // would show up here as a smaller n.
        QCOMPARE(t.form->Behaviour().Countdown.n, 3);
        QCOMPARE(c.Label3->text(), QStringLiteral("Left:   0:59:57\n          3597  sec"));
    }

    // Clicked through the window at a place, as the pointer does, so the
    // window picks the control there; the rule lets clicks through to the
    // background behind it.
    void clicksOnLabelsAndBackgroundStepTheOpacityRoundItsCycle_data()
    {
        QTest::addColumn<QPoint>("at");
        // The label points lie two pixels inside each label's top left corner, so they hit it
        // whatever width its text takes.
        QTest::newRow("Label1") << QPoint(10, 10);
        QTest::newRow("Label2") << QPoint(10, 42);
        QTest::newRow("Label3") << QPoint(10, 74);
        QTest::newRow("Label4") << QPoint(106, 138);
        QTest::newRow("background") << kBareBackground;
        // The rule covers rows 127 to 129, so this point is on its middle row.
        QTest::newRow("rule") << QPoint(100, 128);
    }

    void clicksOnLabelsAndBackgroundStepTheOpacityRoundItsCycle()
    {
        QFETCH(QPoint, at);
        test::TestForm t;
        QVERIFY(ShowExposed(*t.form));
        test::BoxWatcher boxes;
        // From the loaded 150 each click takes off 50, and a result of zero or less becomes 190.
        // Seven clicks meet both ways of wrapping: 50 would give 0, and 40 would give -10.
        for (const int alpha : {100, 50, 190, 140, 90, 40, 190}) {
            QTest::mouseClick(t.form->windowHandle(), Qt::LeftButton, {}, at);
            QCOMPARE(int(t.form->Behaviour().AlphaDu), alpha);
        }
        QVERIFY(boxes.seen.empty());
    }

    void otherClicksLeaveTheOpacity_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("right button on the background") << Qt::RightButton << kBareBackground;
        QTest::newRow("right button on a label") << Qt::RightButton << QPoint(10, 74);
        // Inside the picture, which covers 32 by 32 pixels from (8, 136); the next row's point
        // lies inside Check2.
        QTest::newRow("icon") << Qt::LeftButton << QPoint(20, 150);
        QTest::newRow("Auto quit") << Qt::LeftButton << QPoint(62, 176);
    }

    // Each clicked twice, so a check box ends as it was.
    void otherClicksLeaveTheOpacity()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, at);
        test::TestForm t;
        QVERIFY(ShowExposed(*t.form));
        test::BoxWatcher boxes;
        QTest::mouseClick(t.form->windowHandle(), button, {}, at);
        QTest::mouseClick(t.form->windowHandle(), button, {}, at);
        // The opacity must still be the loaded 150. Two steps would have left 50, so the pair of
        // clicks cannot cancel out and hide a fault.
        QCOMPARE(t.form->Behaviour().AlphaDu, std::int16_t{150});
        QVERIFY(boxes.seen.empty());
    }

    void helpShowsItsBoxAndLeavesTheOpacity()
    {
        test::TestForm t;
        QVERIFY(ShowExposed(*t.form));
        test::BoxWatcher boxes;
        QTest::mouseClick(t.controls.Label5, Qt::LeftButton);
        // Label5 is a click label like the other four, but its click opens the help and must not
        // step the opacity as theirs does.
        QCOMPARE(t.form->Behaviour().AlphaDu, std::int16_t{150});
        QCOMPARE(boxes.seen.size(), size_t{1});
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Help info"));
        QCOMPARE(boxes.seen[0].icon, QMessageBox::Information);
        QCOMPARE(boxes.seen[0].text, QString::fromUtf8(HelpText()));
        // The box's text breaks its lines with line feeds alone, so a carriage return must not
        // reach it.
        QVERIFY(!boxes.seen[0].text.contains(QLatin1Char('\r')));
    }

    // A press and a release elsewhere is no click.
    void aPressReleasedOffTheLabelClicksNothing()
    {
        test::TestForm t;
        QVERIFY(ShowExposed(*t.form));
        ClickLabel* label = t.controls.Label3;
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
        // Qt sends the release to the widget that took the press, even when the pointer has left
        // it. The label gets this event with a position 20 pixels past its right edge and has to
        // judge by that position.
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 20, 2));
        QCOMPARE(t.form->Behaviour().AlphaDu, std::int16_t{150});
    }

    // A double-click is one click and one double-click: one step only.
    void doubleClickOnBackgroundOrLabelStepsOnce()
    {
        test::TestForm t;
        QtFormWindow& f = *t.form;
        QVERIFY(ShowExposed(f));
        // As the window system delivers it: press, release, the second
        // press as a double-click, release.
        const auto doubleClick = [](QWidget* target, QPoint at) {
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
            // QWidget by default handles a double-click as another press. With the release that
            // follows, that would count as a second click and take the opacity from 150 to 50 at
            // once.
            QTest::mouseDClick(target, Qt::LeftButton, {}, at);
            QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        };
        doubleClick(&f, kBareBackground);
        QCOMPARE(f.Behaviour().AlphaDu, std::int16_t{100});
        // Goes on from the 100 left by the background's double-click, so one step gives 50.
        doubleClick(t.controls.Label3, QPoint(4, 4));
        QCOMPARE(f.Behaviour().AlphaDu, std::int16_t{50});
    }

    void countdownLineGrowsToTwoLinesAndShrinksBack()
    {
        test::TestForm t;
        ClickLabel* timeLeft = t.controls.Label3;
        // Measured while the line still reads "Left:", as the height it must come back to.
        const int oneLine = timeLeft->height();
        QTest::keyClick(t.controls.Text1, Qt::Key_Return);
        t.Advance(1000);
        // Half as much again is a loose bound that two lines pass with whatever font is installed.
        QVERIFY(timeLeft->height() > oneLine * 3 / 2);
        // The label grows downwards only; its top left corner stays where the form placed it.
        QCOMPARE(timeLeft->pos(), QPoint(8, 72));
        test::BoxWatcher boxes;
        // Ticks two to four: the line shows 2, then 1, and the fourth tick ends the 3.6 seconds
        // and puts up the stop line.
        t.Advance(3000);
        // The stop time equals the start time because Advance moves only the tickers, while t.now
        // stays where the test left it.
        QCOMPARE(timeLeft->text(), QStringLiteral("Stop:  12:34:56"));
        QCOMPARE(timeLeft->height(), oneLine);
        QCOMPARE(timeLeft->pos(), QPoint(8, 72));
    }

    // On real clocks: the window's own wake-up brings the clock line's
    // ticks. Each is due within a second; the wait allows for a loaded
    // machine.
    void clockLineFollowsTheClockTicker()
    {
        // Only the tickers run on real time here; the time of day shown still comes from t.now.
        test::TestForm t(test::BootClock::Real);
        const ClickLabel* clockLine = t.controls.Label1;
        t.now = {23, 59, 59};
        // The line loads as 12:34:56, so this text can only come from a later tick. qWaitFor keeps
        // the event loop running meanwhile, without which no tick would arrive.
        QVERIFY(QTest::qWaitFor([&] { return clockLine->text() == QStringLiteral("Now:  23:59:59"); }, 5000));
        // Steps over midnight, where the hour must show as 00.
        t.now = {0, 0, 0};
        QVERIFY(QTest::qWaitFor([&] { return clockLine->text() == QStringLiteral("Now:  00:00:00"); }, 5000));
    }
};

// Creates the QApplication that widgets need before any test runs. The moc output included after
// it is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(FormBehaviourTest)
#include "form_behaviour_test.moc"
