// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// A chime belongs to its alarm: heard long after "Time Up!" showed, out of
// the blue, it would mislead. Every sound output of every front end keeps
// to this one rule, whatever holds the sound up (a server slow to answer,
// an output suspended, a stall while it plays):
//  - the sound system must take the chime within kLateChimeLimitMs of the
//    alarm's asking for it, or the chime is dropped;
//  - whatever of it has not been heard by ChimeCutOffMs after that asking
//    is cut off: the end of a chime that started at the limit, and
//    kChimeEndSlackMs for the output's own start-up and latency.
// Milliseconds throughout, on a clock that runs on while the program is
// stopped.

#include <cstdint>
#include <string>

namespace horlo {

inline constexpr std::int64_t kLateChimeLimitMs = 1000;
inline constexpr std::int64_t kChimeEndSlackMs = 500;

// Whether a chime asked for at askedAt may still start at now.
constexpr bool ChimeMayStart(std::int64_t askedAt, std::int64_t now) { return now - askedAt <= kLateChimeLimitMs; }

// How long after its asking a chime that plays for chimeMs is cut off.
constexpr std::int64_t ChimeCutOffMs(std::int64_t chimeMs) { return kLateChimeLimitMs + chimeMs + kChimeEndSlackMs; }

// What a sound output says, once, of a chime it dropped for starting late.
inline std::string LateChimeReason()
{
    return "the chime could not start within " + std::to_string(kLateChimeLimitMs / 1000) + " s of its alarm";
}
static_assert(kLateChimeLimitMs % 1000 == 0, "the reason speaks of whole seconds");

}  // namespace horlo
