// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "qt/window_system_start.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace horlo::window_system_start {
namespace {

// Holds back standard error by pointing its descriptor at a temporary file between Arm() and
// Disarm(). A fatal Qt message in that time puts the real stream back, prints one line and exits;
// otherwise Disarm() puts it back and replays the file. Arm() must come first, since it fills the
// variables the rest rely on.
QtMessageHandler previousHandler = nullptr;
std::FILE* held = nullptr;  // stands in for standard error meanwhile
int realStderr = -1;

void RestoreStderr()
{
    // -1 means nothing is redirected, so a second call does nothing.
    if (realStderr < 0)
        return;
    // Flushed before the descriptor is switched, so pending text still lands in the file.
    std::fflush(stderr);
    dup2(realStderr, STDERR_FILENO);
    close(realStderr);
    realStderr = -1;
}

QByteArray Setting(const char* name)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QByteArrayLiteral("unset") : value;
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        previousHandler(type, context, text);
        return;
    }
    RestoreStderr();
    std::fprintf(stderr, "horlo: no window system to open the window on (QT_QPA_PLATFORM=%s, DISPLAY=%s, "
                         "WAYLAND_DISPLAY=%s)\n",
                 Setting("QT_QPA_PLATFORM").constData(), Setting("DISPLAY").constData(),
                 Setting("WAYLAND_DISPLAY").constData());
    std::fflush(stderr);
    // Leaves without exit handlers or static destructors, before Qt can abort.
    std::_Exit(1);
}

}  // namespace

void Arm()
{
    previousHandler = qInstallMessageHandler(&Handle);
    // Wayland's client library writes to standard error itself, past Qt.
    std::fflush(stderr);
    held = std::tmpfile();
    if (held) {
        realStderr = dup(STDERR_FILENO);
        dup2(fileno(held), STDERR_FILENO);
    }
}

void Disarm()
{
    qInstallMessageHandler(previousHandler);
    RestoreStderr();
    if (!held)
        return;
    // The duplicated descriptor shares the file's offset, which stands after the last text
    // written.
    std::rewind(held);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, held)) > 0;)
        std::fwrite(buffer, 1, n, stderr);
    std::fclose(held);
    held = nullptr;
}

}  // namespace horlo::window_system_start
