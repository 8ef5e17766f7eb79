// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Reads a message box on the screen from outside, as a person reads it:
// finds the box by its title (the one argument) and prints its message,
// line feeds as they are. Run in the same Wine prefix as the program that
// shows it. Exits 1 when no such box is found.
#include <windows.h>

#include <cstdio>
#include <string>

#include "win32/utf8.h"

namespace {

// A message box is a dialog whose message is the static control with
// this id.
constexpr int kMessageId = 0xFFFF;

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: read_box TITLE\n");
        return 2;
    }
    HWND box = FindWindowW(L"#32770", horlo::FromUtf8(argv[1]).c_str());
    HWND message = box ? GetDlgItem(box, kMessageId) : nullptr;
    if (!message) {
        std::fprintf(stderr, "no box titled %s\n", argv[1]);
        return 1;
    }
    // WM_GETTEXT crosses into the process that shows the box.
    const auto length = SendMessageW(message, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied =
        SendMessageW(message, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    std::fputs(horlo::ToUtf8(text).c_str(), stdout);
    std::fflush(stdout);
    return 0;
}
