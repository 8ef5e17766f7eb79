// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The alarm at the end of a countdown, in its order, with and without
// "Auto quit", and on top of a box that is already open.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "tests/behaviour/form_fixture.h"
#include "tests/behaviour/wake_up_guard.h"

namespace horlo::test {
namespace {

// How every alarm begins, with or without its box.
const Calls kAlarmBegins = {
    "text Label3 'Stop:  12:35:00'",
};

Calls Then(Calls first, const Calls& rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

class TimeUp : public LoadedForm {
protected:
    // Starts the box's 3.6 s countdown and runs it to its last second.
    void RunToTheLastTick()
    {
        form.OnClick(ControlId::Command1);
        Ticks(3);
        view.now = {12, 35, 0};
        view.Take();
    }
};

TEST_F(TimeUp, StopsShowsTheStopLineFlashesChimesAndWaitsForTheBox)
{
    RunToTheLastTick();
    view.whileBoxOpen = [&](const Box&) {
        // Counting has stopped, and the window flashes while the box is open.
        EXPECT_FALSE(IsOn(Ticker::Countdown));
        EXPECT_TRUE(IsOn(Ticker::Flash));
        form.OnTick(Ticker::Flash);
        form.OnTick(Ticker::Flash);
    };
    Ticks(1);
    const Calls expected = Then(kAlarmBegins, {
                                                  "box 'Horlo' none open",
                                                  // once it is on screen
                                                  "chime",
                                                  // with the time the countdown started
                                                  "announce 'Time Up!' 'Start: 12:34:56'",
                                                  "flash 42 invert",
                                                  "flash 42 invert",
                                                  "box 'Horlo' closed",
                                                  "withdraw announcement",
                                                  "flash 42 normal",
                                              });
    EXPECT_EQ(view.Take(), expected);
    EXPECT_FALSE(IsOn(Ticker::Flash));
    EXPECT_EQ(view.boxes.back().text, "Time Up!");
    EXPECT_EQ(view.quits, 0);
}

TEST_F(TimeUp, AutoQuitEndsTheProgramInsteadOfTheBox)
{
    view.ticked[ControlId::Check2] = true;
    RunToTheLastTick();
    Ticks(1);
    EXPECT_EQ(view.Take(), Then(kAlarmBegins, {"chime", "quit"}));
    EXPECT_TRUE(view.boxes.empty());
    EXPECT_FALSE(IsOn(Ticker::Countdown));
}

TEST_F(TimeUp, ComesOnTopOfTheErrorBoxWhenTheCountdownEndsBehindIt)
{
    form.OnClick(ControlId::Command1);
    view.entry = "abc";
    view.whileBoxOpen = [&](const Box& box) {
        if (box.title == "Error!")
            Ticks(4);
    };
    view.Take();
    form.OnClick(ControlId::Command1);
    ASSERT_EQ(view.boxes.size(), 2u);
    EXPECT_EQ(view.boxes[0].title, "Error!");
    EXPECT_EQ(view.boxes[1].text, "Time Up!");
    const Calls calls = view.Take();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.back(), "focus Text1");  // the Error! box closes last
    EXPECT_EQ(calls[calls.size() - 2], "box 'Error!' closed");
}

TEST_F(TimeUp, ASecondCountdownAlarmsTheSameWay)
{
    for (int round = 0; round < 2; ++round) {
        RunToTheLastTick();
        Ticks(1);
        const Calls calls = view.Take();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), "text Label3 'Stop:  12:35:00'");
        EXPECT_EQ(calls.back(), "flash 42 normal");
    }
    EXPECT_EQ(view.boxes.size(), 2u);
}

// The chime and the announcement follow "Time Up!" once it is on screen, or
// a moment later where the window system never says so; a box closed
// before either has come still sounds its chime, without a notification
// for the user who has seen it.
struct FollowUpCase {
    const char* name;
    bool saidOnScreen;         // the window system says when the box is on screen
    std::int64_t openForMs;    // then the box stands open this long
    Calls expected;            // from the box's opening on
};
void PrintTo(const FollowUpCase& row, std::ostream* out) { *out << row.name; }

class AlarmFollowUp : public TimeUp, public ::testing::WithParamInterface<FollowUpCase> {};

TEST_P(AlarmFollowUp, ComesAfterTheBox)
{
    RunToTheLastTick();
    const FollowUpCase& row = GetParam();
    if (!row.saidOnScreen)
        view.boxShown = nullptr;
    else
        view.boxShown = [this] {
            form.OnBoxShown();
            form.OnBoxShown();  // said again: nothing more
        };
    view.whileBoxOpen = [&](const Box&) {
        // The box's own event loop runs for a while, waking when asked.
        const std::int64_t closesAt = view.bootMs + row.openForMs;
        WakeUpGuard guard;
        while (view.wakeAt && *view.wakeAt <= closesAt) {
            view.bootMs = *view.wakeAt;
            if (!guard.Allows(view.bootMs))
                return;
            view.wakeAt.reset();
            form.OnWake();
        }
        view.bootMs = closesAt;
    };
    Ticks(1);
    Calls calls = view.Take();
    calls.erase(calls.begin(), std::find(calls.begin(), calls.end(), "box 'Horlo' none open"));
    EXPECT_EQ(calls, row.expected);
    EXPECT_FALSE(form.Tickers().IsTimeoutArmed());
}

