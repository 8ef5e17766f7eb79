// SPDX-License-Identifier: MIT
#include "qt/desktop_notifier.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QVariantMap>
#include <cstdio>
#include <sys/stat.h>
#include <utility>
#include <unistd.h>

namespace horlo {
namespace {

// How long the program's end waits for the service to answer, and then
// for a thread held up by a bus that does not answer.
constexpr int kEndWaitMs = 500;
constexpr int kQuitWaitMs = 100;

// A picture in the form the notification service takes it ("image-data":
// width, height, row stride, alpha, bits per sample, channels, bytes).
struct NotificationImage {
    int width = 0;
    int height = 0;
    int rowStride = 0;
    bool hasAlpha = true;
    int bitsPerSample = 8;
    int channels = 4;
    QByteArray bytes;
};

QDBusArgument& operator<<(QDBusArgument& out, const NotificationImage& image)
{
    out.beginStructure();
    out << image.width << image.height << image.rowStride << image.hasAlpha << image.bitsPerSample
        << image.channels << image.bytes;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, NotificationImage& image)
{
    in.beginStructure();
    in >> image.width >> image.height >> image.rowStride >> image.hasAlpha >> image.bitsPerSample
        >> image.channels >> image.bytes;
    in.endStructure();
    return in;
}

}  // namespace
}  // namespace horlo

Q_DECLARE_METATYPE(horlo::NotificationImage)

namespace horlo {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

NotificationImage ImageOf(const QImage& icon)
{
    const QImage rgba = icon.convertToFormat(QImage::Format_RGBA8888);
    NotificationImage image;
    image.width = rgba.width();
    image.height = rgba.height();
    image.rowStride = static_cast<int>(rgba.bytesPerLine());
    image.bytes = QByteArray(reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes());
    return image;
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

// Everything that touches the bus, on the notifier's thread.
class DesktopNotifier::Sender final : public QObject {
public:
    Sender(QString appName, const QImage& icon, const QString& desktopEntry) : appName_(std::move(appName))
    {
        qDBusRegisterMetaType<NotificationImage>();
        if (!desktopEntry.isEmpty())
            hints_.insert(QStringLiteral("desktop-entry"), desktopEntry);
        hints_.insert(QStringLiteral("image-data"), QVariant::fromValue(ImageOf(icon)));
        // Critical: the service keeps it until it is withdrawn.
        hints_.insert(QStringLiteral("urgency"), QVariant::fromValue(static_cast<uchar>(2)));
        // The program plays its own chime.
        hints_.insert(QStringLiteral("suppress-sound"), true);
        hints_.insert(QStringLiteral("category"), QStringLiteral("x-horlo.alarm"));
    }

    ~Sender() override = default;
    Sender(const Sender&) = delete;
    Sender& operator=(const Sender&) = delete;

    void Show(const QString& summary, const QString& body)
    {
        if (!Reach())
            return;
        QDBusMessage notify = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
        notify << appName_ << shownId_ << QStringLiteral("horlo") << summary << body << QStringList() << hints_
               << 0;  // never expires by itself
        const unsigned generation = ++generation_;
        Call(notify, [this, generation](const QDBusPendingCall& call) {
            const QDBusPendingReply<uint> reply = call;
            if (reply.isError()) {
                Note(reply.error().message());
                return;
            }
            if (generation <= withdrawnGeneration_)
                Close(reply.value());
            else
                shownId_ = reply.value();
        });
    }

    void Withdraw()
    {
        withdrawnGeneration_ = generation_;
        if (shownId_ != 0)
            Close(std::exchange(shownId_, 0u));
    }

    // The program ends: what is shown is withdrawn, and the thread ends
    // once the service has answered every call, so that none is lost with
    // the process (a never-expiring notification would outlive it).
    void End()
    {
        ending_ = true;
        Withdraw();
        EndIfAnswered();
    }

private:
    // The toolkit's own connection to the session bus, which its
    // accessibility bridge opened at start-up where there is a bus. A
    // connection of our own would be opened by the toolkit's one D-Bus
    // thread, which a bus that hangs in the handshake holds for good, and
    // with it the program's end.
    static QDBusConnection Bus() { return QDBusConnection::sessionBus(); }

    // Looks for the bus on first use; connects only where one is running
    // (the toolkit's library would otherwise start one: "autolaunch").
    bool Reach()
    {
        if (tried_)
            return reached_;
        tried_ = true;
        if (SessionBusAddress().isEmpty()) {
            Note(QStringLiteral("no session bus"));
            return false;
        }
        const QDBusConnection bus = Bus();
        if (!bus.isConnected()) {
            Note(bus.lastError().message());
            return false;
        }
        reached_ = true;
        return true;
    }

    void Close(uint id)
    {
        QDBusMessage close =
            QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("CloseNotification"));
        close << id;
        // Asked as a call, not just sent: its answer tells the end that the
        // service has it.
        Call(close, [](const QDBusPendingCall&) {});
    }

    template <typename Answered>
    void Call(const QDBusMessage& message, Answered answered)
    {
        ++unanswered_;
        auto* watcher = new QDBusPendingCallWatcher(Bus().asyncCall(message), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, answered](QDBusPendingCallWatcher* call) {
            call->deleteLater();
            --unanswered_;
            answered(*call);
            EndIfAnswered();
        });
    }

