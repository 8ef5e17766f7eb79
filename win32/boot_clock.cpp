// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "win32/boot_clock.h"

#include <windows.h>

#include <initializer_list>

namespace horlo {
namespace {

using QueryInterruptTimeFunction = void(WINAPI*)(ULONGLONG*);

// The interrupt time counts in 100 ns units through sleep and hibernation
// (the "unbiased" variants and the performance counter leave those out).
// Its readers came with Windows 10, so they are looked up at run time;
// GetTickCount64 counts the same time, only in steps of 10 to 16 ms on
// older systems (and under Wine, which has neither reader, in 1 ms steps).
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

}  // namespace horlo
