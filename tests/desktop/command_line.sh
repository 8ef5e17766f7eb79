#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program's command line as a shell user meets it: --help, -h and
# --version print on standard output with status 0 and need no display;
# an unknown option or a second length is one line on standard error with
# status 2; Qt's own options still work; a length the box refuses shows
# "Error!" with the length in the box.
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'

# Runs the program without a display; prints its status.
answers() {
  local status=0
  env -u DISPLAY -u WAYLAND_DISPLAY "$HORLO_BIN" "$@" > "$work/out" 2> "$work/err" || status=$?
  echo "$status"
}
for option in --help -h; do
  [ "$(answers "$option")" = 0 ] || fail "$option: status not 0"
  grep -q '^Usage: horlo \[LENGTH\]' "$work/out" || fail "$option: no usage: $(cat "$work/out")"
  [ ! -s "$work/err" ] || fail "$option wrote to standard error: $(cat "$work/err")"
done
[ "$(answers --version)" = 0 ] || fail "--version: status not 0"
grep -qx 'horlo [0-9]*\.[0-9]*\.[0-9]*' "$work/out" || fail "--version: $(cat "$work/out")"
for refused in --bogus "-x 5m" "5m 10m"; do
  # shellcheck disable=SC2086  # each case is words
  [ "$(answers $refused)" = 2 ] || fail "'$refused': status not 2"
  [ ! -s "$work/out" ] || fail "'$refused' wrote to standard output"
  [ "$(wc -l < "$work/err")" -eq 1 ] || fail "'$refused': not one line: $(cat "$work/err")"
  grep -q '^horlo: ' "$work/err" || fail "'$refused': $(cat "$work/err")"
done

# Qt's own option and a refused length: the window opens with "Error!".
"$HORLO_BIN" -name horlo-test abc &
HORLO_PID=$!
wait_for 10 box_named 'Error!' || fail "no Error! box for a refused length"
WID=$(main_window) || fail "no window"
prop WM_CLASS | grep -q '"horlo-test"' || fail "Qt's -name was not taken: $(prop WM_CLASS)"
xdotool key Return
wait_for 5 no_box_named 'Error!' || fail "the Error! box did not close"
echo "PASS"
