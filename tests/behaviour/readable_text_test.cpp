// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Texts on the window's own backgrounds, in a colour that reads there
// whatever the desktop's theme.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "behaviour/form1.h"
#include "behaviour/readable_text.h"
#include "tests/behaviour/form_fixture.h"
#include "tests/behaviour/recording_view.h"

namespace horlo::test {
namespace {

struct Contrast {
    const char* name;
    Colour text, background;
    double ratio;
};
void PrintTo(const Contrast& row, std::ostream* out) { *out << row.name; }

class ContrastRatios : public ::testing::TestWithParam<Contrast> {};

TEST_P(ContrastRatios, AsTheAccessibilityGuidelinesMeasure)
{
    const Contrast& row = GetParam();
    EXPECT_NEAR(ContrastRatio(row.text, row.background), row.ratio, 0.005);
    // Either way round.
    EXPECT_DOUBLE_EQ(ContrastRatio(row.text, row.background), ContrastRatio(row.background, row.text));
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ContrastRatios,
    ::testing::Values(
        Contrast{"BlackOnWhite", Rgb(0, 0, 0), kWhite, 21.0},
        Contrast{"WhiteOnWhite", kWhite, kWhite, 1.0},
        // "Help!"'s blue.
        Contrast{"BlueOnWhite", Rgb(0, 0, 255), kWhite, 8.592},
        // The greys either side of 4.5 to 1: sRGB's curve, not a straight line.
        Contrast{"GreyJustReadable", Rgb(118, 118, 118), kWhite, 4.542},
        Contrast{"GreyJustTooLight", Rgb(119, 119, 119), kWhite, 4.478},
        // The channels weigh differently: pure yellow is nearly white.
        Contrast{"YellowOnWhite", Rgb(255, 255, 0), kWhite, 1.074},
        // A dark theme's text on a dark theme's window.
        Contrast{"LightTextOnDarkWindow", Rgb(252, 252, 252), Rgb(32, 35, 38), 15.392}),
    [](const auto& row) { return std::string(row.param.name); });

struct Reading {
    const char* name;
    Colour systemText, background, drawn;
};
void PrintTo(const Reading& row, std::ostream* out) { *out << row.name; }

class TextOnAForcedBackground : public ::testing::TestWithParam<Reading> {};

TEST_P(TextOnAForcedBackground, KeepsTheSystemsColourOnlyWhereItReads)
{
    const Reading& row = GetParam();
    EXPECT_EQ(ReadableTextColour(row.systemText, row.background), row.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Themes, TextOnAForcedBackground,
    ::testing::Values(
        Reading{"LightThemesBlack", Rgb(0, 0, 0), kWhite, Rgb(0, 0, 0)},
        Reading{"LightThemesDarkGrey", Rgb(35, 38, 41), kWhite, Rgb(35, 38, 41)},
        Reading{"ADarkBlueThemeText", Rgb(0, 0, 128), kWhite, Rgb(0, 0, 128)},
        Reading{"JustReadableIsKept", Rgb(118, 118, 118), kWhite, Rgb(118, 118, 118)},
        Reading{"JustTooLightIsBlack", Rgb(119, 119, 119), kWhite, kDefaultTextColour},
        // Breeze Dark's and Adwaita dark's text.
        Reading{"DarkThemesNearWhite", Rgb(252, 252, 252), kWhite, kDefaultTextColour},
        // Windows' high-contrast black scheme: white text, and yellow.
        Reading{"HighContrastWhite", kWhite, kWhite, kDefaultTextColour},
        Reading{"HighContrastYellow", Rgb(255, 255, 0), kWhite, kDefaultTextColour}),
    [](const auto& row) { return std::string(row.param.name); });

struct Forced {
    const char* name;
    ControlId control;
    std::optional<Colour> background;
};
void PrintTo(const Forced& row, std::ostream* out) { *out << row.name; }

class ForcedBackgrounds : public ::testing::TestWithParam<Forced> {};

TEST_P(ForcedBackgrounds, AreTheWindowsWhiteTheCheckBoxesAndTheButtonsFace)
{
    EXPECT_EQ(ForcedBackgroundOf(GetParam().control), GetParam().background);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ForcedBackgrounds,
    ::testing::Values(
        Forced{"ClockLineOnTheWindow", ControlId::Label1, kWindowBackLoaded},
        Forced{"StartLineOnTheWindow", ControlId::Label2, kWindowBackLoaded},
        Forced{"TimeLeftOnTheWindow", ControlId::Label3, kWindowBackLoaded},
        Forced{"UnitOnTheWindow", ControlId::Label4, kWindowBackLoaded},
        Forced{"ButtonOnItsFace", ControlId::Command1, kWhite},
        Forced{"AutoQuitOnItsWhite", ControlId::Check2, kCheckBackLoaded},
        Forced{"OnTopOnItsWhite", ControlId::Check1, kCheckBackLoaded},
        // Its own blue, which reads on the white.
        Forced{"HelpHasItsOwnColour", ControlId::Label5, std::nullopt},
        // The theme's background, and the theme's text on it.
        Forced{"EntryBoxFollowsTheTheme", ControlId::Text1, std::nullopt},
        Forced{"RuleHasNoText", ControlId::Line1, std::nullopt},
        Forced{"IconHasNoText", ControlId::Image1, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// Under a dark theme every text on the window's white turns black, the
// button's caption included; "Help!" stays blue and the entry box is left
// to the theme.
TEST(ReadableTexts, UnderADarkThemeTheLoadStepDrawsThemBlack)
{
    RecordingView view;
    view.systemColours[SystemColour::WindowText] = Rgb(252, 252, 252);
    view.systemColours[SystemColour::ButtonText] = Rgb(252, 252, 252);
    Form1 form(view, view);
    form.OnLoad();
    Calls calls;
    for (const std::string& call : view.Take())
        if (call.starts_with("forecolour "))
            calls.push_back(call);
    const Calls expected = {
        "forecolour Label5 FF0000",   "forecolour Line1 969696",    "forecolour Label1 000000",
        "forecolour Label2 000000",   "forecolour Label3 000000",   "forecolour Label4 000000",
        "forecolour Command1 000000", "forecolour Check2 000000",   "forecolour Check1 000000",
    };
    EXPECT_EQ(calls, expected);
}

// A style that paints the button's face in a dark colour of its own,
// whatever the window gives it: the theme's light caption reads there, and
// black would not.
TEST(ReadableTexts, OnAFaceTheStylePaintsItselfFollowThatFace)
{
    RecordingView view;
    view.systemColours[SystemColour::WindowText] = Rgb(238, 238, 236);
    view.systemColours[SystemColour::ButtonText] = Rgb(238, 238, 236);
    view.shownBackgrounds[ControlId::Command1] = Rgb(56, 56, 56);
    Form1 form(view, view);
    form.OnLoad();
    Calls calls;
    for (const std::string& call : view.Take())
        if (call.starts_with("forecolour Command1") || call.starts_with("forecolour Label4"))
            calls.push_back(call);
    const Calls expected = {"forecolour Label4 000000", "forecolour Command1 ECEEEE"};
    EXPECT_EQ(calls, expected);
}

// A change of the desktop's colours while the window is open colours the
// texts anew: a theme whose text reads on white keeps it; nothing happens
// before the load step.
TEST(ReadableTexts, FollowTheDesktopsColoursWhenTheyChange)
{
    RecordingView view;
    Form1 form(view, view);
    form.OnSystemColoursChange();
    EXPECT_EQ(view.Take(), Calls{});
    form.OnLoad();
    view.Take();
    view.systemColours[SystemColour::WindowText] = Rgb(0, 0, 128);
    view.systemColours[SystemColour::ButtonText] = kWhite;
    form.OnSystemColoursChange();
    const Calls expected = {
        "forecolour Label1 800000",   "forecolour Label2 800000", "forecolour Label3 800000",
        "forecolour Label4 800000",   "forecolour Command1 000000", "forecolour Check2 800000",
        "forecolour Check1 800000",
    };
    EXPECT_EQ(view.Take(), expected);
}

}  // namespace
}  // namespace horlo::test
