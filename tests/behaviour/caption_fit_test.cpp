// SPDX-License-Identifier: MIT
// The room each fixed caption has, from the definition's places.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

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

}  // namespace
}  // namespace horlo::test
