// SPDX-License-Identifier: MIT
#include "qt/session_bus.h"

#include <QByteArray>
#include <QtGlobal>
#include <sys/stat.h>
#include <unistd.h>

namespace horlo {
namespace {

// libdbus's own test for the per-user bus: a socket of this user's.
bool HasUserBus()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return false;
    struct stat bus {};
    return lstat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode) && bus.st_uid == getuid();
}

}  // namespace

void UseOnlyAnExistingSessionBus()
{
    // Set, even empty, it is the user's word.
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") || HasUserBus())
        return;
    // A transport that libdbus and GDBus know of no way to reach, so they
    // fail without launching anything.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace horlo
