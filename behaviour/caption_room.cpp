// SPDX-License-Identifier: MIT
#include "behaviour/caption_room.h"

namespace horlo {

std::optional<int> CaptionRoomTwips(ControlId id)
{
    if (!HasFixedCaption(id))
        return std::nullopt;
    const ControlRow& row = RowOf(id);
    if (row.kind == ControlKind::PushButton)
        return row.width;
    int right = kClientWidthTwips;
    for (const ControlRow& other : kControls) {
        const bool sharesHeight = other.top < row.top + row.height && row.top < other.top + other.height;
        // The line is a rule across the window, not a neighbour.
        if (other.id == id || other.kind == ControlKind::Line || !sharesHeight)
            continue;
        if (other.left > row.left && other.left < right)
            right = other.left;
    }
    return right - row.left;
}

}  // namespace horlo
