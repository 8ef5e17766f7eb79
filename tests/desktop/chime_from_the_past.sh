#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# A chime belongs to its alarm: with the sound output suspended at the
# alarm, the alarm comes on time without it, the chime is dropped (one line
# on standard error says so), and nothing plays when the output comes back.
# The next alarm is heard whole.
source "$(dirname "$0")/lib.sh"
command -v parecord >/dev/null && pactl info >/dev/null 2>&1 || { echo "no PulseAudio server"; exit 77; }
sink=$(pactl get-default-sink)
on_exit "pactl suspend-sink '$sink' 0"

# The loudest sample of a recording, 0 to 1.
loudest() { sox "$1" -n stat 2>&1 | awk '/Maximum amplitude/ { print $3 }'; }

said=$(mktemp /tmp/horlo-stale.XXXXXX)
on_exit "rm -f '$said'"
start_horlo 2> "$said"

pactl suspend-sink "$sink" 1
note "output suspended"
elapsed_ms=$(ms_until_time_up 0.0003 Return)   # 1.08 s
note "Time Up! after ${elapsed_ms} ms"
[ "$elapsed_ms" -le 3000 ] || fail "the alarm waited for the suspended output: ${elapsed_ms} ms"
sleep 2.5   # past the chime's second
resume_output() { pactl suspend-sink "$sink" 0; note "output back"; }
record_during "$sink.monitor" "$ARTIFACTS/stale-chime.wav" 3 resume_output
level=$(loudest "$ARTIFACTS/stale-chime.wav")
note "loudest sample after the output came back: ${level:-none}"
awk -v l="${level:-1}" 'BEGIN { exit !(l < 0.01) }' || fail "a chime from the past played when the output came back"

close_time_up_box

length=$(heard_during "$sink.monitor" "$ARTIFACTS/next-chime.wav" 3 count_down_to_time_up 0.0003 "next alarm")
note "next alarm: ${length:-nothing} s heard"
chime_whole "${length:-0}" || fail "the next alarm's chime was not heard whole"

cat "$said"
[ "$(grep -c '^horlo: ' "$said")" -eq 1 ] || fail "wanted the program to say one line on standard error"
grep -q '^horlo: no sound: the chime could not start within 1 s of its alarm$' "$said" \
  || fail "standard error does not say why the chime was dropped"
echo "PASS"
