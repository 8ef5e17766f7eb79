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
//    kChimeEndSlackMs for the output's own start-up and latency;
//  - where the sound system reports what it has played, a chime it is
//    playing is heard whole however long its output's latency: each report
//    that the chime has moved on puts the cut-off at ChimeCutOffAfterReport,
//    never before ChimeCutOffMs. Only a chime that stops moving is cut.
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

// How long after reportedAt a chime that plays for chimeMs is cut off, where
// the sound system then reported heardMs of it heard: less than nothing
// while its first samples are still on their way through the output's
// latency.
constexpr std::int64_t ChimeCutOffAfterReport(std::int64_t chimeMs, std::int64_t reportedAt, std::int64_t heardMs)
{
    return reportedAt + (chimeMs - heardMs) + kChimeEndSlackMs;
}

// What a sound output says, once, of a chime it dropped for starting late.
inline std::string LateChimeReason()
{
    return "the chime could not start within " + std::to_string(kLateChimeLimitMs / 1000) + " s of its alarm";
}
static_assert(kLateChimeLimitMs % 1000 == 0, "the reason speaks of whole seconds");

}  // namespace horlo
