#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# A sound server that stops answering in the middle of a chime holds up
# nothing: the next alarm's box comes on time while the clock goes on, the
# window closes at once, and Auto quit ends the program on time.
source "$(dirname "$0")/lib.sh"
command -v pactl >/dev/null && pactl info >/dev/null 2>&1 || { echo "no PulseAudio server"; exit 77; }

server=$(sound_server_pid) || exit
note "sound server: pid $server"
# Whatever fails, the server runs again for the tests after this one.
resume_server() { kill -CONT "$server" 2>/dev/null || true; }
on_exit resume_server

# The clock line, seconds included.
clock_line() {
  local ox oy
  read -r ox oy < <(client_origin)
  import -window "$WID" -crop "200x24+$((ox + 8))+$((oy + 8))" +repage "$ARTIFACTS/$1" 2>/dev/null
  md5sum < "$ARTIFACTS/$1"
}

start_horlo
count_down_to_time_up 0.0003 "first alarm"
kill -STOP "$server"   # the chime is playing
note "server stopped during the chime"
xdotool key Return
wait_for 5 no_time_up_box || fail "the first Time Up! box did not close"

elapsed_ms=$(ms_until_time_up 0.0005 Return)   # 1.8 s
note "Time Up! after ${elapsed_ms} ms with the server stopped"
[ "$elapsed_ms" -le 3000 ] || fail "the alarm waited for the stopped server: ${elapsed_ms} ms"
before=$(clock_line stuck-server-clock-1.png)
sleep 1.2
after=$(clock_line stuck-server-clock-2.png)
[ "$before" != "$after" ] || fail "the clock line stood still while the server was stopped"

close_time_up_box "second alarm"
wait_for 5 is_active "$WID" || fail "the window did not get the focus back"
pid=$HORLO_PID
started=$(date +%s%N)
xdotool key alt+F4
while kill -0 "$pid" 2>/dev/null && [ $(( ($(date +%s%N) - started) / 1000000 )) -lt 3000 ]; do sleep 0.02; done
closed_ms=$(( ($(date +%s%N) - started) / 1000000 ))
note "ended ${closed_ms} ms after Alt+F4"
kill -0 "$pid" 2>/dev/null && fail "still running ${closed_ms} ms after Alt+F4"
[ "$closed_ms" -le 1000 ] || fail "took ${closed_ms} ms to end after Alt+F4"
# A sound thread left behind at the exit is no fault: the status is 0,
# under the sanitizers too, whose leak check runs at exit.
expect_clean_exit 1 "after Alt+F4 with the server stopped" "$STATUSES_OF_AN_EXIT_DURING_PLAYBACK"

# Auto quit, with the server still stopped.
start_horlo
click_at 64 176      # Auto quit
click_at 80 148      # back into the entry box
retype 0.0003        # 1.08 s
xdotool key Return
expect_clean_exit 4 "after the alarm with the server stopped"
echo "PASS"
