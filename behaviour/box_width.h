// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// How wide a message box stands: wide enough for its lines as written
// (they break at their line feeds and nowhere else) and for the window
// manager to show its title beside the buttons of its title bar, but never
// wider than the screen's free area, where long lines then wrap. Every
// toolkit measures with its own fonts and asks BoxWidth.

namespace horlo {

// What a title bar holds beside its title, in pixels at 96 dots per inch:
// the window menu's icon and up to four buttons (minimise, maximise, close,
// and a window manager's own such as shading), 24 pixels each, that window
// managers draw even on a box, and their padding. Some draw them as large
// as the title's font, which grows with the resolution.
inline constexpr int kTitleBarButtonsPixelsAt96 = 5 * 24 + 24;

// The width a box's frame needs for a title whose text is this wide in
// the title bar's font, at a resolution: the text and the buttons beside it.
int TitleBarWidth(int titleTextWidth, int dpi);

struct BoxWidth {
    int width;       // of the box's client area
    bool wrapLines;  // the free area is too narrow for the lines as written
};

// The box's width for its content laid out with its lines as written
// (contentWidth, margins and icon included), its title's text width and the
// widths its frame adds to each side (frameWidth, both sides together), on
// a free area that wide; all in the same pixels, at a resolution.
BoxWidth FitBox(int contentWidth, int titleTextWidth, int frameWidth, int freeWidth, int dpi);

}  // namespace horlo
