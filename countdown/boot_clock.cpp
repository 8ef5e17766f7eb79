// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "countdown/boot_clock.h"

#include <chrono>
#include <ctime>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <initializer_list>
#endif

namespace horlo {

#ifdef _WIN32

namespace {

using QueryInterruptTimeFunction = void(WINAPI*)(ULONGLONG*);

// The interrupt time goes on through sleep, unlike its "unbiased" readers
// and the performance counter. Its readers came with Windows 10; before
// them, GetTickCount64 counts the same time in coarser steps.
QueryInterruptTimeFunction FindInterruptTimeReader()
{
    HMODULE kernelBase = GetModuleHandleW(L"kernelbase.dll");
    if (!kernelBase)
        return nullptr;
    for (const char* name : {"QueryInterruptTimePrecise", "QueryInterruptTime"})
        if (FARPROC found = GetProcAddress(kernelBase, name))
            return reinterpret_cast<QueryInterruptTimeFunction>(reinterpret_cast<void*>(found));
    return nullptr;
}

}  // namespace

std::int64_t BootClockMilliseconds()
{
    static const QueryInterruptTimeFunction readInterruptTime = FindInterruptTimeReader();
    if (readInterruptTime) {
        ULONGLONG hundredNanoseconds = 0;
        readInterruptTime(&hundredNanoseconds);
        return static_cast<std::int64_t>(hundredNanoseconds / 10'000);
    }
    return static_cast<std::int64_t>(GetTickCount64());
}

#else

// CLOCK_BOOTTIME, unlike the monotonic clock, goes on through a suspend.
std::int64_t BootClockMilliseconds()
{
#ifdef CLOCK_BOOTTIME
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0)
        return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
#endif
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

#endif

}  // namespace horlo
