// What the window does for the user's keys and clicks, and how it shows a
// running countdown.

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "tests/window/test_support.h"
#include "window/catch_up_ticker.h"
#include "window/click_label.h"
#include "window/entry_box.h"

using namespace horlo;

class FormBehaviourTest : public QObject {
    Q_OBJECT
private slots:
    void acceptedStartShowsTheStartLineAndCounts()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        test::BoxWatcher boxes;
        QTest::mouseClick(f.Controls.Command1, Qt::LeftButton);
        QVERIFY(boxes.seen.empty());
        QVERIFY(f.CountdownTicker->IsActive());
        QCOMPARE(f.Controls.Label2->text(), QStringLiteral("Start: 12:34:56"));
        QCOMPARE(f.Controls.Label3->text(), QStringLiteral("Left:"));  // until the first tick

        const QString expected[] = {
            QStringLiteral("Left:   0:0:3\n          3  sec"),
            QStringLiteral("Left:   0:0:2\n          2  sec"),
            QStringLiteral("Left:   0:0:1\n          1  sec"),
        };
        for (const QString& text : expected) {
            t.Advance(999);
            QVERIFY(f.Controls.Label3->text() != text);  // never early
            t.Advance(1);
            QCOMPARE(f.Controls.Label3->text(), text);
        }
    }

    void rejectedStartShowsTheErrorBoxAndReturnsFocus()
    {
        const char* rejected[] = {"abc", "0", "50", "-1", "1e309", "", "\x01\x02", "  ,5"};
        for (const char* text : rejected) {
            test::TestForm t;
            Form1Window& f = *t.form;
            f.show();
            f.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f));
            f.Controls.Text1->setText(QString::fromUtf8(text));
            f.Controls.Command1->setFocus();
            test::BoxWatcher boxes;
            QTest::mouseClick(f.Controls.Command1, Qt::LeftButton);
            QCOMPARE(boxes.seen.size(), size_t{1});
            QCOMPARE(boxes.seen[0].title, QStringLiteral("Error!"));
            QCOMPARE(boxes.seen[0].text, QStringLiteral("The time you set was uncorrect!"));
            QCOMPARE(boxes.seen[0].icon, QMessageBox::Warning);
            QCOMPARE(boxes.seen[0].modality, Qt::ApplicationModal);
            QCOMPARE(boxes.seen[0].format, Qt::PlainText);
            QVERIFY(!f.CountdownTicker->IsActive());
            QCOMPARE(f.Controls.Text1->text(), QString::fromUtf8(text));
            QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.Controls.Text1));
            f.activateWindow();  // the offscreen platform does not hand activation back
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Controls.Text1));
        }
    }

    void enterOnEitherKeyStartsAndOtherKeysOnlyEdit()
    {
        for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
            for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier),
                                                    Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier)}) {
                test::TestForm t;
                QTest::keyClick(t.form->Controls.Text1, enter, modifiers);
                QVERIFY(t.form->CountdownTicker->IsActive());
                QCOMPARE(t.form->Controls.Label2->text(), QStringLiteral("Start: 12:34:56"));
            }
        }
        test::TestForm t;
        test::BoxWatcher boxes;
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_5, Qt::Key_F1})
            QTest::keyClick(t.form->Controls.Text1, key);
        QVERIFY(boxes.seen.empty());
        QVERIFY(!t.form->CountdownTicker->IsActive());
        QCOMPARE(t.form->Controls.Label2->text(), QStringLiteral("Start: "));
    }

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
        Form1Window& f = *t.form;
        f.Controls.Command1->setFocus();
        QTest::keyClick(f.Controls.Command1, Qt::Key(key));
        QVERIFY(f.CountdownTicker->IsActive());
        QCOMPARE(f.Controls.Label2->text(), QStringLiteral("Start: 12:34:56"));
        QVERIFY(!f.Controls.Command1->isDefault());
    }

    // The entry has no length limit: a long paste arrives whole and is
    // read like any other text.
    void aVeryLongEntryIsKeptWhole()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        test::BoxWatcher boxes;
        const QString longText = QStringLiteral("0.001") + QString(100'000, QLatin1Char('7'));
        f.Controls.Text1->clear();
        f.Controls.Text1->insert(longText);  // as a paste does
        QCOMPARE(f.Controls.Text1->text().size(), longText.size());
        QTest::keyClick(f.Controls.Text1, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), size_t{0});
        QVERIFY(f.CountdownTicker->IsActive());
    }

    void doubleClickEmptiesTheEntryAndOkThenRejects()
    {
        test::TestForm t;
        QTest::mouseDClick(t.form->Controls.Text1, Qt::LeftButton);
        QCOMPARE(t.form->Controls.Text1->text(), QString());
        test::BoxWatcher boxes;
        QTest::keyClick(t.form->Controls.Text1, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), size_t{1});
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Error!"));
    }

    void repeatedStartRestartsFromTheNewLength()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        QTest::keyClick(f.Controls.Text1, Qt::Key_Return);
        t.Advance(2500);
        QCOMPARE(f.Behaviour.Countdown.n, 2);
        f.Controls.Text1->setText(QStringLiteral("1"));
        t.now = {13, 0, 1};
        QTest::keyClick(f.Controls.Text1, Qt::Key_Return);
        QCOMPARE(f.Behaviour.Countdown.n, 0);
        QCOMPARE(f.Controls.Label2->text(), QStringLiteral("Start: 13:00:01"));
        // The first tick of the new countdown comes a full second after it.
        t.Advance(999);
        QCOMPARE(f.Behaviour.Countdown.n, 0);
        t.Advance(1);
        QCOMPARE(f.Controls.Label3->text(), QStringLiteral("Left:   0:59:59\n          3599  sec"));
    }

    void countdownKeepsStepping_whileTheErrorBoxIsOpen()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        f.Controls.Text1->setText(QStringLiteral("1"));
        QTest::keyClick(f.Controls.Text1, Qt::Key_Return);
        f.Controls.Text1->setText(QStringLiteral("abc"));
        test::BoxWatcher boxes;
        boxes.whileOpen = [&](QMessageBox*) { t.Advance(3000); };
        QTest::keyClick(f.Controls.Text1, Qt::Key_Return);
        QCOMPARE(boxes.seen.size(), size_t{1});
        QCOMPARE(f.Behaviour.Countdown.n, 3);
        QCOMPARE(f.Controls.Label3->text(), QStringLiteral("Left:   0:59:57\n          3597  sec"));
    }

    void clicksOnLabelsAndBackgroundStepOpacityButHelpDoesNot()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        test::BoxWatcher boxes;
        std::int16_t expected = 150;
        auto next = [&] { expected = static_cast<std::int16_t>((expected <= 50 ? 240 : expected) - 50); };
        for (ClickLabel* label : {f.Controls.Label1, f.Controls.Label2, f.Controls.Label3, f.Controls.Label4}) {
            QTest::mouseClick(label, Qt::LeftButton);
            next();
            QCOMPARE(f.Behaviour.AlphaDu, expected);
        }
        QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(150, 100));  // bare background
        next();
        QCOMPARE(f.Behaviour.AlphaDu, expected);
        QTest::mouseClick(&f, Qt::RightButton, {}, QPoint(150, 100));
        QTest::mouseClick(f.Controls.Image1, Qt::LeftButton);
        QTest::mouseClick(f.Controls.Check2, Qt::LeftButton);
        QTest::mouseClick(f.Controls.Check2, Qt::LeftButton);
        QCOMPARE(f.Behaviour.AlphaDu, expected);
        QVERIFY(boxes.seen.empty());

        QTest::mouseClick(f.Controls.Label5, Qt::LeftButton);
        QCOMPARE(f.Behaviour.AlphaDu, expected);
        QCOMPARE(boxes.seen.size(), size_t{1});
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Help info"));
        QCOMPARE(boxes.seen[0].icon, QMessageBox::Information);
        QCOMPARE(boxes.seen[0].text, QString::fromUtf8(HelpText()));
        QVERIFY(!boxes.seen[0].text.contains(QLatin1Char('\r')));
    }

    // A double-click is one click and one double-click: one step only.
    void doubleClickOnBackgroundOrLabelStepsOnce()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // As the window system delivers it: press, release, the second
        // press as a double-click, release.
        const auto doubleClick = [](QWidget* target, QPoint at) {
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
            QTest::mouseDClick(target, Qt::LeftButton, {}, at);
            QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        };
        doubleClick(&f, QPoint(150, 100));
        QCOMPARE(f.Behaviour.AlphaDu, std::int16_t{100});
        doubleClick(f.Controls.Label3, QPoint(4, 4));
        QCOMPARE(f.Behaviour.AlphaDu, std::int16_t{50});
    }

    void countdownLineGrowsToTwoLinesAndShrinksBack()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        const int oneLine = f.Controls.Label3->height();
        QTest::keyClick(f.Controls.Text1, Qt::Key_Return);
        t.Advance(1000);
        QVERIFY(f.Controls.Label3->height() > oneLine * 3 / 2);
        QCOMPARE(f.Controls.Label3->pos(), QPoint(8, 72));
        test::BoxWatcher boxes;
        t.Advance(3000);
        QCOMPARE(f.Controls.Label3->text(), QStringLiteral("Stop:  12:34:56"));
        QCOMPARE(f.Controls.Label3->height(), oneLine);
        QCOMPARE(f.Controls.Label3->pos(), QPoint(8, 72));
    }

    void clockLineFollowsTheClockTicker()
    {
        test::TestForm t;
        t.now = {23, 59, 59};
        QVERIFY(QTest::qWaitFor([&] { return t.form->Controls.Label1->text() == QStringLiteral("Now:  23:59:59"); }, 2500));
        t.now = {0, 0, 0};
        QVERIFY(QTest::qWaitFor([&] { return t.form->Controls.Label1->text() == QStringLiteral("Now:  00:00:00"); }, 2500));
    }
};

QTEST_MAIN(FormBehaviourTest)
#include "form_behaviour_test.moc"
