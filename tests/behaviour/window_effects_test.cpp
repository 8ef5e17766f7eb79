// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Opacity steps round their cycle; stacking follows "On top".

#include <gtest/gtest.h>

#include <ostream>

#include "tests/behaviour/form_fixture.h"

namespace horlo::test {
namespace {

using WindowEffects = LoadedForm;

TEST_F(WindowEffects, ClicksStepTheOpacityRoundItsCycle)
{
    // Each click takes 50 off. A result of 40 stands, but 50 - 50 = 0 and 40 - 50 = -10 both
    // become 190, so after the first wrap the values repeat as 190, 140, 90, 40.
    const int cycle[] = {100, 50, 190, 140, 90, 40, 190, 140, 90, 40, 190};
    for (int expected : cycle) {
        form.OnClick(ClickTarget::Background());
        EXPECT_EQ(form.AlphaDu, expected);
        EXPECT_EQ(view.Take(), Calls{"opacity " + std::to_string(expected)});
    }
}

struct WrittenAlpha {
    const char* name;
    std::int16_t alpha;
    int applied;
    int afterStep;
};
// A row is named by its name in test listings and failures.
void PrintTo(const WrittenAlpha& row, std::ostream* out) { *out << row.name; }


class OpacityWrittenFromOutside : public LoadedForm, public ::testing::WithParamInterface<WrittenAlpha> {};

TEST_P(OpacityWrittenFromOutside, IsAppliedWithinTheWindowSystemsRange)
{
    form.AlphaDu = GetParam().alpha;
    form.ApplyOpacity();
    // The raw value stays in AlphaDu, and only what reaches the view is held to 0..255. The step
    // therefore starts from the raw value: 300 is applied as 255 but steps to 250, not to 205.
    EXPECT_EQ(view.Take(), Calls{"opacity " + std::to_string(GetParam().applied)});
    form.StepOpacity();
    EXPECT_EQ(form.AlphaDu, GetParam().afterStep);
}

// The last two rows sit at the ends of 16 bits. -32768 - 50 does not fit, and wrapping round would
// give a large positive opacity instead of 190.
INSTANTIATE_TEST_SUITE_P(Values, OpacityWrittenFromOutside,
                         ::testing::Values(WrittenAlpha{"Opaque", 255, 255, 205},
                                           WrittenAlpha{"Invisible", 0, 0, 190},
                                           WrittenAlpha{"AboveRange", 300, 255, 250},
                                           WrittenAlpha{"Negative", -20, 0, 190},
                                           WrittenAlpha{"Lowest", -32768, 0, 190},
                                           WrittenAlpha{"Highest", 32767, 255, 32717}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowEffects, StackingFollowsOnTopEachClick)
{
    // The click carries only the control's id, so the tick has to be set before it is sent.
    view.ticked[ControlId::Check1] = false;
    form.OnClick(ControlId::Check1);
    view.ticked[ControlId::Check1] = true;
    form.OnClick(ControlId::Check1);
    EXPECT_EQ(view.Take(), (Calls{"not topmost", "topmost"}));
}

}  // namespace
}  // namespace horlo::test
