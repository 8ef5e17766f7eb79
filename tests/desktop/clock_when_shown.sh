#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# The clock line rests while the window cannot be seen, and the window
# shows the right time the moment it can be seen again: the first picture
# of the clock line after a restore (or, where the X server tells of it,
# after the window was fully covered) is not the one from before.
source "$(dirname "$0")/lib.sh"
start_horlo

# A digest of the clock line's pixels as the screen shows them.
clock_line() { client_pixels 4 6 190 26 rgb | md5sum; }
viewable() { xwininfo -id "$WID" | grep -q IsViewable; }
# The clock line once the window has drawn it: a window just mapped shows
# whatever was under it until it draws.
drawn_clock_line() {
  local previous="" current
  for _ in $(seq 20); do
    current=$(clock_line)
    [ "$current" = "$previous" ] && break
    previous=$current
    sleep 0.05
  done
  echo "$current"
}
# Waits until just after a second begins: a clock line left to its next
# tick would then stay stale for most of a second, long enough to be seen.
just_past_a_second() {
  local wait=$(( (1050 - $(now_ms) % 1000) % 1000 ))
  sleep "$((wait / 1000)).$(printf %03d $((wait % 1000)))"
}

sleep 1.2
before=$(clock_line)
xdotool windowminimize --sync "$WID"
sleep 3
just_past_a_second
xdotool windowactivate "$WID"
wait_for 5 viewable || fail "the window did not come back"
shown=$(drawn_clock_line)
screenshot clock-after-restore.png
[ "$shown" != "$before" ] || fail "after the restore the clock line still showed the time of the minimise"
note "restored with the clock line up to date"

# Fully covered: only an X server without a compositing manager says so,
# and only the Linux program listens (Windows tells no program of it).
if [ -z "${HORLO_FRONT_END:-}" ]; then
  click_at 144 176  # "On top" off, so that another window can cover it
  wait_for 5 state_lacks _NET_WM_STATE_ABOVE || fail "On top did not go off"
  sleep 1.2
  before=$(clock_line)
  read -r _ _ sw sh < <(work_area)
  xclock -geometry "$((sw + 20))x$((sh + 20))+0+0" &
  cover=$!
  on_exit "kill $cover 2>/dev/null"
  wait_for 5 xdotool search --onlyvisible --name '^xclock$' || fail "no covering window"
  sleep 3
  just_past_a_second
  kill "$cover"
  wait "$cover" 2>/dev/null || true
  shown=$(drawn_clock_line)
  [ "$shown" != "$before" ] || fail "after being uncovered the clock line still showed the time it was covered at"
  note "uncovered with the clock line up to date"
fi
echo "PASS"
