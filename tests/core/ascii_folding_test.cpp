// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The characters that stand for ASCII ones as lengths are typed.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "countdown/ascii_folding.h"

namespace {

// One row of the table below. Where folded repeats typed, the row checks that the text comes
// through byte for byte.
struct Folding {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    const char* typed;
    const char* folded;
};
// GoogleTest finds this by argument-dependent lookup and shows the row's name when a test fails,
// not the struct's raw bytes.
void PrintTo(const Folding& row, std::ostream* out) { *out << row.name; }

class FoldedToAscii : public ::testing::TestWithParam<Folding> {};

TEST_P(FoldedToAscii, ReplacesWhatStandsForASCII)
{
    // The horlo:: is needed: without it the name would mean the fixture class.
    EXPECT_EQ(horlo::FoldedToAscii(GetParam().typed), GetParam().folded);
}

// Full-width forms lie 0xFEE0 above their ASCII twins: U+FF21 less 0xFEE0 is 0x41, "A". U+FF00 and
// U+FF5F, just outside that run, must stay. "\x91" "5" is split because a hex escape would
// otherwise take in the 5.
INSTANTIATE_TEST_SUITE_P(
    Texts, FoldedToAscii,
    ::testing::Values(
        Folding{"AsciiUnchanged", "1.5 h, +2e3 &HFF ~!", "1.5 h, +2e3 &HFF ~!"},
        Folding{"FullWidthDigits", "\uFF10\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16\uFF17\uFF18\uFF19", "0123456789"},
        Folding{"FullWidthSignsAndPoint", "\uFF0B\uFF0D\uFF0E\uFF0C\uFF1A", "+-.,:"},
        Folding{"FullWidthLetters", "\uFF21\uFF3A\uFF41\uFF5A", "AZaz"},
        Folding{"FullWidthFirstAndLast", "\uFF01\uFF5E", "!~"},
        Folding{"NextToTheFullWidthForms", "\uFF00\uFF5F\uFF65", "\uFF00\uFF5F\uFF65"},
        Folding{"TurkishIs", "M\u0130N m\u0131n", "MIN min"}, Folding{"DotAboveOnI", "MI\u0307N mi\u0307n", "MIN min"},
        Folding{"DotAboveElsewhereKept", "a\u0307", "a\u0307"}, Folding{"LongSAndKelvin", "\u017F\u212A", "sK"},
        Folding{"Spaces", "1\u00A02\u20073\u202F4\u30005", "1 2 3 4 5"},
        Folding{"OtherLettersKept", "\u043C\u0438\u043D \u00E9 \u5206", "\u043C\u0438\u043D \u00E9 \u5206"},
        Folding{"FourByteKept", "\U0001F600", "\U0001F600"},
        // bytes that are no character stay as they are, never joined into one
        Folding{"LoneLeadByte", "5\xEF\xBC", "5\xEF\xBC"}, Folding{"LoneContinuation", "\x91" "5", "\x91" "5"},
        Folding{"OverlongNoBreakSpace", "\xE0\x82\xA0", "\xE0\x82\xA0"}, Folding{"OverlongSlash", "\xC0\xAF", "\xC0\xAF"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
