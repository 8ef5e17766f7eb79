// SPDX-License-Identifier: MIT
#pragma once
// The entry box: a standard edit control with no length limit that reports
// Enter (main or keypad, with any modifiers) and double-clicks to its parent
// instead of beeping or selecting a word.

#include <windows.h>

namespace horlo {

void MakeEntryBox(HWND edit);

}  // namespace horlo
