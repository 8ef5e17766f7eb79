// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// A stranger's DLL, as it may lie beside horlo.exe in a Downloads folder:
// named like a system DLL, exporting the calls Horlo makes on that DLL, and
// leaving a mark (a file named after itself, ending in ".loaded") when a
// process loads it. The planting scenario puts it beside the program under
// the names of the DLLs the program uses.
// Only the base API: the planted calls must not meet their real declarations.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

extern "C" {

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    std::wstring mark(MAX_PATH, L'\0');
    mark.resize(GetModuleFileNameW(self, mark.data(), static_cast<DWORD>(mark.size())));
    mark += L".loaded";
    HANDLE file = CreateFileW(mark.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    return TRUE;
}

// winmm's
__declspec(dllexport) BOOL WINAPI sndPlaySoundA(LPCSTR, UINT) { return FALSE; }

// comctl32's
__declspec(dllexport) BOOL WINAPI InitCommonControlsEx(const void*) { return FALSE; }
__declspec(dllexport) BOOL WINAPI SetWindowSubclass(HWND, void*, UINT_PTR, DWORD_PTR) { return FALSE; }
__declspec(dllexport) BOOL WINAPI RemoveWindowSubclass(HWND, void*, UINT_PTR) { return FALSE; }
__declspec(dllexport) LRESULT WINAPI DefSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // extern "C"
