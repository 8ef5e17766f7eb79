// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// For the tests' own event loops, which deliver each wake-up asked for on a
// clock the test moves: a ticker that slips into asking again and again
// without the clock moving on (or moving it back) would keep such a loop
// going for ever. The guard fails the test at once instead.

#include <gtest/gtest.h>

#include <cstdint>

namespace horlo::test {

class WakeUpGuard final {
public:
    // Called with the clock as it stands for each wake-up about to be
    // delivered; false, with the test failed, once too many came without
    // the clock moving forward.
    bool Allows(std::int64_t now)
    {
        standing_ = now <= lastAt_ ? standing_ + 1 : 0;
        lastAt_ = now;
        if (standing_ < kMostAtOneMoment)
            return true;
        ADD_FAILURE() << kMostAtOneMoment << " wake-ups asked for at " << now
                      << " ms without the clock moving on: the tickers loop";
        return false;
    }

private:
    // Far more than any tick needs: a few tickers due at once, each waking once.
    static constexpr int kMostAtOneMoment = 100;
    std::int64_t lastAt_ = INT64_MIN;
    int standing_ = 0;
};

}  // namespace horlo::test
