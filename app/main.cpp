// Horlo: a small always-on-top countdown alarm.

#include <QApplication>
#include <QScreen>

#include "app/platform_choice.h"
#include "window/form1_window.h"

int main(int argc, char** argv)
{
    horlo::PreferX11WhereAvailable();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Horlo"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.Horlo"));

    horlo::Form1Window form;
    QApplication::setWindowIcon(form.windowIcon());  // for the boxes and task bars too
    if (const QScreen* screen = form.screen())
        form.move(screen->availableGeometry().center() - form.rect().center());
    form.show();
    form.activateWindow();
    return QApplication::exec();
}
