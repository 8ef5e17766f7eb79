#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# A chime that could not start within about a second of its alarm is
# dropped, not played long after it: with the sound output suspended at the
# alarm and resumed 4 s later, nothing is heard; the next alarm, with the
# output running, is heard whole.
source "$(dirname "$0")/../desktop/lib.sh"
command -v parecord >/dev/null && pactl info >/dev/null 2>&1 || { echo "no PulseAudio server"; exit 77; }
sink=$(pactl get-default-sink)
on_exit 'pactl suspend-sink "$sink" 0'

suspended_alarm() {
  pactl suspend-sink "$sink" 1
  count_down_to_time_up 0.0003 "output suspended"
  sleep 4
  pactl suspend-sink "$sink" 0
}

start_horlo
heard=$(heard_during "$sink.monitor" "$ARTIFACTS/late-chime-suspended.wav" 3 suspended_alarm)
note "after the output resumed: ${heard:-nothing} s"
[ -z "$heard" ] || awk -v d="$heard" 'BEGIN{exit !(d < 0.05)}' || fail "a chime ${heard} s long played after its time"
close_time_up_box
heard=$(heard_during "$sink.monitor" "$ARTIFACTS/late-chime-running.wav" 3 count_down_to_time_up 0.0003)
note "the next alarm: ${heard:-nothing} s"
chime_whole "${heard:-0}" || fail "the next chime was not heard whole: ${heard:-nothing} s"
close_time_up_box
echo "PASS"
