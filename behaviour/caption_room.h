// SPDX-License-Identifier: MIT
#pragma once
// How wide a control's fixed caption may be drawn. The definition places
// the controls for Tahoma; with whatever face stands in for it (a user
// without Tahoma, a bitmap face's scalable stand-in), a caption may come
// out wider. Each front end draws a caption that would not fit its room
// in a smaller size of its font, down to kSmallestCaptionPixels, so that
// no control's text runs into another's.

#include <optional>

#include "behaviour/form_definition.h"

namespace horlo {

// The controls whose text never changes after the load step: the unit,
// the help link, the button and the check boxes. (The status lines change
// with every tick and have the window's width to themselves.)
constexpr bool HasFixedCaption(ControlId id)
{
    return id == ControlId::Label4 || id == ControlId::Label5 || id == ControlId::Command1
        || id == ControlId::Check1 || id == ControlId::Check2;
}

// The width in twips, from the control's left edge, that its caption (a
// check box's together with its box) may take: a push button's own width;
// otherwise up to the left edge of the nearest control to its right that
// shares some of its height, or the window's right edge. nullopt for
// controls without a fixed caption.
std::optional<int> CaptionRoomTwips(ControlId id);

// The space kept free between a caption and what comes to its right.
inline constexpr int kCaptionGapPixels = 2;
// No caption is drawn smaller than this, whatever its room.
inline constexpr int kSmallestCaptionPixels = 7;

}  // namespace horlo
