// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// Which family draws a face of the definition, the same on every toolkit.
// The definition asks for Windows' faces: Tahoma, a narrow face the layout
// was made for, and System, a bitmap face. Where one cannot be drawn as
// asked, a family of its look stands in:
//  - a bitmap face that is missing, or that would have to grow past its
//    fixed sizes (above 96 dots per inch): a scalable face of its look;
//  - any other missing face: the narrowest of the common free faces, since
//    a wide one would crowd the controls;
//  - a bold face whose strokes are the regular's (the free Tahoma's bold
//    is the regular set wider): a family with a real bold.
// Each list is in order of preference, and the first family the toolkit
// has wins; where it has none, the face's own name is kept and the
// toolkit's own matching has the last word.

#include <functional>
#include <string>
#include <string_view>

#include "behaviour/form_definition.h"

namespace horlo {

// What a toolkit knows of its fonts, family by exact name.
struct FontKnowledge {
    // The family is there to draw with, under that very name.
    std::function<bool(std::string_view family)> has;
    // It draws at any size; false for a bitmap face.
    std::function<bool(std::string_view family)> scalable;
    // Its bold looks bold, with strokes heavier than its regular's.
    std::function<bool(std::string_view family)> realBold;
};

// The family to draw the face in at a resolution. The face must name one
// (kNoFont is the toolkit's own default).
std::string FamilyFor(const FontFace& face, int dpi, const FontKnowledge& fonts);

}  // namespace horlo
