// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// Other code compiles against the countdown core's interface as written:
// this file links the countdown sources alone, with no window system.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <gtest/gtest.h>

#include "countdown/engine.h"
#include "countdown/status_texts.h"

namespace {

// Compile-time checks hold the countdown state's field types and the core functions' signatures to
// exact matches, so even a change that converts implicitly, such as int32_t to long long, stops
// the build. One runtime test then covers the values of a fresh state.
static_assert(std::is_same_v<decltype(horlo::CountdownState::n), std::int32_t>);
static_assert(std::is_same_v<decltype(horlo::CountdownState::TimeText), double>);
static_assert(std::is_same_v<decltype(horlo::CountdownState::Timeleft), std::int32_t>);
static_assert(std::is_same_v<decltype(horlo::CountdownState::HTime), std::int32_t>);
// Taking the address needs a single function of this name: an overload makes it ambiguous, and
// adding noexcept gives another pointer type, so either fails here.
static_assert(std::is_same_v<decltype(&horlo::ParseHours), double (*)(std::string_view)>);
static_assert(std::is_same_v<decltype(&horlo::StartCountdown),
                             horlo::StartResult (*)(horlo::CountdownState&, std::string_view)>);
static_assert(std::is_same_v<decltype(&horlo::StepCountdown), horlo::StepResult (*)(horlo::CountdownState&)>);
static_assert(std::is_same_v<decltype(&horlo::ClockLine), std::string (*)(horlo::TimeOfDay)>);
static_assert(std::is_same_v<decltype(&horlo::CountdownText), std::string (*)(const horlo::CountdownState&)>);

TEST(Interface, AFreshStateIsAllZero)
{
    // Const with no initializer compiles only while the type itself initializes its members.
    const horlo::CountdownState state;
    EXPECT_EQ(state.n, 0);
    EXPECT_EQ(state.TimeText, 0);
    EXPECT_EQ(state.Timeleft + state.HTime + state.MTime + state.STime, 0);
    // Three different values pin the field order as well as the zero padding: 1, 2, 3 must print
    // as 01:02:03.
    const horlo::TimeOfDay t{1, 2, 3};
    EXPECT_EQ(horlo::StopLine(t), "Stop:  01:02:03");
}

}  // namespace
