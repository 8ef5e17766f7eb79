// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "win32/message_box.h"

#include "win32/utf8.h"

namespace horlo {

void ShowMessageBox(HWND owner, std::string_view text, BoxIcon icon, std::string_view title)
{
    UINT flags = MB_OK | MB_APPLMODAL;
    if (icon == BoxIcon::Exclamation)
        flags |= MB_ICONEXCLAMATION;
    else if (icon == BoxIcon::Information)
        flags |= MB_ICONINFORMATION;
    // The box runs its own message loop, which still delivers the tickers'
    // wake messages to the window.
    MessageBoxW(owner, FromUtf8(text).c_str(), FromUtf8(title).c_str(), flags);
}

}  // namespace horlo
