// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The window as it stands after its load step, before any user action.

#include <QCheckBox>
#include <QFontInfo>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "tests/qt/try_until.h"
#include "behaviour/caption_fit.h"
#include "tests/qt/test_support.h"
#include "qt/click_label.h"
#include "qt/entry_box.h"
#include "qt/rule_line.h"

using namespace horlo;

class FormLoadTest : public QObject {
    Q_OBJECT
private slots:
    void framesAFixedSizeWindowWithItsCaption()
    {
        test::TestForm t;
        QtFormWindow& f = *t.form;
        QCOMPARE(f.windowTitle(), QStringLiteral("Horlo"));
        QCOMPARE(f.size(), QSize(212, 192));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        const Qt::WindowFlags flags = f.windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(f.autoFillBackground());
        QCOMPARE(f.windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {20, 20}, {24, 24}, {28, 28}, {32, 32},
                                                            {40, 40}, {48, 48}, {56, 56}, {64, 64}}));
    }

    // Once shown, the frame is centred on the screen's free area; a window
    // manager that maximises or resizes it anyway is asked to undo that.
    void shownCentredAndKeptAtItsSize()
    {
        test::TestForm t;
        QtFormWindow& f = *t.form;
        f.move(0, 0);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        TRY_COMPARE(f.frameGeometry().center(), f.screen()->availableGeometry().center());
        f.setWindowState(Qt::WindowMaximized);
        TRY_COMPARE(f.windowState(), Qt::WindowNoState);
        TRY_COMPARE(f.size(), QSize(212, 192));
        f.windowHandle()->resize(400, 300);  // as another program's request does
        TRY_COMPARE(f.windowHandle()->size(), QSize(212, 192));
    }

    void loadStepSetsTextsTickersAndMembers()
    {
        test::TestForm t;
        const FormControls& c = t.controls;
        const Form1& behaviour = t.form->Behaviour();
        QCOMPARE(c.Label1->text(), QStringLiteral("Now:  12:34:56"));
        QCOMPARE(c.Label2->text(), QStringLiteral("Start: "));
        QCOMPARE(c.Label3->text(), QStringLiteral("Left:"));
        QCOMPARE(c.Label4->text(), QStringLiteral("Hour(s)"));
        QCOMPARE(c.Label5->text(), QStringLiteral("Help!"));
        QCOMPARE(c.Text1->text(), QStringLiteral("0.001"));
        QCOMPARE(c.Command1->text(), QStringLiteral("OK"));
        QCOMPARE(c.Check1->text(), QStringLiteral("On top"));
        QCOMPARE(c.Check2->text(), QStringLiteral("Auto quit"));
        QVERIFY(c.Check1->isChecked());
        QVERIFY(!c.Check2->isChecked());

        QCOMPARE(behaviour.AlphaDu, std::int16_t{150});
        QCOMPARE(behaviour.Countdown.n, 0);
        QCOMPARE(behaviour.Countdown.TimeText, 0.0);
        QVERIFY(!behaviour.Tickers().IsOn(Ticker::Countdown));
        QVERIFY(!behaviour.Tickers().IsOn(Ticker::Flash));
        QCOMPARE(behaviour.Tickers().IntervalMs(Ticker::Flash), 500);
        QVERIFY(behaviour.Tickers().IsOn(Ticker::Clock));
        QCOMPARE(behaviour.FlashTarget(), NativeHandle{0});
    }

    // Labels fit their text (their size is checked below), the other
    // controls keep the size of their row; the rule runs 3 pixels thick
    // past the right edge, and the image box takes its picture's natural
    // size, nothing of the box's first size left.
    void controlsStandWhereTheDefinitionPutsThem_data()
    {
        QTest::addColumn<ControlId>("control");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QSize>("size");  // invalid: the label's text decides
        QTest::newRow("Label1") << ControlId::Label1 << QPoint(8, 8) << QSize();
        QTest::newRow("Label2") << ControlId::Label2 << QPoint(8, 40) << QSize();
        QTest::newRow("Label3") << ControlId::Label3 << QPoint(8, 72) << QSize();
        QTest::newRow("Line1") << ControlId::Line1 << QPoint(0, 127) << QSize(216, 3);
        QTest::newRow("Image1") << ControlId::Image1 << QPoint(8, 136) << QSize(32, 32);
        QTest::newRow("Text1") << ControlId::Text1 << QPoint(56, 138) << QSize(49, 23);
        QTest::newRow("Label4") << ControlId::Label4 << QPoint(104, 136) << QSize();
        QTest::newRow("Command1") << ControlId::Command1 << QPoint(176, 136) << QSize(33, 25);
        QTest::newRow("Label5") << ControlId::Label5 << QPoint(8, 168) << QSize();
        QTest::newRow("Check2") << ControlId::Check2 << QPoint(56, 168) << QSize(81, 17);
        QTest::newRow("Check1") << ControlId::Check1 << QPoint(136, 168) << QSize(73, 17);
    }

    void controlsStandWhereTheDefinitionPutsThem()
    {
        QFETCH(ControlId, control);
        QFETCH(QPoint, place);
        QFETCH(QSize, size);
        test::TestForm t;
        const QWidget* widget = t.controls.Widget(control);
        QCOMPARE(widget->pos(), place);
        if (size.isValid())
            QCOMPARE(widget->size(), size);
    }

    void labelsFitTheirTextAndShowItPlain_data()
    {
        QTest::addColumn<ControlId>("label");
        for (ControlId label : {ControlId::Label1, ControlId::Label2, ControlId::Label3, ControlId::Label4, ControlId::Label5})
            QTest::newRow(RowOf(label).name) << label;
    }

    void labelsFitTheirTextAndShowItPlain()
    {
        QFETCH(ControlId, label);
        test::TestForm t;
        const ClickLabel* widget = t.controls.Label(label);
        QCOMPARE(widget->textFormat(), Qt::PlainText);
        QVERIFY(!widget->wordWrap());
        QCOMPARE(widget->size(), widget->sizeHint());
    }

    void markupInALabelIsShownAsTyped()
    {
        test::TestForm t;
        ClickLabel* label = t.controls.Label3;
        const QString markup = QStringLiteral("<b>x</b>");
        label->ShowText(markup);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->size(), label->sizeHint());
        // Interpreted, it would shrink to a bold "x".
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(markup));
    }

    void coloursPointerAndPictureOfTheLoadStep()
    {
        test::TestForm t;
        const FormControls& c = t.controls;
        QCOMPARE(c.Label5->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(c.Label5->cursor().shape(), Qt::WhatsThisCursor);
        QCOMPARE(c.Command1->palette().color(QPalette::Button), QColor(Qt::white));
        for (QCheckBox* check : {c.Check1, c.Check2}) {
            QVERIFY(check->autoFillBackground());
            QCOMPARE(check->palette().color(check->backgroundRole()), QColor(Qt::white));
        }
        QCOMPARE(c.Line1->Colour(), QColor(150, 150, 150));
        QVERIFY(!c.Image1->pixmap().isNull());
    }

    // family: the face asked for by name, checked where it is installed;
    // empty for the system's own, and for the bold captions, which take the
    // system's sans serif where the family's bold is no real bold face
    // (their look is measured on screen by the desktop scenario
    // fonts_layout). A fixed caption may be drawn smaller to fit its room.
    void fontsFollowTheDefinition_data()
    {
        QTest::addColumn<ControlId>("control");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QString>("family");
        const QString tahoma = QStringLiteral("Tahoma");
        QTest::newRow("Label1") << ControlId::Label1 << 15.75 << false << false << tahoma;
        QTest::newRow("Label2") << ControlId::Label2 << 15.75 << false << false << tahoma;
        QTest::newRow("Label3") << ControlId::Label3 << 15.75 << false << false << tahoma;
        QTest::newRow("Text1") << ControlId::Text1 << 10.5 << false << false << tahoma;
        QTest::newRow("Label4") << ControlId::Label4 << 14.25 << false << false << tahoma;
        QTest::newRow("Label5") << ControlId::Label5 << 9.75 << true << true << QString();
        QTest::newRow("Check2") << ControlId::Check2 << 9.0 << true << false << QString();
        QTest::newRow("Check1") << ControlId::Check1 << 9.0 << true << false << QString();
    }

    void fontsFollowTheDefinition()
    {
        QFETCH(ControlId, control);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QFETCH(QString, family);
        test::TestForm t;
        const QFont font = t.controls.Widget(control)->font();
        // A fitted caption's size is set in pixels, which QFontInfo gives back in points.
        const qreal size = QFontInfo(font).pointSizeF();
        if (HasFixedCaption(control))
            QVERIFY2(size <= points + 0.01 && size > points / 2, qPrintable(QString::number(size)));
        else
            QCOMPARE(font.pointSizeF(), points);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.underline(), underline);
        if (family.isEmpty())
            return;
        if (QFontInfo(QFont(family)).family() != family)
            QSKIP("the face is not on this machine (Tahoma: Debian's fonts-wine)");
        QCOMPARE(QFontInfo(font).family(), family);
        QCOMPARE(QFontInfo(font).bold(), bold);
    }

    void focusStartsInTheEntryBoxAndTabsInOrder()
    {
        test::TestForm t;
        const FormControls& c = t.controls;
        QVERIFY(t.ShowActive());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c.Text1));
        const QList<QWidget*> order = {c.Command1, c.Check1, c.Check2, c.Text1};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }
};

QTEST_MAIN(FormLoadTest)
#include "form_load_test.moc"
