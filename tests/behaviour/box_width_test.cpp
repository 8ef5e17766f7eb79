// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// How wide a message box stands for its lines, its title and the screen.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "behaviour/box_width.h"

namespace horlo::test {
namespace {

struct Fit {
    const char* name;
    int content, title, frame, free, dpi;
    int width;
    bool wraps;
};
void PrintTo(const Fit& row, std::ostream* out) { *out << row.name; }

class BoxFit : public ::testing::TestWithParam<Fit> {};

TEST_P(BoxFit, TakesItsLinesAndTitleWithinTheFreeArea)
{
    const Fit& row = GetParam();
    const BoxWidth fit = FitBox(row.content, row.title, row.frame, row.free, row.dpi);
    EXPECT_EQ(fit.width, row.width);
    EXPECT_EQ(fit.wrapLines, row.wraps);
}

// The title bar's buttons take 144 pixels at 96 dots per inch, 252 at 168.
INSTANTIATE_TEST_SUITE_P(Boxes, BoxFit, ::testing::Values(
    Fit{"LinesWiderThanTheTitleNeeds", 412, 60, 2, 1280, 96, 412, false},
    Fit{"ShortTextWidenedForItsTitle", 90, 36, 2, 1280, 96, 36 + 144 - 2, false},
    Fit{"TitleRoomGrowsWithTheResolution", 90, 36, 2, 1280, 168, 36 + 252 - 2, false},
    // 1280 pixels at 168 dots per inch are 731 of Qt's: room for 412.
    Fit{"LinesAsWrittenOnAScaledScreen", 412, 60, 2, 731, 96, 412, false},
    Fit{"LinesWiderThanTheScreenWrap", 900, 60, 10, 800, 96, 790, true},
    Fit{"TitleNeverWidensPastTheScreen", 90, 900, 10, 800, 96, 790, false}),
    [](const ::testing::TestParamInfo<Fit>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace horlo::test
