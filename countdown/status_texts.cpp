// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "countdown/status_texts.h"

#include <cstdio>

namespace horlo {

std::string TimeOfDayText(TimeOfDay t)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buffer;
}

std::string ClockLine(TimeOfDay t) { return "Now:  " + TimeOfDayText(t); }
std::string StartLine(TimeOfDay t) { return "Start: " + TimeOfDayText(t); }
std::string StopLine(TimeOfDay t) { return "Stop:  " + TimeOfDayText(t); }

std::string CountdownText(const CountdownState& state)
{
    // The second line's figure keeps the blank where a sign would stand.
    return "Left:   " + std::to_string(state.HTime) + ":" + std::to_string(state.MTime) + ":"
         + std::to_string(state.STime) + "\n" + "         " + " "
         + std::to_string(SecondsLeft(state)) + "  sec";
}

}  // namespace horlo
