// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// What the window does for each of its events, in which order, over a
// toolkit that only records.

#include <gtest/gtest.h>

#include <ostream>

#include "behaviour/form1.h"
#include "tests/behaviour/form_fixture.h"
#include "tests/behaviour/recording_view.h"

namespace horlo::test {
namespace {

// The whole record is compared as one list, so an added, missing or reordered call fails the test.
// The one recorder is passed as both of the form's arguments, so the calls made through either
// land in the same list in the order they happen.
TEST(LoadStep, PreparesTheWindowInItsOrder)
{
    RecordingView view;
    Form1 form(view, view);
    form.OnLoad();
    // Colours are recorded with blue first and red last: FF0000 is the blue of "Help!", Rgb(0, 0,
    // 255), not a red.
    const Calls expected = {
        "opacity 150",
        "icon Image1",
        "text Label1 'Now:  12:34:56'",
        "text Label2 'Start: '",
        "forecolour Label5 FF0000",
        "window backcolour FFFFFF",
        "backcolour Check1 FFFFFF",
        "backcolour Check2 FFFFFF",
        "forecolour Line1 969696",
        // The light theme's black text reads on the window's white.
        "forecolour Label1 000000",
        "forecolour Label2 000000",
        "forecolour Label3 000000",
        "forecolour Label4 000000",
        "forecolour Command1 000000",
        "forecolour Check2 000000",
        "forecolour Check1 000000",
        // Ticking On top raises its click event: on top from the start.
        "tick Check1 on",
        "topmost",
    };
    // Take hands over the calls recorded so far and empties the record, so a later Take holds only
    // what came after this one.
    EXPECT_EQ(view.Take(), expected);
    EXPECT_EQ(form.AlphaDu, 150);
    // Loading alone captures no window to flash. That waits for the first activation, which this
    // test does not raise.
    EXPECT_EQ(form.FlashTarget(), NativeHandle{0});
    // Only the clock line's ticker runs; the flashes wait at half a second.
    EXPECT_FALSE(form.Tickers().IsOn(Ticker::Countdown));
    EXPECT_TRUE(form.Tickers().IsOn(Ticker::Clock));
    EXPECT_FALSE(form.Tickers().IsOn(Ticker::Flash));
    EXPECT_EQ(form.Tickers().IntervalMs(Ticker::Flash), 500);
    EXPECT_EQ(view.wakeAt, view.bootMs + 1003);  // just past the next wall-clock second
}

// Where no window can stay on top, "On top" is not ticked, and is greyed
// out with the reason.
TEST(LoadStep, LeavesOnTopUntickedWhereNoWindowCanStayOnTop)
{
    RecordingView view;
    // Must be set before OnLoad, which decides there between ticking the box and greying it out.
    view.whyNotOnTop = "Wayland lets no window keep itself on top";
    Form1 form(view, view);
    form.OnLoad();
    Calls calls = view.Take();
    // Keeps the last three calls, as the ones before them are the previous test's concern. At
    // least three must have been recorded, since end() - 3 may not fall before begin().
    calls.erase(calls.begin(), calls.end() - 3);
    const Calls expected = {
        "tick Check1 off",
        "disable Check1 'Wayland lets no window keep itself on top'",
        "not topmost",
    };
    EXPECT_EQ(calls, expected);
}

TEST(Activation, OnlyTheFirstCapturesTheFlashTarget)
{
    RecordingView view;
    Form1 form(view, view);
    form.OnLoad();
    view.Take();
    // Differs from the zero a form holds after loading, so the check below can tell a captured
    // handle from none.
    view.activeWindow = 0x51;
    form.OnActivate();
    EXPECT_EQ(view.Take(), Calls{"active window"});
    EXPECT_EQ(form.FlashTarget(), NativeHandle{0x51});
    view.activeWindow = 0x99;  // a box of ours, or another application's moment
    form.OnActivate();
    // The empty record shows that a second activation does not even ask for the active window,
    // rather than asking and dropping the answer.
    EXPECT_TRUE(view.Take().empty());
    EXPECT_EQ(form.FlashTarget(), NativeHandle{0x51});
}

using OkFlow = LoadedForm;

TEST_F(OkFlow, AcceptedLengthStartsTheTickerAndShowsTheStartLine)
{
    form.OnKeyDown(ControlId::Text1, kEnterKeyCode);
    // The chime is prepared when the countdown starts, not when it ends.
    EXPECT_EQ(view.Take(), (Calls{"text Label2 'Start: 12:34:56'", "prepare chime"}));
    EXPECT_TRUE(IsOn(Ticker::Countdown));
    // The entry is in hours, and this is the one the recorder starts with: 0.001 hours, or 3.6
    // seconds.
    EXPECT_EQ(form.Countdown.TimeText, 0.001);
    EXPECT_EQ(form.Countdown.n, 0);
}

TEST_F(OkFlow, RejectedLengthShowsTheErrorBoxThenFocusesTheEntry)
{
    // Written straight into the recorder, as if typed, so it leaves no call in the record.
    view.entry = "abc";
    form.OnClick(ControlId::Command1);
    // The entry gets the focus only after the box has closed.
    EXPECT_EQ(view.Take(), (Calls{"box 'Error!' exclamation open", "box 'Error!' closed", "focus Text1"}));
    EXPECT_FALSE(IsOn(Ticker::Countdown));
    // Asserted rather than expected, so that a missing box ends the test here instead of indexing
    // an empty vector below.
    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_EQ(view.boxes[0].text, "The time you set was uncorrect!");
    EXPECT_EQ(view.entry, "abc");  // left as typed
}

TEST_F(OkFlow, RestartDuringACountdownCountsAfreshFromTheNewLength)
{
    form.OnClick(ControlId::Command1);
    // Moves the first countdown on by two steps, so that n being 0 after the restart proves a
    // reset.
    Ticks(2);
    view.entry = "1";
    // A time other than the recorder's first one shows that the start line is read anew on a
    // restart.
    view.now = {13, 0, 1};
    view.Take();
    form.OnKeyDown(ControlId::Text1, kEnterKeyCode);
    EXPECT_EQ(view.Take(), (Calls{"text Label2 'Start: 13:00:01'", "prepare chime"}));
    EXPECT_EQ(form.Countdown.n, 0);
    Ticks(1);
    // One hour is 3600 seconds, so the first step shows 3599. Had the two earlier steps been kept,
    // it would show 3597.
    EXPECT_EQ(view.Take(), Calls{"text Label3 'Left:   0:59:59\n          3599  sec'"});
}

TEST_F(OkFlow, CountdownGoesOnWhileTheErrorBoxIsOpen)
{
    view.entry = "1";
    form.OnClick(ControlId::Command1);
    // A plain number can be refused too, not only text such as "abc".
    view.entry = "50";
    // Runs inside the OnClick below, between the box's "open" and "closed" calls, so the form is
    // entered again while its own handler is still waiting on the box. The ticks must therefore
    // work in the middle of a click.
    view.whileBoxOpen = [&](const Box&) {
        Ticks(3);
        form.OnTick(Ticker::Clock);
    };
    view.Take();
    form.OnClick(ControlId::Command1);
    const Calls expected = {
        "box 'Error!' exclamation open",
        "text Label3 'Left:   0:59:59\n          3599  sec'",
        "text Label3 'Left:   0:59:58\n          3598  sec'",
        "text Label3 'Left:   0:59:57\n          3597  sec'",
        "text Label1 'Now:  12:34:56'",
        "box 'Error!' closed",
        "focus Text1",
    };
    EXPECT_EQ(view.Take(), expected);
    // Still the hour of the first start, not 50, so a refused entry must not be stored before it
    // has been checked.
    EXPECT_EQ(form.Countdown.TimeText, 1.0);  // the rejected entry changed nothing
}

// A LENGTH from the command line goes into the box and then runs as Enter
// does, refusal included.
struct CommandLineLength {
    // Becomes the end of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores.
    const char* name;
    const char* length;
    Calls expected;
    bool running;
};
// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of the
// row's type.
void PrintTo(const CommandLineLength& row, std::ostream* out) { *out << row.name; }

// LoadedForm already is a test, so only the parameter interface is added; TestWithParam would
// bring in a second test base. SetUp loads a new form for each row.
class StartWithLength : public LoadedForm, public ::testing::WithParamInterface<CommandLineLength> {};

TEST_P(StartWithLength, FillsTheBoxAndStartsAsEnterDoes)
{
    form.StartWithLength(GetParam().length);
    EXPECT_EQ(view.Take(), GetParam().expected);
    // Holds for the refused row as well: the text stays in the box for the user to correct.
    EXPECT_EQ(view.entry, GetParam().length);
    EXPECT_EQ(IsOn(Ticker::Countdown), GetParam().running);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, StartWithLength,
    ::testing::Values(
        CommandLineLength{"Minutes", "25m", {"text Text1 '25m'", "text Label2 'Start: 12:34:56'", "prepare chime"}, true},
        CommandLineLength{"Refused",
                          "abc",
                          {"text Text1 'abc'", "box 'Error!' exclamation open", "box 'Error!' closed", "focus Text1"},
                          false}),
    [](const auto& row) { return std::string(row.param.name); });

using CountdownStep = LoadedForm;

// 0.001 hours is 3.6 seconds, which runs as four steps: the first three show 3, 2 and 1, and the
// fourth is the finish, which shows no 0.
TEST_F(CountdownStep, ShowsTheTimeLeftUntilTheFinish)
{
    form.OnClick(ControlId::Command1);
    view.Take();
    Ticks(3);
    const Calls expected = {
        "text Label3 'Left:   0:0:3\n          3  sec'",
        "text Label3 'Left:   0:0:2\n          2  sec'",
        "text Label3 'Left:   0:0:1\n          1  sec'",
        // The next step is the finish: its box is made ready a step ahead.
        "ready box 'Horlo' none 'Time Up!'",
    };
    EXPECT_EQ(view.Take(), expected);
    EXPECT_TRUE(IsOn(Ticker::Countdown));
    Ticks(1);
    EXPECT_FALSE(IsOn(Ticker::Countdown));
    // Getting the box ready a step earlier does not count as showing it; a single box has opened
    // by now.
    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_EQ(view.boxes[0].text, "Time Up!");
}

// Each event of the window's table, as a user raises it, and what follows.
struct EventCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and a row reaches
    // only the form it is given.
    void (*raise)(Form1&);
    Calls expected;
};
// A row is named by its name in test listings and failures.
void PrintTo(const EventCase& row, std::ostream* out) { *out << row.name; }


// Each row starts from its own loaded form at opacity 150, so a single step is recorded as
// "opacity 100" whatever rows ran before.
class EventTable : public LoadedForm, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventTable, DoesWhatTheWindowPromises)
{
    GetParam().raise(form);
    // An empty list in a row is a check too: the event must make no call at all on the toolkit.
    EXPECT_EQ(view.Take(), GetParam().expected);
}

