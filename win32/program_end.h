// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// How the program ends: at once, with its status, and never waiting on the
// sound system.

#include <windows.h>

namespace horlo {

// Ends the process now. Once a sound thread has started, winmm's threads
// may hang in a sound server that stopped answering, and ExitProcess would
// run winmm's clean-up, which waits for them (Wine's then hangs or
// crashes); the process is ended outright instead. Horlo keeps no files or
// settings, so nothing is lost either way.
[[noreturn]] void EndProgram(UINT status);

}  // namespace horlo
