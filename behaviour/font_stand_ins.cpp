// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "behaviour/font_stand_ins.h"

#include <array>

namespace horlo {
namespace {

// Windows' bitmap faces that the definition may name.
constexpr std::array<std::string_view, 2> kBitmapFaces{"System", "MS Sans Serif"};
// Their scalable look: MS Sans Serif's own outline successor, then the
// dialog face of Windows 2000 on.
constexpr std::array<std::string_view, 2> kBitmapLookAlikes{"Microsoft Sans Serif", "Tahoma"};
constexpr std::array<std::string_view, 4> kNarrowStandIns{"DejaVu Sans Condensed", "Liberation Sans Narrow",
                                                          "Liberation Sans", "Arial"};
// The narrow ones first (Windows' own, its free look-alike), then the wide.
constexpr std::array<std::string_view, 4> kRealBoldStandIns{"Arial", "Liberation Sans", "Verdana", "DejaVu Sans"};

template <std::size_t N>
std::string_view FirstOf(const std::array<std::string_view, N>& families,
                         const std::function<bool(std::string_view)>& wanted, std::string_view otherwise)
{
    for (std::string_view family : families)
        if (wanted(family))
            return family;
    return otherwise;
}

bool IsBitmapFace(std::string_view family)
{
    for (std::string_view bitmap : kBitmapFaces)
        if (family == bitmap)
            return true;
    return false;
}

}  // namespace

std::string FamilyFor(const FontFace& face, int dpi, const FontKnowledge& fonts)
{
    std::string_view family = face.family ? face.family : "";
    // A stand-in must draw at any size, or it would fall short as well.
    const auto drawsAnySize = [&fonts](std::string_view standIn) {
        return fonts.has(standIn) && fonts.scalable(standIn);
    };
    if (IsBitmapFace(family)) {
        const bool drawable = fonts.has(family) && (dpi <= kDesignDpi || fonts.scalable(family));
        if (!drawable)
            family = FirstOf(kBitmapLookAlikes, drawsAnySize, FirstOf(kNarrowStandIns, drawsAnySize, family));
    } else if (!fonts.has(family)) {
        family = FirstOf(kNarrowStandIns, drawsAnySize, family);
    }
    if (face.bold && !fonts.realBold(family)) {
        const auto hasRealBold = [&fonts](std::string_view standIn) {
            return fonts.has(standIn) && fonts.realBold(standIn);
        };
        family = FirstOf(kRealBoldStandIns, hasRealBold, family);
    }
    return std::string(family);
}

}  // namespace horlo
