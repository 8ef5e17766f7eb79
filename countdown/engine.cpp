// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "countdown/engine.h"

#include "countdown/length_units.h"

#include <cmath>
#include <limits>
#include <optional>

namespace horlo {

StartResult StartCountdown(CountdownState& state, std::string_view text)
{
    const std::optional<double> hours = ReadLength(text);
    if (!hours || !(*hours > kShortestHours && *hours < kLongestHours))
        return StartResult::Rejected;
    state.TimeText = *hours;
    state.n = 0;
    return StartResult::Accepted;
}

bool NextStepFinishes(const CountdownState& state)
{
    const double length = state.TimeText * 3600;
    // Written so that a NaN length finishes and the count can never wrap.
    return !(static_cast<double>(state.n) < length - 1) || state.n == std::numeric_limits<std::int32_t>::max();
}

StepResult StepCountdown(CountdownState& state)
{
    if (NextStepFinishes(state))
        return StepResult::Finished;

    ++state.n;
    state.Timeleft = SecondsLeft(state);
    state.HTime = state.Timeleft / 3600;
    state.Timeleft -= state.HTime * 3600;
    state.MTime = state.Timeleft / 60;
    state.STime = state.Timeleft - state.MTime * 60;
    return StepResult::Remaining;
}

std::int32_t SecondsLeft(const CountdownState& state)
{
    return ToWholeSeconds(state.TimeText * 3600 - static_cast<double>(state.n));
}

std::int32_t ToWholeSeconds(double seconds)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(seconds))
        return 0;
    // nearbyint rounds in the current mode; the program never leaves the
    // default, round to nearest with ties to even.
    const double whole = std::nearbyint(seconds);
    if (whole <= lowest)
        return std::numeric_limits<std::int32_t>::min();
    if (whole >= highest)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(whole);
}

}  // namespace horlo
