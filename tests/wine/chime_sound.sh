#!/usr/bin/env bash
# sndPlaySoundA plays the chime resource whole at each alarm, through Wine's
# PulseAudio output: recorded from the null sink's monitor.
source "$(dirname "$0")/lib.sh"
command -v parecord >/dev/null && pactl info >/dev/null 2>&1 || { echo "no PulseAudio server"; exit 77; }
monitor="$(pactl get-default-sink).monitor"

start_horlo
for round in 1 2; do
  recording="$ARTIFACTS/windows-chime-recording-$round.wav"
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

  heard=$(sox "$recording" -n silence 1 0.005 0.5% reverse silence 1 0.005 0.5% reverse stat 2>&1 \
          | awk '/Length \(seconds\)/{print $3}')
  note "alarm $round: non-silent part ${heard:-none} s"
  [ -n "$heard" ] || fail "nothing was heard at alarm $round"
  awk -v d="$heard" 'BEGIN{exit !(d > 1.27 && d < 1.36)}' || fail "heard ${heard} s of the 1.35 s chime at alarm $round"
done
echo "PASS"
