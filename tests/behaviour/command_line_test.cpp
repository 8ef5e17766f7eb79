// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The command line as both front ends read it.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "behaviour/command_line.h"

namespace horlo {
namespace {

// A few of Qt's own options, as the Qt front end passes them in.
constexpr ToolkitOption kToolkit[] = {{"-platform", true}, {"-reverse", false}, {"-style", true}};

// One command line, without the program's name, and the answer expected to it. An empty `says` is
// found in any text, so such a row checks nothing about what is printed.
struct Line {
    const char* name;
    std::vector<std::string> arguments;
    CommandLineAction action;
    // Absent and empty are different answers: no argument gives no length at all, while "\n1"
    // gives an empty one, its first line.
    std::optional<std::string> length;
    const char* says;  // a part of what is printed, or of the error
    int status;
};
// GoogleTest finds this by the argument's type, so it has to stay in the namespace of Line. A
// failing case is then shown by its name.
void PrintTo(const Line& row, std::ostream* out) { *out << row.name; }

class CommandLines : public ::testing::TestWithParam<Line> {};

TEST_P(CommandLines, AnswerAsCommandLineProgramsDo)
{
    const Line& row = GetParam();
    const CommandLine line = ReadCommandLine(row.arguments, kToolkit);
    EXPECT_EQ(line.action, row.action);
    // Compared for every action: printing and refusing must leave no length behind, even where one
    // was given, as in "25m" with "/?".
    EXPECT_EQ(line.length, row.length);
    EXPECT_EQ(line.exitStatus, row.status);
    // Only a refusal puts its text in `error`; the other actions are searched in `output`.
    const std::string& printed = row.action == CommandLineAction::Refuse ? line.error : line.output;
    EXPECT_NE(printed.find(row.says), std::string::npos) << printed;
    if (row.action == CommandLineAction::Refuse) {
        // One line on standard error, nothing on standard output.
        EXPECT_EQ(line.error.find('\n'), line.error.size() - 1) << line.error;
        EXPECT_TRUE(line.output.empty());
    }
}

// Reading does not judge a length: "abc" and full-width forms come back as typed, and only the
// line break and the limit cut them. In the limit's row, 1102 characters go in and 1024 come out,
// the "1" and 1023 blanks. A leading dash makes an option unless it stands alone or follows "--",
// so "-1" is refused by itself. In the last row the line feed inside the argument is printed as
// "?", which keeps the error to one line. Each name becomes part of a test's name, so it must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLines,
    ::testing::Values(
        Line{"Nothing", {}, CommandLineAction::OpenWindow, std::nullopt, "", 0},
        Line{"Length", {"25m"}, CommandLineAction::OpenWindow, "25m", "", 0},
        Line{"LengthWithABlank", {"10 min"}, CommandLineAction::OpenWindow, "10 min", "", 0},
        // read as a paste of it is: the first line, never "12"
        Line{"LengthOfTwoLines", {"1\n2"}, CommandLineAction::OpenWindow, "1", "", 0},
        Line{"LengthWithAWindowsLineEnd", {"0.5\r\n9"}, CommandLineAction::OpenWindow, "0.5", "", 0},
        Line{"LengthAfterALineBreak", {"\n1"}, CommandLineAction::OpenWindow, "", "", 0},
        Line{"LengthOverAParagraphSeparator", {"1\u20292"}, CommandLineAction::OpenWindow, "1", "", 0},
        Line{"LengthCutAtTheBoxsLimit", {std::string("1").append(1100, ' ').append("2")}, CommandLineAction::OpenWindow,
             std::string("1").append(1023, ' '), "", 0},
        Line{"LengthInFullWidthForms", {"\uFF12\uFF15\uFF4D"}, CommandLineAction::OpenWindow, "\uFF12\uFF15\uFF4D",
             "", 0},
        Line{"RefusedLengthStillOpens", {"abc"}, CommandLineAction::OpenWindow, "abc", "", 0},
        Line{"LoneDashIsALength", {"-"}, CommandLineAction::OpenWindow, "-", "", 0},
        Line{"NegativeAfterDoubleDash", {"--", "-1"}, CommandLineAction::OpenWindow, "-1", "", 0},
        Line{"HelpAfterDoubleDashIsALength", {"--", "--help"}, CommandLineAction::OpenWindow, "--help", "", 0},
        Line{"Help", {"--help"}, CommandLineAction::Print, std::nullopt, "Usage: horlo [LENGTH]", 0},
        Line{"ShortHelp", {"-h"}, CommandLineAction::Print, std::nullopt, "Usage: horlo [LENGTH]", 0},
        Line{"WindowsHelp", {"/?"}, CommandLineAction::Print, std::nullopt, "Usage: horlo [LENGTH]", 0},
        Line{"WindowsHelpAfterALength", {"25m", "/?"}, CommandLineAction::Print, std::nullopt, "Usage:", 0},
        Line{"WindowsHelpAfterDoubleDashIsALength", {"--", "/?"}, CommandLineAction::OpenWindow, "/?", "", 0},
        Line{"OtherSlashIsALength", {"/h"}, CommandLineAction::OpenWindow, "/h", "", 0},
        Line{"HelpWinsOverALength", {"25m", "--help"}, CommandLineAction::Print, std::nullopt, "Usage:", 0},
        Line{"Version", {"--version"}, CommandLineAction::Print, std::nullopt, "horlo 1.", 0},
        Line{"ToolkitOptionWithValue", {"-platform", "offscreen", "5m"}, CommandLineAction::OpenWindow, "5m", "", 0},
        Line{"ToolkitOptionTwoDashes", {"--platform", "xcb"}, CommandLineAction::OpenWindow, std::nullopt, "", 0},
        Line{"ToolkitOptionWithEquals", {"-style=fusion", "1:30"}, CommandLineAction::OpenWindow, "1:30", "", 0},
        Line{"ToolkitFlag", {"-reverse", "5m"}, CommandLineAction::OpenWindow, "5m", "", 0},
        Line{"UnknownOption", {"--bogus"}, CommandLineAction::Refuse, std::nullopt, "unknown option '--bogus'", 2},
        Line{"UnknownShortOption", {"-x", "5m"}, CommandLineAction::Refuse, std::nullopt, "'-x'", 2},
        Line{"NegativeLengthLooksLikeAnOption", {"-1"}, CommandLineAction::Refuse, std::nullopt, "'-1'", 2},
        Line{"ToolkitOptionWithoutItsValue", {"-platform"}, CommandLineAction::Refuse, std::nullopt, "needs a value",
             2},
        Line{"TwoLengths", {"5m", "10m"}, CommandLineAction::Refuse, std::nullopt, "'5m' and '10m'", 2},
        Line{"ControlCharacterKeepsOneLine", {"--a\nb"}, CommandLineAction::Refuse, std::nullopt, "'--a?b'", 2}),
    [](const auto& row) { return std::string(row.param.name); });

// Without the toolkit's list, its options are as unknown as any other.
TEST(CommandLine, ToolkitOptionsAreKnownOnlyWhenGiven)
{
    // With kToolkit, the row ToolkitOptionWithValue gives the same option with a value and opens
    // the window; the list makes the difference.
    EXPECT_EQ(ReadCommandLine(std::vector<std::string>{"-platform", "xcb"}).action, CommandLineAction::Refuse);
}

// Splits at line feeds and drops them. One at the very end adds no empty line, but empty lines in
// between are kept: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Splits at any run of white space, so texts that differ only in line breaks and indents give
// equal lists.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Where there is no terminal the usage is shown in a message box, whose
// proportional font breaks a column lined up with blanks, and which breaks
// long lines where it likes: there each paragraph is one line for the box
// to break, and the options are never a column.
TEST(CommandLine, UsageReadsInATerminalAndInAMessageBox)
{
    const std::string terminal = UsageText(TextLayout::Terminal);
    const std::string box = UsageText(TextLayout::MessageBox);
    // The layouts may differ in white space alone; a word changed in one and not in the other
    // fails here.
    EXPECT_EQ(Words(box), Words(terminal));
    for (const std::string& text : {terminal, box}) {
        for (const std::string& line : Lines(text)) {
            // An indent of any width is allowed, so the search for two blanks starts after it: "
            // -h text" passes, "  -h  text" does not.
            const std::size_t start = line.find_first_not_of(' ');
            if (start == std::string::npos)
                continue;
            EXPECT_EQ(line.find("  ", start), std::string::npos) << "a column lined up with blanks: " << line;
        }
    }
    // At most 79 bytes a line, which leaves the last column of an 80-column terminal free. The
    // size counts bytes, so a character outside ASCII counts more than once.
    for (const std::string& line : Lines(terminal))
        EXPECT_LT(line.size(), 80u) << line;
    // Kept in a variable because both iterators must come from the same vector; two calls of Lines
    // would give two.
    const std::vector<std::string> boxLines = Lines(box);
    // One line has to hold both the start and the end of the paragraph, which shows that the box
    // gets it unbroken. It also guards the loop after it: if the paragraph were reworded, that
    // loop would find nothing and pass, but this check would fail.
    EXPECT_TRUE(std::any_of(boxLines.begin(), boxLines.end(), [](const std::string& line) {
        return line.starts_with("LENGTH is read") && line.ends_with("50 hours.");
    })) << box;
    for (const std::string& line : Lines(terminal))
        EXPECT_FALSE(line.starts_with("LENGTH is read") && line.ends_with("50 hours.")) << "not wrapped: " << line;

    // A request for help carries both layouts at once, so whoever shows it can choose between
    // them.
    const CommandLine help = ReadCommandLine(std::vector<std::string>{"/?"});
    EXPECT_EQ(help.output, terminal);
    EXPECT_EQ(help.boxOutput, box);
}

TEST(CommandLine, UsageAndVersionEndInALineFeed)
{
    for (const std::string& text : {UsageText(), VersionText()}) {
        // Ends the test at an empty text, since back() needs at least one character. The last
        // check relies on it too: for an empty version, find and the size less one would both be
        // npos and compare equal.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
    }
    // The first line feed is also the last character, so the version is a single line.
    EXPECT_EQ(VersionText().find('\n'), VersionText().size() - 1);
}

}  // namespace
}  // namespace horlo
