// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The window's message boxes: one OK button, modal to the application.

#include <windows.h>

#include <string_view>

#include "behaviour/form_view.h"

namespace horlo {

void ShowMessageBox(HWND owner, std::string_view text, BoxIcon icon, std::string_view title);

}  // namespace horlo
