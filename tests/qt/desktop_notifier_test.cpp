// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The alarm's desktop notification against a notification service of the
// test's own, on a session bus of the test's own: what is sent, what is
// withdrawn (also before the service has answered, and at the program's
// end), and a click on it.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <unistd.h>

#include "tests/qt/try_until.h"
#include "qt/desktop_notifier.h"

#ifndef HORLO_SOURCE_DIR
#error "HORLO_SOURCE_DIR names the sources"
#endif

using namespace horlo;

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");

// A notification service that writes down its calls, and answers Notify
// at once or only when told. A virtual object: it reads the calls as they
// come, with no interface of its own to declare.
class FakeService final : public QDBusVirtualObject {
public:
    struct Call {
        QString app, icon, summary, body;
        uint replaces;
        QStringList actions;
        QVariantMap hints;
        int timeout;
    };
    std::vector<Call> notified;
    std::vector<uint> closed;
    bool holdReplies = false;
    std::vector<QDBusMessage> held;
    uint nextId = 41;

    void Reset()
    {
        notified.clear();
        closed.clear();
        held.clear();
        holdReplies = false;
        nextId = 41;
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QVariantList args = message.arguments();
        if (message.member() == QStringLiteral("Notify") && args.size() == 8) {
            notified.push_back({args[0].toString(), args[2].toString(), args[3].toString(), args[4].toString(),
                                args[1].toUInt(), args[5].toStringList(), qdbus_cast<QVariantMap>(args[6]),
                                args[7].toInt()});
            if (holdReplies)
                held.push_back(message);
            else
                connection.send(message.createReply(QVariant::fromValue(++nextId)));
            return true;
        }
        if (message.member() == QStringLiteral("CloseNotification") && args.size() == 1) {
            closed.push_back(args[0].toUInt());
            connection.send(message.createReply());
            return true;
        }
        return false;
    }
};

// What fd 2 receives meanwhile.
class StandardError final {
public:
    StandardError() : saved_(dup(STDERR_FILENO))
    {
        std::fflush(stderr);
        // Where no file can be made, fd 2 stays as it was and Text() reads
        // nothing, which the checks on it report.
        if (file_.open())
            dup2(file_.handle(), STDERR_FILENO);
    }
    ~StandardError() { Restore(); }
    StandardError(const StandardError&) = delete;
    StandardError& operator=(const StandardError&) = delete;
    QString Text()
    {
        Restore();
        file_.seek(0);
        return QString::fromUtf8(file_.readAll());
    }

private:
    void Restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_;
};

}  // namespace

