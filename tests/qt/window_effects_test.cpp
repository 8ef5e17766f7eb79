// Translucency steps and the "On top" switch, as far as they show in the
// process; the X11 properties are checked on a real desktop.

#include <QCheckBox>
#include <QTest>
#include <QWindow>

#include "tests/window/test_support.h"
#include "window/click_label.h"

using namespace horlo;

class WindowEffectsTest : public QObject {
    Q_OBJECT
private slots:
    // The level's cycle is the behaviour's; here, that each level reaches
    // the window.
    void opacityFollowsEachStep()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        QCOMPARE(f.windowOpacity(), 150 / 255.0);
        for (int step = 0; step < 7; ++step) {
            f.Behaviour.StepOpacity();
            QCOMPARE(f.windowOpacity(), f.Behaviour.AlphaDu / 255.0);
        }
        f.Behaviour.AlphaDu = 300;  // written from outside the window
        f.Behaviour.ApplyOpacity();
        QCOMPARE(f.windowOpacity(), 1.0);
    }

    void onTopFollowsTheCheckBoxInPlace()
    {
        test::TestForm t;
        Form1Window& f = *t.form;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QWindow* window = f.windowHandle();
        const WId id = f.winId();
        QVERIFY(window->flags() & Qt::WindowStaysOnTopHint);
        QTest::mouseClick(f.Controls.Check1, Qt::LeftButton);
        QVERIFY(!f.Controls.Check1->isChecked());
        QVERIFY(!(window->flags() & Qt::WindowStaysOnTopHint));
        QTest::mouseClick(f.Controls.Check1, Qt::LeftButton);
        QVERIFY(window->flags() & Qt::WindowStaysOnTopHint);
        // The same native window throughout, still shown.
        QCOMPARE(f.windowHandle(), window);
        QCOMPARE(f.winId(), id);
        QVERIFY(f.isVisible());
        QCOMPARE(f.windowOpacity(), 150 / 255.0);
    }
};

QTEST_MAIN(WindowEffectsTest)
#include "window_effects_test.moc"
