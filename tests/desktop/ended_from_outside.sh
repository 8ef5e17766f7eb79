#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# Horlo asked to end from outside its window (a logout, the session
# ending, a task manager, Ctrl+C in a terminal) ends as when the user
# closes it: soon, with status 0, during a countdown and while "Time Up!"
# is open, without holding a logout up, and the alarm's desktop
# notification, which never expires by itself, goes with it. A
# notification service that does not answer holds that up by a moment at
# most; a request the program was started to ignore (nohup) stays ignored.
source "$(dirname "$0")/lib.sh"
# With job control, as in a terminal: otherwise the programs this script
# starts in the background would inherit Ctrl+C (SIGINT) ignored.
set -m
join_session

watch_notifications=""
if [ -n "$ANNOUNCES_ALARM" ] && dunstctl is-paused >/dev/null 2>&1; then
  watch_notifications=1
  close_notifications
fi

# A program started now with "Time Up!" open (and announced) 1.08 s later.
alarm_open() {  # CONTEXT
  start_horlo 0.0003
  wait_for 10 time_up_box || fail "$1: no Time Up! box"
  [ -z "$watch_notifications" ] || wait_for 5 notifications_shown 1 || fail "$1: no notification: $(notifications)"
}
expect_no_notification() {  # CONTEXT
  [ -z "$watch_notifications" ] || wait_for 3 notifications_shown 0 || fail "the notification stayed $1: $(notifications)"
}

for request in $END_REQUESTS; do
  alarm_open "$request"
  ask_to_end "$request"
  # The chime is still playing.
  expect_clean_exit "$EXIT_WAIT_SECONDS" "after $request with Time Up! open" "$STATUSES_OF_AN_EXIT_DURING_PLAYBACK"
  expect_no_notification "after $request"
  note "$request with Time Up! open: ended, nothing left on screen"
done

# In the middle of a countdown, with no box open: where a logout most
# often finds the program.
for request in $END_REQUESTS; do
  start_horlo
  retype 1
  xdotool key Return
  sleep 1
  ! box_named 'Error!' || fail "the length was refused: no countdown runs"
  ask_to_end "$request"
  expect_clean_exit "$EXIT_WAIT_SECONDS" "after $request during a countdown"
done

if [ -n "$watch_notifications" ]; then
  # The notification service stopped: the end waits for it a moment, not
  # for ever; the withdrawal waits on the bus and lands once it resumes.
  request=${END_REQUESTS##* }
  service=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
              org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.Notifications \
            | awk '/uint32/ { print $2 }')
  [ -n "$service" ] || fail "the notification service has no process"
  alarm_open "a stopped notification service"
  kill -STOP "$service"
  on_exit "kill -CONT $service 2>/dev/null || true"
  ask_to_end "$request"
  expect_clean_exit "$EXIT_WAIT_SECONDS" "after $request with the notification service stopped"
  kill -CONT "$service"
  expect_no_notification "once the notification service resumed"
fi

if [[ " $END_REQUESTS " == *" HUP "* ]]; then
  # Started to ignore the terminal's hang-up, as nohup does: a program
  # inherits the ignored signal.
  trap '' HUP
  start_horlo
  trap - HUP
  kill -s HUP "$HORLO_PID"
  sleep 1
  kill -0 "$HORLO_PID" 2>/dev/null || fail "a hang-up the program was started to ignore ended it"
  ask_to_end TERM
  expect_clean_exit "$EXIT_WAIT_SECONDS" "after TERM, started with hang-ups ignored"
fi
echo "PASS"
