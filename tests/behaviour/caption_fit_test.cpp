// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The room each fixed caption has, from the definition's places, and the
// size a caption is drawn at to fit it.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "behaviour/caption_fit.h"

namespace horlo::test {
namespace {

struct Room {
    const char* name;
    ControlId control;
    std::optional<int> twips;
};
void PrintTo(const Room& row, std::ostream* out) { *out << row.name; }

class CaptionRoom : public ::testing::TestWithParam<Room> {};

TEST_P(CaptionRoom, ReachesTheNextControlOnItsRowOrTheEdge)
{
    EXPECT_EQ(CaptionRoomTwips(GetParam().control), GetParam().twips);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, CaptionRoom,
    ::testing::Values(
        // "Hour(s)" stops at OK, not at the entry box that starts left of it.
        Room{"UnitUpToTheButton", ControlId::Label4, 2640 - 1560},
        Room{"HelpUpToAutoQuit", ControlId::Label5, 840 - 120},
        Room{"AutoQuitUpToOnTop", ControlId::Check2, 2040 - 840},
        // The last on its row reaches the window's edge, whatever the
        // definition's width for it.
        Room{"OnTopUpToTheEdge", ControlId::Check1, 3180 - 2040},
        Room{"ButtonWithinItself", ControlId::Command1, 495},
        // The icon beside the entry box is on the row above Help!, and the
        // rule lies across the window: neither limits a caption.
        Room{"StatusLineHasNone", ControlId::Label1, std::nullopt},
        Room{"EntryBoxHasNone", ControlId::Text1, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// A caption as a toolkit measures it: so many pixels for each pixel of
// font size, and a fixed part (a check box's box, a button's edges).
struct Fit {
    const char* name;
    ControlId control;
    int fontPixels;
    int dpi;
    int perPixel, fixed;
    int expected;
};
void PrintTo(const Fit& row, std::ostream* out) { *out << row.name; }

class CaptionFit : public ::testing::TestWithParam<Fit> {};

TEST_P(CaptionFit, IsTheLargestSizeThatFitsItsRoom)
{
    const Fit& row = GetParam();
    std::vector<int> measured;
    const int size = FitCaption(row.control, row.fontPixels, row.dpi, [&](int pixels) {
        measured.push_back(pixels);
        return row.perPixel * pixels + row.fixed;
    });
    EXPECT_EQ(size, row.expected);
    // Tried from the top down, a pixel at a time, and never below the size given back.
    for (std::size_t i = 0; i < measured.size(); ++i) {
        EXPECT_EQ(measured[i], row.fontPixels - static_cast<int>(i));
        EXPECT_GE(measured[i], size);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionFit,
    ::testing::Values(
        // "Auto quit" has 1200 twips: 80 pixels at 96 dots per inch, less
        // the 2 pixels kept free before "On top".
        Fit{"FitsAsItIs", ControlId::Check2, 12, 96, 5, 16, 12},
        Fit{"JustFitsItsRoomLessTheGap", ControlId::Check2, 12, 96, 5, 18, 12},
        Fit{"APixelTooWideDrawsAPixelSmaller", ControlId::Check2, 12, 96, 5, 19, 11},
        Fit{"ShrinksUntilItFits", ControlId::Check2, 12, 96, 7, 16, 8},
        Fit{"NeverBelowTheSmallest", ControlId::Check2, 12, 96, 20, 0, 7},
        Fit{"TheSmallestGrowsWithTheResolution", ControlId::Check2, 24, 192, 20, 0, 14},
        // 160 pixels at 192 dots per inch, less 4.
        Fit{"TheRoomGrowsWithTheResolution", ControlId::Check2, 24, 192, 5, 32, 24},
        Fit{"AFontSmallerThanTheSmallestKeepsItsSize", ControlId::Check2, 5, 96, 100, 0, 5},
        // OK has its own width, 33 pixels, less 2.
        Fit{"TheButtonWithinItself", ControlId::Command1, 11, 96, 3, 4, 9},
        Fit{"AStatusLineKeepsItsSize", ControlId::Label1, 21, 96, 100, 0, 21}),
    [](const auto& row) { return std::string(row.param.name); });

// The check boxes share the smaller of their sizes; controls of another
// kind or font keep their own.
struct Shared {
    const char* name;
    ControlId control;
    int autoQuit, onTop, unit;
    int expected;
};
void PrintTo(const Shared& row, std::ostream* out) { *out << row.name; }

class SharedSize : public ::testing::TestWithParam<Shared> {};

TEST_P(SharedSize, IsTheSmallestAmongItsLikes)
{
    const Shared& row = GetParam();
    EXPECT_EQ(SharedCaptionSize(row.control,
                                [&](ControlId id) {
                                    return id == ControlId::Check2 ? row.autoQuit
                                         : id == ControlId::Check1 ? row.onTop
                                                                   : row.unit;
                                }),
              row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, SharedSize,
    ::testing::Values(Shared{"OnTopDrawnAsSmallAsAutoQuit", ControlId::Check1, 14, 15, 19, 14},
                      Shared{"AutoQuitKeepsItsSmallerSize", ControlId::Check2, 14, 15, 19, 14},
                      Shared{"BothFitTheirFontSize", ControlId::Check1, 15, 15, 10, 15},
                      Shared{"UnitHasNoLikes", ControlId::Label4, 14, 15, 19, 19}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace horlo::test
