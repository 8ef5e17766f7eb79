#pragma once
// The window's definition as data: its frame, its eleven controls with
// their kinds, texts at creation, places and sizes in twips, fonts and
// focus order, and its tickers. Each front end turns it into controls of
// its own toolkit.

#include <array>
#include <cstddef>
#include <cstdint>

namespace horlo {

// Every control, and the window itself (Form) as the target of events on
// its background.
enum class ControlId { Form, Label1, Label2, Label3, Line1, Image1, Text1, Label4, Command1, Label5, Check2, Check1 };

enum class ControlKind { Label, Line, ImageBox, TextBox, PushButton, CheckBox };

struct FontFace {
    const char* family;  // nullptr: the window's default font
    double points;
    bool bold;
    bool underline;
};

struct ControlRow {
    ControlId id;
    const char* name;
    ControlKind kind;
    const char* text;
    int left, top, width, height;  // twips from the client area's top-left corner
    FontFace font;
    int focusOrder;                // -1: takes no focus
};

// Colours as the window system's 0x00BBGGRR numbers.
using Colour = std::uint32_t;
constexpr Colour Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return Colour{red} | Colour{green} << 8 | Colour{blue} << 16;
}
constexpr std::uint8_t RedOf(Colour c) { return static_cast<std::uint8_t>(c); }
constexpr std::uint8_t GreenOf(Colour c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t BlueOf(Colour c) { return static_cast<std::uint8_t>(c >> 16); }

inline constexpr const char* kWindowCaption = "Horlo";
inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPixel = 15;  // at 96 dots per inch
inline constexpr int kClientWidthTwips = 3180;
inline constexpr int kClientHeightTwips = 2880;
inline constexpr int kLineThicknessPixels = 3;
// Label5's link colour before the load step gives it its own.
inline constexpr Colour kLinkColourAtCreation = 0x00C00000;

inline constexpr FontFace kStatusFont{"Tahoma", 15.75, false, false};
inline constexpr FontFace kNoFont{nullptr, 0, false, false};

inline constexpr std::array<ControlRow, 11> kControls{{
    {ControlId::Label1, "Label1", ControlKind::Label, "Label1", 120, 120, 900, 375, kStatusFont, 2},
    {ControlId::Label2, "Label2", ControlKind::Label, "Label2", 120, 600, 900, 375, kStatusFont, 3},
    {ControlId::Label3, "Label3", ControlKind::Label, "Left:", 120, 1080, 630, 615, kStatusFont, 4},
    {ControlId::Line1, "Line1", ControlKind::Line, "", 0, 1920, 3240, 0, kNoFont, -1},
    {ControlId::Image1, "Image1", ControlKind::ImageBox, "", 120, 2040, 855, 375, kNoFont, -1},
    {ControlId::Text1, "Text1", ControlKind::TextBox, "0.001", 840, 2070, 735, 345, {"Tahoma", 10.5, false, false}, 0},
    {ControlId::Label4, "Label4", ControlKind::Label, "Hour(s)", 1560, 2040, 945, 345, {"Tahoma", 14.25, false, false}, 5},
    {ControlId::Command1, "Command1", ControlKind::PushButton, "OK", 2640, 2040, 495, 375, kNoFont, 1},
    {ControlId::Label5, "Label5", ControlKind::Label, "Help!", 120, 2520, 510, 240, {"System", 9.75, true, true}, 7},
    {ControlId::Check2, "Check2", ControlKind::CheckBox, "Auto quit", 840, 2520, 1215, 255, {"Tahoma", 9, true, false}, 8},
    {ControlId::Check1, "Check1", ControlKind::CheckBox, "On top", 2040, 2520, 1095, 255, {"Tahoma", 9, true, false}, 6},
}};

// Where a control's row stands in kControls: the rows follow ControlId's
// order, Form aside. Form, which has no row, gets the first.
constexpr std::size_t RowIndexOf(ControlId id)
{
    return id == ControlId::Form ? 0 : static_cast<std::size_t>(id) - 1;
}
static_assert([] {
    for (std::size_t i = 0; i < kControls.size(); ++i)
        if (RowIndexOf(kControls[i].id) != i)
            return false;
    return true;
}(), "kControls must list the controls in ControlId's order");

// The definition entry of a control; every control but Form has one.
constexpr const ControlRow& RowOf(ControlId id) { return kControls[RowIndexOf(id)]; }

// The three tickers and their intervals in the definition; 0 gives no ticks.
enum class Ticker { Countdown, Clock, Flash };
inline constexpr int kCountdownIntervalMs = 1000;
inline constexpr int kClockIntervalMs = 1000;

}  // namespace horlo
