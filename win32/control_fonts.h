// SPDX-License-Identifier: MIT
#pragma once
// The controls' fonts on Windows: the definition's faces at the window's
// resolution, with what stands in where they fall short. A bitmap face
// (System) gives way above 96 dots per inch to a scalable face sized to the
// same ink; a face that is not installed to a narrow free one; a bold whose
// strokes are the regular's (Wine's Tahoma) to a family with a real bold;
// and a fixed caption that would still run past its room
// (behaviour/caption_room.h) is drawn a little smaller.

#include <windows.h>

#include "behaviour/form_definition.h"

namespace horlo {

// The font of a control's row at this resolution; the caller owns it.
HFONT CreateControlFont(const ControlRow& row, UINT dpi);

}  // namespace horlo
