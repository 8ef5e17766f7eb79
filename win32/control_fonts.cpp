// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "win32/control_fonts.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "behaviour/caption_fit.h"
#include "behaviour/font_stand_ins.h"
#include "win32/ok_button.h"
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
    std::pair<int, int> sizes{static_cast<int>(std::lround(font.points * kDesignDpi / 72.0)), 0};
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

// The size a font of the definition asks for, in pixels at a resolution,
// as CreateFontW takes a size of the letters (negative).
int LetterHeight(const FontFace& font, UINT dpi) { return -static_cast<int>(std::lround(font.points * dpi / 72.0)); }

// What this system's fonts are, for the stand-in rules; a bold is judged
// on the caption it is to draw.
FontKnowledge WindowsFonts(const FontFace& face, const std::wstring& text, UINT dpi)
{
    return {
        .has = [](std::string_view family) { return InstalledFontType(FromUtf8(family)) != 0; },
        .scalable = [](std::string_view family) { return !(InstalledFontType(FromUtf8(family)) & RASTER_FONTTYPE); },
        .realBold =
            [face, text, dpi](std::string_view family) {
                HFONT bold = CreateFace(LetterHeight(face, dpi), face, FromUtf8(family));
                const bool looksBold = LooksBold(bold, text);
                DeleteObject(bold);
                return looksBold;
            },
    };
}

// How wide a control draws its caption in a font, in pixels, as the control
// measures it: a check box's with its box, the OK button's with its edges.
int CaptionWidth(HWND control, ControlKind kind, HFONT font)
{
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (kind == ControlKind::PushButton)
        return OkButtonWidth(control);
    SIZE ideal{};
    if (kind == ControlKind::CheckBox && SendMessageW(control, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)))
        return ideal.cx;
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), length + 1)));
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, font);
    RECT fit{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), -1, &fit, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return fit.right;
}

// The stand-in at the size whose ink for the control's text is the bitmap
// face's at 96 dots per inch scaled to dpi, so the text grows exactly as
// everything else does.
HFONT CreateStandIn(const FontFace& font, const std::wstring& text, const std::wstring& bitmapFamily,
                    const std::wstring& standIn, UINT dpi)
{
    const int cellAt96 = CellHeightAt96(font, bitmapFamily);
    if (!cellAt96)
        return CreateFace(LetterHeight(font, dpi), font, standIn);
    HFONT at96 = CreateFace(cellAt96, font, bitmapFamily);
    const int wanted = MulDiv(InkHeight(at96, text), static_cast<int>(dpi), kDesignDpi);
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
    return CreateFace(LetterHeight(font, dpi), font, standIn);
}

}  // namespace

HFONT CreateControlFont(const ControlRow& row, HWND control, UINT dpi)
{
    const FontFace& face = row.font.family ? row.font : kWindowDefaultFont;
    const std::wstring text = FromUtf8(row.text);
    const std::wstring sample = text.empty() ? L"Hg" : text;
    const std::wstring wanted = FromUtf8(face.family);
    const std::wstring family = FromUtf8(FamilyFor(face, static_cast<int>(dpi), WindowsFonts(face, sample, dpi)));
    // A bitmap face's stand-in draws the same letters as it, grown with the
    // resolution as everything else is.
    const bool forBitmapFace = family != wanted && (InstalledFontType(wanted) & RASTER_FONTTYPE);
    HFONT font = forBitmapFace ? CreateStandIn(face, sample, wanted, family, dpi)
                               : CreateFace(LetterHeight(face, dpi), face, family);
    if (!HasFixedCaption(row.id) || !control)
        return font;
    LOGFONTW described{};
    GetObjectW(font, sizeof described, &described);
    const int size = described.lfHeight < 0 ? -described.lfHeight : described.lfHeight;
    const int fitted = FitCaption(row.id, size, static_cast<int>(dpi), [&](int pixels) {
        HFONT tried = Variant(font, nullptr, -pixels);
        const int width = CaptionWidth(control, row.kind, tried);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        DeleteObject(tried);
        return width;
    });
    if (fitted == size)
        return font;
    HFONT smaller = Variant(font, nullptr, -fitted);
    DeleteObject(font);
    return smaller;
}

int LetterPixels(HFONT font)
{
    LOGFONTW described{};
    GetObjectW(font, sizeof described, &described);
    return described.lfHeight < 0 ? -described.lfHeight : described.lfHeight;
}

HFONT ResizedFont(HFONT font, int letterPixels) { return Variant(font, nullptr, -letterPixels); }

}  // namespace horlo
