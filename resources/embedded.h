// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// Where the program finds what it carries inside itself.

#include <QByteArray>

namespace horlo::embedded {

extern const char* const kChime;     // RIFF WAVE, 16-bit mono PCM
extern const char* const kIcons;     // a folder of PNGs, one for each size the icon is shown at
extern const char* const kIcon64;    // PNG, 64 x 64, in it

}  // namespace horlo::embedded

namespace horlo {

// The chime: a view of the bytes in the executable itself, valid for the
// whole run.
QByteArray EmbeddedChime();

}  // namespace horlo
