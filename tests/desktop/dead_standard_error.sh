#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# Standard error a pipe that nobody reads any more (a launcher's log that
# has gone, "horlo 25m 2>&1 | head -1", a terminal closed on a pipe): what
# the program cannot write is dropped, and the alarm comes all the same, on
# time, with and without a line to say (no sound server: one is said at
# the countdown's start). The program then ends as ever.
source "$(dirname "$0")/lib.sh"

# A pipe whose reader has gone: opened by a reader that then ends.
folder=$(mktemp -d /tmp/horlo-dead-pipe.XXXXXX)
on_exit "rm -rf '$folder'"
mkfifo "$folder/error"
( exec 0<"$folder/error" ) &
exec {dead}>"$folder/error"
wait $!

for row in "with the desktop's sound server" "without a sound server"; do
  case $row in
    without*) [ "$ALARM_WITHOUT_SOUND_SERVER" = 1 ] || continue; server=unix:/nonexistent/socket ;;
    *) server=${PULSE_SERVER:-} ;;
  esac
  PULSE_SERVER=$server start_horlo 2>&"$dead"
  elapsed_ms=$(ms_until_time_up 0.0003 Return)   # 1.08 s
  note "$row: Time Up! after ${elapsed_ms} ms"
  [ "$elapsed_ms" -le 3000 ] || fail "$row: the alarm was late: ${elapsed_ms} ms"
  close_time_up_box "$row"
  wait_for 5 is_active "$WID" || fail "$row: the window did not get the focus back"
  xdotool key alt+F4
  expect_clean_exit "$EXIT_WAIT_SECONDS" "$row, after Alt+F4" "$STATUSES_OF_AN_EXIT_DURING_PLAYBACK"
done
echo "PASS"
