#pragma once
// When the clock line's ticker ticks: shortly after each second of the wall
// clock begins, so the line changes when the second changes, not up to a
// second late.

#include <cstdint>

namespace horlo {

// Aim a little past the boundary: a timer may fire a hair early, and the
// time read then must already show the new second.
inline constexpr std::int64_t kPastSecondBoundaryMs = 3;

// Milliseconds from a wall-clock time (milliseconds since the epoch) to the
// next tick, 1 to 1000 plus the margin.
std::int64_t WaitForNextWallSecond(std::int64_t wallMs);

}  // namespace horlo
