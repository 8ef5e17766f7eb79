// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The window's translucency, stepped by clicks, and its stacking above
// other windows while "On top" is ticked.

#include <algorithm>

#include "behaviour/form1.h"

namespace horlo {

void Form1::ApplyOpacity()
{
    // AlphaDu can be written from outside; the window system takes 0 to 255.
    view_.SetOpacity(static_cast<std::uint8_t>(std::clamp<int>(AlphaDu, 0, 255)));
}

void Form1::StepOpacity()
{
    if (AlphaDu <= 50)
        AlphaDu = 240;
    AlphaDu = static_cast<std::int16_t>(AlphaDu - 50);
    ApplyOpacity();
}

void Form1::ApplyStacking() { view_.SetTopmost(view_.IsTicked(ControlId::Check1)); }

}  // namespace horlo
