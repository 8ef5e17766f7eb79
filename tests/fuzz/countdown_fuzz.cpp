// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Any bytes typed or pasted into the entry box: reading, starting and
// stepping must stay defined. Built with the address and undefined-behaviour
// sanitizers, which turn any slip into a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "countdown/ascii_folding.h"
#include "countdown/engine.h"
#include "countdown/length_units.h"
#include "countdown/status_texts.h"

namespace {

bool SameReading(double a, double b) { return a == b || (a != a && b != b); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> read = horlo::ReadLength(text);

    // Folding is done once and for all: a folded text folds to itself, is
    // never longer, and reads as the text it came from.
    const std::string folded = horlo::FoldedToAscii(text);
    if (folded.size() > text.size() || horlo::FoldedToAscii(folded) != folded)
        __builtin_trap();
    const std::optional<double> readFolded = horlo::ReadLength(folded);
    if (read.has_value() != readFolded.has_value() || (read && !SameReading(*read, *readFolded)))
        __builtin_trap();

    // Without a letter, a colon or a character outside ASCII no unit, clock
    // or word is in sight: the number reader's reading stands.
    const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
        return c == ':' || static_cast<unsigned char>(c) >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
    if (plain && (!read || !SameReading(*read, horlo::ParseHours(text))))
        __builtin_trap();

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
