// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// Texts that read on the backgrounds the window forces. From the load step
// on the window paints its own white under the labels and the check boxes,
// and the button has a white face of its own, whatever the desktop's theme:
// a dark theme's light text would vanish there. Such a text keeps the
// system's colour where that reads on the background, and takes the
// definition's default where it does not. The entry box and the message
// boxes have the theme's own backgrounds and keep the theme's colours.

#include <optional>

#include "behaviour/form_definition.h"

namespace horlo {

// How far apart two colours are for reading, as the Web Content
// Accessibility Guidelines measure it: the lighter one's relative
// luminance plus 0.05 over the darker one's plus 0.05; from 1 (the same
// colour) to 21 (black on white). Neither may be a system colour.
double ContrastRatio(Colour a, Colour b);

// The least contrast at which ordinary text reads (the guidelines' AA).
inline constexpr double kReadableContrast = 4.5;

// The definition's text colour on its white, where the system's does not
// read: black, as the window system it was written for draws it.
inline constexpr Colour kDefaultTextColour = Rgb(0, 0, 0);

// The colour a text is drawn in on a background the window forces: the
// system's where its contrast against that background is at least
// kReadableContrast, kDefaultTextColour otherwise.
Colour ReadableTextColour(Colour systemText, Colour background);

// The background the window forces under a control's text from the load
// step on, if it forces one and the control's text follows the system's
// colour: the window's white under a label, the check boxes' white, the
// button's own face. None for the entry box, which keeps the theme's
// background, for a text with a colour of its own ("Help!"), and for
// controls without a text.
std::optional<Colour> ForcedBackgroundOf(ControlId control);

// The system colour a control of this kind draws its text in by default.
SystemColour SystemTextOf(ControlKind kind);

}  // namespace horlo
