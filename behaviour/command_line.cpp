// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "behaviour/command_line.h"

#include <cstddef>

#include "behaviour/single_line_paste.h"

#ifndef HORLO_VERSION
#error "HORLO_VERSION is the project's version, given by behaviour/CMakeLists.txt"
#endif

namespace horlo {
namespace {

// Builds a fresh result, so a LENGTH read before the faulty argument is dropped.
CommandLine Refused(const std::string& why)
{
    CommandLine line;
    line.action = CommandLineAction::Refuse;
    line.error = "horlo: " + why + " (see horlo --help)\n";
    line.exitStatus = kCommandLineMisuse;
    return line;
}

CommandLine Printed(std::string output, std::string boxOutput)
{
    CommandLine line;
    line.action = CommandLineAction::Print;
    line.output = std::move(output);
    line.boxOutput = std::move(boxOutput);
    return line;
}

CommandLine PrintedUsage() { return Printed(UsageText(TextLayout::Terminal), UsageText(TextLayout::MessageBox)); }

// The usage, a paragraph an entry, written without line breaks: the layout
// makes them. The options and their meanings are indented paragraphs of
// their own, never a column lined up with blanks, which a proportional
// font would break.
struct UsageParagraph {
    std::size_t indent;
    std::string_view text;
};
constexpr UsageParagraph kUsage[] = {
    {0, "Usage: horlo [LENGTH]"},
    {0, ""},
    {0, "Opens Horlo's window, a countdown alarm that stays on top of other windows. With LENGTH the countdown "
        "starts at once, as if LENGTH had been typed into the box and Enter pressed; a length the box refuses "
        "shows \"Error!\"."},
    {0, ""},
    {0, "LENGTH is read as the box reads it: hours (0.25), a number with a unit (25m, 90s, 1.5h, 1h30m, "
        "\"10 min\"), a number after a unit in the next smaller one (1h30, 5m30) or a clock (1:30, 0:25:30); "
        "it must lie between 0 and 50 hours."},
    {0, ""},
    {0, "Options:"},
    {2, "-h, --help, /?"},
    {6, "print this help and exit"},
    {2, "--version"},
    {6, "print the version and exit"},
    {2, "--"},
    {6, "what follows is the LENGTH, even when it starts with -"},
};
constexpr std::size_t kTerminalWidth = 79;

// The paragraph in lines of at most width characters, broken at blanks
// (a word longer than that stands on a line of its own).
void AppendWrapped(std::string& out, const UsageParagraph& paragraph, std::size_t width)
{
    // The indent is part of the line and so counts towards width.
    std::string line(paragraph.indent, ' ');
    bool lineHasWords = false;
    std::string_view rest = paragraph.text;
    while (!rest.empty()) {
        const std::size_t end = rest.find(' ');
        const std::string_view word = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // The 1 is the blank before the word: at width 79, a line of 74 takes a word of 4 (79) but
        // not one of 5 (80). Without lineHasWords, a word too long for any line would leave a line
        // of bare indent above it.
        if (lineHasWords && line.size() + 1 + word.size() > width) {
            out.append(line).push_back('\n');
            line.assign(paragraph.indent, ' ');
            lineHasWords = false;
        }
        if (lineHasWords)
            line.push_back(' ');
        line.append(word);
        lineHasWords = true;
    }
    // Writes the last line, which no later word pushes out; for an empty paragraph that is just
    // the line feed, giving the blank line between sections.
    out.append(line).push_back('\n');
}

// Quoted for an error line; a control character would break the one line.
std::string Quoted(std::string_view argument)
{
    std::string out = "'";
    // The cast matters where char is signed: the bytes of a UTF-8 letter would be negative, fall
    // below 0x20 and turn into question marks.
    for (char c : argument)
        out.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c);
    return out + "'";
}

const ToolkitOption* FindToolkitOption(std::string_view name, std::span<const ToolkitOption> options)
{
    // Qt, like the X toolkits before it, takes "--platform" for "-platform".
    if (name.starts_with("--"))
        name.remove_prefix(1);
    for (const ToolkitOption& option : options)
        if (option.name == name)
            return &option;
    return nullptr;
}

}  // namespace

CommandLine ReadCommandLine(std::span<const std::string> arguments, std::span<const ToolkitOption> toolkitOptions)
{
    CommandLine line;
    std::optional<std::string_view> length;  // as written
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument == "/?")
            return PrintedUsage();
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!isOption) {
            if (length)
                return Refused("one LENGTH only, not " + Quoted(*length) + " and " + Quoted(argument));
            length = argument;
            // Into the box as a paste goes: "1", a line break and "2" is 1
            // hour, never 12.
            line.length = std::string(EntryTextOfPaste(argument));
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help" || argument == "-h")
            return PrintedUsage();
        if (argument == "--version")
            return Printed(VersionText(), VersionText());
        const std::string_view name = std::string_view(argument).substr(0, argument.find('='));
        if (const ToolkitOption* option = FindToolkitOption(name, toolkitOptions)) {
            const bool valueAttached = name.size() < argument.size();
            if (option->takesValue && !valueAttached && ++i == arguments.size())
                return Refused("option " + Quoted(argument) + " needs a value");
            continue;
        }
        return Refused("unknown option " + Quoted(argument));
    }
    return line;
}

std::string UsageText(TextLayout layout)
{
    std::string out;
    for (const UsageParagraph& paragraph : kUsage) {
        if (layout == TextLayout::MessageBox)
            out.append(paragraph.indent, ' ').append(paragraph.text).push_back('\n');
        else
            AppendWrapped(out, paragraph, kTerminalWidth);
    }
    return out;
}

std::string VersionText() { return "horlo " HORLO_VERSION "\n"; }

}  // namespace horlo
