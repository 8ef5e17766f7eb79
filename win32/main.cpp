// SPDX-License-Identifier: MIT
// Horlo's entry on Windows: the window, its load step and its message loop.

#include <windows.h>
#include <commctrl.h>

#include "win32/form_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // The standard controls in their current look (the manifest asks for it).
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    horlo::Win32FormWindow window(instance);
    return window.Run();
}
