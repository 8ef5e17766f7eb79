// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// What the entry box keeps of a paste, and how what it keeps is read: the
// same for both toolkits' text (UTF-16 on both, wchar_t on Windows).

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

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

// Unit by unit: the rows keep ASCII, and what lies beyond it only ends the
// number, as it does in UTF-8.
std::string Narrow(std::u16string_view text)
{
    std::string narrow;
    for (const char16_t unit : text)
        narrow += unit < 0x80 ? static_cast<char>(unit) : '?';
    return narrow;
}

TEST_P(PastedText, KeepsTheFirstLineOnly)
{
    const Paste& row = GetParam();
    EXPECT_EQ(FirstLineOfPaste(row.pasted), row.kept);
    const std::wstring wide(row.pasted.begin(), row.pasted.end());
    EXPECT_EQ(FirstLineOfPaste(std::wstring_view(wide)), std::wstring(row.kept.begin(), row.kept.end()));
    CountdownState state;
    EXPECT_EQ(StartCountdown(state, Narrow(row.kept)), row.start);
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
        // Neither half of a surrogate pair is a line break.
        Paste{"TextBeyondTheBasicPlane", u"1\U0001F600\n2", u"1\U0001F600", StartResult::Accepted}));

}  // namespace
}  // namespace horlo::test
