// SPDX-License-Identifier: MIT
#include "win32/control_fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "behaviour/caption_room.h"
#include "win32/controls.h"
#include "win32/utf8.h"

namespace horlo {
namespace {

// The default font of the window, for controls that name none: Windows'
// dialog face (Tahoma 8 pt since Windows 2000), which scales with the
// resolution as the bitmap face MS Sans Serif of older windows cannot.
constexpr FontFace kWindowDefaultFont{"MS Shell Dlg 2", 8.25, false, false};

HFONT CreateFace(int height, const FontFace& font, const std::wstring& family)
{
    return CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, font.underline, FALSE,
                       ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, family.c_str());
}

int CALLBACK NoteFontType(const LOGFONTW*, const TEXTMETRICW*, DWORD type, LPARAM found)
{
    *reinterpret_cast<DWORD*>(found) = type;
    return 0;
}

// The type of the installed face of this name (RASTER_FONTTYPE,
// TRUETYPE_FONTTYPE …), or 0 where none is installed.
DWORD InstalledFontType(const std::wstring& family)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = ANSI_CHARSET;
    family.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    DWORD type = 0;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, &NoteFontType, reinterpret_cast<LPARAM>(&type), 0);
    ReleaseDC(nullptr, screen);
    return type;
}

// Scalable faces of the look of Windows' bitmap faces (System, MS Sans
// Serif), the first installed one taken: MS Sans Serif's own outline
// successor, then the dialog face of Windows 2000 on.
std::optional<std::wstring> ScalableStandIn()
{
    static const std::optional<std::wstring> found = []() -> std::optional<std::wstring> {
        for (const wchar_t* family : {L"Microsoft Sans Serif", L"Tahoma"})
            if (const DWORD type = InstalledFontType(family); type && !(type & RASTER_FONTTYPE))
                return family;
        return std::nullopt;
    }();
    return found;
}

int CALLBACK NoteCellHeight(const LOGFONTW*, const TEXTMETRICW* metrics, DWORD, LPARAM wanted)
{
    auto& [emAt96, cell] = *reinterpret_cast<std::pair<int, int>*>(wanted);
    const int em = metrics->tmHeight - metrics->tmInternalLeading;
    if (em <= emAt96 && metrics->tmHeight > cell)
        cell = metrics->tmHeight;
    return 1;
}

// The character cell of the bitmap face's size that a screen of 96 dots
// per inch shows for the font, whatever the resolution now: the largest
// whose letters are no taller than the font's size in pixels at 96.
int CellHeightAt96(const FontFace& font, const std::wstring& family)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = ANSI_CHARSET;
    family.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    std::pair<int, int> sizes{static_cast<int>(std::lround(font.points * 96 / 72.0)), 0};
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, &NoteCellHeight, reinterpret_cast<LPARAM>(&sizes), 0);
    ReleaseDC(nullptr, screen);
    return sizes.second;
}

struct Ink {
    int height = 0;  // from the top of the tallest letter to the bottom of the deepest
    int pixels = 0;  // how many pixels it darkens
};

// The ink of a text drawn in a font.
Ink InkOf(HFONT font, const std::wstring& text)
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    const int width = extent.cx + 8;
    const int height = extent.cy + 8;
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP canvas = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    int top = -1;
    int bottom = -1;
    int dark = 0;
    if (canvas && bits) {
        HGDIOBJ oldCanvas = SelectObject(dc, canvas);
        RECT all{0, 0, width, height};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        TextOutW(dc, 4, 4, text.c_str(), static_cast<int>(text.size()));
        GdiFlush();
        // Ink is what the eye sees as ink: darker than four fifths of white,
        // not the faint edge of smoothing.
        const auto* pixels = static_cast<const std::uint8_t*>(bits);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (pixels[(y * width + x) * 4 + 1] < 204) {
                    top = top < 0 ? y : top;
                    bottom = y;
                    ++dark;
                }
        SelectObject(dc, oldCanvas);
        DeleteObject(canvas);
    }
    SelectObject(dc, oldFont);
    DeleteDC(dc);
    return {top < 0 ? 0 : bottom - top + 1, dark};
}

int InkHeight(HFONT font, const std::wstring& text) { return InkOf(font, text).height; }

// The same font in another family or at another height (as CreateFontW
// takes it), everything else kept.
HFONT Variant(HFONT font, const wchar_t* family, std::optional<int> height)
{
    LOGFONTW described{};
    GetObjectW(font, sizeof described, &described);
    if (family) {
        std::fill(std::begin(described.lfFaceName), std::end(described.lfFaceName), L'\0');
        std::wstring(family).copy(described.lfFaceName, LF_FACESIZE - 1);
    }
    if (height)
        described.lfHeight = *height;
    return CreateFontIndirectW(&described);
}

// Whether the font's bold looks bold: some faces named bold have the
// regular's strokes (Wine's Tahoma at sizes it has no bitmaps for), and GDI
// synthesises bold only for a family with no bold face at all.
bool LooksBold(HFONT bold, const std::wstring& text)
{
    LOGFONTW described{};
    GetObjectW(bold, sizeof described, &described);
    described.lfWeight = FW_NORMAL;
    HFONT regular = CreateFontIndirectW(&described);
    const int regularInk = InkOf(regular, text).pixels;
    DeleteObject(regular);
    return InkOf(bold, text).pixels * 10 >= regularInk * 12;
}

