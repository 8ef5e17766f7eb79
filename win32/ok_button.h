// SPDX-License-Identifier: MIT
#pragma once
// The OK button: a push button with a white face of its own, drawn by the
// window (DrawOkButton, for WM_DRAWITEM) with the usual raised edge and
// focus rectangle; Enter on it clicks it, as Space does.

#include <windows.h>

namespace horlo {

void MakeOkButton(HWND button);
void DrawOkButton(const DRAWITEMSTRUCT& item, COLORREF face);

}  // namespace horlo
