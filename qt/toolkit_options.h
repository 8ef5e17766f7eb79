// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The options Qt reads from the command line itself, which the program's
// own command line (behaviour/command_line.h) passes over.

#include <span>

#include "behaviour/command_line.h"

namespace horlo {

std::span<const ToolkitOption> QtCommandLineOptions();

}  // namespace horlo
