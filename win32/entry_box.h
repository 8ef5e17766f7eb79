// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The entry box: a standard edit control of at most kEntryMaxLength
// characters that reports Enter (main or keypad, with any modifiers) and
// double-clicks to its parent instead of beeping or selecting a word, and
// keeps the first line of a paste (single_line_paste.h).

#include <windows.h>

namespace horlo {

void MakeEntryBox(HWND edit);

}  // namespace horlo