// Families with a true bold face, the first installed one drawing a bold
// caption whose own family's bold does not look bold: the narrow ones
// first (Windows' own, its free look-alike), then the wide.
HFONT WithRealBold(HFONT bold, const std::wstring& text)
{
    if (LooksBold(bold, text))
        return bold;
    for (const wchar_t* family : {L"Arial", L"Liberation Sans", L"Verdana", L"DejaVu Sans"}) {
        if (!(InstalledFontType(family) & TRUETYPE_FONTTYPE))
            continue;
        HFONT standIn = Variant(bold, family, std::nullopt);
        if (LooksBold(standIn, text)) {
            DeleteObject(bold);
            return standIn;
        }
        DeleteObject(standIn);
    }
    return bold;
}

// How wide a control's caption is drawn in a font, in pixels: a check
// box's with its box, a button's with its edges.
int CaptionWidth(HFONT font, ControlKind kind, const std::wstring& text, UINT dpi)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    RECT fit{0, 0, 0, 0};
    DrawTextW(screen, text.c_str(), -1, &fit, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    const int scale = static_cast<int>(dpi);
    switch (kind) {
    case ControlKind::CheckBox: return fit.right + MulDiv(20, scale, 96);  // the box and the space after it
    case ControlKind::PushButton: return fit.right + MulDiv(12, scale, 96);  // edges and focus frame
    default: return fit.right;
    }
}

// A fixed caption that would run past its room (behaviour/caption_room.h)
// is drawn in a smaller size of its font.
HFONT FitCaption(HFONT font, ControlId id, const std::wstring& text, UINT dpi)
{
    const std::optional<int> room = CaptionRoomTwips(id);
    if (!room)
        return font;
    const ControlKind kind = RowOf(id).kind;
    const int roomPixels = PixelsFromTwips(*room, dpi) - MulDiv(kCaptionGapPixels, static_cast<int>(dpi), 96);
    while (CaptionWidth(font, kind, text, dpi) > roomPixels) {
        LOGFONTW described{};
        GetObjectW(font, sizeof described, &described);
        // A negative height is the letters' size, a positive one the cell's.
        const int size = described.lfHeight < 0 ? -described.lfHeight : described.lfHeight;
        if (size <= MulDiv(kSmallestCaptionPixels, static_cast<int>(dpi), 96))
            break;
        HFONT smaller = Variant(font, nullptr, described.lfHeight < 0 ? described.lfHeight + 1 : described.lfHeight - 1);
        DeleteObject(font);
        font = smaller;
    }
    return font;
}

// The stand-in at the size whose ink for the control's text is the bitmap
// face's at 96 dots per inch scaled to dpi, so the text grows exactly as
// everything else does.
HFONT CreateStandIn(const FontFace& font, const std::wstring& text, const std::wstring& bitmapFamily,
                    const std::wstring& standIn, UINT dpi)
{
    const int cellAt96 = CellHeightAt96(font, bitmapFamily);
    if (!cellAt96)
        return CreateFace(-static_cast<int>(std::lround(font.points * dpi / 72.0)), font, standIn);
    HFONT at96 = CreateFace(cellAt96, font, bitmapFamily);
    const int wanted = MulDiv(InkHeight(at96, text), static_cast<int>(dpi), 96);
    DeleteObject(at96);
    // Hinting makes the ink grow in uneven steps: the size nearest to it.
    int best = 0;
    int bestMiss = wanted;
    for (int em = wanted / 2; em < 2 * wanted; ++em) {
        HFONT candidate = CreateFace(-em, font, standIn);
        const int ink = InkHeight(candidate, text);
        DeleteObject(candidate);
        const int miss = ink > wanted ? ink - wanted : wanted - ink;
        if (miss < bestMiss) {
            best = em;
            bestMiss = miss;
        }
        if (ink > wanted)
            break;
    }
    if (best)
        return CreateFace(-best, font, standIn);
    return CreateFace(-static_cast<int>(std::lround(font.points * dpi / 72.0)), font, standIn);
}

// Where the definition's face is not installed (Wine without its fonts),
// the narrowest of the common free faces stands in: the layout was made for
// Tahoma, a narrow face, and a wide one would crowd the controls.
std::wstring InstalledOrNarrowStandIn(const std::wstring& family)
{
    if (InstalledFontType(family))
        return family;
    for (const wchar_t* standIn : {L"DejaVu Sans Condensed", L"Liberation Sans Narrow", L"Liberation Sans", L"Arial"})
        if (InstalledFontType(standIn) & TRUETYPE_FONTTYPE)
            return standIn;
    return family;
}

HFONT CreateFontFor(const FontFace& wanted, const std::wstring& text, UINT dpi)
{
    const FontFace& font = wanted.family ? wanted : kWindowDefaultFont;
    const std::wstring family = InstalledOrNarrowStandIn(FromUtf8(font.family));
    // A bitmap face comes in a few fixed sizes and cannot follow the
    // resolution: above 96 dots per inch a scalable face of the same look
    // stands in.
    if (dpi > 96 && (InstalledFontType(family) & RASTER_FONTTYPE))
        if (const auto standIn = ScalableStandIn())
            return CreateStandIn(font, text.empty() ? L"Hg" : text, family, *standIn, dpi);
    return CreateFace(-static_cast<int>(std::lround(font.points * dpi / 72.0)), font, family);
}

}  // namespace

HFONT CreateControlFont(const ControlRow& row, UINT dpi)
{
    const std::wstring text = FromUtf8(row.text);
    HFONT font = CreateFontFor(row.font, text, dpi);
    if (row.font.bold && !text.empty())
        font = WithRealBold(font, text);
    return FitCaption(font, row.id, text, dpi);
}

}  // namespace horlo
