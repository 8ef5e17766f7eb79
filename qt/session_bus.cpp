// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "qt/session_bus.h"

#include <QByteArray>
#include <QtGlobal>
#include <sys/stat.h>
#include <unistd.h>

namespace horlo {
namespace {

const QByteArray kVariable = QByteArrayLiteral("DBUS_SESSION_BUS_ADDRESS");
// A transport that libdbus and GDBus know of no way to reach, so they fail
// without launching anything.
const QByteArray kNoBus = QByteArrayLiteral("disabled:");
// Qt's switch that keeps it from looking for the desktop portal.
const char* const kNoPortal = "QT_NO_XDG_DESKTOP_PORTAL";

// The per-user bus's socket, as libdbus looks for it: a socket of this
// user's, itself and not a link to one; empty where there is none.
QByteArray UserBusSocket()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return {};
    QByteArray path = runtime + "/bus";
    struct stat bus {};
    if (lstat(path.constData(), &bus) != 0 || !S_ISSOCK(bus.st_mode) || bus.st_uid != getuid())
        return {};
    return path;
}

// A D-Bus address value: bytes outside the plain set written as %XX.
QString EscapedForAddress(const QByteArray& path)
{
    QString out;
    for (const char c : path) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
                        || c == '-' || c == '_' || c == '/' || c == '.' || c == '\\' || c == '*';
        if (plain)
            out += QLatin1Char(c);
        else
            out += QStringLiteral("%%%1").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0'));
    }
    return out;
}

}  // namespace

void UseOnlyAnExistingSessionBus()
{
    // Set, even empty, it is the user's word.
    if (qEnvironmentVariableIsSet(kVariable.constData()) || !UserBusSocket().isEmpty())
        return;
    qputenv(kVariable.constData(), kNoBus);
    // Qt 6.8 asks the desktop portal over the bus at the application's
    // start, and without a bus the watcher of that call is never freed: a
    // leak at every exit. With no bus there is no portal to ask.
    if (!qEnvironmentVariableIsSet(kNoPortal))
        qputenv(kNoPortal, "1");
}

QString ExistingSessionBusAddress()
{
    const QByteArray named = qgetenv(kVariable.constData());
    if (!named.isEmpty())
        return named.contains("autolaunch:") || named == kNoBus ? QString() : QString::fromLocal8Bit(named);
    const QByteArray socket = UserBusSocket();
    return socket.isEmpty() ? QString() : QStringLiteral("unix:path=") + EscapedForAddress(socket);
}

}  // namespace horlo
