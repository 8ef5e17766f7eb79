// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Horlo: a small always-on-top countdown alarm. The entry of its Linux
// build: the window on Qt, loaded, centred, shown and activated.

#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "behaviour/command_line.h"
#include "behaviour/program_name.h"
#include "qt/end_on_signals.h"
#include "qt/form_window.h"
#include "qt/platform_choice.h"
#include "qt/room_to_ring.h"
#include "qt/session_bus.h"
#include "qt/toolkit_options.h"
#include "qt/window_system_start.h"

int main(int argc, char** argv)
{
    // Standard error may be a pipe nobody reads any more (a launcher's log
    // that has gone): a line that cannot be written is dropped, and the
    // alarm goes on.
    std::signal(SIGPIPE, SIG_IGN);
    // Answered before any window system is reached, so --help works anywhere.
    const horlo::CommandLine line =
        horlo::ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc), horlo::QtCommandLineOptions());
    if (line.action == horlo::CommandLineAction::Print)
        return std::fputs(line.output.c_str(), stdout) < 0 ? 1 : 0;
    if (line.action == horlo::CommandLineAction::Refuse) {
        std::fputs(line.error.c_str(), stderr);
        return line.exitStatus;
    }

    // What the alarm needs is had before any window shows, or the program
    // says so and ends: a window that cannot ring would be worse.
    if (const std::string lack = horlo::MemoryLacking(); !lack.empty()) {
        std::fprintf(stderr, "horlo: cannot run: %s\n", lack.c_str());
        return 1;
    }
    horlo::PreferX11WhereAvailable();
    horlo::SendImagesOverTheConnection();
    horlo::UseOnlyAnExistingSessionBus();
    horlo::window_system_start::Arm();
    QApplication app(argc, argv);
    horlo::window_system_start::Disarm();
    horlo::end_on_signals::Arm();
    QApplication::setApplicationName(QString::fromUtf8(horlo::kProgramName));
    QApplication::setDesktopFileName(QStringLiteral(HORLO_APP_ID));

    if (const std::string lack = horlo::DescriptorsLacking(); !lack.empty()) {
        std::fprintf(stderr, "horlo: cannot run: %s\n", lack.c_str());
        return 1;
    }

    horlo::QtFormWindow form;
    form.Load();
    QApplication::setWindowIcon(form.windowIcon());  // for the boxes and task bars too
    form.PlaceBeforeShowing();
    form.show();
    form.activateWindow();
    if (const QString missing = form.MissingEffects(); !missing.isEmpty())
        std::fprintf(stderr, "horlo: %s\n", qPrintable(missing));
    if (line.length)
        QTimer::singleShot(0, &form, [&form, &line] { form.Behaviour().StartWithLength(*line.length); });
    return QApplication::exec();
}
