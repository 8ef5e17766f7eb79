// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once

namespace horlo {

// The program's name as users read it: the window's caption, the title of a
// box shown without the window, and the name the desktop is given.
inline constexpr const char* kProgramName = "Horlo";

}  // namespace horlo
