// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The alarm's notification on Windows: a balloon of an icon of Horlo's in
// the notification area (Shell_NotifyIconW with NIF_INFO), which Windows 10
// and 11 show as a notification and keep in the action centre until it is
// withdrawn.
//
// The shell is told on a thread of the notification's own: Shell_NotifyIconW
// waits for the task bar to answer, and a task bar that hangs (or one being
// restarted) never holds up the window. Where there is no task bar, nothing
// is shown and nothing else changes; so too under Wine, whose system tray
// would take the keyboard from "Time Up!" (tray_notification.cpp).

#include <windows.h>

#include <memory>
#include <string>
#include <thread>

namespace horlo {

class TrayNotification final {
public:
    // owner: the window that the shell tells of the user's clicks, with
    // callbackMessage (see Activates). trayIcon is drawn in the
    // notification area, balloonIcon (the large one) in the notification;
    // both must outlive the notification's thread, which the process's
    // icons loaded from its resources do.
    TrayNotification(HWND owner, UINT callbackMessage, HICON trayIcon, HICON balloonIcon);
    // Withdraws a notification still shown and waits a moment for the
    // shell to take that in: its icon must not outlive the program. Past
    // that moment a task bar that does not answer is left, and the thread
    // with it, to end with the process.
    ~TrayNotification();
    TrayNotification(const TrayNotification&) = delete;
    TrayNotification& operator=(const TrayNotification&) = delete;

    // Shows the notification, replacing one still shown; it stays until
    // withdrawn. Returns at once.
    void Show(const std::wstring& title, const std::wstring& text);
    // Takes back the notification and its icon, also one still on its way.
    // Returns at once; nothing when none is shown.
    void Withdraw();
    // The task bar was made anew (Explorer restarted, the "TaskbarCreated"
    // message): a notification still shown is posted again. Returns at once.
    void TaskBarRestarted();

    // Whether the callback message's lParam is the user acting on the
    // notification or its icon: a click on the balloon (or on the action
    // centre's entry), on the icon, or Enter on the icon.
    static bool Activates(LPARAM lParam);

private:
    struct Shared;
    static void Run(const std::shared_ptr<Shared>& shared);
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace horlo
