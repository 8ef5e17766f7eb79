#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# The alarm's notification under Wine: Wine gives the keyboard to the
# icon's window as an icon comes into its system tray (a window of Wine's
# own on a desktop without a tray, as here, or docked into the desktop's),
# so that Enter would no longer close "Time Up!". Horlo posts none there:
# at every alarm nothing comes into Wine's tray, and Enter closes the box
# after the moment Wine would have taken to draw a balloon; with "Auto
# quit" nothing either. The balloon, its withdrawal and a click on it are
# Windows' own: the contributors' guide says what only Windows shows.
source "$(dirname "$0")/../desktop/lib.sh"
: "${HORLO_READ_NOTIFICATION:?HORLO_READ_NOTIFICATION must name the reading helper}"

# The notification area as the reading helper sees it, taken again when
# Wine's loader dies in the helper's exit (see read_controls).
tray() {
  local reading
  for _ in 1 2 3; do
    if reading=$("$HORLO_WINE_RUN" "$HORLO_READ_NOTIFICATION" | tr -d '\r'); then
      printf '%s\n' "$reading"
      return 0
    fi
  done
  return 1
}
nothing_shown() { ! tray | grep -qE '^(icon|balloon)'$'\t'; }
tray_window_mapped() { xdotool search --onlyvisible --name '^Wine System Tray$' >/dev/null 2>&1; }
# Milliseconds, over SECONDS, that Wine's tray window was seen on screen,
# sampled every 50 ms.
ms_tray_window_seen() {
  local seen=0
  for _ in $(seq $(($1 * 20))); do
    tray_window_mapped && seen=$((seen + 50))
    sleep 0.05
  done
  echo "$seen"
}

start_horlo
nothing_shown || fail "something is in the tray before any alarm: $(tray)"
for alarm in first second; do
  click_at 100 145
  count_down_to_time_up 0.0003 "$alarm alarm"
  seen=$(ms_tray_window_seen 3)
  [ "$seen" -eq 0 ] || fail "Wine's tray window came at the $alarm alarm ($seen ms)"
  nothing_shown || fail "something is in the tray at the $alarm alarm: $(tray)"
  close_time_up_box "$alarm alarm"
done
stop_horlo

# "Auto quit": the program ends at the alarm with nothing in the tray.
start_horlo
click_at 64 176      # Auto quit
click_at 80 148      # back into the entry box
retype 0.0003
xdotool key Return
seen=0
for _ in $(seq 100); do
  tray_window_mapped && seen=$((seen + 50))
  kill -0 "$HORLO_PID" 2>/dev/null || break
  sleep 0.05
done
expect_clean_exit "$EXIT_WAIT_SECONDS" "after the alarm with Auto quit"
seen=$((seen + $(ms_tray_window_seen 3)))
[ "$seen" -eq 0 ] || fail "a notification came with Auto quit ($seen ms of Wine's tray window)"
nothing_shown || fail "something is in the tray after Auto quit: $(tray)"
echo "PASS"
