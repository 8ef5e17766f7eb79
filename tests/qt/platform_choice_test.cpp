// On a Wayland desktop with XWayland the program runs through X, where its
// translucency and staying on top work; a platform the user chose stands.

#include <QTest>

#include "app/platform_choice.h"

class PlatformChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void choosesX11OnlyWhereBothAreReachableAndNothingWasChosen()
    {
        struct Case { const char* wayland; const char* display; const char* chosen; const char* result; };
        const Case table[] = {
            {"wayland-0", ":0", nullptr, "xcb;wayland"},
            {"wayland-0", nullptr, nullptr, nullptr},   // no X server: Qt's own choice
            {nullptr, ":0", nullptr, nullptr},          // plain X11
            {"wayland-0", ":0", "wayland", "wayland"},  // the user's choice stands
            {"wayland-0", "", nullptr, nullptr},
        };
        for (const Case& c : table) {
            const auto set = [](const char* name, const char* value) {
                if (value)
                    qputenv(name, value);
                else
                    qunsetenv(name);
            };
            set("WAYLAND_DISPLAY", c.wayland);
            set("DISPLAY", c.display);
            set("QT_QPA_PLATFORM", c.chosen);
            horlo::PreferX11WhereAvailable();
            QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray(c.result));
        }
    }
};

QTEST_APPLESS_MAIN(PlatformChoiceTest)
#include "platform_choice_test.moc"
