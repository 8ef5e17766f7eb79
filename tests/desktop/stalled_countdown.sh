#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# A program that is stopped (a debugger, a frozen session, a laptop's lid)
# still gives the alarm at the time the user set: an 11 s countdown stopped
# for 5 s in its middle shows "Time Up!" 11 s after Enter, not 16 s.
source "$(dirname "$0")/lib.sh"
start_horlo

# Presses Enter on LENGTH, runs STALL (a command) meanwhile, and prints the
# milliseconds from the key press to the "Time Up!" box, polled tightly.
ms_to_alarm() {
  local started
  retype "$1"
  started=$(now_ms)
  xdotool key Return
  eval "$2"
  until time_up_box >/dev/null; do
    [ $(( $(now_ms) - started )) -lt 30000 ] || fail "no Time Up! box 30 s after Enter"
    sleep 0.01
  done
  echo $(( $(now_ms) - started ))
  xdotool key Return
  wait_for 5 no_time_up_box || fail "the Time Up! box did not close"
}

# What the key press, the box's opening and the polling cost here, on an
# alarm without a stop: 0.001 h is 3.6 s, its alarm comes with tick 4.
plain=$(ms_to_alarm 0.001 :)
overhead=$((plain - 4000))
note "a plain 4 s alarm after ${plain} ms"

on_exit 'kill -CONT "$HORLO_PID" 2>/dev/null'
# 0.003 h is 10.8 s, its alarm at tick 11.
stalled=$(ms_to_alarm 0.003 'sleep 3; kill -STOP "$HORLO_PID"; sleep 5; kill -CONT "$HORLO_PID"')
note "an 11 s alarm stopped for 5 s after ${stalled} ms"
[ "$stalled" -ge 10900 ] || fail "the alarm came early: ${stalled} ms"
late=$((stalled - 11000 - overhead))
[ "$late" -le 100 ] || fail "the alarm came ${late} ms late after the stop (${stalled} ms, ${overhead} ms harness)"
echo "PASS"
