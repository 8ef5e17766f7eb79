// SPDX-License-Identifier: MIT
#include "behaviour/command_line.h"

#ifndef HORLO_VERSION
#define HORLO_VERSION "1.0.0"
#endif

namespace horlo {
namespace {

CommandLine Refused(const std::string& why)
{
    CommandLine line;
    line.action = CommandLineAction::Refuse;
    line.error = "horlo: " + why + " (see horlo --help)\n";
    line.exitStatus = kCommandLineMisuse;
    return line;
}

CommandLine Printed(std::string output)
{
    CommandLine line;
    line.action = CommandLineAction::Print;
    line.output = std::move(output);
    return line;
}

// Quoted for an error line; a control character would break the one line.
std::string Quoted(std::string_view argument)
{
    std::string out = "'";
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
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument == "/?")
            return Printed(UsageText());
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!isOption) {
            if (line.length)
                return Refused("one LENGTH only, not " + Quoted(*line.length) + " and " + Quoted(argument));
            line.length = argument;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help" || argument == "-h")
            return Printed(UsageText());
        if (argument == "--version")
            return Printed(VersionText());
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

std::string UsageText()
{
    return "Usage: horlo [LENGTH]\n"
           "\n"
           "Opens Horlo's window, a countdown alarm that stays on top of other windows.\n"
           "With LENGTH the countdown starts at once, as if LENGTH had been typed into\n"
           "the box and Enter pressed; a length the box refuses shows \"Error!\".\n"
           "\n"
           "LENGTH is read as the box reads it: hours (0.25), a number with a unit\n"
           "(25m, 90s, 1.5h, 1h30m, \"10 min\"), a number after a unit in the next\n"
           "smaller one (1h30, 5m30) or a clock (1:30, 0:25:30); it must lie between\n"
           "0 and 50 hours.\n"
           "\n"
           "Options:\n"
           "  -h, --help, /?\n"
           "      print this help and exit\n"
           "  --version\n"
           "      print the version and exit\n"
           "  --\n"
           "      what follows is the LENGTH, even when it starts with -\n";
}

std::string VersionText() { return "horlo " HORLO_VERSION "\n"; }

}  // namespace horlo
