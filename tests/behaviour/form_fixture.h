// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// A window's behaviour over the recording toolkit, loaded as at start-up.

#include <gtest/gtest.h>

#include "behaviour/form1.h"
#include "tests/behaviour/recording_view.h"

namespace horlo::test {

class LoadedForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Boxes come on screen, as a window system says so.
        view.boxShown = [this] { form.OnBoxShown(); };
        form.OnLoad();
        form.OnActivate();
        view.Take();
    }

    // Steps the countdown as its ticker would, n times.
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            form.OnTick(Ticker::Countdown);
    }

    bool IsOn(Ticker ticker) const { return form.Tickers().IsOn(ticker); }

    RecordingView view;
    Form1 form{view, view};
};

using Calls = std::vector<std::string>;

}  // namespace horlo::test
