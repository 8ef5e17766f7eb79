// What a screen reader hears: every control named, the boxes as alerts.

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/window/test_support.h"
#include "window/click_label.h"
#include "window/entry_box.h"

using namespace horlo;

namespace {

QString NameOf(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasAName()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        QCOMPARE(NameOf(f.Controls.Label2), QStringLiteral("Start: "));
        QCOMPARE(NameOf(f.Controls.Label4), QStringLiteral("Hour(s)"));
        QCOMPARE(NameOf(f.Controls.Label5), QStringLiteral("Help!"));
        QCOMPARE(NameOf(f.Controls.Text1), QStringLiteral("Countdown length in hours"));
        QCOMPARE(NameOf(f.Controls.Command1), QStringLiteral("OK"));
        QCOMPARE(NameOf(f.Controls.Check1), QStringLiteral("On top"));
        QCOMPARE(NameOf(f.Controls.Check2), QStringLiteral("Auto quit"));
        QCOMPARE(NameOf(f.Controls.Image1), QStringLiteral("Horlo"));
        // Labels speak their current text.
        QTest::keyClick(f.Controls.Text1, Qt::Key_Return);
        t.Advance(1000);
        QCOMPARE(NameOf(f.Controls.Label3), f.Controls.Label3->text());
        QCOMPARE(NameOf(f.Controls.Label2), QStringLiteral("Start: 12:34:56"));
    }

    // The window is a frame; "Help!" a link that assistive technology can
    // press, still outside the Tab order; the rule, mere decoration, is
    // left out, and a box's icon says what it means.
    void rolesActionsAndDecoration()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&f);
        QCOMPARE(frame->role(), QAccessible::Window);
        QStringList children;
        for (int i = 0; i < frame->childCount(); ++i) {
            QAccessibleInterface* child = frame->child(i);
            QVERIFY(child);
            QCOMPARE(frame->indexOfChild(child), i);
            QVERIFY2(!child->text(QAccessible::Name).isEmpty(), qPrintable(child->object()->objectName()));
            children << child->object()->objectName();
        }
        QVERIFY(!children.contains(QStringLiteral("Line1")));
        QCOMPARE(children.size(), 10);

        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(f.Controls.Label5);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), QStringLiteral("Help!"));
        QAccessibleActionInterface* actions = link->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        QCOMPARE(f.Controls.Label5->focusPolicy(), Qt::NoFocus);

        test::BoxWatcher boxes;
        QStringList iconNames;
        boxes.whileOpen = [&](QMessageBox* box) {
            if (auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
                iconNames << icon->accessibleName();
        };
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(boxes.seen.size(), size_t{1});
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Help info"));
        f.Controls.Text1->setText(QStringLiteral("abc"));
        QTest::keyClick(f.Controls.Text1, Qt::Key_Return);
        QCOMPARE(iconNames, (QStringList{QStringLiteral("Information"), QStringLiteral("Warning")}));
    }

    void boxesReachAScreenReaderAsAlerts()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        std::vector<QAccessible::Role> roles;
        test::BoxWatcher boxes;
        boxes.whileOpen = [&](QMessageBox* box) {
            roles.push_back(QAccessible::queryAccessibleInterface(box)->role());
        };
        f.Controls.Text1->setText(QStringLiteral("abc"));
        QTest::keyClick(f.Controls.Text1, Qt::Key_Return);  // Error!
        f.Controls.Text1->setText(QStringLiteral("0.0001"));
        QTest::keyClick(f.Controls.Text1, Qt::Key_Return);
        t.Advance(1000);                            // Time Up!
        QCOMPARE(boxes.seen.size(), size_t{2});
        QCOMPARE(roles, (std::vector<QAccessible::Role>{QAccessible::AlertMessage, QAccessible::AlertMessage}));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
