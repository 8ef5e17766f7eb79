// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The program uses a session bus that exists, and makes sure that nothing
// launches one for it where none does; what it then finds is the bus its
// notifications go to.

#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "qt/session_bus.h"

namespace {

// Each table row prepares a runtime folder and a bus address in the environment, runs
// UseOnlyAnExistingSessionBus, then checks the address variable it leaves and the bus that
// ExistingSessionBusAddress reports. The enum says what the temporary folder holds under the name
// "bus", or that no runtime folder is announced at all. The environment is shared by the whole
// process, so it must be set before the first call, and the second call runs on what the first
// left.
enum class InRuntimeFolder { Nothing, BusSocket, FileNamedBus, NoFolder };

// A null value stands for a variable that is not set at all.
void SetOrUnset(const char* name, const QByteArray& value)
{
    // QByteArray() is null, but QByteArray("") is only empty, so the latter leaves the variable
    // set with no text.
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

// A socket file at path, as the per-user bus daemon keeps one.
bool SocketAt(const QByteArray& path)
{
    const int bus = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    const bool made = bus >= 0 && bind(bus, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    // Closing the descriptor leaves the socket file on disk, so the BusSocket rows have a socket
    // with nobody listening on it.
    if (bus >= 0)
        close(bus);
    return made;
}

}  // namespace

// Needed for the enum to travel through addColumn and QFETCH; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(InRuntimeFolder)

class SessionBusTest : public QObject {
    Q_OBJECT
private slots:
    void launchesNoBusWhereThereIsNone_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<InRuntimeFolder>("runtime");
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<QString>("found");  // @ stands for the runtime folder's bus
        const QByteArray unset;
        const QByteArray none("disabled:");
        const QString named = QStringLiteral("unix:path=/run/user/1000/bus");
        QTest::newRow("no bus anywhere") << unset << InRuntimeFolder::Nothing << none << QString();
        QTest::newRow("no runtime folder") << unset << InRuntimeFolder::NoFolder << none << QString();
        QTest::newRow("a file named bus is no bus") << unset << InRuntimeFolder::FileNamedBus << none << QString();
        QTest::newRow("the per-user bus") << unset << InRuntimeFolder::BusSocket << unset << QStringLiteral("@");
        QTest::newRow("a named bus") << named.toUtf8() << InRuntimeFolder::Nothing << named.toUtf8() << named;
        QTest::newRow("a named bus before the per-user one")
            << named.toUtf8() << InRuntimeFolder::BusSocket << named.toUtf8() << named;
        QTest::newRow("an empty address is the user's word")
            << QByteArray("") << InRuntimeFolder::Nothing << QByteArray("") << QString();
        // The socket is there too, yet nothing may be found: an address that is set rules out
        // falling back to the runtime folder.
        QTest::newRow("an address that would launch a bus is none")
            << QByteArray("autolaunch:") << InRuntimeFolder::BusSocket << QByteArray("autolaunch:") << QString();
    }

    void launchesNoBusWhereThereIsNone()
    {
        QFETCH(QByteArray, address);
        QFETCH(InRuntimeFolder, runtime);
        QFETCH(QByteArray, result);
        QFETCH(QString, found);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray bus = QFile::encodeName(folder.filePath(QStringLiteral("bus")));
        switch (runtime) {
        case InRuntimeFolder::BusSocket:
            QVERIFY(SocketAt(bus));
            break;
        case InRuntimeFolder::FileNamedBus: {
            QFile file(QString::fromLocal8Bit(bus));
            QVERIFY(file.open(QIODevice::WriteOnly));
            break;
        }
        case InRuntimeFolder::Nothing:
        case InRuntimeFolder::NoFolder:
            break;
        }
        SetOrUnset("XDG_RUNTIME_DIR", runtime == InRuntimeFolder::NoFolder ? QByteArray() : QFile::encodeName(folder.path()));
        SetOrUnset("DBUS_SESSION_BUS_ADDRESS", address);
        SetOrUnset("QT_NO_XDG_DESKTOP_PORTAL", QByteArray());
        horlo::UseOnlyAnExistingSessionBus();
        QCOMPARE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), !result.isNull());
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), result);
        // Without a bus, Qt is kept from asking it for the desktop portal.
        QCOMPARE(qgetenv("QT_NO_XDG_DESKTOP_PORTAL"), result == "disabled:" ? QByteArray("1") : QByteArray());
        found.replace(QStringLiteral("@"), QStringLiteral("unix:path=") + folder.filePath(QStringLiteral("bus")));
        QCOMPARE(horlo::ExistingSessionBusAddress(), found);
    }
};

QTEST_APPLESS_MAIN(SessionBusTest)
#include "session_bus_test.moc"
