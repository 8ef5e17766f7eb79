// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "behaviour/box_width.h"

#include <algorithm>

#include "behaviour/form_definition.h"

namespace horlo {

int TitleBarWidth(int titleTextWidth, int dpi) { return titleTextWidth + ScaledPixels(kTitleBarButtonsPixelsAt96, dpi); }

BoxWidth FitBox(int contentWidth, int titleTextWidth, int frameWidth, int freeWidth, int dpi)
{
    const int room = std::max(freeWidth - frameWidth, 0);
    // The frame counts towards the title bar: at 96 dpi, a title of 200 and a frame of 10 need 200
    // + 144 - 10 = 334.
    const int forTitle = TitleBarWidth(titleTextWidth, dpi) - frameWidth;
    const int wanted = std::max(contentWidth, forTitle);
    // A title too wide for the room is capped without wrapping the lines.
    return {std::min(wanted, room), contentWidth > room};
}

}  // namespace horlo
