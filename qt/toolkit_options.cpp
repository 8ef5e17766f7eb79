// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "qt/toolkit_options.h"

#include <array>

namespace horlo {

// Hands out a view of a constant table that pairs each option name with a flag: true where Qt
// takes a value from the next argument, as in "-platform xcb", false where it takes none from
// there, as with -reverse.
std::span<const ToolkitOption> QtCommandLineOptions()
{
    // QGuiApplication's and QApplication's documented options, and the
    // X11 platform's.
    static constexpr std::array kOptions{
        ToolkitOption{"-platform", true},        ToolkitOption{"-platformpluginpath", true},
        ToolkitOption{"-platformtheme", true},   ToolkitOption{"-plugin", true},
        ToolkitOption{"-qmljsdebugger", false},  ToolkitOption{"-qwindowgeometry", true},
        ToolkitOption{"-qwindowicon", true},     ToolkitOption{"-qwindowtitle", true},
        ToolkitOption{"-reverse", false},        ToolkitOption{"-session", true},
        ToolkitOption{"-style", true},           ToolkitOption{"-stylesheet", true},
        ToolkitOption{"-widgetcount", false},    ToolkitOption{"-display", true},
        ToolkitOption{"-geometry", true},        ToolkitOption{"-name", true},
        ToolkitOption{"-title", true},           ToolkitOption{"-icon", true},
        ToolkitOption{"-dograb", false},         ToolkitOption{"-nograb", false},
        ToolkitOption{"-sync", false},
    };
    // The span only points at the table: static storage keeps it valid after the return, where an
    // ordinary local would leave it dangling.
    return kOptions;
}

}  // namespace horlo
