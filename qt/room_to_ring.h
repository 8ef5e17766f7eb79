// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// What the alarm needs once the window shows, checked before it shows: a
// window whose alarm would fail (the toolkit aborts where it cannot make a
// descriptor, and waits for ever on a thread it could not start) is worse
// than a program that says at once that it cannot run.

#include <string>

namespace horlo {

// Empty where the process has room for the alarm: a few more descriptors,
// threads and megabytes of memory than it uses now (for the "Time Up!" box, the toolkit's bus
// thread, the notification's and the chime's). Otherwise what it lacks,
// in words for one line of standard error. Takes nothing it keeps.
std::string WhatRingingLacks();

}  // namespace horlo
