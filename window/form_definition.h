#pragma once
// The window's definition as data: its frame and its eleven controls with
// their kinds, texts at creation, places and sizes in twips, fonts and
// focus order. BuildControls (form_builder.h) turns it into widgets.

#include <array>

namespace horlo {

enum class ControlKind { Label, Line, ImageBox, TextBox, PushButton, CheckBox };

struct FontSpec {
    const char* family;  // nullptr: the window's default font
    double points;
    bool bold;
    bool underline;
};

struct ControlSpec {
    const char* name;
    ControlKind kind;
    const char* text;
    int left, top, width, height;  // twips from the client area's top-left corner
    FontSpec font;
    int focusOrder;                // -1: takes no focus
};

inline constexpr const char* kWindowCaption = "Horlo";
inline constexpr int kTwipsPerPixel = 15;  // at 96 dots per inch; Qt scales beyond
inline constexpr int kClientWidthTwips = 3180;
inline constexpr int kClientHeightTwips = 2880;
inline constexpr int kLineThicknessPixels = 3;

inline constexpr FontSpec kStatusFont{"Tahoma", 15.75, false, false};
inline constexpr FontSpec kNoFont{nullptr, 0, false, false};

inline constexpr std::array<ControlSpec, 11> kControls{{
    {"Label1", ControlKind::Label, "Label1", 120, 120, 900, 375, kStatusFont, 2},
    {"Label2", ControlKind::Label, "Label2", 120, 600, 900, 375, kStatusFont, 3},
    {"Label3", ControlKind::Label, "Left:", 120, 1080, 630, 615, kStatusFont, 4},
    {"Line1", ControlKind::Line, "", 0, 1920, 3240, 0, kNoFont, -1},
    {"Image1", ControlKind::ImageBox, "", 120, 2040, 855, 375, kNoFont, -1},
    {"Text1", ControlKind::TextBox, "0.001", 840, 2070, 735, 345, {"Tahoma", 10.5, false, false}, 0},
    {"Label4", ControlKind::Label, "Hour(s)", 1560, 2040, 945, 345, {"Tahoma", 14.25, false, false}, 5},
    {"Command1", ControlKind::PushButton, "OK", 2640, 2040, 495, 375, kNoFont, 1},
    {"Label5", ControlKind::Label, "Help!", 120, 2520, 510, 240, {"System", 9.75, true, true}, 7},
    {"Check2", ControlKind::CheckBox, "Auto quit", 840, 2520, 1215, 255, {"Tahoma", 9, true, false}, 8},
    {"Check1", ControlKind::CheckBox, "On top", 2040, 2520, 1095, 255, {"Tahoma", 9, true, false}, 6},
}};

}  // namespace horlo