const char* const kAnnounced = "announce 'Time Up!' 'Start: 12:34:56'";

INSTANTIATE_TEST_SUITE_P(
    Boxes, AlarmFollowUp,
    ::testing::Values(
        FollowUpCase{"AsSoonAsTheBoxIsOnScreen", true, 20,
                     {"box 'Horlo' none open", "chime", kAnnounced, "box 'Horlo' closed", "withdraw announcement",
                      "flash 42 normal"}},
        FollowUpCase{"AMomentLaterWhereNothingIsSaid", false, 700,
                     {"box 'Horlo' none open", "chime", kAnnounced, "flash 42 invert", "box 'Horlo' closed",
                      "withdraw announcement", "flash 42 normal"}},
        FollowUpCase{"TheChimeAloneForABoxClosedAtOnce", false, kAlarmFollowUpMs / 2,
                     {"box 'Horlo' none open", "box 'Horlo' closed", "chime", "withdraw announcement",
                      "flash 42 normal"}}),
    [](const ::testing::TestParamInfo<FollowUpCase>& row) { return std::string(row.param.name); });

// Clicking the notification brings "Time Up!" forward while it is open,
// and does nothing once it is closed.
TEST_F(TimeUp, ItsAnnouncementBringsTheBoxForward)
{
    RunToTheLastTick();
    view.whileBoxOpen = [&](const Box&) { form.OnAnnouncementActivated(); };
    Ticks(1);
    const Calls calls = view.Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "bring box forward"), calls.end());
    form.OnAnnouncementActivated();
    EXPECT_EQ(view.Take(), Calls{});
}

// The announcement carries the start of the countdown that ended, not of
// an earlier one.
TEST_F(TimeUp, AnnouncesTheStartOfTheCountdownThatEnded)
{
    form.OnClick(ControlId::Command1);
    Ticks(2);
    view.now = {12, 40, 1};
    form.OnClick(ControlId::Command1);  // restarted
    Ticks(4);
    const Calls calls = view.Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "announce 'Time Up!' 'Start: 12:40:01'"), calls.end());
}

// "Time Up!" is made ready one step before the finish, and only then, so
// that no box is held through a long countdown.
struct ReadyCase {
    const char* name;
    const char* entry;
    int steps;        // taken after the start
    Calls expected;   // the box readiness calls among all calls made
};
void PrintTo(const ReadyCase& row, std::ostream* out) { *out << row.name; }

class AlarmBoxReady : public LoadedForm, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(AlarmBoxReady, OneStepAheadOfTheFinish)
{
    view.entry = GetParam().entry;
    form.OnClick(ControlId::Command1);
    Ticks(GetParam().steps);
    Calls readiness;
    for (const std::string& call : view.Take())
        if (call.find("ready box") != std::string::npos)
            readiness.push_back(call);
    EXPECT_EQ(readiness, GetParam().expected);
}

const Calls kReady = {"ready box 'Horlo' none 'Time Up!'"};

INSTANTIATE_TEST_SUITE_P(
    Countdowns, AlarmBoxReady,
    ::testing::Values(ReadyCase{"NotWhileTheFinishIsMoreThanAStepAway", "0.001", 2, {}},
                      ReadyCase{"AtTheStepBeforeTheFinish", "0.001", 3, kReady},
                      ReadyCase{"AtTheStartWhenTheFirstStepFinishes", "0.0001", 0, kReady},
                      ReadyCase{"NotForARejectedEntry", "abc", 0, {}},
                      ReadyCase{"NotBeforeTheLastStepOfAnHour", "1", 3598, {}},
                      ReadyCase{"AtTheLastStepOfAnHour", "1", 3599, kReady}),
    [](const ::testing::TestParamInfo<ReadyCase>& row) { return std::string(row.param.name); });

TEST_F(TimeUp, TheDeadlineShowsTheBoxThatWasMadeReady)
{
    RunToTheLastTick();
    Ticks(1);
    const Calls calls = view.Take();
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), "drop ready box") == calls.end());
    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_EQ(view.boxes[0].text, "Time Up!");
}

TEST_F(TimeUp, ARestartFarFromTheFinishLetsTheReadyBoxGo)
{
    form.OnClick(ControlId::Command1);
    Ticks(3);  // ready now
    view.entry = "1";
    view.Take();
    form.OnClick(ControlId::Command1);
    const Calls calls = view.Take();
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), "drop ready box") != calls.end());
}

TEST(FlashTarget, WithoutAnActivationTheFlashesGoToNoWindow)
{
    RecordingView view;
    Form1 form(view, view);
    form.OnLoad();
    view.Take();
    form.OnTick(Ticker::Flash);
    EXPECT_EQ(view.Take(), Calls{"flash 0 invert"});
}

}  // namespace
}  // namespace horlo::test
