// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The controls' fonts on Windows: the definition's faces at the window's
// resolution, in the families that draw them here
// (behaviour/font_stand_ins.h). A bitmap face's scalable stand-in is sized
// to the same ink as the bitmap face at 96 dots per inch, scaled; and a
// fixed caption that would run past its room is drawn a little smaller
// (behaviour/caption_fit.h), as the control itself measures it.

#include <windows.h>

#include "behaviour/form_definition.h"

namespace horlo {

// The font of a control's row at this resolution, for its window, which
// measures its caption with it (and keeps whichever font was tried last);
// the caller owns it.
HFONT CreateControlFont(const ControlRow& row, HWND control, UINT dpi);

// The size of a font's letters in pixels, and the same font at another
// such size (a new font, the caller's to delete).
int LetterPixels(HFONT font);
HFONT ResizedFont(HFONT font, int letterPixels);

}  // namespace horlo
