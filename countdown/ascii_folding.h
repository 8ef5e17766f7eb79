// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// Characters that stand for ASCII ones as lengths are typed: the
// full-width forms an East Asian input method types, the letters that are
// another case of an ASCII letter by Unicode's rules (both Turkish i's
// among them), and the no-break and ideographic spaces.

#include <string>
#include <string_view>

namespace horlo {

// The UTF-8 text with each such character replaced by its ASCII
// counterpart, keeping its case:
//  - the full-width forms U+FF01 to U+FF5E ("１．５", "２５ｍ");
//  - İ (U+0130) as I and dotless ı (U+0131) as i, in every locale, and a
//    combining dot above (U+0307) on an I or i dropped, so a decomposed
//    İ reads as the composed one;
//  - long s ſ (U+017F) as s and the Kelvin sign (U+212A) as K;
//  - the no-break spaces (U+00A0, U+2007, U+202F) and the ideographic
//    space (U+3000) as a space.
// Every other byte is kept as it is, malformed UTF-8 among them. The text
// never grows.
std::string FoldedToAscii(std::string_view text);

}  // namespace horlo
