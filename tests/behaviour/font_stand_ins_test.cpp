// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Which family draws each face of the definition on a system with the
// given fonts: the face itself where it can be drawn as asked, else the
// stand-in of its look, the same for every toolkit.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "behaviour/font_stand_ins.h"

namespace horlo::test {
namespace {

using Families = std::vector<std::string>;

struct System {
    Families installed;
    Families bitmap;      // installed, but drawn at fixed sizes only
    Families fakeBold;    // installed, with a bold that is the regular set wider
};

struct StandIn {
    const char* name;
    FontFace face;
    int dpi;
    System fonts;
    std::string expected;
};
void PrintTo(const StandIn& row, std::ostream* out) { *out << row.name; }

bool In(const Families& families, std::string_view family)
{
    return std::find(families.begin(), families.end(), family) != families.end();
}

class FontStandIn : public ::testing::TestWithParam<StandIn> {};

TEST_P(FontStandIn, DrawsTheFaceOrOneOfItsLook)
{
    const System& fonts = GetParam().fonts;
    const FontKnowledge knowledge{
        .has = [&](std::string_view family) { return In(fonts.installed, family); },
        .scalable = [&](std::string_view family) { return In(fonts.installed, family) && !In(fonts.bitmap, family); },
        .realBold = [&](std::string_view family) { return In(fonts.installed, family) && !In(fonts.fakeBold, family); },
    };
    EXPECT_EQ(FamilyFor(GetParam().face, GetParam().dpi, knowledge), GetParam().expected);
}

constexpr FontFace kTahoma{"Tahoma", 9, false, false};
constexpr FontFace kTahomaBold{"Tahoma", 9, true, false};
constexpr FontFace kSystemBold{"System", 9.75, true, true};
// Debian with Wine's free Tahoma, whose bold is no real bold.
const System kDebian{{"Tahoma", "DejaVu Sans", "DejaVu Serif"}, {}, {"Tahoma"}};
// Windows: System is a bitmap face.
const System kWindows{{"System", "MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Arial"},
                      {"System", "MS Sans Serif"}, {}};

INSTANTIATE_TEST_SUITE_P(
    Faces, FontStandIn,
    ::testing::Values(
        StandIn{"AnInstalledFaceItself", kTahoma, 96, kDebian, "Tahoma"},
        StandIn{"ARealBoldItself", kTahomaBold, 96, kWindows, "Tahoma"},
        StandIn{"AFakeBoldTakesTheFirstRealBold", kTahomaBold, 96, {{"Tahoma", "Arial", "DejaVu Sans"}, {}, {"Tahoma"}},
                "Arial"},
        StandIn{"AFakeBoldOnDebianTakesDejaVu", kTahomaBold, 96, kDebian, "DejaVu Sans"},
        StandIn{"AFakeBoldWithNoStandInStays", kTahomaBold, 96, {{"Tahoma"}, {}, {"Tahoma"}}, "Tahoma"},
        StandIn{"AMissingFaceTakesTheNarrowest", kTahoma, 96,
                {{"DejaVu Sans", "Liberation Sans", "DejaVu Sans Condensed"}, {}, {}}, "DejaVu Sans Condensed"},
        StandIn{"ABitmapNarrowStandInIsPassedOver", kTahoma, 96,
                {{"Liberation Sans Narrow", "Liberation Sans"}, {"Liberation Sans Narrow"}, {}}, "Liberation Sans"},
        StandIn{"AMissingFaceWithNoStandInKeepsItsName", kTahoma, 96, {{"DejaVu Serif"}, {}, {}}, "Tahoma"},
        StandIn{"ABitmapFaceAt96Itself", kSystemBold, 96, kWindows, "System"},
        StandIn{"ABitmapFaceAbove96TakesItsScalableLook", kSystemBold, 144, kWindows, "Microsoft Sans Serif"},
        StandIn{"AnOutlineLookAlikeOnly", kSystemBold, 192,
                {{"System", "Microsoft Sans Serif", "Tahoma"}, {"System", "Microsoft Sans Serif"}, {}}, "Tahoma"},
        StandIn{"AMissingBitmapFaceTakesItsLookThenARealBold", kSystemBold, 96, kDebian, "DejaVu Sans"},
        StandIn{"AMissingBitmapFaceWithoutItsLookTakesANarrowOne", FontFace{"System", 9.75, false, false}, 96,
                {{"Liberation Sans Narrow"}, {}, {}}, "Liberation Sans Narrow"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace horlo::test
