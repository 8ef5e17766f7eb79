// SPDX-License-Identifier: MIT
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
    // OpenWindow: the LENGTH to put in the entry box and start with, as it
    // was written; none when no LENGTH was given.
    std::optional<std::string> length;
    // Print: the usage or the version, ending in a line feed.
    std::string output;
    // Refuse: one line, ending in a line feed, naming the argument at fault.
    std::string error;
    int exitStatus = 0;
};

inline constexpr int kCommandLineMisuse = 2;

// Reads the arguments after the program's name, in UTF-8.
CommandLine ReadCommandLine(std::span<const std::string> arguments,
                            std::span<const ToolkitOption> toolkitOptions = {});

// What --help prints. It reads the same in a terminal and in a message box
// in a proportional font (where a front end has no terminal to print on):
// lines of at most 79 characters, and no column lined up with blanks, each
// option on a line of its own with its meaning on the next.
std::string UsageText();
// What --version prints: the program's name and version on one line.
std::string VersionText();

}  // namespace horlo
