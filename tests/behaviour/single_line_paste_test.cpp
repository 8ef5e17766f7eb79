// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// What the entry box keeps of a paste, and how what it keeps is read: the
// same for both toolkits' text (UTF-16 on both, wchar_t on Windows).

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "behaviour/form_definition.h"
#include "behaviour/single_line_paste.h"
#include "countdown/engine.h"

namespace horlo::test {
namespace {

struct Paste {
    const char* name;
    std::u16string_view pasted;
    std::u16string_view kept;
    StartResult start;  // of the kept text alone, as the box then holds it
};
void PrintTo(const Paste& row, std::ostream* out) { *out << row.name; }

class PastedText : public ::testing::TestWithParam<Paste> {};

// The text in UTF-8, as the front ends hand it to the behaviour.
std::string Utf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
        if (c < 0x80) {
            out += byte(c);
        } else if (c < 0x800) {
            out += {byte(0xC0 | c >> 6), byte(0x80 | (c & 0x3F))};
        } else if (c < 0x10000) {
            out += {byte(0xE0 | c >> 12), byte(0x80 | (c >> 6 & 0x3F)), byte(0x80 | (c & 0x3F))};
        } else {
            out += {byte(0xF0 | c >> 18), byte(0x80 | (c >> 12 & 0x3F)), byte(0x80 | (c >> 6 & 0x3F)),
                    byte(0x80 | (c & 0x3F))};
        }
    }
    return out;
}

TEST_P(PastedText, KeepsTheFirstLineOnly)
{
    const Paste& row = GetParam();
    EXPECT_EQ(FirstLineOfPaste(row.pasted), row.kept);
    const std::wstring wide(row.pasted.begin(), row.pasted.end());
    EXPECT_EQ(FirstLineOfPaste(std::wstring_view(wide)), std::wstring(row.kept.begin(), row.kept.end()));
    const std::string utf8 = Utf8(row.pasted);
    EXPECT_EQ(FirstLineOfPaste(std::string_view(utf8)), Utf8(row.kept));
    CountdownState state;
    EXPECT_EQ(StartCountdown(state, Utf8(row.kept)), row.start);
}

INSTANTIATE_TEST_SUITE_P(
    Entry, PastedText,
    ::testing::Values(
        // Without the rule the number reader skips line feeds: 1, a break
        // and 2 would read 12, and a leading break would be no text at all.
        Paste{"LineFeedEndsTheLength", u"1\n2", u"1", StartResult::Accepted},
        Paste{"LeadingLineFeedLeavesNothing", u"\n3", u"", StartResult::Rejected},
        Paste{"WindowsLineEnd", u"0.5\r\n2", u"0.5", StartResult::Accepted},
        Paste{"CarriageReturnAlone", u"1\r00", u"1", StartResult::Accepted},
        Paste{"TrailingLineEnd", u"0.25\r\n", u"0.25", StartResult::Accepted},
        Paste{"SecondLineWouldBeOutOfRange", u"4\n9", u"4", StartResult::Accepted},
        Paste{"FirstLineOutOfRange", u"50\n1", u"50", StartResult::Rejected},
        Paste{"VerticalTab", u"1\v2", u"1", StartResult::Accepted},
        Paste{"FormFeed", u"1\f2", u"1", StartResult::Accepted},
        Paste{"NextLine", u"1\u00852", u"1", StartResult::Accepted},
        Paste{"LineSeparator", u"1\u20282", u"1", StartResult::Accepted},
        Paste{"ParagraphSeparator", u"1\u20292", u"1", StartResult::Accepted},
        // Blanks and tabs are no line breaks: the reader skips them.
        Paste{"BlanksAndTabsStay", u" 1 \t2 ", u" 1 \t2 ", StartResult::Accepted},
        Paste{"OneLineStaysWhole", u"1.5 hours", u"1.5 hours", StartResult::Accepted},
        Paste{"Empty", u"", u"", StartResult::Rejected},
        // Neither half of a surrogate pair is a line break, nor a byte of
        // UTF-8 inside a character (U+0145 ends in the byte of NEL); a
        // character outside ASCII after the number is no length.
        Paste{"TextBeyondTheBasicPlane", u"1\U0001F600\n2", u"1\U0001F600", StartResult::Rejected},
        Paste{"NextLinesByteInALetter", u"1\u0145\n2", u"1\u0145", StartResult::Rejected},
        Paste{"FullWidthLength", u"\uFF10\uFF0E\uFF15\n9", u"\uFF10\uFF0E\uFF15", StartResult::Accepted}));

// A text set whole into the box (a LENGTH from the command line) is cut
// where a paste is, counted as both toolkits count: in UTF-16 code units,
// never inside a character.
TEST(TextSetIntoTheBox, IsCutAtTheBoxsLimit)
{
    const std::string full(kEntryMaxLength, '1');
    EXPECT_EQ(EntryTextOfPaste(full + "23"), full);
    EXPECT_EQ(EntryTextOfPaste(full), full);
    const std::string allButOne(kEntryMaxLength - 1, '1');
    EXPECT_EQ(EntryTextOfPaste(allButOne + "\U0001F600"), allButOne);  // a pair, one unit too many
    EXPECT_EQ(EntryTextOfPaste(allButOne + "\u00E9\u00E9"), allButOne + "\u00E9");
    EXPECT_EQ(EntryTextOfPaste("0.5\n" + full), "0.5");
}

}  // namespace
}  // namespace horlo::test
