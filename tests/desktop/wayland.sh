#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# Without X: as a client of a headless Weston the program runs, under
# QT_QPA_PLATFORM=wayland, with no platform chosen, and when the X server
# named in DISPLAY refuses it; it says once which effects Wayland cannot
# give. There, and on Weston's XWayland, whose window manager has no
# stacking, "On top" is unticked and greyed out with the reason, as a
# screen reader reads it. With no window system at all it prints one line
# and exits with 1, never an abort.
set -euo pipefail
: "${HORLO_BIN:?HORLO_BIN must name the program}"
command -v weston >/dev/null || { echo "no weston"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

runtime=$(mktemp -d /tmp/horlo-wayland.XXXXXX)
chmod 700 "$runtime"
weston_pid=""
cleanup() { [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null; wait 2>/dev/null || true; rm -rf "$runtime"; }
trap cleanup EXIT
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=horlo-test --idle-time=0 --xwayland \
  > "$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [ -S "$runtime/horlo-test" ] && break; sleep 0.1; done
[ -S "$runtime/horlo-test" ] || { cat "$runtime/weston.log"; echo "weston did not start"; exit 77; }

# Runs the program for 2 s in ENV...; it must still be running then.
runs_as_wayland_client() {
  local status
  set +e
  env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=horlo-test "$@" \
    timeout 2 "$HORLO_BIN" 2> "$runtime/stderr"
  status=$?
  set -e
  [ "$status" -eq 124 ] || { cat "$runtime/stderr"; fail "ended with $status in: $*"; }
  [ "$(grep -c 'Wayland lets no window' "$runtime/stderr")" -eq 1 ] || { cat "$runtime/stderr"; fail "no single note of the missing effects in: $*"; }
}
runs_as_wayland_client QT_QPA_PLATFORM=wayland
runs_as_wayland_client
runs_as_wayland_client DISPLAY=:9876   # an X server that is not there

# Starts the program with accessibility on in ENV... and reads "On top"
# over AT-SPI (on_top_unavailable.py), on a session bus of its own.
on_top_reads() {  # REASON ENV...
  local reason=$1
  shift
  env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=horlo-test "$@" \
    dbus-run-session -- bash -c '
      /usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
      QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$HORLO_BIN" 2>/dev/null & horlo=$!
      /usr/bin/python3 "$0" "$1"; status=$?
      kill $horlo $launcher; wait
      exit $status' "$(dirname "$0")/on_top_unavailable.py" "$reason" || fail "\"On top\" in: $*"
}
if /usr/bin/python3 -c 'import pyatspi' 2>/dev/null && [ -x /usr/libexec/at-spi-bus-launcher ]; then
  on_top_reads "Wayland lets no window keep itself on top" QT_QPA_PLATFORM=wayland
  xwayland=$(grep -o 'xserver listening on display :[0-9]*' "$runtime/weston.log" | grep -o ':[0-9]*$' || true)
  [ -n "$xwayland" ] || fail "Weston started no XWayland"
  on_top_reads "This window manager cannot keep a window on top" DISPLAY="$xwayland"
else
  echo "-- no pyatspi or at-spi2-core: \"On top\" not read"
fi

set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$HORLO_BIN" 2> "$runtime/stderr"
status=$?
set -e
[ "$status" -eq 1 ] || fail "without a window system: status $status, not 1"
[ "$(wc -l < "$runtime/stderr")" -eq 1 ] || { cat "$runtime/stderr"; fail "more than one line"; }
grep -q '^horlo: no window system' "$runtime/stderr" || fail "unclear: $(cat "$runtime/stderr")"
echo "PASS"
