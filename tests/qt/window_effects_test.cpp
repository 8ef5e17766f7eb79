// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Translucency steps and the "On top" switch, as far as they show in the
// process; the X11 properties are checked on a real desktop.

#include <QCheckBox>
#include <QTest>
#include <QWindow>

#include "tests/qt/test_support.h"

using namespace horlo;

namespace {

// The window's opacity as the level, 0 to 255, it was given.
int OpacityLevel(const QWidget& window) { return qRound(window.windowOpacity() * 255); }

}  // namespace

class WindowEffectsTest : public QObject {
    Q_OBJECT
private slots:
    // Why the level cycles so is the behaviour's; here, that each level
    // reaches the window.
    void opacityFollowsEachStep()
    {
        test::TestForm t;
        QtFormWindow& f = *t.form;
        QCOMPARE(OpacityLevel(f), 150);
        for (const int level : {100, 50, 190, 140, 90, 40, 190}) {
            f.Behaviour().StepOpacity();
            QCOMPARE(OpacityLevel(f), level);
        }
        f.Behaviour().AlphaDu = 300;  // written from outside the window
        f.Behaviour().ApplyOpacity();
        QCOMPARE(OpacityLevel(f), 255);
    }

    void onTopFollowsTheCheckBoxInPlace()
    {
        test::TestForm t;
        QtFormWindow& f = *t.form;
        QCheckBox* onTop = t.controls.Check1;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QWindow* window = f.windowHandle();
        const WId id = f.winId();
        QVERIFY(window->flags() & Qt::WindowStaysOnTopHint);
        QTest::mouseClick(onTop, Qt::LeftButton);
        QVERIFY(!onTop->isChecked());
        QVERIFY(!(window->flags() & Qt::WindowStaysOnTopHint));
        QTest::mouseClick(onTop, Qt::LeftButton);
        QVERIFY(window->flags() & Qt::WindowStaysOnTopHint);
        // The same native window throughout, still shown.
        QCOMPARE(f.windowHandle(), window);
        QCOMPARE(f.winId(), id);
        QVERIFY(f.isVisible());
        QCOMPARE(OpacityLevel(f), 150);
    }
};

QTEST_MAIN(WindowEffectsTest)
#include "window_effects_test.moc"
