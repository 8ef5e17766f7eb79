// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// DLLs come from the system folder alone. Horlo is downloaded and unpacked
// anywhere, a Downloads folder among them, where a stranger's file named
// like a system DLL may lie beside horlo.exe, and Windows' usual search
// would load that one first. So the program imports only Windows' known
// DLLs, which always come from the system folder; comctl32 is loaded by
// LoadSystemLibrary at the start and winmm when a countdown starts. (No
// delay-load table either: newer linkers put it in a read-only section,
// where the first call's write to it crashes the program.)

#include <windows.h>

namespace horlo {

// First thing in the program: every later load that names no folder, those
// a system DLL makes on the program's behalf among them, searches the
// system folder alone.
void SearchSystemFolderOnly();

// The DLL of this name from the system folder, kept loaded for the
// process's life; nullptr where it is missing.
HMODULE LoadSystemLibrary(const wchar_t* name);

// A function of a loaded DLL as its type; nullptr where either is missing.
template <typename Function>
Function FindFunction(HMODULE library, const char* name)
{
    FARPROC found = library ? GetProcAddress(library, name) : nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(found));
}

}  // namespace horlo
