// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Horlo's entry on Windows: the command line, then the window, its load
// step and its message loop.

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "behaviour/command_line.h"
#include "behaviour/program_name.h"
#include "win32/form_window.h"
#include "win32/message_box.h"
#include "win32/program_end.h"
#include "win32/system_library.h"
#include "win32/utf8.h"

namespace {

std::vector<std::string> Arguments()
{
    std::vector<std::string> arguments;
    int count = 0;
    if (LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i)
            arguments.push_back(horlo::ToUtf8(argv[i]));
        LocalFree(argv);
    }
    return arguments;
}

// A window program has no console of its own: the text goes where its
// output was sent, else to the console it was started from, else into a
// box (boxText, the same laid out for the box's font), so that a click on
// a shortcut with --help still shows something.
void Say(DWORD stream, const std::string& text, const std::string& boxText)
{
    HANDLE out = GetStdHandle(stream);
    if ((!out || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS))
        out = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                          nullptr);
    DWORD written = 0;
    if (out && out != INVALID_HANDLE_VALUE && GetFileType(out) == FILE_TYPE_CHAR) {
        const std::wstring wide = horlo::FromUtf8(text);
        if (WriteConsoleW(out, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr))
            return;
    }
    if (out && out != INVALID_HANDLE_VALUE
        && WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr))
        return;
    const horlo::BoxIcon icon = stream == STD_ERROR_HANDLE ? horlo::BoxIcon::Exclamation : horlo::BoxIcon::Information;
    horlo::ShowMessageBox(nullptr, boxText, icon, horlo::kProgramName);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // Before anything else loads a DLL: none from the program's own folder.
    horlo::SearchSystemFolderOnly();
    const horlo::CommandLine line = horlo::ReadCommandLine(Arguments());
    if (line.action == horlo::CommandLineAction::Print) {
        Say(STD_OUTPUT_HANDLE, line.output, line.boxOutput);
        return 0;
    }
    if (line.action == horlo::CommandLineAction::Refuse) {
        Say(STD_ERROR_HANDLE, line.error, line.error);
        return line.exitStatus;
    }
    // The standard controls in their current look (the manifest asks for it).
    // comctl32 is no known DLL, so it is loaded from the system folder here
    // rather than imported.
    using InitCommonControlsExCall = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    if (const auto initCommonControls = horlo::FindFunction<InitCommonControlsExCall>(
            horlo::LoadSystemLibrary(L"comctl32.dll"), "InitCommonControlsEx"))
        initCommonControls(&controls);
    int status = 0;
    {
        horlo::Win32FormWindow window(instance);
        status = window.Run(line.length);
    }
    horlo::EndProgram(static_cast<UINT>(status));
}
