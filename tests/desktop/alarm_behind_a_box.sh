#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# A countdown goes on while a box of the window's stands open: a typo made
# during a countdown opens "Error!", and the countdown still ends on time
# with "Time Up!" on top of it. The tickers' wake-up must come through the
# box's own event loop, not only the window's.
source "$(dirname "$0")/lib.sh"
start_horlo

retype 0.001  # 3.6 s: the alarm comes with tick 4
started=$(now_ms)
xdotool key Return
retype abc
xdotool key Return
wait_for 5 box_named 'Error!' || fail "no Error! box after abc"
# "Time Up!" is titled as the window: a second window of that name.
wait_for 10 time_up_box || fail "no Time Up! box while Error! stood open"
elapsed=$(( $(now_ms) - started ))
note "Time Up! over Error! after ${elapsed} ms"
[ "$elapsed" -le 6000 ] || fail "the alarm behind the box came after ${elapsed} ms, wanted about 4000"
box_named 'Error!' >/dev/null || fail "the Error! box went away"
screenshot alarm-behind-a-box.png
xdotool key Return
wait_for 5 no_time_up_box || fail "the Time Up! box did not close"
wait_for 5 is_active "$(box_named 'Error!')" || xdotool windowactivate "$(box_named 'Error!')"
xdotool key Return
wait_for 5 no_box_named 'Error!' || fail "the Error! box did not close"
echo "PASS"
