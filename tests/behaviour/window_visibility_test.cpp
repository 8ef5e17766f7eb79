// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The clock line rests while the window cannot be seen (minimised or fully
// covered) and is brought up to date the moment it can be seen again; the
// countdown goes on all the while. The wake-ups come as the host's timer
// would bring them, on clocks the test moves.

#include <gtest/gtest.h>

#include "tests/behaviour/form_fixture.h"
#include "tests/behaviour/wake_up_guard.h"

namespace horlo::test {
namespace {

class WindowVisibility : public LoadedForm {
protected:
    // Runs the event loop for this long: each wake-up asked for comes on time.
    void Run(std::int64_t ms)
    {
        const std::int64_t until = view.bootMs + ms;
        WakeUpGuard guard;
        while (view.wakeAt && *view.wakeAt <= until) {
            Move(*view.wakeAt - view.bootMs);
            if (!guard.Allows(view.bootMs))
                return;
            view.wakeAt.reset();
            form.OnWake();
        }
        Move(until - view.bootMs);
    }
    void Move(std::int64_t ms)
    {
        view.bootMs += ms;
        view.wallMs += ms;
    }
    int ClockLinesShown(const Calls& calls) const
    {
        int count = 0;
        for (const std::string& call : calls)
            count += call.rfind("text Label1 ", 0) == 0 ? 1 : 0;
        return count;
    }
};

TEST_F(WindowVisibility, TheClockLineMovesEverySecondWhileTheWindowCanBeSeen)
{
    Run(5100);
    EXPECT_EQ(ClockLinesShown(view.Take()), 5);
}

TEST_F(WindowVisibility, TheClockLineRestsWhileTheWindowCannotBeSeen)
{
    form.OnVisibilityChange(false);
    Run(60'000);
    EXPECT_EQ(view.Take(), Calls{});
    EXPECT_FALSE(view.wakeAt.has_value());  // nothing wakes the program at all
    EXPECT_TRUE(IsOn(Ticker::Clock));
}

TEST_F(WindowVisibility, TheClockLineIsUpToDateTheMomentTheWindowShowsAgain)
{
    form.OnVisibilityChange(false);
    Run(60'000);
    view.now = {12, 35, 56};
    form.OnVisibilityChange(true);
    EXPECT_EQ(view.Take(), Calls{"text Label1 'Now:  12:35:56'"});
    Run(3100);
    EXPECT_EQ(ClockLinesShown(view.Take()), 3);
}

TEST_F(WindowVisibility, ARepeatedReportChangesNothing)
{
    form.OnVisibilityChange(true);
    EXPECT_EQ(view.Take(), Calls{});
    form.OnVisibilityChange(false);
    form.OnVisibilityChange(false);
    form.OnVisibilityChange(true);
    EXPECT_EQ(ClockLinesShown(view.Take()), 1);
}

TEST_F(WindowVisibility, ACountdownGoesOnToItsAlarmWhileTheWindowCannotBeSeen)
{
    form.OnClick(ControlId::Command1);  // 0.001 h: four steps
    form.OnVisibilityChange(false);
    view.Take();
    Run(4500);
    const Calls calls = view.Take();
    EXPECT_EQ(ClockLinesShown(calls), 0);
    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_EQ(view.boxes[0].text, "Time Up!");
}

}  // namespace
}  // namespace horlo::test
