// SPDX-License-Identifier: MIT
#pragma once
// The tickers' wake-up on Windows. A thread of its own sleeps on a waitable
// timer (high-resolution where Windows has one) until the wake-up asked
// for, and posts a message to the window then, so the wake-up arrives on
// the window's thread, also while a message box runs its own loop. Between
// wake-ups it sleeps: nothing polls.

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <thread>

namespace horlo {

class WakeTimer final {
public:
    // Posts message to window at each wake-up.
    WakeTimer(HWND window, UINT message);
    ~WakeTimer();
    WakeTimer(const WakeTimer&) = delete;
    WakeTimer& operator=(const WakeTimer&) = delete;

    // One wake-up, this many milliseconds from now, in place of any asked
    // for before.
    void WakeIn(std::int64_t milliseconds);
    void Cancel();

private:
    void Run();

    HWND window_;
    UINT message_;
    HANDLE timer_ = nullptr;
    std::atomic<bool> ending_{false};
    std::thread waker_;
};

}  // namespace horlo
