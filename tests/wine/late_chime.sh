#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A chime that could not start within about a second of its alarm is
# dropped, not played long after it: with the sound output suspended at the
# alarm and resumed 4 s later, nothing is heard; the next alarm, with the
# output running, is heard whole.
source "$(dirname "$0")/../desktop/lib.sh"
command -v parecord >/dev/null && pactl info >/dev/null 2>&1 || { echo "no PulseAudio server"; exit 77; }
sink=$(pactl get-default-sink)
on_exit 'pactl suspend-sink "$sink" 0'

# Prints how long the chime heard while COMMAND runs lasted, in seconds.
heard_during() {
  local recording="$ARTIFACTS/late-chime-$1.wav" recorder
  shift
  parecord --device="$sink.monitor" --latency-msec=20 --file-format=wav "$recording" &
  recorder=$!
  sleep 0.5
  "$@"
  sleep 3
  kill -INT "$recorder"; wait "$recorder" 2>/dev/null || true
  sox "$recording" -n silence 1 0.005 0.5% reverse silence 1 0.005 0.5% reverse stat 2>&1 \
    | awk '/Length \(seconds\)/{print $3}'
}
close_box() {
  wait_for 5 is_active "$(time_up_box)" || fail "the Time Up! box has no focus"
  xdotool key Return
  wait_for 5 no_time_up_box || fail "the Time Up! box did not close"
}
suspended_alarm() {
  pactl suspend-sink "$sink" 1
  retype 0.0003
  xdotool key Return
  wait_for 10 time_up_box || fail "no Time Up! box with the output suspended"
  sleep 4
  pactl suspend-sink "$sink" 0
}
running_alarm() {
  retype 0.0003
  xdotool key Return
  wait_for 10 time_up_box || fail "no Time Up! box"
}

start_horlo
heard=$(heard_during suspended suspended_alarm)
note "after the output resumed: ${heard:-nothing} s"
[ -z "$heard" ] || awk -v d="$heard" 'BEGIN{exit !(d < 0.05)}' || fail "a chime ${heard} s long played after its time"
close_box
heard=$(heard_during running running_alarm)
note "the next alarm: ${heard:-nothing} s"
awk -v d="${heard:-0}" 'BEGIN{exit !(d > 1.27 && d < 1.36)}' || fail "the next chime was not heard whole: ${heard:-nothing} s"
close_box
echo "PASS"
