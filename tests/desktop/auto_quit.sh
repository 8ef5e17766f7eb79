#!/usr/bin/env bash
# With "Auto quit" ticked the program ends at the alarm, with status 0 and
# no box.
source "$(dirname "$0")/lib.sh"
start_horlo
click_at 64 176      # Auto quit
click_at 80 148      # back into the entry box
xdotool key --clearmodifiers ctrl+a BackSpace
xdotool type --delay 10 '0.0003'   # 1.08 s: alarm at tick 2
xdotool key Return
pid=$HORLO_PID
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$pid" 2>/dev/null && fail "still running 5 s after the alarm"
set +e; wait "$pid"; status=$?; set -e
HORLO_PID=""
[ "$status" -eq 0 ] || fail "exit status $status"
echo "PASS"
