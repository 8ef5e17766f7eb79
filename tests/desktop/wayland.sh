#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without X: as a client of a headless Weston the program runs, under
# QT_QPA_PLATFORM=wayland, with no platform chosen, and when the X server
# named in DISPLAY refuses it; it says once which effects Wayland cannot
# give. With no window system at all it prints one line and exits with 1,
# never an abort.
set -euo pipefail
: "${HORLO_BIN:?HORLO_BIN must name the program}"
command -v weston >/dev/null || { echo "no weston"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

runtime=$(mktemp -d /tmp/horlo-wayland.XXXXXX)
chmod 700 "$runtime"
weston_pid=""
cleanup() { [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null; wait 2>/dev/null || true; rm -rf "$runtime"; }
trap cleanup EXIT
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=horlo-test --idle-time=0 \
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

set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$HORLO_BIN" 2> "$runtime/stderr"
status=$?
set -e
[ "$status" -eq 1 ] || fail "without a window system: status $status, not 1"
[ "$(wc -l < "$runtime/stderr")" -eq 1 ] || { cat "$runtime/stderr"; fail "more than one line"; }
grep -q '^horlo: no window system' "$runtime/stderr" || fail "unclear: $(cat "$runtime/stderr")"
echo "PASS"
