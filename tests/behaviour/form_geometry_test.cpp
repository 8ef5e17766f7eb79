// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The definition's twips in pixels at the resolutions people use, as every
// front end places the window and its controls.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "behaviour/form_definition.h"

namespace horlo::test {
namespace {

struct AtDpi {
    const char* name;
    int dpi;
    PixelRect client, rule, entryBox;
    int icon;
};
void PrintTo(const AtDpi& row, std::ostream* out) { *out << row.name; }

class FormGeometry : public ::testing::TestWithParam<AtDpi> {};

TEST_P(FormGeometry, GrowsWithTheResolution)
{
    const AtDpi& row = GetParam();
    EXPECT_EQ(ClientArea(row.dpi), row.client);
    EXPECT_EQ(RuleRect(row.dpi), row.rule);
    EXPECT_EQ(PlaceOf(ControlId::Text1, row.dpi), row.entryBox);
    EXPECT_EQ(IconSide(row.dpi), row.icon);
}

// The rule, 3 pixels thick at 96 dots per inch, is centred on its line and
// runs past the right edge.
INSTANTIATE_TEST_SUITE_P(
    Resolutions, FormGeometry,
    ::testing::Values(AtDpi{"At96", 96, {0, 0, 212, 192}, {0, 127, 216, 3}, {56, 138, 49, 23}, 32},
                      AtDpi{"At120", 120, {0, 0, 265, 240}, {0, 158, 270, 4}, {70, 173, 61, 29}, 40},
                      AtDpi{"At144", 144, {0, 0, 318, 288}, {0, 190, 324, 5}, {84, 207, 74, 35}, 48},
                      AtDpi{"At192", 192, {0, 0, 424, 384}, {0, 253, 432, 6}, {112, 276, 98, 46}, 64}),
    [](const auto& row) { return std::string(row.param.name); });

// Rounded to the nearest pixel, a half away from zero, as Windows rounds:
// a truncating sum would lose a pixel wherever a length is no multiple of
// 15 twips.
TEST(PixelsFromTwips, RoundsToTheNearestPixel)
{
    struct Case {
        int twips, dpi, pixels;
    };
    for (const Case c : {Case{15, 96, 1}, Case{7, 96, 0}, Case{8, 96, 1}, Case{22, 96, 1}, Case{23, 96, 2},
                         Case{1080, 144, 108}, Case{735, 120, 61}, Case{-8, 96, -1}, Case{0, 192, 0}})
        EXPECT_EQ(PixelsFromTwips(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi;
}

TEST(CentredStart, LeavesAsMuchRoomOnEitherSide)
{
    EXPECT_EQ(CentredStart(0, 1280, 220), 530);
    EXPECT_EQ(CentredStart(30, 994, 221), 30 + 386);  // a panel at the top; an odd pixel goes after
    EXPECT_EQ(CentredStart(0, 200, 300), -50);        // larger than the area: it overhangs both sides
}

}  // namespace
}  // namespace horlo::test
