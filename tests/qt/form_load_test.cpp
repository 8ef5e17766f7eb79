// The window as it stands after its load step, before any user action.

#include <QCheckBox>
#include <QFontInfo>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <QTimer>

#include "countdown/status_texts.h"
#include "tests/window/test_support.h"
#include "window/catch_up_ticker.h"
#include "window/click_label.h"
#include "window/entry_box.h"
#include "window/rule_line.h"
#include "window/wall_second_ticker.h"

using namespace horlo;

class FormLoadTest : public QObject {
    Q_OBJECT
private slots:
    void framesAFixedSizeWindowWithItsCaption()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        QCOMPARE(f.windowTitle(), QStringLiteral("Horlo"));
        QCOMPARE(f.size(), QSize(212, 192));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        const Qt::WindowFlags flags = f.windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(f.autoFillBackground());
        QCOMPARE(f.windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}}));
    }

    // Once shown, the frame is centred on the screen's free area; a window
    // manager that maximises or resizes it anyway is asked to undo that.
    void shownCentredAndKeptAtItsSize()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        f.move(0, 0);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTRY_COMPARE(f.frameGeometry().center(), f.screen()->availableGeometry().center());
        f.setWindowState(Qt::WindowMaximized);
        QTRY_COMPARE(f.windowState(), Qt::WindowNoState);
        QTRY_COMPARE(f.size(), QSize(212, 192));
        f.windowHandle()->resize(400, 300);  // as another program's request does
        QTRY_COMPARE(f.windowHandle()->size(), QSize(212, 192));
    }

    void loadStepSetsTextsTickersAndMembers()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        // The clock line was read from the real clock during the load step;
        // it follows the test's clock from the next tick on.
        QVERIFY(f.Controls.Label1->text().startsWith(QStringLiteral("Now:  ")));
        f.Behaviour.ShowClockLine();
        QCOMPARE(f.Controls.Label1->text(), QStringLiteral("Now:  12:34:56"));
        QCOMPARE(f.Controls.Label2->text(), QStringLiteral("Start: "));
        QCOMPARE(f.Controls.Label3->text(), QStringLiteral("Left:"));
        QCOMPARE(f.Controls.Label4->text(), QStringLiteral("Hour(s)"));
        QCOMPARE(f.Controls.Label5->text(), QStringLiteral("Help!"));
        QCOMPARE(f.Controls.Text1->text(), QStringLiteral("0.001"));
        QCOMPARE(f.Controls.Command1->text(), QStringLiteral("OK"));
        QCOMPARE(f.Controls.Check1->text(), QStringLiteral("On top"));
        QCOMPARE(f.Controls.Check2->text(), QStringLiteral("Auto quit"));
        QVERIFY(f.Controls.Check1->isChecked());
        QVERIFY(!f.Controls.Check2->isChecked());

        QCOMPARE(f.Behaviour.AlphaDu, std::int16_t{150});
        QCOMPARE(f.Behaviour.Countdown.n, 0);
        QCOMPARE(f.Behaviour.Countdown.TimeText, 0.0);
        QVERIFY(!f.CountdownTicker->IsActive());
        QVERIFY(!f.FlashTicker->isActive());
        QCOMPARE(f.FlashTicker->interval(), 500);
        QVERIFY(f.ClockTicker->IsActive());
        QCOMPARE(f.Behaviour.FlashTarget(), WId{0});
    }

    void controlsStandWhereTheDefinitionPutsThem()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        QCOMPARE(f.Controls.Label1->pos(), QPoint(8, 8));
        QCOMPARE(f.Controls.Label2->pos(), QPoint(8, 40));
        QCOMPARE(f.Controls.Label3->pos(), QPoint(8, 72));
        QCOMPARE(f.Controls.Text1->geometry(), QRect(56, 138, 49, 23));
        QCOMPARE(f.Controls.Label4->pos(), QPoint(104, 136));
        QCOMPARE(f.Controls.Command1->geometry(), QRect(176, 136, 33, 25));
        QCOMPARE(f.Controls.Label5->pos(), QPoint(8, 168));
        QCOMPARE(f.Controls.Check2->geometry(), QRect(56, 168, 81, 17));
        QCOMPARE(f.Controls.Check1->geometry(), QRect(136, 168, 73, 17));
        // The rule runs 3 pixels thick past the right edge.
        QCOMPARE(f.Controls.Line1->geometry(), QRect(0, 127, 216, 3));
        QCOMPARE(f.Controls.Line1->Colour(), QColor(150, 150, 150));
        // The picture at its natural size, nothing of the box's first size left.
        QCOMPARE(f.Controls.Image1->geometry(), QRect(8, 136, 32, 32));
        QVERIFY(!f.Controls.Image1->pixmap().isNull());
    }

    void labelsFitTheirTextAndShowItPlain()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        for (ClickLabel* label : {f.Controls.Label1, f.Controls.Label2, f.Controls.Label3, f.Controls.Label4, f.Controls.Label5}) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(!label->wordWrap());
            QCOMPARE(label->size(), label->sizeHint());
        }
        // Markup in a text is shown as typed, never interpreted.
        const QString markup = QStringLiteral("<b>x</b>");
        f.Controls.Label3->ShowText(markup);
        QCOMPARE(f.Controls.Label3->textFormat(), Qt::PlainText);
        QCOMPARE(f.Controls.Label3->size(), f.Controls.Label3->sizeHint());
        // Interpreted, it would shrink to a bold "x".
        QVERIFY(f.Controls.Label3->width() >= f.Controls.Label3->fontMetrics().horizontalAdvance(markup));
        QCOMPARE(f.Controls.Label5->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(f.Controls.Label5->cursor().shape(), Qt::WhatsThisCursor);
        QCOMPARE(f.Controls.Command1->palette().color(QPalette::Button), QColor(Qt::white));
        for (QCheckBox* check : {f.Controls.Check1, f.Controls.Check2}) {
            QVERIFY(check->autoFillBackground());
            QCOMPARE(check->palette().color(check->backgroundRole()), QColor(Qt::white));
        }
    }

    void fontsFollowTheDefinition()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        struct Expected { QWidget* widget; double points; bool bold; bool underline; };
        const Expected table[] = {
            {f.Controls.Label1, 15.75, false, false}, {f.Controls.Label2, 15.75, false, false}, {f.Controls.Label3, 15.75, false, false},
            {f.Controls.Text1, 10.5, false, false}, {f.Controls.Label4, 14.25, false, false}, {f.Controls.Label5, 9.75, true, true},
            {f.Controls.Check2, 9, true, false}, {f.Controls.Check1, 9, true, false},
        };
        for (const auto& e : table) {
            QCOMPARE(e.widget->font().pointSizeF(), e.points);
            QCOMPARE(e.widget->font().bold(), e.bold);
            QCOMPARE(e.widget->font().underline(), e.underline);
        }
        if (QFontInfo(f.Controls.Label1->font()).family() != QStringLiteral("Tahoma"))
            QSKIP("no Tahoma on this machine (Debian: fonts-wine)");
        for (QWidget* w : {static_cast<QWidget*>(f.Controls.Label1), static_cast<QWidget*>(f.Controls.Text1),
                           static_cast<QWidget*>(f.Controls.Label4), static_cast<QWidget*>(f.Controls.Check1)})
            QCOMPARE(QFontInfo(w->font()).family(), QStringLiteral("Tahoma"));
        QVERIFY(QFontInfo(f.Controls.Check1->font()).bold());
    }

    void focusStartsInTheEntryBoxAndTabsInOrder()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Controls.Text1));
        const QList<QWidget*> order = {f.Controls.Command1, f.Controls.Check1, f.Controls.Check2, f.Controls.Text1};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }
};

QTEST_MAIN(FormLoadTest)
#include "form_load_test.moc"
