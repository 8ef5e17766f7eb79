#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# horlo.exe started with nowhere to write, as from a shortcut: /? shows the
# usage in a box, laid out for the box's font (each paragraph one line for
# the box to break, each option's meaning on a line of its own), saying
# what --help prints; an unknown option shows its one line in a box and
# ends with status 2. The boxes are kept as screenshots.
source "$(dirname "$0")/../desktop/lib.sh"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'

# What a console gets, for comparison.
"$HORLO_WINE_RUN" "$HORLO_BIN" --help | tr -d '\r' > "$work/help.txt" || fail "--help failed"
grep -q '^Usage: horlo \[LENGTH\]' "$work/help.txt" || fail "--help: $(cat "$work/help.txt")"

# Starts horlo.exe with ARGUMENTS as Windows' shell starts it (start
# /unix, as from a shortcut: no console, no standard handles), waits for
# its box and reads it into $work/box.txt. start /wait ends with the
# program's status.
# The box is horlo.exe's, a process of start's own: found by its title.
horlo_box() { xdotool search --all --onlyvisible --name '^Horlo$' 2>/dev/null | head -n1 | grep .; }
no_horlo_box() { ! horlo_box; }
box_for() {
  "$HORLO_WINE_RUN" start /wait /unix "$HORLO_BIN" "$@" &
  HORLO_PID=$!
  wait_for 30 horlo_box || fail "$*: no box"
  wait_for 10 read_box Horlo || fail "$*: the box could not be read"
  read_box Horlo > "$work/box.txt"
}
close_box() {  # STATUS SCREENSHOT
  local status=0
  screenshot "$2" "$(horlo_box)"
  xdotool windowactivate --sync "$(horlo_box)" key Return 2>/dev/null || true
  wait_for 5 no_horlo_box || fail "the box did not close"
  wait "$HORLO_PID" || status=$?
  [ "$status" = "$1" ] || fail "ended with status $status, not $1"
}

box_for '/?'
# The same words as the console's usage, only laid out otherwise.
[ "$(tr -s ' \n' '\n\n' < "$work/box.txt")" = "$(tr -s ' \n' '\n\n' < "$work/help.txt")" ] \
  || fail "the box says other than --help: $(cat "$work/box.txt")"
grep -qx 'LENGTH is read as the box reads it: .* between 0 and 50 hours\.' "$work/box.txt" \
  || fail "a paragraph is broken into lines in the box: $(cat "$work/box.txt")"
grep -qx '  -h, --help, /?' "$work/box.txt" || fail "the options are not on lines of their own: $(cat "$work/box.txt")"
! grep -q '[^ ]  ' "$work/box.txt" || fail "a column lined up with blanks: $(grep '[^ ]  ' "$work/box.txt")"
close_box 0 usage-box.png

box_for --bogus
grep -q "^horlo: unknown option '--bogus'" "$work/box.txt" || fail "--bogus: $(cat "$work/box.txt")"
close_box 2 unknown-option-box.png
echo "PASS"
