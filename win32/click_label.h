// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// A label as the window uses it: a static control that reports the
// pointer's primary button as it is pressed and released (kPressed,
// kReleasedOver or kReleasedElsewhere, kDoublePressed) rather than a click
// on the press alone; what makes a click of those is the window's
// behaviour's (Form1::OnPointerPress).

#include <windows.h>

namespace horlo {

// label: a STATIC control made with SS_NOTIFY, so that it takes the pointer.
void MakeClickLabel(HWND label);

}  // namespace horlo
