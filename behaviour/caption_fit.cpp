// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "behaviour/caption_fit.h"

#include <algorithm>
#include <cstring>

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
        // Both comparisons are strict, so controls that merely touch, bottom edge to top edge,
        // share no height.
        const bool sharesHeight = other.top < row.top + row.height && row.top < other.top + other.height;
        // The line is a rule across the window, not a neighbour.
        if (other.id == id || other.kind == ControlKind::Line || !sharesHeight)
            continue;
        // A control that starts at the same left edge or further left does not limit the room.
        if (other.left > row.left && other.left < right)
            right = other.left;
    }
    return right - row.left;
}

int FitCaption(ControlId id, int fontPixels, int dpi, const CaptionWidthAt& widthAt)
{
    const std::optional<int> room = CaptionRoomTwips(id);
    if (!room)
        return fontPixels;
    const int roomPixels = PixelsFromTwips(*room, dpi) - ScaledPixels(kCaptionGapPixels, dpi);
    // The floor never exceeds the font's own size, so a font already smaller than it stays as it
    // is.
    const int smallest = std::min(fontPixels, ScaledPixels(kSmallestCaptionPixels, dpi));
    int size = fontPixels;
    // Each size is measured anew; at the floor the loop ends even if the caption is still too
    // wide.
    while (size > smallest && widthAt(size) > roomPixels)
        --size;
    return size;
}

namespace {

bool SameFont(const FontFace& a, const FontFace& b)
{
    // strcmp sees only non-null names; otherwise the families match just when both are null.
    const bool sameFamily = a.family && b.family ? std::strcmp(a.family, b.family) == 0 : a.family == b.family;
    return sameFamily && a.points == b.points && a.bold == b.bold && a.underline == b.underline;
}

}  // namespace

int SharedCaptionSize(ControlId id, const std::function<int(ControlId)>& fittedSize)
{
    const ControlRow& row = RowOf(id);
    int size = fittedSize(id);
    if (!HasFixedCaption(id))
        return size;
    // Fitted sizes of 11 and 9 give both controls 9. fittedSize must not call back here, or the
    // two would recurse without end.
    for (const ControlRow& other : kControls)
        if (other.id != id && HasFixedCaption(other.id) && other.kind == row.kind && SameFont(other.font, row.font))
            size = std::min(size, fittedSize(other.id));
    return size;
}

}  // namespace horlo
