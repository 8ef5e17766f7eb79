#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# The program's command line as a shell user meets it: --help, -h, /? and
# --version print on standard output with status 0 and need no display;
# an unknown option or a second length is one line on standard error with
# status 2; a length starts the countdown as Enter does; a length the box
# refuses shows "Error!"; Qt's own options still work.
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'

# Runs the program without a display; prints its status.
answers() {
  local status=0
  (if [ "$ANSWERS_WITHOUT_DISPLAY" = 1 ]; then unset DISPLAY WAYLAND_DISPLAY; fi
   run_program "$@") > "$work/out" 2> "$work/err" || status=$?
  echo "$status"
}
for option in --help -h '/?'; do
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

# A length runs as Enter does: 1.8 s, alarm at tick 2.
started=$(now_ms)
start_horlo 0.0005
wait_for 10 time_up_box || fail "no Time Up! after a length on the command line"
elapsed=$(( $(now_ms) - started ))
note "Time Up! ${elapsed} ms after the start"
[ "$elapsed" -ge 1500 ] || fail "Time Up! after $elapsed ms: the countdown did not run its 1.8 s"
xdotool windowactivate --sync "$(time_up_box)" key Return 2>/dev/null || true
wait_for 5 no_time_up_box || fail "the Time Up! box did not close"
stop_horlo

# A length of two lines is read as a paste of it is, its first line alone:
# 1.8 s, as above. Read whole, "0.0005e9" would be 500,000 hours and
# "Error!".
start_horlo $'0.0005\ne9'
wait_for 10 time_up_box || fail "no Time Up! after a length of two lines on the command line"
xdotool windowactivate --sync "$(time_up_box)" key Return 2>/dev/null || true
wait_for 5 no_time_up_box || fail "the Time Up! box did not close"
stop_horlo

# Restored by a session manager at login: Qt's own -session and its value,
# and no LENGTH. The window opens as usual; the value is no length.
if [ "$TAKES_QT_OPTIONS" != 0 ]; then
  start_horlo -session 1a2b3c4d5e_1234567890
  # A value taken for a length would bring "Error!" some 50 ms after the
  # window, most often taking the activation start_horlo waits for.
  ! wait_for 2 box_named 'Error!' || fail "the session's name was taken for a length"
  stop_horlo
fi

# A refused length: the window opens with "Error!", as typing it would;
# with Qt's own option for the window's class beside it.
toolkit=()
[ "$TAKES_QT_OPTIONS" = 0 ] || toolkit=(-name horlo-test)
(run_program "${toolkit[@]}" abc) &
HORLO_PID=$!
wait_for 30 box_named 'Error!' || fail "no Error! box for a refused length"
WID=$(main_window) || fail "no window"
[ "$TAKES_QT_OPTIONS" = 0 ] || prop WM_CLASS | grep -q '"horlo-test"' || fail "Qt's -name was not taken: $(prop WM_CLASS)"
xdotool windowactivate --sync "$(box_named 'Error!')" key Return 2>/dev/null || true
wait_for 5 no_box_named 'Error!' || fail "the Error! box did not close"
echo "PASS"