class DesktopNotifierTest : public QObject {
    Q_OBJECT
private slots:
    // A bus of the test's own, where the user's would be, before anything
    // in the program looks for one.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QFile conf(QStringLiteral(HORLO_SOURCE_DIR "/scripts/desktop/session-bus.conf"));
        QVERIFY(conf.open(QIODevice::ReadOnly));
        QFile ours(dir_.filePath(QStringLiteral("bus.conf")));
        QVERIFY(ours.open(QIODevice::WriteOnly));
        ours.write(conf.readAll().replace("@SOCKET@", dir_.filePath(QStringLiteral("bus")).toUtf8()));
        ours.close();
        bus_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + ours.fileName(),
                                                  QStringLiteral("--nofork"), QStringLiteral("--nopidfile")});
        if (!bus_.waitForStarted())
            QSKIP("no dbus-daemon");
        TRY_VERIFY(QFile::exists(dir_.filePath(QStringLiteral("bus"))));
        address_ = QStringLiteral("unix:path=") + dir_.filePath(QStringLiteral("bus"));
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());

        service_ = QDBusConnection::connectToBus(address_, QStringLiteral("fake-service"));
        QVERIFY(service_.isConnected());
        QVERIFY(service_.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), &fake_));
        QVERIFY(service_.registerService(kService));
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-service"));
        bus_.terminate();
        bus_.waitForFinished();
    }

    void init() { fake_.Reset(); }

    void announcesWithNameIconAndTextThenWithdraws()
    {
        DesktopNotifier notifier(QStringLiteral("Horlo"), Icon(), QStringLiteral("org.example.Horlo"));
        notifier.Show(QStringLiteral("Time Up!"), QStringLiteral("Start: 12:34:56"));
        TRY_COMPARE(fake_.notified.size(), size_t{1});
        const FakeService::Call& call = fake_.notified[0];
        QCOMPARE(call.app, QStringLiteral("Horlo"));
        QCOMPARE(call.summary, QStringLiteral("Time Up!"));
        QCOMPARE(call.body, QStringLiteral("Start: 12:34:56"));
        QCOMPARE(call.icon, QStringLiteral("horlo"));
        QCOMPARE(call.timeout, 0);  // stays until withdrawn
        QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("org.example.Horlo"));
        QCOMPARE(call.hints.value(QStringLiteral("urgency")).value<uchar>(), uchar{2});
        // The icon's pixels, as the service takes them.
        const auto image = call.hints.value(QStringLiteral("image-data")).value<QDBusArgument>();
        int width = 0, height = 0, stride = 0, bits = 0, channels = 0;
        bool alpha = false;
        QByteArray bytes;
        image.beginStructure();
        image >> width >> height >> stride >> alpha >> bits >> channels >> bytes;
        image.endStructure();
        QCOMPARE(width, 16);
        QCOMPARE(height, 8);
        QCOMPARE(stride, 64);
        QVERIFY(alpha);
        QCOMPARE(channels, 4);
        QCOMPARE(bytes.size(), 16 * 8 * 4);
        QCOMPARE(QByteArray(bytes.constData(), 4), QByteArray("\xff\x80\x00\xff", 4));  // orange, opaque

        notifier.Withdraw();
        TRY_COMPARE(fake_.closed, std::vector<uint>{42});
        notifier.Withdraw();  // nothing more to take back
        QTest::qWait(100);
        QCOMPARE(fake_.closed.size(), size_t{1});
    }

    // A click on the notification (the service's default action) is the
    // user's; clicks on another program's notification, or on another of
    // its actions, are not, nor is one after the notification was taken back.
    void aClickOnTheNotificationCallsBack()
    {
        int clicks = 0;
        DesktopNotifier notifier(QStringLiteral("Horlo"), Icon(), QString(), [&clicks] { ++clicks; });
        notifier.Show(QStringLiteral("Time Up!"), QStringLiteral("Start: 12:34:56"));
        TRY_COMPARE(fake_.notified.size(), size_t{1});
        QCOMPARE(fake_.notified[0].actions.value(0), QStringLiteral("default"));
        InvokeAction(7, QStringLiteral("default"));
        InvokeAction(42, QStringLiteral("inline-reply"));
        InvokeAction(42, QStringLiteral("default"));
        TRY_COMPARE(clicks, 1);
        notifier.Withdraw();
        TRY_COMPARE(fake_.closed, std::vector<uint>{42});
        InvokeAction(42, QStringLiteral("default"));
        QTest::qWait(200);
        QCOMPARE(clicks, 1);
    }

    // A user who closes "Time Up!" before the service has answered still
    // sees the notification go.
    void withdrawsWhatTheServiceHasNotAnsweredYet()
    {
        fake_.holdReplies = true;
        DesktopNotifier notifier(QStringLiteral("Horlo"), Icon(), QString());
        notifier.Show(QStringLiteral("Time Up!"), QStringLiteral("Start: 12:34:56"));
        TRY_COMPARE(fake_.held.size(), size_t{1});
        QVERIFY(!fake_.notified[0].hints.contains(QStringLiteral("desktop-entry")));
        notifier.Withdraw();
        QTest::qWait(100);
        QVERIFY(fake_.closed.empty());
        service_.send(fake_.held[0].createReply(QVariant::fromValue(7u)));
        TRY_COMPARE(fake_.closed, std::vector<uint>{7});
    }

    // A program that ends with "Time Up!" open (the session ending, a task
    // manager) takes its notification with it: it never expires by itself.
    void theEndWithdrawsWhatIsShown()
    {
        {
            DesktopNotifier notifier(QStringLiteral("Horlo"), Icon(), QString());
            notifier.Show(QStringLiteral("Time Up!"), QStringLiteral("Start: 12:34:56"));
            TRY_COMPARE(fake_.notified.size(), size_t{1});
        }
        TRY_COMPARE(fake_.closed, std::vector<uint>{42});
    }

    // Without a service on the bus, every alarm is tried and one line says so.
    void withoutAServiceSaysSoOnce()
    {
        QVERIFY(service_.unregisterService(kService));
        StandardError stderrText;
        {
            DesktopNotifier notifier(QStringLiteral("Horlo"), Icon(), QString());
            for (int i = 0; i < 3; ++i) {
                notifier.Show(QStringLiteral("Time Up!"), QStringLiteral("Start: 12:34:56"));
                notifier.Withdraw();
            }
            QTest::qWait(500);
        }
        const QString text = stderrText.Text();
        QVERIFY(service_.registerService(kService));
        QCOMPARE(text.count(QStringLiteral("horlo: no desktop notification: ")), 1);
        QCOMPARE(text.count(QLatin1Char('\n')), 1);
    }

private:
    void InvokeAction(uint id, const QString& action)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"), kService,
                                                         QStringLiteral("ActionInvoked"));
        signal << id << action;
        QVERIFY(service_.send(signal));
    }

    // A small picture whose first pixel is known.
    static QImage Icon()
    {
        QImage icon(16, 8, QImage::Format_ARGB32);
        icon.fill(QColor(255, 128, 0));
        return icon;
    }

    QTemporaryDir dir_;
    QProcess bus_;
    QString address_;
    QDBusConnection service_{QStringLiteral("none")};
    FakeService fake_;
};

QTEST_MAIN(DesktopNotifierTest)
#include "desktop_notifier_test.moc"
