#!/usr/bin/env bash
# Typing a length and pressing Enter: "Error!" for a rejected entry with the
# focus back in the entry box after; "Time Up!" on time for 0.0005 hours,
# and no attention state once the box is closed.
source "$(dirname "$0")/lib.sh"
start_horlo

retype abc
xdotool key Return
wait_for 5 box_named 'Error!' || fail "no Error! box after abc"
screenshot windows-error-box.png "$(box_named 'Error!')"
wait_for 5 is_active "$(box_named 'Error!')" || fail "the Error! box has no focus"
xdotool key Return
wait_for 5 no_box_named 'Error!' || fail "the Error! box did not close"
wait_for 5 is_active "$WID" || fail "the window did not get the focus back"

# 0.0005 h is 1.8 s: the alarm comes at the second tick.
elapsed_ms=$(ms_until_time_up 0.0005 KP_Enter)
note "Time Up! after ${elapsed_ms} ms"
[ "$elapsed_ms" -ge 1900 ] && [ "$elapsed_ms" -le 3500 ] || fail "alarm after ${elapsed_ms} ms, wanted about 2000"
screenshot windows-time-up-box.png "$(time_up_box)"

wait_for 5 is_active "$(time_up_box)" || fail "the Time Up! box has no focus"
xdotool key Return
wait_for 5 no_time_up_box || fail "the Time Up! box did not close"
# FlashWindow(…, FALSE) at the end leaves no attention state behind. While
# the box is open, Wine sends the window manager a request for the state on
# every flash, but openbox does not grant it to a window whose application
# shows a modal box (nor does it grant wmctrl's same request then), so the
# blinking itself is checked by the behaviour tests, through the calls.
sleep 1.2
state_lacks _NET_WM_STATE_DEMANDS_ATTENTION || fail "demands attention after the box closed"
state_has _NET_WM_STATE_ABOVE || fail "lost on top"
echo "PASS"
