// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// The state and rules of the window's one countdown. The engine counts
// ticks, one a second; it reads no clock and calls no window system.

#include <cstdint>
#include <string_view>

#include "countdown/parse_hours.h"  // ParseHours, the engine's number reader

namespace horlo {

struct CountdownState {
    std::int32_t n = 0;        // ticks since the last accepted start
    double TimeText = 0;       // length in hours, as last read
    std::int32_t Timeleft = 0;
    std::int32_t HTime = 0, MTime = 0, STime = 0;
};

enum class StartResult { Accepted, Rejected };
enum class StepResult { Remaining, Finished };

// Accepted lengths lie strictly between these, in hours.
inline constexpr double kShortestHours = 0.0;
inline constexpr double kLongestHours = 50.0;

// Accepts a length in (0, 50) hours, read from the text as ReadLength
// (length_units.h) reads it, and restarts the count from 0. A text
// ReadLength refuses is rejected as a length out of range is. A rejected
// text leaves the state exactly as it was, so a typo never disturbs a
// running countdown.
StartResult StartCountdown(CountdownState& state, std::string_view text);

// One tick. Finished once the count reaches the length (nothing changes
// then); otherwise counts the tick and splits the seconds left.
StepResult StepCountdown(CountdownState& state);

// Whether the next StepCountdown will report Finished, as things stand.
bool NextStepFinishes(const CountdownState& state);

// Seconds left as the countdown text shows them: length minus ticks,
// rounded half to even and kept within 32 bits.
std::int32_t SecondsLeft(const CountdownState& state);

// Rounds half to even and saturates to the 32-bit range; NaN gives 0.
std::int32_t ToWholeSeconds(double seconds);

}  // namespace horlo
