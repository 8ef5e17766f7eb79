// The window as it stands after its load step, before any user action.

#include <QCheckBox>
#include <QFontInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "countdown/status_texts.h"
#include "tests/window/test_support.h"
#include "window/catch_up_ticker.h"
#include "window/click_label.h"
#include "window/entry_box.h"
#include "window/rule_line.h"
#include "window/wall_second_ticker.h"

using namespace horlo;

// Checks the freshly loaded form: its frame, texts, tickers, layout, fonts and keyboard focus.
// QTest runs the private slots one after another, and each makes its own TestForm and reads the
// controls through a reference to its form, so nothing carries over between them. Most checks need
// no visible window; the focus test shows and activates the form first, because focus depends on
// it.
class FormLoadTest : public QObject {
    Q_OBJECT
private slots:
    void framesAFixedSizeWindowWithItsCaption()
    {
        test::TestForm t;
        Form1& f = *t.form;
        QCOMPARE(f.windowTitle(), QStringLiteral("Horlo"));
        QCOMPARE(f.size(), QSize(212, 192));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(f.minimumSize(), f.maximumSize());
        const Qt::WindowFlags flags = f.windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(f.autoFillBackground());
        QCOMPARE(f.windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}}));
    }

    void loadStepSetsTextsTickersAndMembers()
    {
        test::TestForm t;
        Form1& f = *t.form;
        // The clock line was read from the real clock during the load step;
        // it follows the test's clock from the next tick on.
        QVERIFY(f.Label1->text().startsWith(QStringLiteral("Now:  ")));
        // Called by hand, so the line takes the test clock's fixed time without waiting for a
        // tick.
        f.ShowClockLine();
        QCOMPARE(f.Label1->text(), QStringLiteral("Now:  12:34:56"));
        QCOMPARE(f.Label2->text(), QStringLiteral("Start: "));
        QCOMPARE(f.Label3->text(), QStringLiteral("Left:"));
        QCOMPARE(f.Label4->text(), QStringLiteral("Hour(s)"));
        QCOMPARE(f.Label5->text(), QStringLiteral("Help!"));
        QCOMPARE(f.Text1->text(), QStringLiteral("0.001"));
        QCOMPARE(f.Command1->text(), QStringLiteral("OK"));
        QCOMPARE(f.Check1->text(), QStringLiteral("On top"));
        QCOMPARE(f.Check2->text(), QStringLiteral("Auto quit"));
        QVERIFY(f.Check1->isChecked());
        QVERIFY(!f.Check2->isChecked());

        QCOMPARE(f.AlphaDu, std::int16_t{150});
        QCOMPARE(f.Countdown.n, 0);
        QCOMPARE(f.Countdown.TimeText, 0.0);
        QVERIFY(!f.CountdownTicker->IsActive());
        QVERIFY(!f.FlashTicker->isActive());
        // The interval can be read while the timer is stopped, so this checks the flash rate
        // without starting it.
        QCOMPARE(f.FlashTicker->interval(), 500);
        QVERIFY(f.ClockTicker->IsActive());
        QCOMPARE(f.FlashTarget(), WId{0});
    }

    void controlsStandWhereTheDefinitionPutsThem()
    {
        test::TestForm t;
        Form1& f = *t.form;
        // Labels are checked by position alone, since their size depends on text and font;
        // labelsFitTheirTextAndShowItPlain covers that.
        QCOMPARE(f.Label1->pos(), QPoint(8, 8));
        QCOMPARE(f.Label2->pos(), QPoint(8, 40));
        QCOMPARE(f.Label3->pos(), QPoint(8, 72));
        // The box ends at 56 + 49 = 105, one pixel into Label4, which starts at 104. Check2 and
        // Check1 below overlap by one pixel in the same way, at 136.
        QCOMPARE(f.Text1->geometry(), QRect(56, 138, 49, 23));
        QCOMPARE(f.Label4->pos(), QPoint(104, 136));
        QCOMPARE(f.Command1->geometry(), QRect(176, 136, 33, 25));
        QCOMPARE(f.Label5->pos(), QPoint(8, 168));
        QCOMPARE(f.Check2->geometry(), QRect(56, 168, 81, 17));
        QCOMPARE(f.Check1->geometry(), QRect(136, 168, 73, 17));
        // The rule runs 3 pixels thick past the right edge.
        QCOMPARE(f.Line1->geometry(), QRect(0, 127, 216, 3));
        QCOMPARE(f.Line1->Colour(), QColor(150, 150, 150));
        // The picture at its natural size, nothing of the box's first size left.
        QCOMPARE(f.Image1->geometry(), QRect(8, 136, 32, 32));
        // The geometry alone would also pass for an empty box of the right size; this shows that a
        // picture was loaded.
        QVERIFY(!f.Image1->pixmap().isNull());
    }

    void labelsFitTheirTextAndShowItPlain()
    {
        test::TestForm t;
        Form1& f = *t.form;
        for (ClickLabel* label : {f.Label1, f.Label2, f.Label3, f.Label4, f.Label5}) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(!label->wordWrap());
            // Has to hold again after each change of text, which is why the check is repeated
            // after ShowText below.
            QCOMPARE(label->size(), label->sizeHint());
        }
        // Markup in a text is shown as typed, never interpreted.
        const QString markup = QStringLiteral("<b>x</b>");
        // The size check alone would not notice interpreted markup, because the size hint would
        // shrink along with it; the width of the raw characters does.
        f.Label3->ShowText(markup);
        QCOMPARE(f.Label3->textFormat(), Qt::PlainText);
        QCOMPARE(f.Label3->size(), f.Label3->sizeHint());
        // Interpreted, it would shrink to a bold "x".
        QVERIFY(f.Label3->width() >= f.Label3->fontMetrics().horizontalAdvance(markup));
        QCOMPARE(f.Label5->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(f.Label5->cursor().shape(), Qt::WhatsThisCursor);
        QCOMPARE(f.Command1->palette().color(QPalette::Button), QColor(Qt::white));
        for (QCheckBox* check : {f.Check1, f.Check2}) {
            QVERIFY(check->autoFillBackground());
            // Asks for the role the check box really paints its background with, as auto fill uses
            // that role's colour.
            QCOMPARE(check->palette().color(check->backgroundRole()), QColor(Qt::white));
        }
    }

    void fontsFollowTheDefinition()
    {
        test::TestForm t;
        Form1& f = *t.form;
        struct Expected { QWidget* widget; double points; bool bold; bool underline; };
        const Expected table[] = {
            {f.Label1, 15.75, false, false}, {f.Label2, 15.75, false, false}, {f.Label3, 15.75, false, false},
            {f.Text1, 10.5, false, false}, {f.Label4, 14.25, false, false}, {f.Label5, 9.75, true, true},
            {f.Check2, 9, true, false}, {f.Check1, 9, true, false},
        };
        for (const auto& e : table) {
            // These are the values asked of the font, which hold whether or not the family is
            // installed, so they are checked ahead of the skip below.
            QCOMPARE(e.widget->font().pointSizeF(), e.points);
            QCOMPARE(e.widget->font().bold(), e.bold);
            QCOMPARE(e.widget->font().underline(), e.underline);
        }
        // QFontInfo tells which font was really matched, while font() only repeats the request.
        // Without Tahoma the rest cannot be judged, and the skip leaves the function here.
        if (QFontInfo(f.Label1->font()).family() != QStringLiteral("Tahoma"))
            QSKIP("no Tahoma on this machine (Debian: fonts-wine)");
        // The casts give the braced list a single element type; with mixed pointer types the loop
        // would not compile.
        for (QWidget* w : {static_cast<QWidget*>(f.Label1), static_cast<QWidget*>(f.Text1),
                           static_cast<QWidget*>(f.Label4), static_cast<QWidget*>(f.Check1)})
            QCOMPARE(QFontInfo(w->font()).family(), QStringLiteral("Tahoma"));
        QVERIFY(QFontInfo(f.Check1->font()).bold());
    }

    void focusStartsInTheEntryBoxAndTabsInOrder()
    {
        test::TestForm t;
        Form1& f = *t.form;
        f.show();
        f.activateWindow();
        // Until the window is active the application has no focus widget, and the key presses
        // below would have no target.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Text1));
        // Starting from Text1, four presses come back to it, so the wrap is covered too. Check1
        // comes before Check2 although it stands to the right of it.
        const QList<QWidget*> order = {f.Command1, f.Check1, f.Check2, f.Text1};
        for (QWidget* next : order) {
            // Sent to whichever widget holds the focus now, so each press continues from where the
            // last one ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }
};

// The class is defined in a source file, so its generated meta-object code has to be included
// after it, or the program does not link.
QTEST_MAIN(FormLoadTest)
#include "form_load_test.moc"
