// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The OK button: a push button with a white face of its own, drawn by the
// window (DrawOkButton, for WM_DRAWITEM) with the usual raised edge and
// focus rectangle; Enter on it clicks it, as Space does.

#include <windows.h>

namespace horlo {

void MakeOkButton(HWND button);
// Its caption in TEXT, or in the system's grey while it is greyed out.
void DrawOkButton(const DRAWITEMSTRUCT& item, COLORREF face, COLORREF text);
// The width the button needs for its caption in its font as drawn: the
// caption inside the focus rectangle, which stands inside the edge.
int OkButtonWidth(HWND button);

}  // namespace horlo
