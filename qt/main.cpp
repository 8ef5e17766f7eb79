// Horlo: a small always-on-top countdown alarm.

#include <QApplication>
#include <QScreen>
#include <cstdio>

#include "app/platform_choice.h"
#include "app/window_system_start.h"
#include "window/form1_window.h"

int main(int argc, char** argv)
{
    horlo::PreferX11WhereAvailable();
    horlo::window_system_start::Arm();
    QApplication app(argc, argv);
    horlo::window_system_start::Disarm();
    QApplication::setApplicationName(QStringLiteral("Horlo"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.Horlo"));

    horlo::Form1Window form;
    QApplication::setWindowIcon(form.windowIcon());  // for the boxes and task bars too
    if (const QScreen* screen = form.screen())
        form.move(screen->availableGeometry().center() - form.rect().center());
    form.show();
    form.activateWindow();
    if (const QString missing = form.MissingEffects(); !missing.isEmpty())
        std::fprintf(stderr, "horlo: %s\n", qPrintable(missing));
    return QApplication::exec();
}
