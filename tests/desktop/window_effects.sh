#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# Clicks step the opacity, "Help!" does not, nor does F1, which opens the
# same help from the keyboard wherever the focus is; "On top" switches
# _NET_WM_STATE_ABOVE in place without moving, resizing or re-mapping.
source "$(dirname "$0")/lib.sh"
start_horlo
before=$(geometry)

wait_opacity 150
# Clicks apart from each other on the bare background, so that no two make
# a double-click (one step for both).
for step in "100 150 100" "50 170 110" "190 150 120"; do
  read -r expected x y <<< "$step"
  click_at "$x" "$y"
  wait_opacity "$expected"
done
click_at 12 78       # Label3
wait_opacity 140

click_at 14 172      # Help!
wait_for 5 box_named 'Help info' || fail "no help box"
screenshot help-box.png "$(box_named 'Help info')"
wait_for 5 is_active "$(box_named 'Help info')" || fail "the help box has no focus"
xdotool key Return
wait_for 5 no_box_named 'Help info' || fail "the help box did not close"
opacity_is 140 || fail "Help! changed the opacity to $(opacity)"

# F1 in the entry box, then on "Auto quit" (three Tabs on), as a keyboard
# user reaches the help.
for tabs in 0 3; do
  wait_for 5 is_active "$WID" || fail "the window did not get the focus back"
  for _ in $(seq "$tabs"); do xdotool key Tab; done
  xdotool key F1
  wait_for 5 box_named 'Help info' || fail "F1 after $tabs Tabs opened no help box"
  wait_for 5 is_active "$(box_named 'Help info')" || fail "the help box has no focus"
  xdotool key Return
  wait_for 5 no_box_named 'Help info' || fail "the help box did not close"
done
opacity_is 140 || fail "F1 changed the opacity to $(opacity)"

state_has _NET_WM_STATE_ABOVE || fail "not on top at start"
click_at 144 176     # On top
wait_for 5 state_lacks _NET_WM_STATE_ABOVE || fail "still on top after unticking"
click_at 144 176
wait_for 5 state_has _NET_WM_STATE_ABOVE || fail "not back on top after ticking"
[ "$(main_window)" = "$WID" ] || fail "the window was re-created"
is_active "$WID" || fail "the window lost the focus"
[ "$(geometry)" = "$before" ] || fail "moved or resized: $before -> $(geometry)"
echo "PASS"
