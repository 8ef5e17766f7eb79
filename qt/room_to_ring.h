// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// What the alarm needs once the window shows, checked before it shows: a
// window whose alarm would fail (the toolkit aborts where it cannot make a
// descriptor, and waits for ever on a thread it could not start) is worse
// than a program that says at once that it cannot run.

#include <string>

namespace horlo {

// Empty where the process has room for the alarm's threads and memory:
// the toolkit's own at its start (its window system's connection), the
// window's, its box's and the libraries loaded after the start, and
// threads for the toolkit's bus, the notification and the chime, all at
// once. Otherwise what it lacks, in words for one line of standard error.
// Called before the toolkit starts; takes nothing it keeps.
std::string MemoryLacking();

// The same for descriptors: a few more than the process uses now, for the
// "Time Up!" box, the notification's thread and its bus. Called once the
// toolkit has started, with its own descriptors open.
std::string DescriptorsLacking();

}  // namespace horlo
