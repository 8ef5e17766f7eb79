// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// What a screen reader hears: every control named, the boxes as alerts.

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/qt/try_until.h"
#include "tests/qt/test_support.h"
#include "qt/click_label.h"
#include "qt/entry_box.h"

using namespace horlo;

namespace {

// Gives the name assistive technology reads for an object. A control without an interface yields a
// placeholder that matches no expected name, so the comparison fails with readable text instead of
// a null dereference.
QString NameOf(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

}  // namespace

// Each test builds its own form, so no countdown or open box carries over from one to the next.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasAName()
    {
        test::TestForm t;
        const FormControls& c = t.controls;
        QCOMPARE(NameOf(c.Label2), QStringLiteral("Start: "));
        QCOMPARE(NameOf(c.Label4), QStringLiteral("Hour(s)"));
        QCOMPARE(NameOf(c.Label5), QStringLiteral("Help!"));
        QCOMPARE(NameOf(c.Text1), QStringLiteral("Countdown length in hours"));
        QCOMPARE(NameOf(c.Command1), QStringLiteral("OK"));
        QCOMPARE(NameOf(c.Check1), QStringLiteral("On top"));
        QCOMPARE(NameOf(c.Check2), QStringLiteral("Auto quit"));
        QCOMPARE(NameOf(c.Image1), QStringLiteral("Horlo"));
        // Labels speak their current text.
        QTest::keyClick(c.Text1, Qt::Key_Return);
        // By now Label2 has gone from "Start: " to a start time, so its name cannot be one fixed
        // when the form was built. Label3 is compared with its own text, which keeps the check
        // independent of the time left.
        t.Advance(1000);
        QCOMPARE(NameOf(c.Label3), c.Label3->text());
        QCOMPARE(NameOf(c.Label2), QStringLiteral("Start: 12:34:56"));
    }

    // The window is a frame; "Help!" a link that assistive technology can
    // press, still outside the Tab order; the rule, mere decoration, is
    // left out, and a box's icon says what it means.
    void rolesActionsAndDecoration()
    {
        test::TestForm t;
        QtFormWindow& f = *t.form;
        const FormControls& c = t.controls;
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&f);
        QCOMPARE(frame->role(), QAccessible::Window);
        QStringList children;
        // child() and indexOfChild() must be inverses: leaving the rule out must not shift the
        // numbering of the others or leave a null gap.
        for (int i = 0; i < frame->childCount(); ++i) {
            QAccessibleInterface* child = frame->child(i);
            QVERIFY(child);
            QCOMPARE(frame->indexOfChild(child), i);
            QVERIFY2(!child->text(QAccessible::Name).isEmpty(), qPrintable(child->object()->objectName()));
            children << child->object()->objectName();
        }
        QVERIFY(!children.contains(QStringLiteral("Line1")));
        // The exact count also catches a control that drops out or an extra one that slips in,
        // which the check on Line1 alone would miss.
        QCOMPARE(children.size(), 10);

        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(c.Label5);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), QStringLiteral("Help!"));
        QAccessibleActionInterface* actions = link->actionInterface();
        QVERIFY(actions);
        // Equality, not containment: a further action beside the press fails too.
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        QCOMPARE(c.Label5->focusPolicy(), Qt::NoFocus);

        test::BoxWatcher boxes;
        QStringList iconNames;
        // The icon label belongs to the box, so its name is taken while the box is open. Where
        // Qt's internal object name finds no label nothing is appended, and the list compared at
        // the end comes out short.
        boxes.whileOpen = [&](QMessageBox* box) {
            if (auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
                iconNames << icon->accessibleName();
        };
        actions->doAction(QAccessibleActionInterface::pressAction());
        TRY_COMPARE(boxes.seen.size(), size_t{1});
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Help info"));
        c.Text1->setText(QStringLiteral("abc"));
        QTest::keyClick(c.Text1, Qt::Key_Return);
        // In the order the boxes opened: the help first, then the rejected "abc".
        QCOMPARE(iconNames, (QStringList{QStringLiteral("Information"), QStringLiteral("Warning")}));
    }

    void boxesReachAScreenReaderAsAlerts()
    {
        test::TestForm t;
        const FormControls& c = t.controls;
        std::vector<QAccessible::Role> roles;
        test::BoxWatcher boxes;
        // Roles are collected during the box's life, for the same reason as the icon names above.
        boxes.whileOpen = [&](QMessageBox* box) {
            roles.push_back(QAccessible::queryAccessibleInterface(box)->role());
        };
        c.Text1->setText(QStringLiteral("abc"));
        QTest::keyClick(c.Text1, Qt::Key_Return);  // Error!
        // 0.0001 hours is 0.36 seconds, so a single advance of 1000 ms runs past the end.
        c.Text1->setText(QStringLiteral("0.0001"));
        QTest::keyClick(c.Text1, Qt::Key_Return);
        t.Advance(1000);                            // Time Up!
        QCOMPARE(boxes.seen.size(), size_t{2});
        QCOMPARE(roles, (std::vector<QAccessible::Role>{QAccessible::AlertMessage, QAccessible::AlertMessage}));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
