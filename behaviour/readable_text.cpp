// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "behaviour/readable_text.h"

#include <algorithm>
#include <cmath>

namespace horlo {
namespace {

// A channel of sRGB, 0 to 255, as linear light, 0 to 1.
double Linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    // Channels 0 to 10 take the straight segment and 11 upwards the power curve, as 10/255 is
    // about 0.039 and 11/255 about 0.043.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(Colour c)
{
    // The weights add up to 1, so white gives 1 and black 0. A system colour must be resolved
    // first: WindowText's number would count here as a red of 8.
    return 0.2126 * Linear(RedOf(c)) + 0.7152 * Linear(GreenOf(c)) + 0.0722 * Linear(BlueOf(c));
}

}  // namespace

double ContrastRatio(Colour a, Colour b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour ReadableTextColour(Colour systemText, Colour background)
{
    // Mid grey 0x808080 on white has a contrast of about 3.9, so black is returned.
    return ContrastRatio(systemText, background) >= kReadableContrast ? systemText : kDefaultTextColour;
}

std::optional<Colour> ForcedBackgroundOf(ControlId control)
{
    const ControlRow& row = RowOf(control);
    // Must come before the switch: Label5 has its own blue and would otherwise get the labels'
    // white.
    if (row.fore != kKindDefault)
        return std::nullopt;
    switch (row.kind) {
    // The row's back cannot serve here, being kKindDefault for labels and check boxes alike.
    case ControlKind::Label: return kWindowBackLoaded;
    case ControlKind::CheckBox: return kCheckBackLoaded;
    case ControlKind::PushButton:
        if (row.back != kKindDefault)
            return row.back;
        return std::nullopt;
    case ControlKind::TextBox:
    case ControlKind::Line:
    case ControlKind::ImageBox: break;
    }
    return std::nullopt;
}

SystemColour SystemTextOf(ControlKind kind)
{
    return kind == ControlKind::PushButton ? SystemColour::ButtonText : SystemColour::WindowText;
}

}  // namespace horlo
