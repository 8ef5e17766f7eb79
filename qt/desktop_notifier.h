// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The alarm's desktop notification: the freedesktop notification service
// on the user's session bus, which desktops show even when the window is on
// another workspace or minimised.
//
// Nothing is done before the first notification: the bus is reached then,
// on a thread of the notifier's own, and every call on it is asynchronous,
// so a bus or a service that hangs never holds up the window. Only a bus
// that is already running is used (session_bus.h): no bus is ever started
// for it. Where there is no bus or no notification service, or no room
// for the thread, nothing is shown and the program says so once on
// standard error.

#include <QImage>
#include <QObject>
#include <QString>
#include <QThread>
#include <functional>

namespace horlo {

class DesktopNotifier final {
public:
    // The program's name and icon, and the name of its launcher entry
    // (without ".desktop"), for the notification service to show. Its
    // thread is made here: a program short of descriptors finds that out
    // now rather than at the alarm.
    // activated is called, on the thread that made the notifier, when the
    // user acts on the notification shown (a click, where the service
    // takes one); never after the notifier is gone.
    DesktopNotifier(QString appName, const QImage& icon, const QString& desktopEntry,
                    std::function<void()> activated = {});
    // Withdraws a notification still shown, as Withdraw does, and waits a
    // moment for the service to take that in: a notification that never
    // expires must not outlive the program. Past that moment a bus that
    // does not answer is left, and the sending thread with it, to end with
    // the program.
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    // Shows a notification that stays until withdrawn; one still shown is
    // replaced. Returns at once.
    void Show(const QString& summary, const QString& body);
    // Withdraws the notification shown last, also when the service has not
    // answered yet. Returns at once.
    void Withdraw();

private:
    class Sender;
    // Owned, but left running at the end while the bus holds it up.
    QThread* thread_;
    Sender* sender_;  // lives on thread_
    // Takes the sender's word on this thread; gone with the notifier, and
    // the word with it.
    QObject relay_;
};

}  // namespace horlo
