// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The program's command line, the same for every front end: --help, -h and
// --version answer as command-line programs do, an unknown option is
// refused, and a LENGTH starts the countdown at once. /? asks for the
// usage too, as Windows programs take it; no length starts with a slash,
// so it is taken on every system and one rule serves both. The window
// toolkit's own options (Qt's -platform, -display, ...) are passed over, so
// the toolkit still gets them.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace horlo {

// An option the window toolkit reads from the command line itself. It may
// be written with one dash or two, and a value either as the next argument
// or after an equals sign.
struct ToolkitOption {
    std::string_view name;  // with one dash: "-platform"
    bool takesValue;
};

enum class CommandLineAction {
    OpenWindow,  // run the program; length says whether to start at once
    Print,       // print output on standard output, then end with status 0
    Refuse,      // print error (one line) on standard error, end with status 2
};

struct CommandLine {
    CommandLineAction action = CommandLineAction::OpenWindow;
    // OpenWindow: the LENGTH to put in the entry box and start with, as the
    // box keeps a paste of it (EntryTextOfPaste: its first line); none when
    // no LENGTH was given.
    std::optional<std::string> length;
    // Print: the usage or the version, ending in a line feed, laid out for
    // a terminal (TextLayout::Terminal).
    std::string output;
    // Print: the same laid out for a message box (TextLayout::MessageBox),
    // for a front end with no terminal to print on.
    std::string boxOutput;
    // Refuse: one line, ending in a line feed, naming the argument at fault.
    std::string error;
    int exitStatus = 0;
};

inline constexpr int kCommandLineMisuse = 2;

// Reads the arguments after the program's name, in UTF-8.
CommandLine ReadCommandLine(std::span<const std::string> arguments,
                            std::span<const ToolkitOption> toolkitOptions = {});

// How a printed text is laid out. In both no column is lined up with
// blanks, which a message box's proportional font would break: each option
// stands on a line of its own, its meaning indented on the next.
enum class TextLayout {
    Terminal,    // lines of at most 79 characters
    MessageBox,  // a paragraph a line, for the box to break in its own font
};

// What --help prints.
std::string UsageText(TextLayout layout = TextLayout::Terminal);
// What --version prints: the program's name and version on one line.
std::string VersionText();

}  // namespace horlo
