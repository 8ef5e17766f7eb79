// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#pragma once
// Qt ends a program that can reach no window system with an abort and a
// page of advice. Between Arm() and Disarm() (around the creation of the
// application object) that becomes one line naming what was tried and a
// plain exit with status 1. What the platforms print while they are tried
// is held back, and shown only if one of them starts after all.

namespace horlo::window_system_start {

void Arm();
void Disarm();

}  // namespace horlo::window_system_start
