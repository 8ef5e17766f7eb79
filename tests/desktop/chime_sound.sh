#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# The chime reaches the sound server whole at the alarm, also from a server
# slow to play it and on a machine whose two cores are busy with the box
# closed at once; nothing is said of a stall that was none. Without a
# sound server the alarm comes all the same, silently.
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

said="$ARTIFACTS/chime-sound-said.txt"
no_stall_said() {  # CONTEXT
  ! grep -q 'stalled' "$said" || fail "$1: a stall was said of a chime that played: $(cat "$said")"
}

# A server slow to play: a recorder on the sink's monitor at 2 s latency
# holds the sink to it, and the chime's stream is given as much, as a
# Bluetooth headset or a busy sound graph gives it. The chime is heard as
# much as the same server lets the plain player paplay be heard at that
# latency, at every alarm: never cut at the moment a chime nobody reported
# on would be.
# The chime's file, where either build leaves it.
chime_file=""
for file in "${HORLO_BUILD_DIR:-}/resources/chime.wav" "${HORLO_BUILD_DIR:-}/win32/chime.wav"; do
  [ -r "$file" ] && chime_file=$file && break
done
slow_play() { PULSE_LATENCY_MSEC=2000 paplay --latency-msec=2000 "$chime_file"; sleep 2; }
if [ "$CHIME_WHOLE_BEHIND_LATENCY" = 1 ] && [ -n "$chime_file" ]; then
  export RECORDER_LATENCY_MS=2000
  baseline=$(heard_during "$monitor" "$ARTIFACTS/chime-slow-paplay.wav" 4 slow_play)
  note "the server at 2 s latency lets paplay be heard for ${baseline:-0} s"
  PULSE_LATENCY_MSEC=2000 start_horlo 2> "$said"
  for round in 1 2; do
    heard=$(heard_during "$monitor" "$ARTIFACTS/chime-slow-$round.wav" 5 count_down_to_time_up 0.0003 "slow alarm $round")
    close_time_up_box "slow alarm $round"
    note "slow server, alarm $round: non-silent part ${heard:-none} s"
    awk -v d="${heard:-0}" -v b="${baseline:-0}" 'BEGIN { exit !(d >= b - 0.05) }' \
      || fail "slow server, alarm $round: heard ${heard:-nothing} s, paplay ${baseline:-0} s"
  done
  stop_horlo
  unset RECORDER_LATENCY_MS
  no_stall_said "slow server"
fi

# Two busy cores, as a loaded laptop has them: the program, the sound
# server and two busy loops on the same two cores, and "Time Up!" closed
# as soon as it opens, or a second after. Every chime is heard whole.
if [ "$CHIME_WHOLE_WHEN_BOX_CLOSED_AT_ONCE" = 1 ] && command -v taskset >/dev/null && [ "$(nproc)" -ge 2 ]; then
  server=$(sound_server_pid) || exit
  cores=$(taskset -pc "$server" | sed 's/.*: //')
  on_exit "taskset -pc '$cores' $server >/dev/null"
  taskset -pc 0,1 "$server" >/dev/null
  for core in 0 1; do
    taskset -c "$core" sh -c 'while :; do :; done' &
    on_exit "kill $! 2>/dev/null || true"
  done
  closed_after() { count_down_to_time_up 0.0003 "$2"; sleep "$1"; close_time_up_box "$2"; }
  ( taskset -pc 0,1 "$BASHPID" >/dev/null; run_program ) 2> "$said" &
  HORLO_PID=$!
  wait_for 30 main_window || fail "the window did not appear on two busy cores"
  WID=$(main_window)
  wait_for 10 is_active "$WID" || fail "the window was not activated on two busy cores"
  for round in 1 2 3 4 5 6; do
    heard=$(heard_during "$monitor" "$ARTIFACTS/chime-busy-$round.wav" 3 closed_after $((round % 2)) "busy alarm $round")
    note "two busy cores, alarm $round: non-silent part ${heard:-none} s"
    chime_whole "${heard:-0}" || fail "two busy cores, alarm $round: heard ${heard:-nothing} s of the 1.35 s chime"
    wait_for 5 is_active "$WID" || fail "busy alarm $round: the window did not get the focus back"
  done
  stop_horlo
  no_stall_said "two busy cores"
fi

# No sound server at all: nothing plays, nothing else changes.
[ "$ALARM_WITHOUT_SOUND_SERVER" = 1 ] || { echo "PASS"; exit 0; }
PULSE_SERVER=unix:/nonexistent/socket start_horlo
elapsed_ms=$(ms_until_time_up 0.0003 Return)
note "Time Up! without sound after ${elapsed_ms} ms"
[ "$elapsed_ms" -le 3000 ] || fail "the alarm was late without a sound server: ${elapsed_ms} ms"
echo "PASS"
