#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The chime reaches the sound server whole at the alarm; without a sound
# server the alarm comes all the same, silently.
source "$(dirname "$0")/lib.sh"
command -v parecord >/dev/null && pactl info >/dev/null 2>&1 || { echo "no PulseAudio server"; exit 77; }
monitor="$(pactl get-default-sink).monitor"

# Two alarms in one run: each must reach the server whole.
start_horlo
for round in 1 2; do
  recording="$ARTIFACTS/chime-recording-$round.wav"
  # A short latency, so what was heard is on disk when the recorder stops.
  parecord --device="$monitor" --latency-msec=20 --file-format=wav "$recording" &
  recorder=$!
  sleep 0.5
  retype 0.0003   # alarm at tick 2
  xdotool key Return
  wait_for 10 time_up_box || fail "no Time Up! box"
  sleep 3
  kill -INT "$recorder"; wait "$recorder" 2>/dev/null || true
  wait_for 5 is_active "$(time_up_box)" || fail "the Time Up! box has no focus"
  xdotool key Return
  wait_for 5 no_time_up_box || fail "the Time Up! box did not close"

  # Trim the silence before and after; what is left is the chime as heard.
  heard=$(sox "$recording" -n silence 1 0.005 0.5% reverse silence 1 0.005 0.5% reverse stat 2>&1 \
          | awk '/Length \(seconds\)/{print $3}')
  note "alarm $round: non-silent part ${heard:-none} s"
  [ -n "$heard" ] || fail "nothing was heard at alarm $round"
  awk -v d="$heard" 'BEGIN{exit !(d > 1.27 && d < 1.36)}' || fail "heard ${heard} s of the 1.35 s chime at alarm $round"
done
stop_horlo

# No sound server at all: nothing plays, nothing else changes.
[ "$ALARM_WITHOUT_SOUND_SERVER" = 1 ] || { echo "PASS"; exit 0; }
PULSE_SERVER=unix:/nonexistent/socket start_horlo
elapsed_ms=$(ms_until_time_up 0.0003 Return)
note "Time Up! without sound after ${elapsed_ms} ms"
[ "$elapsed_ms" -le 3000 ] || fail "the alarm was late without a sound server: ${elapsed_ms} ms"
echo "PASS"
