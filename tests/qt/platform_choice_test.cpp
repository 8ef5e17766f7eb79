// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// On a Wayland desktop with XWayland the program runs through X, where its
// translucency and staying on top work; a platform the user chose stands.

#include <QTest>

#include "qt/platform_choice.h"

namespace {

// A null value stands for a variable that is not set at all.
void SetOrUnset(const char* name, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

}  // namespace

class PlatformChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void choosesX11OnlyWhereBothAreReachableAndNothingWasChosen_data()
    {
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("result");
        const QByteArray unset;
        QTest::newRow("XWayland") << QByteArray("wayland-0") << QByteArray(":0") << unset << QByteArray("xcb;wayland");
        QTest::newRow("no X server: Qt's own choice") << QByteArray("wayland-0") << unset << unset << unset;
        QTest::newRow("plain X11") << unset << QByteArray(":0") << unset << unset;
        QTest::newRow("the user's choice stands")
            << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("wayland") << QByteArray("wayland");
        QTest::newRow("an empty DISPLAY is no X server") << QByteArray("wayland-0") << QByteArray("") << unset << unset;
    }

    void choosesX11OnlyWhereBothAreReachableAndNothingWasChosen()
    {
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, result);
        SetOrUnset("WAYLAND_DISPLAY", wayland);
        SetOrUnset("DISPLAY", display);
        SetOrUnset("QT_QPA_PLATFORM", chosen);
        horlo::PreferX11WhereAvailable();
        QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), !result.isNull());
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), result);
    }
};

QTEST_APPLESS_MAIN(PlatformChoiceTest)
#include "platform_choice_test.moc"
