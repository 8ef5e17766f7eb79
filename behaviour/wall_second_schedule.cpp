#include "behaviour/wall_second_schedule.h"

namespace horlo {

std::int64_t WaitForNextWallSecond(std::int64_t wallMs)
{
    // Floor, not truncation: a clock before the epoch still has its phase.
    std::int64_t intoSecond = wallMs % 1000;
    if (intoSecond < 0)
        intoSecond += 1000;
    return 1000 - intoSecond + kPastSecondBoundaryMs;
}

}  // namespace horlo