    void EndIfAnswered()
    {
        if (ending_ && unanswered_ == 0)
            thread()->quit();
    }

    void Note(const QString& why)
    {
        if (noted_)
            return;
        noted_ = true;
        std::fprintf(stderr, "horlo: no desktop notification: %s\n", qPrintable(why));
    }

    QString appName_;
    QVariantMap hints_;
    bool tried_ = false;
    bool reached_ = false;
    bool noted_ = false;
    uint shownId_ = 0;
    unsigned generation_ = 0;
    unsigned withdrawnGeneration_ = 0;
    int unanswered_ = 0;
    bool ending_ = false;
};

DesktopNotifier::DesktopNotifier(QString appName, const QImage& icon, const QString& desktopEntry)
    : thread_(new QThread), sender_(new Sender(std::move(appName), icon, desktopEntry))
{
    thread_->setObjectName(QStringLiteral("horlo-notifications"));
    sender_->moveToThread(thread_);
    thread_->start();
}

DesktopNotifier::~DesktopNotifier()
{
    QMetaObject::invokeMethod(sender_, [sender = sender_] { sender->End(); });
    if (!thread_->wait(QDeadlineTimer(kEndWaitMs))) {
        // The service's answers are waited for no longer.
        thread_->quit();
        if (!thread_->wait(QDeadlineTimer(kQuitWaitMs))) {
            // Still waiting for the bus: the thread and its sender go with
            // the process rather than hold up its end.
            return;
        }
    }
    delete sender_;
    delete thread_;
}

void DesktopNotifier::Show(const QString& summary, const QString& body)
{
    QMetaObject::invokeMethod(sender_, [sender = sender_, summary, body] { sender->Show(summary, body); });
}

void DesktopNotifier::Withdraw()
{
    QMetaObject::invokeMethod(sender_, [sender = sender_] { sender->Withdraw(); });
}

QString DesktopNotifier::SessionBusAddress()
{
    const QByteArray named = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!named.isEmpty())
        return named.contains("autolaunch:") ? QString() : QString::fromLocal8Bit(named);
    // Where systemd runs the user's bus, it is found here, unnamed.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return {};
    const QByteArray path = runtime + "/bus";
    struct stat socketStat {};
    if (stat(path.constData(), &socketStat) != 0 || !S_ISSOCK(socketStat.st_mode) || socketStat.st_uid != getuid())
        return {};
    return QStringLiteral("unix:path=") + EscapedForAddress(path);
}

}  // namespace horlo
