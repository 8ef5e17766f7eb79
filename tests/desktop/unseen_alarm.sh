#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# An alarm the user does not see: started from the command line, the
# countdown runs and "Time Up!" comes with a desktop notification (text,
# name, launcher entry) that goes when the box is closed; with Horlo on
# another workspace or minimised, the window and its box come into view
# where the user is, and so they do at a click on the notification. Without a notification service, or without any
# session bus, the alarm comes all the same, says so once, and starts no
# bus. Needs the notification service of scripts/with-desktop (dunst).
source "$(dirname "$0")/lib.sh"
dunstctl is-paused >/dev/null 2>&1 || { echo "no notification service on this desktop"; exit 77; }
: "${HORLO_NOTIFICATION_LOG:?the desktop names no notification log}"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'

# Any window of ours titled Horlo but the main one, mapped or not: the box.
any_time_up_box() { xdotool search --all --pid "$HORLO_PID" --name '^Horlo$' 2>/dev/null | grep -vx "$WID" | tail -n1 | grep .; }
desktop_of() { xprop -id "$1" _NET_WM_DESKTOP | sed -n 's/.*= //p'; }
current_desktop() { xprop -root _NET_CURRENT_DESKTOP | sed -n 's/.*= //p'; }
# Read afresh on every try of wait_for: a box found before it is mapped has
# no workspace yet.
user_on() { [ "$(current_desktop)" = "$1" ]; }
in_view() { local d; d=$(desktop_of "$1"); [ -n "$d" ] && [ "$d" = "$(current_desktop)" ]; }
close_time_up() {
  xdotool windowactivate --sync "$(time_up_box)" key Return 2>/dev/null || true
  wait_for 5 no_time_up_box || fail "the Time Up! box did not close"
}

# Every scenario starts on the first workspace; this one leaves it there.
wmctrl -s 0
on_exit 'wmctrl -s 0 2>/dev/null || true'
wait_for 3 user_on 0 || fail "could not go to the first workspace"

# The command line's length runs as Enter would: 1.8 s, alarm at tick 2.
close_notifications
: > "$HORLO_NOTIFICATION_LOG"
started=$(now_ms)
start_horlo 0.0005 2> "$work/stderr"
wait_for 10 time_up_box || fail "no Time Up! box after 'horlo 0.0005'"
elapsed=$(( $(now_ms) - started ))
note "Time Up! ${elapsed} ms after the start"
[ "$elapsed" -ge 1500 ] || fail "Time Up! after $elapsed ms: the countdown did not run its 1.8 s"
! box_named 'Error!' || fail "the command line's length was refused"

# The notification, as the service shows it, until the box is closed.
wait_for 5 notifications_shown 1 || fail "no notification shown: $(notifications)"
line=$(tail -n1 "$HORLO_NOTIFICATION_LOG")
note "notification: $line"
for field in 'app=Horlo' 'summary=Time Up!' 'urgency=CRITICAL' 'entry=org.example.Horlo'; do
  grep -qF "$field" <<<"$line" || fail "the notification lacks $field: $line"
done
grep -qE 'body=Start: [0-2][0-9]:[0-5][0-9]:[0-5][0-9]'$'\t' <<<"$line" || fail "no start time in: $line"
close_time_up
wait_for 5 notifications_shown 0 || fail "the notification stayed after the box closed"
[ "$(wc -l < "$HORLO_NOTIFICATION_LOG")" -eq 1 ] || fail "more than one notification: $(cat "$HORLO_NOTIFICATION_LOG")"

# On another workspace: the window and its box come to the one in view.
click_at 100 145
retype 0.0008   # 2.9 s: alarm at tick 3
xdotool key Return
wmctrl -s 1
wait_for 3 user_on 1 || fail "could not switch workspaces"
[ "$(desktop_of "$WID")" != 1 ] || fail "Horlo followed to the other workspace before the alarm"
wait_for 10 any_time_up_box || fail "no Time Up! box"
box=$(any_time_up_box)
wait_for 5 in_view "$box" || fail "the box is on workspace $(desktop_of "$box"), the user on $(current_desktop)"
wait_for 5 in_view "$WID" || fail "the window stayed on workspace $(desktop_of "$WID")"
wait_for 5 is_active "$box" || fail "the box is not active"
xwininfo -id "$box" | grep -q IsViewable || fail "the box is not viewable"
screenshot unseen-alarm-workspace.png
close_time_up

