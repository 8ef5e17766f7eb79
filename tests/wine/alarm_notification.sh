#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# The alarm's notification as Wine shows it: at "Time Up!" Horlo's icon
# comes into Wine's system tray and its balloon shows "Time Up!" over the
# start time; both go when the box is closed, also when the program is
# ended from outside with the box open, and none shows with "Auto quit". A
# click on the icon brings the box forward, focused. Wine draws its balloon
# two seconds after it is asked for; what only Windows shows is in the
# contributors' guide.
source "$(dirname "$0")/../desktop/lib.sh"
: "${HORLO_READ_NOTIFICATION:?HORLO_READ_NOTIFICATION must name the reading helper}"

# The notification area as the reading helper sees it, taken again when
# Wine's loader dies in the helper's exit (see read_controls).
tray() {
  local reading
  for _ in 1 2 3; do
    if reading=$("$HORLO_WINE_RUN" "$HORLO_READ_NOTIFICATION" | tr -d '\r') && [ -n "$reading" ]; then
      printf '%s\n' "$reading"
      return 0
    fi
  done
  return 1
}
shown() { tray | grep "^$1"$'\t'; }
nothing_shown() { ! tray | grep -qE '^(icon|balloon)'$'\t'; }
tray_window_mapped() { xdotool search --onlyvisible --name '^Wine System Tray$' >/dev/null 2>&1; }

# The countdown's start line, as the window shows it.
start_horlo
wait_for 5 nothing_shown || fail "something is in the tray before any alarm: $(tray)"
count_down_to_time_up 0.0003 "first alarm"
start_line=$(line_starting 'Start:') || fail "no start line in the window"
note "the window shows '$start_line'"

wait_for 10 shown icon || fail "no icon in the tray at Time Up!: $(tray)"
wait_for 10 shown balloon || fail "no balloon at Time Up!: $(tray)"
read -r _ bx by bw bh text < <(shown balloon)
note "balloon at $bx,$by ${bw}x$bh: '$text'"
[ "$text" = "$start_line" ] || fail "the balloon says '$text', the window '$start_line'"
# Drawn on the screen: the title and the text are dark on the balloon's
# light ground, in two bands of rows one above the other.
screenshot alarm-notification.png
rows=$(convert "$ARTIFACTS/alarm-notification.png" -crop "$((bw - 8))x$((bh - 8))+$((bx < 0 ? 4 : bx + 4))+$((by + 4))" +repage \
         -colorspace gray -threshold 50% -negate -scale "1x$((bh - 8))!" -depth 8 txt:- \
       | awk -F'[,: ]+' 'NR > 1 { dark = $0 !~ /gray\(0\)|#000000/; if (dark && !was) bands++; was = dark } END { print bands + 0 }')
note "the balloon has $rows bands of dark rows"
[ "$rows" -ge 2 ] || fail "the balloon is not drawn with its title and text ($rows bands of dark rows)"

# Wine's tray window came on screen with the icon, and the box has the
# keyboard all the same.
wait_for 5 is_active "$(time_up_box)" || fail "the box lost the focus to the notification"

# Clicked, with the keyboard elsewhere: the box comes forward, focused.
xlogo -geometry 300x300+900+100 2>/dev/null &
other=$!
on_exit "kill $other 2>/dev/null || true"
wait_for 5 sh -c '[ "$(xdotool getactivewindow 2>/dev/null)" != "'"$(time_up_box)"'" ]' || fail "the box kept the focus"
read -r _ ix iy iw ih < <(shown icon)
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 1
wait_for 5 is_active "$(time_up_box)" || fail "a click on the icon did not bring the box forward"
kill "$other"

# Closed: the balloon, the icon and Wine's tray window go.
xdotool windowactivate --sync "$(time_up_box)" key Return
wait_for 5 no_time_up_box || fail "the Time Up! box did not close"
wait_for 5 nothing_shown || fail "the notification stayed after the box closed: $(tray)"
wait_for 5 sh -c '! xdotool search --onlyvisible --name "^Wine System Tray$"' || fail "Wine's tray window stayed"

# A second alarm is announced as the first.
click_at 100 145
count_down_to_time_up 0.0003 "second alarm"
wait_for 10 shown icon || fail "no icon at the second alarm: $(tray)"
close_time_up_box "second alarm"
wait_for 5 nothing_shown || fail "the second alarm's notification stayed: $(tray)"

# Ended from outside with "Time Up!" open: the icon goes with the program.
click_at 100 145
count_down_to_time_up 0.0003 "alarm ended from outside"
wait_for 10 shown icon || fail "no icon before the end: $(tray)"
"$HORLO_WINE_RUN" taskkill /im horlo.exe >/dev/null 2>&1
expect_clean_exit "$EXIT_WAIT_SECONDS" "after taskkill with Time Up! open" "$STATUSES_OF_AN_EXIT_DURING_PLAYBACK"
wait_for 5 nothing_shown || fail "the icon outlived the program: $(tray)"

# "Auto quit": the program ends at the alarm and nothing comes into the
# tray, before or after.
start_horlo
click_at 64 176      # Auto quit
click_at 80 148      # back into the entry box
retype 0.0003
xdotool key Return
seen=""
for _ in $(seq 100); do
  tray_window_mapped && seen=1
  kill -0 "$HORLO_PID" 2>/dev/null || break
  sleep 0.05
done
expect_clean_exit "$EXIT_WAIT_SECONDS" "after the alarm with Auto quit"
sleep 2.5   # the time Wine takes to draw a balloon
tray_window_mapped && seen=1
[ -z "$seen" ] || fail "a notification came with Auto quit"
nothing_shown || fail "something is in the tray after Auto quit: $(tray)"
echo "PASS"
