#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# With "Auto quit" ticked the program ends at the alarm, with status 0 and
# no box.
source "$(dirname "$0")/lib.sh"
start_horlo
click_at 64 176      # Auto quit
click_at 80 148      # back into the entry box
retype 0.0003   # 1.08 s: alarm at tick 2
xdotool key Return
expect_clean_exit "$EXIT_WAIT_SECONDS" "after the alarm"
echo "PASS"
