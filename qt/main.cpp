// SPDX-License-Identifier: MIT
// Horlo: a small always-on-top countdown alarm. The entry of its Linux
// build: the window on Qt, loaded, centred, shown and activated.

#include <QApplication>
#include <QScreen>
#include <cstdio>

#include "qt/form_window.h"
#include "qt/platform_choice.h"
#include "qt/session_bus.h"
#include "qt/window_system_start.h"

int main(int argc, char** argv)
{
    horlo::PreferX11WhereAvailable();
    horlo::UseOnlyAnExistingSessionBus();
    horlo::window_system_start::Arm();
    QApplication app(argc, argv);
    horlo::window_system_start::Disarm();
    QApplication::setApplicationName(QStringLiteral("Horlo"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.Horlo"));

    horlo::QtFormWindow form;
    form.Load();
    QApplication::setWindowIcon(form.windowIcon());  // for the boxes and task bars too
    if (const QScreen* screen = form.screen())
        form.move(screen->availableGeometry().center() - form.rect().center());
    form.show();
    form.activateWindow();
    if (const QString missing = form.MissingEffects(); !missing.isEmpty())
        std::fprintf(stderr, "horlo: %s\n", qPrintable(missing));
    return QApplication::exec();
}
