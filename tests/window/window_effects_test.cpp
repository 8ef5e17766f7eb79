// Translucency steps and the "On top" switch, as far as they show in the
// process; the X11 properties are checked on a real desktop.

#include <QCheckBox>
#include <QTest>
#include <QWindow>

#include "tests/window/test_support.h"
#include "window/click_label.h"

using namespace horlo;

// Drives the form's opacity and its stay-on-top flag and reads both back from Qt. The opacity
// tests work through AlphaDu, a level out of 255, which StepOpacity changes and ApplyOpacity puts
// on the window. The last test clicks the real check box on a shown window.
class WindowEffectsTest : public QObject {
    Q_OBJECT
private slots:
    void opacityStepsRoundTheCycle()
    {
        test::TestForm t;
        Form1& f = *t.form;
        QCOMPARE(f.windowOpacity(), 150 / 255.0);
        // Each step takes off 50, and a result of zero or less starts again at 190: 50 and 40 both
        // lead there.
        const int cycle[] = {100, 50, 190, 140, 90, 40, 190, 140, 90, 40, 190};
        for (int expected : cycle) {
            f.StepOpacity();
            QCOMPARE(f.AlphaDu, std::int16_t(expected));
            QCOMPARE(f.windowOpacity(), expected / 255.0);
        }
    }

    void opacityWrittenFromOutsideStaysInRange()
    {
        test::TestForm t;
        Form1& f = *t.form;
        const std::pair<std::int16_t, double> table[] = {{255, 1.0}, {0, 0.0}, {300, 1.0}, {-20, 0.0}};
        for (const auto& [alpha, opacity] : table) {
            f.AlphaDu = alpha;
            f.ApplyOpacity();
            QCOMPARE(f.windowOpacity(), opacity);
        }
        // The lowest 16-bit value: 50 less wrapped to 16 bits would be 32718, not a restart at
        // 190.
        f.AlphaDu = -32768;
        f.StepOpacity();
        QCOMPARE(f.AlphaDu, std::int16_t{190});
    }

    void onTopFollowsTheCheckBoxInPlace()
    {
        test::TestForm t;
        Form1& f = *t.form;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QWindow* window = f.windowHandle();
        // Kept for the end: setting flags through the widget can hide it or replace its native
        // window.
        const WId id = f.winId();
        QVERIFY(window->flags() & Qt::WindowStaysOnTopHint);
        QTest::mouseClick(f.Check1, Qt::LeftButton);
        QVERIFY(!f.Check1->isChecked());
        QVERIFY(!(window->flags() & Qt::WindowStaysOnTopHint));
        QTest::mouseClick(f.Check1, Qt::LeftButton);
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
