#include "win32/message_box.h"

#include <string>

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
    MessageBoxA(owner, std::string(text).c_str(), std::string(title).c_str(), flags);
}

}  // namespace horlo
