#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# A session bus that stops answering after the start holds up nothing: the
# alarm and its box come on time with the notification on its way, the box
# closes, and closing the window ends the program at once. (A bus that
# hangs before the start holds up Qt's own accessibility bridge, which
# waits for it; that is Qt's and not tested here.)
source "$(dirname "$0")/lib.sh"
command -v dbus-daemon >/dev/null || { echo "no dbus-daemon"; exit 77; }
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
sed "s|@SOCKET@|$work/bus|" "$(dirname "$0")/../../scripts/desktop/session-bus.conf" > "$work/bus.conf"
dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile 2>/dev/null &
bus=$!
on_exit "kill -CONT $bus 2>/dev/null; kill $bus 2>/dev/null || true"
wait_for 5 test -S "$work/bus" || fail "no bus of our own"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"

start_horlo
kill -STOP "$bus"
elapsed_ms=$(ms_until_time_up 0.0005 Return)   # 1.8 s: alarm at tick 2
note "Time Up! after ${elapsed_ms} ms with the bus stopped"
[ "$elapsed_ms" -le 3500 ] || fail "alarm after ${elapsed_ms} ms"
xdotool windowactivate --sync "$(time_up_box)" key Return 2>/dev/null || true
wait_for 5 no_time_up_box || fail "the Time Up! box did not close"

closed=$(now_ms)
wmctrl -i -c "$WID"
expect_clean_exit 3 "after the window was closed"
note "ended $(( $(now_ms) - closed )) ms after the close"
echo "PASS"
