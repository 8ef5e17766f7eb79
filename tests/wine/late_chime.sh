#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# A chime that could not start within about a second of its alarm is
# dropped, not played long after it: with the sound output suspended at the
# alarm and resumed 4 s later, nothing is heard; the next alarm, with the
# output running, is heard whole. A chime held up while it plays is cut off
# at its time: with the sound server stopped in the middle of it for
# 3.5 s, its second half is not heard when the server goes on.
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

# The sound server held up (stopped) 0.6 s into a chime for 3.5 s: the
# chime's cut-off passes meanwhile, and what the server is given after it
# resumes is a moment's buffer at most, not the chime's second half: what
# is heard, from its first sound to its last, is the part before the stop.
socket_path=${PULSE_SERVER#unix:}
inode=$(awk -v path="$socket_path" '$8 == path { print $7; exit }' /proc/net/unix)
server=""
for fd in /proc/[0-9]*/fd/*; do
  if [ -n "$inode" ] && [ "$(readlink "$fd" 2>/dev/null)" = "socket:[$inode]" ]; then
    server=${fd#/proc/}; server=${server%%/*}; break
  fi
done
[ -n "$server" ] || fail "no process holds the sound server's socket $socket_path"
on_exit "kill -CONT $server 2>/dev/null || true"
held_up_alarm() {
  count_down_to_time_up 0.0003 "server held up during the chime"
  sleep 0.6   # into the chime's first note
  kill -STOP "$server"
  sleep 3.5   # past the chime's cut-off
  kill -CONT "$server"
}
click_at 100 145
heard=$(heard_during "$sink.monitor" "$ARTIFACTS/late-chime-held-up.wav" 2 held_up_alarm)
note "a chime held up while it played: ${heard:-nothing} s heard"
awk -v d="${heard:-0}" 'BEGIN { exit !(d < 1.1) }' || fail "the chime held up while it played went on past its cut-off: ${heard} s heard"
close_time_up_box
echo "PASS"
