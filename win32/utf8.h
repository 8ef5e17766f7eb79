// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// Text crosses from the behaviour, which speaks UTF-8, to the Windows API's
// wide-character calls and back.

#include <string>
#include <string_view>

namespace horlo {

std::wstring FromUtf8(std::string_view text);
std::string ToUtf8(std::wstring_view text);

}  // namespace horlo
