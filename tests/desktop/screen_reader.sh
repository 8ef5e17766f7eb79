#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A screen reader's view from outside: a private session bus with the
# accessibility bus, the program with accessibility on, and pyatspi reading
# it (screen_reader.py).
source "$(dirname "$0")/lib.sh"
[ -x /usr/bin/python3 ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "no pyatspi"; exit 77; }
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "no at-spi2-core"; exit 77; }
if [ -z "${HORLO_PRIVATE_BUS:-}" ]; then
  exec env HORLO_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
on_exit 'kill $launcher 2>/dev/null || true'
sleep 1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
start_horlo
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$WID"
