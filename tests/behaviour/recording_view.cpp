// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "tests/behaviour/recording_view.h"

#include <cstdio>
#include <utility>

namespace horlo::test {

std::string NameOf(ControlId control) { return RowOf(control).name; }

std::string NameOf(Ticker ticker) { return RowOf(ticker).name; }

namespace {

// Pads to six upper-case digits, so a value of 255 reads "0000FF" and equal colours give equal
// lines.
std::string Hex(Colour colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour));
    return text;
}

const char* IconName(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::None: return "none";
    case BoxIcon::Exclamation: return "exclamation";
    case BoxIcon::Information: return "information";
    }
    // Reached only by a value outside the three enumerators; the line is still written, with "?"
    // for the icon.
    return "?";
}

}  // namespace

// Empties only the lines: boxes, ticked, entry and quits keep what they hold, so a second Take
// straight after gives an empty list.
std::vector<std::string> RecordingView::Take() { return std::exchange(calls, {}); }

void RecordingView::SetText(ControlId control, std::string_view text)
{
    // Only Text1 is read back, through EntryText; text set on other controls survives just as a
    // line.
    if (control == ControlId::Text1)
        entry = text;
    calls.push_back("text " + NameOf(control) + " '" + std::string(text) + "'");
}

void RecordingView::SetFocus(ControlId control) { calls.push_back("focus " + NameOf(control)); }

bool RecordingView::IsTicked(ControlId check) const
{
    const auto found = ticked.find(check);
    // A control with no entry in the map counts as not ticked, and asking adds none.
    return found != ticked.end() && found->second;
}

void RecordingView::SetTicked(ControlId check, bool value)
{
    ticked[check] = value;
    calls.push_back("tick " + NameOf(check) + (value ? " on" : " off"));
}

void RecordingView::SetForeColour(ControlId control, Colour colour)
{
    calls.push_back("forecolour " + NameOf(control) + " " + Hex(colour));
}

void RecordingView::SetBackColour(ControlId control, Colour colour)
{
    calls.push_back("backcolour " + NameOf(control) + " " + Hex(colour));
}

void RecordingView::SetWindowBackColour(Colour colour) { calls.push_back("window backcolour " + Hex(colour)); }

Colour RecordingView::SystemColourNow(SystemColour colour) const
{
    const auto found = systemColours.find(colour);
    // A colour the test put in the map wins; otherwise ButtonFace is light grey and every other
    // system colour black.
    if (found != systemColours.end())
        return found->second;
    return colour == SystemColour::ButtonFace ? Rgb(240, 240, 240) : Rgb(0, 0, 0);
}

std::optional<Colour> RecordingView::BackgroundShownIn(ControlId control) const
{
    const auto found = shownBackgrounds.find(control);
    if (found != shownBackgrounds.end())
        return found->second;
    return std::nullopt;
}

void RecordingView::ShowWindowIcon(ControlId image) { calls.push_back("icon " + NameOf(image)); }

void RecordingView::ShowMessageBox(std::string_view text, BoxIcon icon, std::string_view title)
{
    // An owned copy, local to this call: a callback may open a second box, and that push_back can
    // move the elements of boxes while this one is still in use.
    const Box box{std::string(text), icon, std::string(title)};
    // Stored before the callbacks run, so boxes is in order of opening: an "Error!" box is [0] and
    // a "Time Up!" opened over it [1].
    boxes.push_back(box);
    calls.push_back("box '" + box.title + "' " + IconName(icon) + " open");
    // Lines written by either callback land between "open" and "closed"; an unset callback is
    // skipped, as calling an empty std::function throws.
    if (boxShown)
        boxShown();
    if (whileBoxOpen)
        whileBoxOpen(box);
    calls.push_back("box '" + box.title + "' closed");
}

void RecordingView::BringBoxForward() { calls.push_back("bring box forward"); }

void RecordingView::Announce(std::string_view title, std::string_view text)
{
    calls.push_back("announce '" + std::string(title) + "' '" + std::string(text) + "'");
}

void RecordingView::WithdrawAnnouncement() { calls.push_back("withdraw announcement"); }

void RecordingView::PrepareMessageBox(std::string_view text, BoxIcon icon, std::string_view title)
{
    calls.push_back("ready box '" + std::string(title) + "' " + IconName(icon) + " '" + std::string(text) + "'");
}

void RecordingView::DropPreparedMessageBox() { calls.push_back("drop ready box"); }

// to_string takes the alpha as a number, so 255 is written "255" and not as a character.
void RecordingView::SetOpacity(std::uint8_t alpha) { calls.push_back("opacity " + std::to_string(alpha)); }

void RecordingView::SetTopmost(bool topmost) { calls.push_back(topmost ? "topmost" : "not topmost"); }

void RecordingView::DisableControl(ControlId control, std::string_view why)
{
    calls.push_back("disable " + NameOf(control) + " '" + std::string(why) + "'");
}

NativeHandle RecordingView::ActiveWindow()
{
    calls.push_back("active window");
    return activeWindow;
}

void RecordingView::FlashWindow(NativeHandle window, bool invert)
{
    // The handle is written in decimal: the default 0x2a gives "flash 42 invert".
    calls.push_back("flash " + std::to_string(window) + (invert ? " invert" : " normal"));
}

void RecordingView::PrepareChime() { calls.push_back("prepare chime"); }

void RecordingView::PlayChime() { calls.push_back("chime"); }

void RecordingView::Quit()
{
    // Returns like any other call, so the caller's code after it still runs and its lines follow
    // "quit".
    ++quits;
    calls.push_back("quit");
}

}  // namespace horlo::test
