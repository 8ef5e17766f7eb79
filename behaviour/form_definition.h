// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The window's definition as data: its frame, its eleven controls with
// their kinds, texts at creation, places and sizes in twips, fonts, colours,
// pointers, focus order and names for assistive technology, and its
// tickers; and the few sums that turn it into pixels at a resolution. Each
// front end turns it into controls of its own toolkit and draws nothing the
// table does not say.

#include <array>
#include <cstddef>
#include <cstdint>

#include "behaviour/program_name.h"

namespace horlo {

// The window's controls: exactly the rows of kControls, in their order.
// The window's own background is no control (see ClickTarget in form1.h).
enum class ControlId { Label1, Label2, Label3, Line1, Image1, Text1, Label4, Command1, Label5, Check2, Check1 };

enum class ControlKind { Label, Line, ImageBox, TextBox, PushButton, CheckBox };

// Labels, the line and the image box never take the keyboard focus.
constexpr bool TakesFocus(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::PushButton || kind == ControlKind::CheckBox;
}

// Labels pass the pointer's presses, releases and double presses on to the
// window's behaviour (Form1's OnPointer*). The image box takes its own and
// does nothing with them; the line lets them through to the background.
constexpr bool TakesClicks(ControlKind kind) { return kind == ControlKind::Label; }

struct FontFace {
    const char* family;  // nullptr: the window's default font
    double points;
    bool bold;
    bool underline;
};

// Colours as the window system's 0x00BBGGRR numbers; with the top bit set,
// the number of a system colour instead (0x80000000 + its index, as window
// definitions write them), which follows the user's theme.
using Colour = std::uint32_t;
constexpr Colour Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return Colour{red} | Colour{green} << 8 | Colour{blue} << 16;
}
constexpr std::uint8_t RedOf(Colour c) { return static_cast<std::uint8_t>(c); }
constexpr std::uint8_t GreenOf(Colour c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t BlueOf(Colour c) { return static_cast<std::uint8_t>(c >> 16); }

// Windows' numbers for them (GetSysColor's); the other toolkit maps them
// onto its palette.
enum class SystemColour { WindowText = 8, ActiveBorder = 10, ButtonFace = 15, ButtonText = 18 };
constexpr Colour ColourOf(SystemColour system) { return 0x80000000u | static_cast<Colour>(system); }
constexpr bool IsSystemColour(Colour c) { return (c & 0x80000000u) != 0; }
constexpr SystemColour SystemColourOf(Colour c) { return static_cast<SystemColour>(c & 0xFFu); }
// The toolkit's own colour for a control of that kind.
inline constexpr Colour kKindDefault = 0xFFFFFFFFu;

// The mouse pointer over a control.
enum class Pointer { Arrow, ArrowQuestion };

struct ControlRow {
    ControlId id;
    const char* name;
    ControlKind kind;
    const char* text;
    int left, top, width, height;  // twips from the client area's top-left corner
    FontFace font;
    Colour fore;                   // text colour; the line's colour
    Colour back;                   // background; a push button's face
    Pointer pointer;
    int focusOrder;                // place in the window's focus order; see FocusChain
    // What assistive technology calls the control; nullptr: its text, as
    // it stands (the status lines change).
    const char* accessibleName;
};

inline constexpr const char* kWindowCaption = kProgramName;
inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPixel = 15;  // at 96 dots per inch
inline constexpr int kClientWidthTwips = 3180;
inline constexpr int kClientHeightTwips = 2880;
inline constexpr int kLineThicknessPixels = 3;
// The window's background before the load step gives it its own.
inline constexpr Colour kWindowBackAtCreation = ColourOf(SystemColour::ButtonFace);

inline constexpr FontFace kStatusFont{"Tahoma", 15.75, false, false};
inline constexpr FontFace kBoxFont{"Tahoma", 9, true, false};
inline constexpr FontFace kNoFont{nullptr, 0, false, false};
inline constexpr Colour kWhite = 0x00FFFFFF;
// The backgrounds the load step gives the window, which shows through the
// labels, and the check boxes.
inline constexpr Colour kWindowBackLoaded = kWhite;
inline constexpr Colour kCheckBackLoaded = kWhite;

inline constexpr std::array<ControlRow, 11> kControls{{
    // id, name, kind, text, left, top, width, height, font, fore, back, pointer, focus order,
    // accessible name
    {ControlId::Label1, "Label1", ControlKind::Label, "Label1", 120, 120, 900, 375, kStatusFont,
     kKindDefault, kKindDefault, Pointer::Arrow, 2, nullptr},
    {ControlId::Label2, "Label2", ControlKind::Label, "Label2", 120, 600, 900, 375, kStatusFont,
     kKindDefault, kKindDefault, Pointer::Arrow, 3, nullptr},
    {ControlId::Label3, "Label3", ControlKind::Label, "Left:", 120, 1080, 630, 615, kStatusFont,
     kKindDefault, kKindDefault, Pointer::Arrow, 4, nullptr},
    {ControlId::Line1, "Line1", ControlKind::Line, "", 0, 1920, 3240, 0, kNoFont,
     ColourOf(SystemColour::ActiveBorder), kKindDefault, Pointer::Arrow, -1, nullptr},
    {ControlId::Image1, "Image1", ControlKind::ImageBox, "", 120, 2040, 855, 375, kNoFont,
     kKindDefault, kKindDefault, Pointer::Arrow, -1, kWindowCaption},
    {ControlId::Text1, "Text1", ControlKind::TextBox, "0.001", 840, 2070, 735, 345, {"Tahoma", 10.5, false, false},
     kKindDefault, kKindDefault, Pointer::Arrow, 0, "Countdown length in hours"},
    {ControlId::Label4, "Label4", ControlKind::Label, "Hour(s)", 1560, 2040, 945, 345, {"Tahoma", 14.25, false, false},
     kKindDefault, kKindDefault, Pointer::Arrow, 5, nullptr},
    {ControlId::Command1, "Command1", ControlKind::PushButton, "OK", 2640, 2040, 495, 375, kNoFont,
     kKindDefault, kWhite, Pointer::Arrow, 1, nullptr},
    {ControlId::Label5, "Label5", ControlKind::Label, "Help!", 120, 2520, 510, 240, {"System", 9.75, true, true},
     0x00C00000, kKindDefault, Pointer::ArrowQuestion, 7, nullptr},
    {ControlId::Check2, "Check2", ControlKind::CheckBox, "Auto quit", 840, 2520, 1215, 255, kBoxFont,
     kKindDefault, kKindDefault, Pointer::Arrow, 8, nullptr},
    {ControlId::Check1, "Check1", ControlKind::CheckBox, "On top", 2040, 2520, 1095, 255, kBoxFont,
     kKindDefault, kKindDefault, Pointer::Arrow, 6, nullptr},
}};

// Where a control's row stands in kControls.
constexpr std::size_t RowIndexOf(ControlId id) { return static_cast<std::size_t>(id); }
static_assert([] {
    for (std::size_t i = 0; i < kControls.size(); ++i)
        if (RowIndexOf(kControls[i].id) != i)
            return false;
    return true;
}(), "kControls must list the controls in ControlId's order");

constexpr const ControlRow& RowOf(ControlId id) { return kControls[RowIndexOf(id)]; }

// The frame: a fixed single border, not resizable, with a minimise button,
// a maximise button greyed out and a close button; centred on the screen's
// free area when first shown.
struct FrameStyle {
    bool resizable;
    bool minimiseButton;
    bool maximiseButton;  // false: shown greyed out where the window system shows one
    bool closeButton;
};
inline constexpr FrameStyle kFrame{false, true, false, true};

// The resolution the twips of the table were laid out for.
inline constexpr int kDesignDpi = 96;

// Pixels for a length in twips at a resolution in dots per inch, to the
// nearest pixel, a half away from zero (as Windows' MulDiv rounds).
constexpr int PixelsFromTwips(int twips, int dpi)
{
    const long long scaled = static_cast<long long>(twips) * dpi;
    const long long half = kTwipsPerInch / 2;
    return static_cast<int>((scaled >= 0 ? scaled + half : scaled - half) / kTwipsPerInch);
}
// Pixels at 96 dots per inch scaled to a resolution, rounded the same way.
constexpr int ScaledPixels(int pixelsAt96, int dpi) { return PixelsFromTwips(pixelsAt96 * kTwipsPerPixel, dpi); }

struct PixelRect {
    int left, top, width, height;
    constexpr bool operator==(const PixelRect&) const = default;
};

// A control's place and size at creation, in pixels at a resolution.
constexpr PixelRect PlaceOf(ControlId id, int dpi)
{
    const ControlRow& row = RowOf(id);
    return {PixelsFromTwips(row.left, dpi), PixelsFromTwips(row.top, dpi), PixelsFromTwips(row.width, dpi),
            PixelsFromTwips(row.height, dpi)};
}

// The client area's size in pixels at a resolution.
constexpr PixelRect ClientArea(int dpi)
{
    return {0, 0, PixelsFromTwips(kClientWidthTwips, dpi), PixelsFromTwips(kClientHeightTwips, dpi)};
}

// The rule as drawn: kLineThicknessPixels thick at 96 dots per inch,
// centred on its line, running on past the client area's right edge, where
// the window cuts it off.
constexpr PixelRect RuleRect(int dpi)
{
    const ControlRow& line = RowOf(ControlId::Line1);
    const int thickness = ScaledPixels(kLineThicknessPixels, dpi);
    const int left = PixelsFromTwips(line.left, dpi);
    return {left, PixelsFromTwips(line.top, dpi) - thickness / 2, PixelsFromTwips(line.left + line.width, dpi) - left,
            thickness};
}

// The image box shows the window's icon at its natural size, 32 pixels at
// 96 dots per inch, growing with the resolution as the window does, its
// top-left corner at the box's.
inline constexpr int kIconPixelsAt96 = 32;
constexpr int IconSide(int dpi) { return ScaledPixels(kIconPixelsAt96, dpi); }

// Where a frame of this length starts so that it stands in the middle of a
// free area (the screen's, less its panels), along either axis.
constexpr int CentredStart(int areaStart, int areaLength, int frameLength)
{
    return areaStart + (areaLength - frameLength) / 2;
}

// The entry box's length limit, in UTF-16 code units as both toolkits
// count: typing stops there and a longer paste is cut there. It is far
// beyond any length a countdown is written in, and short enough that no
// toolkit's box takes long over a paste that fills it (an edit control's
// time grows with the square of its text).
inline constexpr int kEntryMaxLength = 1024;

// The controls that take the keyboard focus, in the order the Tab key
// visits them: the first holds the focus when the window opens.
inline constexpr std::size_t kFocusChainLength = [] {
    std::size_t count = 0;
    for (const ControlRow& row : kControls)
        count += TakesFocus(row.kind) && row.focusOrder >= 0 ? 1 : 0;
    return count;
}();
constexpr std::array<ControlId, kFocusChainLength> FocusChain()
{
    std::array<ControlId, kFocusChainLength> chain{};
    std::size_t length = 0;
    for (const ControlRow& row : kControls)
        if (TakesFocus(row.kind) && row.focusOrder >= 0)
            chain[length++] = row.id;
    // Insertion sort: constexpr, and the chain is four long.
    for (std::size_t i = 1; i < length; ++i)
        for (std::size_t j = i; j > 0 && RowOf(chain[j]).focusOrder < RowOf(chain[j - 1]).focusOrder; --j) {
            const ControlId swap = chain[j];
            chain[j] = chain[j - 1];
            chain[j - 1] = swap;
        }
    return chain;
}
static_assert(FocusChain()[0] == ControlId::Text1, "the entry box holds the focus when the window opens");

// Tab and Shift+Tab move the focus along the chain; the arrow keys do not
// move it at all. The button and the check boxes are separate controls, not
// a group, and Windows leaves the focus on such a control at an arrow key.
inline constexpr bool kArrowKeysMoveFocus = false;

// The three tickers and their settings in the definition; an interval of
// 0 gives no ticks.
enum class Ticker { Countdown, Clock, Flash };
inline constexpr std::array<Ticker, 3> kTickers{Ticker::Countdown, Ticker::Clock, Ticker::Flash};
struct TickerRow {
    Ticker ticker;
    const char* name;
    int intervalMs;
    bool on;
};
inline constexpr std::array<TickerRow, 3> kTickerRows{{
    {Ticker::Countdown, "CountdownTicker", 1000, true},
    {Ticker::Clock, "ClockTicker", 1000, true},
    {Ticker::Flash, "FlashTicker", 0, true},
}};
constexpr const TickerRow& RowOf(Ticker ticker) { return kTickerRows[static_cast<std::size_t>(ticker)]; }

}  // namespace horlo
