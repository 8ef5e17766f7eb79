#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# Typing a length and pressing Enter, as a user does: whatever rejected
# entry was typed gets the "Error!" box and the focus comes back to the
# entry; a short countdown ends in "Time Up!" on time while the window
# demands attention, and closing the box ends the flashing.
source "$(dirname "$0")/lib.sh"
start_horlo

retype abc
xdotool key Return
wait_for 5 box_named 'Error!' || fail "no Error! box after abc"
screenshot error-box.png "$(box_named 'Error!')"
wait_for 5 is_active "$(box_named 'Error!')" || fail "the Error! box has no focus"
xdotool key Return
wait_for 5 no_box_named 'Error!' || fail "the Error! box did not close"
wait_for 5 is_active "$WID" || fail "the window did not get the focus back"

# Whatever else a user types or pastes that is no length gets the same box
# and nothing else: empty, not a number, past a double's range, out of
# range, a word that is no unit.
too_long=$(printf '9%.0s' $(seq 310))
for entry in '' nan 1e309 -1 50 "$too_long" 12abc '0.01 мин'; do
  retype "$entry"
  xdotool key Return
  wait_for 5 box_named 'Error!' || fail "no Error! box after '${entry:0:12}'"
  xdotool key Return
  wait_for 5 no_box_named 'Error!' || fail "the Error! box did not close after '${entry:0:12}'"
  wait_for 5 is_active "$WID" || fail "no focus back after '${entry:0:12}'"
done

# Typed with a Turkish keyboard's Caps Lock, or in an input method's
# full-width forms: 0.6 s and 0.72 s, the alarm at the first tick. Read as
# hours, the first would run 36 s; left unread, the second gave "Error!".
for entry in '0.01 MİN' '０．０００２'; do
  count_down_to_time_up "$entry" "'$entry'"
  close_time_up_box "'$entry'"
  wait_for 5 is_active "$WID" || fail "no focus back after '$entry'"
done

# Typing now goes into the entry box again: 0.0005 h is 1.8 s, alarm at tick 2.
elapsed_ms=$(ms_until_time_up 0.0005 KP_Enter)
note "Time Up! after ${elapsed_ms} ms"
[ "$elapsed_ms" -ge 1900 ] && [ "$elapsed_ms" -le 3500 ] || fail "alarm after ${elapsed_ms} ms, wanted about 2000"
screenshot time-up-box.png "$(time_up_box)"

# The window blinks while the box is open.
expect_blinking

close_time_up_box
expect_no_blinking
state_has _NET_WM_STATE_ABOVE || fail "lost on top"
echo "PASS"
