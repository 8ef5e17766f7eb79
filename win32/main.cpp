// SPDX-License-Identifier: MIT
// Horlo's entry on Windows: the window, its load step and its message loop.

#include <windows.h>
#include <commctrl.h>

#include "win32/form_window.h"
#include "win32/program_end.h"
#include "win32/system_library.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    horlo::SearchSystemFolderOnly();
    // The standard controls in their current look (the manifest asks for it).
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    int status = 0;
    {
        horlo::Win32FormWindow window(instance);
        status = window.Run();
    }
    horlo::EndProgram(static_cast<UINT>(status));
}
