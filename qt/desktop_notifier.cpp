// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "qt/desktop_notifier.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QVariantMap>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "notifications_proxy.h"  // generated from org.freedesktop.Notifications.xml
#include "qt/session_bus.h"

namespace horlo {
namespace {

// How long the program's end waits for the service to answer, and then
// for a thread held up by a bus that does not answer.
constexpr int kEndWaitMs = 500;
constexpr int kQuitWaitMs = 100;

// What an event loop of a thread of its own makes first: its wake-up.
constexpr int kThreadDescriptors = 2;

std::string DescriptorsLacking()
{
    int made[kThreadDescriptors] = {};
    int count = 0;
    std::string lack;
    for (; count < kThreadDescriptors; ++count) {
        made[count] = eventfd(0, EFD_CLOEXEC);
        if (made[count] < 0) {
            lack = std::error_code(errno, std::generic_category()).message();
            break;
        }
    }
    for (int i = 0; i < count; ++i)
        close(made[i]);
    return lack;
}

// The action a service takes for a click on the notification itself.
const QString kDefaultAction = QStringLiteral("default");

// A picture in the form the notification service takes it in its
// "image-data" hint: width, height, row stride, alpha, bits per sample,
// channels, bytes. The hint is a variant of the hints' map, where no
// generated proxy can know its structure.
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

}  // namespace

// Everything that touches the bus, on the notifier's thread.
class DesktopNotifier::Sender final : public QObject {
    Q_OBJECT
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
        // A click on the notification is its default action; the label is
        // for services that show actions as buttons.
        const QStringList actions{kDefaultAction, QStringLiteral("Show Horlo")};
        const unsigned generation = ++generation_;
        Call(service_->Notify(appName_, shownId_, QStringLiteral("horlo"), summary, body, actions, hints_,
                              0),  // never expires by itself
             [this, generation](const QDBusPendingCall& call) {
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

signals:
    // The user acted on the notification shown now.
    void activated();

private:
    // Connects on first use, and only to a running bus, never starting one.
    // It borrows the toolkit's connection: one of our own would be opened on
    // Qt's single D-Bus thread, which a bus hanging in its handshake holds,
    // and with it the program's end.
    bool Reach()
    {
        if (tried_)
            return service_ != nullptr;
        tried_ = true;
        if (ExistingSessionBusAddress().isEmpty()) {
            Note(QStringLiteral("no session bus"));
            return false;
        }
        const QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            Note(bus.lastError().message());
            return false;
        }
        // Made here, on this thread: the proxy asks the bus who owns the
        // service, a call that a bus slow to answer holds up.
        service_ = std::make_unique<OrgFreedesktopNotificationsInterface>(
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"), bus);
        connect(service_.get(), &OrgFreedesktopNotificationsInterface::ActionInvoked, this,
                [this](uint id, const QString& action) {
                    if (id != 0 && id == shownId_ && action == kDefaultAction)
                        emit activated();
                });
        return true;
    }

    void Close(uint id)
    {
        // Asked as a call, not just sent: its answer tells the end that the
        // service has it.
        Call(service_->CloseNotification(id), [](const QDBusPendingCall&) {});
    }

    template <typename Answered>
    void Call(const QDBusPendingCall& pending, Answered answered)
    {
        ++unanswered_;
        auto* watcher = new QDBusPendingCallWatcher(pending, this);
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
    std::unique_ptr<OrgFreedesktopNotificationsInterface> service_;  // once the bus is reached
    bool tried_ = false;
    bool noted_ = false;
    uint shownId_ = 0;
    unsigned generation_ = 0;
    unsigned withdrawnGeneration_ = 0;
    int unanswered_ = 0;
    bool ending_ = false;
};

DesktopNotifier::DesktopNotifier(QString appName, const QImage& icon, const QString& desktopEntry,
                                 std::function<void()> activated)
    : thread_(new QThread), sender_(new Sender(std::move(appName), icon, desktopEntry))
{
    if (activated)
        QObject::connect(sender_, &Sender::activated, &relay_, std::move(activated));
    thread_->setObjectName(QStringLiteral("horlo-notifications"));
    sender_->moveToThread(thread_);
    // The thread's event loop makes its wake-up descriptor there, and the
    // toolkit's library aborts the program where it cannot: so it is
    // started only where one can be had.
    if (const std::string lack = DescriptorsLacking(); !lack.empty()) {
        std::fprintf(stderr, "horlo: no desktop notification: %s\n", lack.c_str());
        return;
    }
    thread_->start();
    if (!thread_->isRunning())
        std::fprintf(stderr, "horlo: no desktop notification: its thread could not start\n");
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

}  // namespace horlo

#include "desktop_notifier.moc"
