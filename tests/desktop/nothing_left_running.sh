#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# Horlo leaves nothing running after it exits, whatever the environment:
# started without a session bus, nothing launches one for it (a bus daemon
# bound to the display would outlive it until the X server ends); started
# with one, it uses that bus as ever. Every process started on the
# program's behalf carries its environment, so the processes are told apart
# by a mark in it: before, while it runs (a countdown, the alarm and its
# chime, the help box), and after it exits.
source "$(dirname "$0")/lib.sh"
command -v dbus-daemon >/dev/null && command -v dbus-send >/dev/null || { echo "no D-Bus tools"; exit 77; }
[ -S "${XDG_RUNTIME_DIR:-/nonexistent}/bus" ] && { echo "this desktop has a per-user bus"; exit 77; }

mark="horlo-run-$$-$RANDOM"
# The processes carrying the mark, the program itself left out.
marked() {
  local entry pid
  for entry in /proc/[0-9]*; do
    pid=${entry#/proc/}
    [ "$pid" = "${HORLO_PID:-}" ] && continue
    { tr '\0' '\n' < "$entry/environ"; } 2>/dev/null | grep -qx "HORLO_RUN_MARK=$mark" \
      && echo "$pid $(cat "$entry/comm" 2>/dev/null)"
  done
  return 0
}

# A run of the program as a user makes it; then it is closed.
use_and_close() {
  HORLO_RUN_MARK=$mark start_horlo
  tr '\0' '\n' < "/proc/$HORLO_PID/environ" | grep -qx "HORLO_RUN_MARK=$mark" || fail "the program does not carry the mark"
  elapsed_ms=$(ms_until_time_up 0.0003 Return)
  note "Time Up! after ${elapsed_ms} ms"
  close_time_up_box
  click_at 20 172     # Help!
  wait_for 5 box_named 'Help info' || fail "no help box"
  xdotool key Return
  wait_for 5 no_box_named 'Help info' || fail "the help box did not close"
  note "started for it while it runs: $(marked | tr '\n' ' ')"
}

expect_nothing_left() {
  local left
  sleep 1
  left=$(marked)
  [ -z "$left" ] || fail "left running after the program ended $1: $(echo "$left" | tr '\n' ' ')"
}

[ -z "$(marked)" ] || fail "marked processes before the start"
# Whatever a failed run left behind ends with it.
end_marked() { local pid; for pid in $(marked | cut -d' ' -f1); do kill "$pid" 2>/dev/null || true; done; }
on_exit end_marked

# No session bus: none named, none in the runtime folder, none on the display.
unset DBUS_SESSION_BUS_ADDRESS
use_and_close
xdotool key alt+F4
expect_clean_exit 5 "after Alt+F4, without a session bus"
expect_nothing_left "without a session bus"

# A session bus of the test's own: the program joins it while it runs.
bus_info=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus could be started"
bus_address=$(echo "$bus_info" | sed -n 1p)
bus_pid=$(echo "$bus_info" | sed -n 2p)
on_exit "kill $bus_pid 2>/dev/null"
export DBUS_SESSION_BUS_ADDRESS=$bus_address
use_and_close
on_bus=""
for name in $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
  pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
          org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null | awk '/uint32/ { print $2 }' \
        || true)   # a name gone meanwhile
  if [ "$pid" = "$HORLO_PID" ]; then on_bus=$name; fi
done
[ -n "$on_bus" ] || fail "the program did not join the session bus it was given"
note "on the session bus as $on_bus"
xdotool key alt+F4
expect_clean_exit 5 "after Alt+F4, with a session bus"
expect_nothing_left "with a session bus"
echo "PASS"
