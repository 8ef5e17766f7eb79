// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The window's resolution in dots per inch and its frame's size at it. The
// per-window calls came with Windows 10 and are looked up at run time;
// older systems get the screen's resolution.

#include <windows.h>

namespace horlo {

UINT DpiOf(HWND window);
// The frame around a client area of this size, at this resolution.
SIZE FrameSizeFor(SIZE client, DWORD style, DWORD exStyle, UINT dpi);

}  // namespace horlo
