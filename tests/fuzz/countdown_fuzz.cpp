// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Any bytes typed or pasted into the entry box: reading, starting and
// stepping must stay defined. Built with the address and undefined-behaviour
// sanitizers, which turn any slip into a crash.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "countdown/engine.h"
#include "countdown/length_units.h"
#include "countdown/status_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The unit step stands in front of the number reader, never beside it:
    // its length wins, its refusal is final, and anything else is the
    // number reader's.
    const horlo::LengthWithUnits withUnits = horlo::ReadLengthWithUnits(text);
    const std::optional<double> read = horlo::ReadLength(text);
    switch (withUnits.reading) {
    case horlo::LengthWithUnits::Reading::Length:
        if (!read || !(*read == withUnits.hours || (*read != *read && withUnits.hours != withUnits.hours)))
            __builtin_trap();
        break;
    case horlo::LengthWithUnits::Reading::Refused:
        if (read)
            __builtin_trap();
        break;
    case horlo::LengthWithUnits::Reading::OtherText: {
        const double old = horlo::ParseHours(text);
        if (!read || !(*read == old || (*read != *read && old != old)))
            __builtin_trap();
        break;
    }
    }

    horlo::CountdownState state;
    if (horlo::StartCountdown(state, "0.01") != horlo::StartResult::Accepted)
        __builtin_trap();
    (void)horlo::StepCountdown(state);
    const horlo::CountdownState before = state;
    if (horlo::StartCountdown(state, text) == horlo::StartResult::Rejected) {
        if (state.n != before.n || state.TimeText != before.TimeText)
            __builtin_trap();  // a typo must not disturb the countdown
    } else if (!(state.TimeText > 0 && state.TimeText < 50)) {
        __builtin_trap();
    }
    // A few hundred steps and every text on the way; the end of a long
    // countdown is reached by jumping the count forward.
    for (int i = 0; i < 300 && horlo::StepCountdown(state) == horlo::StepResult::Remaining; ++i) {
        if (state.MTime < 0 || state.MTime > 59 || state.STime < 0 || state.STime > 59)
            __builtin_trap();
        (void)horlo::CountdownText(state);
        if (i == 100)
            state.n = static_cast<std::int32_t>(state.TimeText * 3600) - 150;
    }
    return 0;
}
