// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// How large a control's fixed caption is drawn. The definition places the
// controls for Tahoma; with whatever face stands in for it (a user without
// Tahoma, a bitmap face's scalable stand-in), a caption may come out wider
// than its room. Such a caption is drawn in a smaller size of its font, so
// that no control's text runs into another's. Every toolkit asks FitCaption,
// measuring with its own metrics.

#include <functional>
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

// The space kept free between a caption and what comes to its right, and
// the smallest a caption is ever drawn, in pixels at 96 dots per inch.
inline constexpr int kCaptionGapPixels = 2;
inline constexpr int kSmallestCaptionPixels = 7;

// How wide the control draws its caption with its font at this size in
// pixels: a check box's with its box, a button's with its edges.
using CaptionWidthAt = std::function<int(int fontPixels)>;

// The size in pixels to draw a control's caption at, at a resolution: its
// font's own size where the caption fits its room (less the gap), else the
// largest size below it, in steps of one pixel, that fits, but never below
// the smallest. A control without a fixed caption keeps its size.
int FitCaption(ControlId id, int fontPixels, int dpi, const CaptionWidthAt& widthAt);

// Fixed captions of controls of one kind that share a font in the
// definition (the two check boxes) are drawn at one size, the smallest
// that any of them fits at: a row of like controls in two sizes looks
// like a fault. The size for id, given the size each control's caption
// fits at (FitCaption's answer).
int SharedCaptionSize(ControlId id, const std::function<int(ControlId)>& fittedSize);

}  // namespace horlo