// Shared by the click on "Help!" and by F1, which must leave the same record. Unlike the error
// box, no focus call follows.
const Calls kHelpBox{"box 'Help info' information open", "box 'Help info' closed"};

INSTANTIATE_TEST_SUITE_P(
    Events, EventTable,
    ::testing::Values(
        EventCase{"BackgroundClickStepsOpacity", [](Form1& f) { f.OnClick(ClickTarget::Background()); }, {"opacity 100"}},
        EventCase{"Label1ClickStepsOpacity", [](Form1& f) { f.OnClick(ControlId::Label1); }, {"opacity 100"}},
        EventCase{"Label2ClickStepsOpacity", [](Form1& f) { f.OnClick(ControlId::Label2); }, {"opacity 100"}},
        EventCase{"Label3ClickStepsOpacity", [](Form1& f) { f.OnClick(ControlId::Label3); }, {"opacity 100"}},
        EventCase{"Label4ClickStepsOpacity", [](Form1& f) { f.OnClick(ControlId::Label4); }, {"opacity 100"}},
        EventCase{"Label5ClickShowsHelp", [](Form1& f) { f.OnClick(ControlId::Label5); }, kHelpBox},
        EventCase{"DoubleClickOnBackgroundIsOneStep",
                  [](Form1& f) { f.OnClick(ClickTarget::Background()); f.OnDoubleClick(ClickTarget::Background()); },
                  {"opacity 100"}},
        EventCase{"DoubleClickOnALabelIsOneStep",
                  [](Form1& f) { f.OnClick(ControlId::Label3); f.OnDoubleClick(ControlId::Label3); }, {"opacity 100"}},
        EventCase{"DoubleClickEmptiesTheEntry", [](Form1& f) { f.OnDoubleClick(ControlId::Text1); }, {"text Text1 ''"}},
        EventCase{"ImageClickDoesNothing", [](Form1& f) { f.OnClick(ControlId::Image1); }, {}},
        EventCase{"AutoQuitClickDoesNothing", [](Form1& f) { f.OnClick(ControlId::Check2); }, {}},
        EventCase{"OnTopClickAppliesStacking", [](Form1& f) { f.OnClick(ControlId::Check1); }, {"topmost"}},
        // 10 is a line feed's code, not Enter's.
        EventCase{"KeysOtherThanEnterStartNothing",
                  [](Form1& f) { for (int key : {8, 9, 10, 27, 32, 48, 53, 113}) f.OnKeyDown(ControlId::Text1, key); },
                  {}},
        EventCase{"EnterElsewhereStartsNothing", [](Form1& f) { f.OnKeyDown(ControlId::Check1, kEnterKeyCode); }, {}},
        EventCase{"F1ShowsHelp", [](Form1& f) { f.OnHelpKey(); }, kHelpBox},
        EventCase{"ClockTickShowsTheClockLine", [](Form1& f) { f.OnTick(Ticker::Clock); }, {"text Label1 'Now:  12:34:56'"}},
        EventCase{"FlashTickInvertsTheCaption", [](Form1& f) { f.OnTick(Ticker::Flash); }, {"flash 42 invert"}},
        // What the pointer's presses and releases make a click of, the same
        // on every toolkit.
        EventCase{"PressAndReleaseOnALabelClicksIt",
                  [](Form1& f) { f.OnPointerPress(ControlId::Label3); f.OnPointerRelease(ControlId::Label3, true); },
                  {"opacity 100"}},
        EventCase{"PressAndReleaseOnTheBackgroundClicksIt",
                  [](Form1& f) {
                      f.OnPointerPress(ClickTarget::Background());
                      // A click needs both things: a release on the target that was pressed, and
                      // true as the second argument. The rows below take away one at a time.
                      f.OnPointerRelease(ClickTarget::Background(), true);
                  },
                  {"opacity 100"}},
        EventCase{"PressAndReleaseOnHelpShowsIt",
                  [](Form1& f) { f.OnPointerPress(ControlId::Label5); f.OnPointerRelease(ControlId::Label5, true); },
                  kHelpBox},
        EventCase{"ReleaseElsewhereClicksNothing",
                  [](Form1& f) { f.OnPointerPress(ControlId::Label5); f.OnPointerRelease(ControlId::Label5, false); },
                  {}},
        EventCase{"ReleaseOutsideTheWindowClicksNothing",
                  [](Form1& f) {
                      f.OnPointerPress(ClickTarget::Background());
                      f.OnPointerRelease(ClickTarget::Background(), false);
                  },
                  {}},
        EventCase{"PressAloneClicksNothing", [](Form1& f) { f.OnPointerPress(ControlId::Label1); }, {}},
        EventCase{"ReleaseWithoutAPressClicksNothing",
                  [](Form1& f) { f.OnPointerRelease(ControlId::Label1, true); }, {}},
        EventCase{"ReleaseOfAnotherPressClicksNothing",
                  [](Form1& f) { f.OnPointerPress(ControlId::Label1); f.OnPointerRelease(ControlId::Label2, true); },
                  {}},
        EventCase{"DoubleClickOnALabelIsOneClick",
                  [](Form1& f) {
                      f.OnPointerPress(ControlId::Label2);
                      f.OnPointerRelease(ControlId::Label2, true);
                      // The double press stands in for the second press, and the release after it
                      // must not click again, or a second opacity call would follow.
                      f.OnPointerDoublePress(ControlId::Label2);
                      f.OnPointerRelease(ControlId::Label2, true);
                  },
                  {"opacity 100"}},
        EventCase{"DoublePressInTheEntryEmptiesIt", [](Form1& f) { f.OnPointerDoublePress(ControlId::Text1); },
                  {"text Text1 ''"}}),
    [](const ::testing::TestParamInfo<EventCase>& row) { return std::string(row.param.name); });

// The fixed start holds three line feeds and the fixed end one, which makes five lines with the
// third one empty.
TEST(HelpBox, ReadsFourLinesWithAGapAfterTheSecond)
{
    const std::string text = HelpText();
    EXPECT_EQ(text.find('\r'), std::string::npos);
    const std::string start = "This is a small program that can help you to countdown.\n"
                              "Set up the countdown hour,press enter,that's all!\n\nVisit ";
    const std::string end = " for more infomation!\nThank you for using!";
    // Guards the subtractions below, which are unsigned and would wrap round on a shorter text.
    // Being strictly greater, it also leaves at least one character for the address.
    ASSERT_GT(text.size(), start.size() + end.size());
    EXPECT_EQ(text.substr(0, start.size()), start);
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
    const std::string address = text.substr(start.size(), text.size() - start.size() - end.size());
    // With no space or line feed in it, the address is one unbroken word and cannot add a line to
    // the count.
    EXPECT_EQ(address.find_first_of(" \n"), std::string::npos) << address;
}

}  // namespace
}  // namespace horlo::test
