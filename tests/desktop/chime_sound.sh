#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# The chime reaches the sound server whole at the alarm; without a sound
# server the alarm comes all the same, silently.
source "$(dirname "$0")/lib.sh"
command -v parecord >/dev/null && pactl info >/dev/null 2>&1 || { echo "no PulseAudio server"; exit 77; }
monitor="$(pactl get-default-sink).monitor"

# Two alarms in one run: each must reach the server whole.
start_horlo
for round in 1 2; do
  # 0.0003 h: the alarm at tick 2.
  heard=$(heard_during "$monitor" "$ARTIFACTS/chime-recording-$round.wav" 3 count_down_to_time_up 0.0003 "alarm $round")
  close_time_up_box "alarm $round"
  note "alarm $round: non-silent part ${heard:-none} s"
  [ -n "$heard" ] || fail "nothing was heard at alarm $round"
  chime_whole "$heard" || fail "heard ${heard} s of the 1.35 s chime at alarm $round"
done
stop_horlo

# No sound server at all: nothing plays, nothing else changes.
[ "$ALARM_WITHOUT_SOUND_SERVER" = 1 ] || { echo "PASS"; exit 0; }
PULSE_SERVER=unix:/nonexistent/socket start_horlo
elapsed_ms=$(ms_until_time_up 0.0003 Return)
note "Time Up! without sound after ${elapsed_ms} ms"
[ "$elapsed_ms" -le 3000 ] || fail "the alarm was late without a sound server: ${elapsed_ms} ms"
echo "PASS"
