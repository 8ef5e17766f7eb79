// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "win32/tray_notification.h"

#include <shellapi.h>

#include <chrono>
#include <condition_variable>
#include <cwchar>
#include <mutex>
#include <thread>
#include <utility>

namespace horlo {

namespace {

// The one icon of Horlo's in the notification area.
constexpr UINT kIconId = 1;
// How long the program's end waits for the task bar to take the icon back.
constexpr std::chrono::milliseconds kEndWait{500};
constexpr UINT kBalloonMs = 30000;
// Wine (8 at least) gives the keyboard to the icon's window as the icon
// comes into a system tray, its own or the desktop's, and so takes it from
// "Time Up!": under Wine nothing is posted.
bool UnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

template <std::size_t N>
void CopyInto(wchar_t (&field)[N], const std::wstring& text)
{
    std::wcsncpy(field, text.c_str(), N - 1);
    field[N - 1] = L'\0';
}

}  // namespace

struct TrayNotification::Shared {
    HWND owner = nullptr;
    UINT callbackMessage = 0;
    HICON trayIcon = nullptr;
    HICON balloonIcon = nullptr;

    std::mutex lock;
    std::condition_variable changed;
    // What the user should see, and how far the thread has got with it.
    bool shown = false;
    std::wstring title;
    std::wstring text;
    unsigned wanted = 0;
    unsigned done = 0;
    bool taskBarRestarted = false;
    bool ending = false;
    bool ended = false;

    NOTIFYICONDATAW Data(UINT flags) const
    {
        NOTIFYICONDATAW data{};
        data.cbSize = sizeof data;
        data.hWnd = owner;
        data.uID = kIconId;
        data.uFlags = flags;
        return data;
    }
};

TrayNotification::TrayNotification(HWND owner, UINT callbackMessage, HICON trayIcon, HICON balloonIcon)
    : shared_(std::make_shared<Shared>())
{
    shared_->owner = owner;
    shared_->callbackMessage = callbackMessage;
    shared_->trayIcon = trayIcon;
    shared_->balloonIcon = balloonIcon;
    thread_ = std::thread(&TrayNotification::Run, shared_);
}

TrayNotification::~TrayNotification()
{
    std::unique_lock<std::mutex> lock(shared_->lock);
    shared_->ending = true;
    shared_->changed.notify_all();
    const bool ended = shared_->changed.wait_for(lock, kEndWait, [this] { return shared_->ended; });
    lock.unlock();
    // Gone before the process ends, which would otherwise cut it off on
    // its way out; one held up by the task bar holds its share of the
    // state and is left to end with the process.
    if (ended)
        thread_.join();
    else
        thread_.detach();
}

void TrayNotification::Show(const std::wstring& title, const std::wstring& text)
{
    const std::lock_guard<std::mutex> lock(shared_->lock);
    shared_->shown = true;
    shared_->title = title;
    shared_->text = text;
    ++shared_->wanted;
    shared_->changed.notify_all();
}

void TrayNotification::Withdraw()
{
    const std::lock_guard<std::mutex> lock(shared_->lock);
    if (!shared_->shown)
        return;
    shared_->shown = false;
    ++shared_->wanted;
    shared_->changed.notify_all();
}

void TrayNotification::TaskBarRestarted()
{
    const std::lock_guard<std::mutex> lock(shared_->lock);
    shared_->taskBarRestarted = true;
    ++shared_->wanted;
    shared_->changed.notify_all();
}

bool TrayNotification::Activates(LPARAM lParam)
{
    // NOTIFYICON_VERSION_4: the event in the low word.
    switch (LOWORD(lParam)) {
    case NIN_BALLOONUSERCLICK:
    case NIN_SELECT:
    case NIN_KEYSELECT:
        return true;
    default:
        return false;
    }
}

void TrayNotification::Run(const std::shared_ptr<Shared>& shared)
{
    bool iconShown = false;
    const bool underWine = UnderWine();
    std::unique_lock<std::mutex> lock(shared->lock);
    for (;;) {
        shared->changed.wait(lock, [&] { return shared->ending || shared->done != shared->wanted; });
        shared->done = shared->wanted;
        const bool show = shared->shown && !shared->ending;
        const bool ending = shared->ending;
        if (std::exchange(shared->taskBarRestarted, false))
            iconShown = false;  // gone with the old task bar
        NOTIFYICONDATAW data = shared->Data(NIF_INFO);
        CopyInto(data.szInfoTitle, shared->title);
        CopyInto(data.szInfo, shared->text);
        lock.unlock();

        if (show && !underWine) {
            if (!iconShown) {
                NOTIFYICONDATAW icon = shared->Data(NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP);
                icon.uCallbackMessage = shared->callbackMessage;
                icon.hIcon = shared->trayIcon;
                CopyInto(icon.szTip, L"Horlo");
                // One left over from a task bar that did not answer in
                // time is taken over.
                iconShown = Shell_NotifyIconW(NIM_ADD, &icon) || Shell_NotifyIconW(NIM_MODIFY, &icon);
                icon.uVersion = NOTIFYICON_VERSION_4;
                if (iconShown)
                    Shell_NotifyIconW(NIM_SETVERSION, &icon);
            }
            if (iconShown) {
                // The program plays its own chime.
                data.dwInfoFlags = NIIF_USER | NIIF_LARGE_ICON | NIIF_NOSOUND;
                data.hBalloonIcon = shared->balloonIcon;
                // Windows 10 and 11 keep it in the action centre until
                // withdrawn and take no time from here; older balloons
                // show for as long as this at most.
                data.uTimeout = kBalloonMs;
                Shell_NotifyIconW(NIM_MODIFY, &data);
            }
        } else if (iconShown) {
            // An empty text takes the balloon down, also from the action
            // centre; the icon goes with it.
            data.szInfo[0] = L'\0';
            Shell_NotifyIconW(NIM_MODIFY, &data);
            NOTIFYICONDATAW icon = shared->Data(0);
            Shell_NotifyIconW(NIM_DELETE, &icon);
            iconShown = false;
        }

        lock.lock();
        if (ending) {
            shared->ended = true;
            shared->changed.notify_all();
            return;
        }
    }
}

}  // namespace horlo