# The user goes elsewhere with "Time Up!" open; a click on its notification
# brings the window and the box to where the user is, the box focused.
retype 0.0003
xdotool key Return
wait_for 10 any_time_up_box || fail "no Time Up! box"
box=$(any_time_up_box)
wait_for 5 notifications_shown 1 || fail "no notification to click"
wait_for 5 is_active "$box" || fail "the box is not active"
elsewhere=$(( 1 - $(desktop_of "$WID") ))
wmctrl -s "$elsewhere"
wait_for 3 user_on "$elsewhere" || fail "could not switch workspaces"
! in_view "$box" || fail "the box followed the user before the click"
dunstctl action 0
wait_for 5 in_view "$box" || fail "a click on the notification left the box on workspace $(desktop_of "$box")"
wait_for 5 in_view "$WID" || fail "a click on the notification left the window on workspace $(desktop_of "$WID")"
wait_for 5 is_active "$box" || fail "the box is not active after a click on the notification"
close_time_up

# Minimised: the window comes back and its box shows.
retype 0.0008
xdotool key Return
xdotool windowminimize "$WID"
wait_for 3 state_has _NET_WM_STATE_HIDDEN || fail "could not minimise"
wait_for 10 any_time_up_box || fail "no Time Up! box"
box=$(any_time_up_box)
wait_for 5 state_lacks _NET_WM_STATE_HIDDEN || fail "the window stayed minimised"
wait_for 5 is_active "$box" || fail "the box is not active"
close_time_up

# Closed from outside while the user works in another window (a task bar's
# or a window list's close, as wmctrl -c asks it): the window never gets
# the focus back, on which window managers clear its attention state by
# themselves, and its task bar button stops blinking all the same.
xlogo -geometry 200x200+0+0 &
on_exit "kill $! 2>/dev/null || true"
wait_for 5 xdotool search --onlyvisible --class xlogo || fail "no other window to work in"
other=$(xdotool search --onlyvisible --class xlogo | head -n1)
xdotool windowactivate --sync "$WID" 2>/dev/null || true
wait_for 3 is_active "$WID" || fail "the window did not take the focus back from the other"
click_at 100 145
retype 0.0003
xdotool key Return
wait_for 10 any_time_up_box || fail "no Time Up! box"
box=$(any_time_up_box)
wait_for 3 state_has _NET_WM_STATE_DEMANDS_ATTENTION || fail "no attention while Time Up! is open"
xdotool windowactivate --sync "$other" 2>/dev/null || true
wait_for 3 is_active "$other" || fail "could not work in another window"
wmctrl -i -c "$box"
wait_for 5 no_time_up_box || fail "the Time Up! box did not close from outside"
wait_for 3 state_lacks _NET_WM_STATE_DEMANDS_ATTENTION \
  || fail "the window still demands attention after Time Up! was closed from outside"
is_active "$other" || note "the window manager moved the focus to $(xdotool getactivewindow) meanwhile"
stop_horlo
[ ! -s "$work/stderr" ] || note "standard error: $(cat "$work/stderr")"
! grep -q 'no desktop notification' "$work/stderr" || fail "$(cat "$work/stderr")"

# No notification service on the bus, then no bus at all: two alarms each,
# the box every time, one line on standard error, no bus started.
sed "s|@SOCKET@|$work/bus|" "$(dirname "$0")/../../scripts/desktop/session-bus.conf" > "$work/bus.conf"
dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile &
bus=$!
on_exit "kill $bus 2>/dev/null || true"
wait_for 5 test -S "$work/bus" || fail "no bus of our own"
mkdir -m 700 "$work/runtime"
for setting in "DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus" "XDG_RUNTIME_DIR=$work/runtime"; do
  : > "$HORLO_NOTIFICATION_LOG"
  env -u DBUS_SESSION_BUS_ADDRESS "$setting" "$HORLO_BIN" 0.0003 2> "$work/stderr" &
  HORLO_PID=$!
  wait_for 10 main_window || fail "no window with $setting"
  WID=$(main_window)
  wait_for 10 time_up_box || fail "no Time Up! box with $setting"
  close_time_up
  click_at 100 145
  count_down_to_time_up 0.0003 "second alarm with $setting"
  close_time_up
  stop_horlo
  note "with $setting: $(cat "$work/stderr")"
  [ "$(grep -c 'no desktop notification' "$work/stderr")" -eq 1 ] || fail "not one note with $setting: $(cat "$work/stderr")"
  [ ! -s "$HORLO_NOTIFICATION_LOG" ] || fail "a notification went elsewhere"
  ! xprop -root _DBUS_SESSION_BUS_PID 2>/dev/null | grep -q = || fail "a session bus was started on this display"
done
echo "PASS"
