#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# Pasting into the entry box, as a user does with Ctrl+V from another
# program's clipboard: the box keeps the first line of a paste and at most
# 1024 characters, whatever the paste's length; the window answers the next
# click without a stall, and the memory the paste took comes back.
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || { echo "xclip is missing"; exit 77; }

# The box's limit, kEntryMaxLength in behaviour/form_definition.h.
cap=1024
# What this catches is a window that stalls for seconds after a paste, on a
# loaded machine and under the sanitizers too (and for a megabyte, Wine's
# own copy of another program's clipboard, which takes it up to a second);
# how quickly it answers is measured in bench/.
answer_limit_ms=2000

work=$(mktemp -d /tmp/horlo-paste.XXXXXX)
on_exit "rm -rf '$work'"
clipboard_pid=""
stop_clipboard() {
  if [ -n "$clipboard_pid" ]; then
    kill "$clipboard_pid" 2>/dev/null || true
    wait "$clipboard_pid" 2>/dev/null || true
  fi
  clipboard_pid=""
}
on_exit stop_clipboard
# Another program (xclip, kept in the foreground) offers FILE as the
# clipboard or the primary selection.
offer() {
  stop_clipboard
  xclip -quiet -selection "$1" -i "$2" >/dev/null 2>&1 &
  clipboard_pid=$!
  wait_for 5 xclip -selection "$1" -o -t TARGETS || fail "xclip does not offer the $1"
}
blanks() { head -c "$1" /dev/zero | tr '\0' ' '; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$HORLO_PID/status"; }

# Each row: a name, the pasted text, and what Enter then gives: the alarm
# of a countdown of 0.0002 h (0.72 s, its alarm at the first tick) when the
# box kept what it should, or "Error!" for a length out of range. Had the
# box kept more (or less), the reading would give the other: "0.0002"
# followed, past the limit or the line break, by "e9" reads 200,000 hours.
rows=()
row() { printf '%s' "$2" > "$work/$1"; rows+=("$1:$3"); }
row at-the-limit "5$(blanks $((cap - 2)))0" error                   # 50 hours, kept whole
row one-past-the-limit "0.0002$(blanks $((cap - 6)))e9" alarm
row line-break $'0.0002\ne9' alarm
row windows-line-end $'0.0002\r\ne9' alarm
row leading-line-break $'\n0.0002' error                           # nothing kept
row line-break-past-the-limit "0.0002$(blanks $((cap - 6)))e9"$'\n1' alarm
# Past the limit by far: as long as the toolkits' usual limit (which an
# edit control under Wine took seconds over), and a megabyte.
past_the_limit() { printf '0.0002%se9' "$(blanks $((cap - 6)))"; head -c "$1" /dev/zero | tr '\0' 9; }
past_the_limit $((32767 - cap - 2)) > "$work/the-usual-limit"
past_the_limit $((1024 * 1024)) > "$work/a-megabyte"
rows+=("the-usual-limit:alarm" "a-megabyte:alarm")

start_horlo
# The window's answer: the click that follows the paste steps the opacity,
# which the window publishes as a property. Its changes are read as they
# come, so the measure holds only the window's own time.
coproc SPY { stdbuf -oL xprop -spy -id "$WID" _NET_WM_WINDOW_OPACITY 2>/dev/null; }
on_exit "kill $SPY_PID 2>/dev/null"
read -r -t 5 _ <&"${SPY[0]}" || fail "cannot watch the window's opacity"

# Enter reads what the box kept: EXPECTED is alarm or error.
expect_reading() {
  local name=$1 expected=$2
  xdotool key Return
  if [ "$expected" = alarm ]; then
    wait_for 10 time_up_box || fail "$name: no Time Up! box: the box kept more than it should"
    close_time_up_box "$name"
  else
    wait_for 5 box_named 'Error!' || fail "$name: no Error! box: the box kept other than it should"
    wait_for 5 is_active "$(box_named 'Error!')" || fail "$name: the Error! box has no focus"
    xdotool key Return
    wait_for 5 no_box_named 'Error!' || fail "$name: the Error! box did not close"
  fi
  wait_for 5 is_active "$WID" || fail "$name: the window did not get the focus back"
}

for entry in "${rows[@]}"; do
  name=${entry%%:*}; expected=${entry#*:}
  offer clipboard "$work/$name"
  [ "$name" = a-megabyte ] && rss_before=$(rss_kb)
  xdotool key --clearmodifiers ctrl+a
  # The last row's click was at the same place: a click within the
  # double-click time would be its double-click, which steps nothing.
  sleep 0.6
  click_at 150 100 >/dev/null   # the bare background: the pointer waits there
  read -r -t 5 _ <&"${SPY[0]}" || fail "$name: no answer to the first click"
  sleep 0.6                     # so the next click makes no double-click
  xdotool key ctrl+v click 1
  sent=$(now_ms)
  read -r -t 30 _ <&"${SPY[0]}" || fail "$name: the window did not answer within 30 s"
  answer_ms=$(( $(now_ms) - sent ))
  note "$name: answered ${answer_ms} ms after the paste"
  [ "$answer_ms" -le "$answer_limit_ms" ] || fail "$name: the window took ${answer_ms} ms to answer after the paste"
  expect_reading "$name" "$expected"
  if [ "$name" = a-megabyte ] && [ -n "${HORLO_SANITIZED:-}" ]; then
    note "memory: not measured; the sanitizers' allocator keeps what is freed in quarantine"
  elif [ "$name" = a-megabyte ]; then
    sleep 1
    rss_after=$(rss_kb)
    note "memory: ${rss_before} kB before the megabyte's paste, ${rss_after} kB after"
    [ "$rss_after" -le $((rss_before + 4096)) ] || fail "the paste kept $(( (rss_after - rss_before) / 1024 )) MB"
  fi
done

# The middle button pastes the selection another program holds, where it
# is pressed; the same rule holds.
if [ "$MIDDLE_BUTTON_PASTES" = 1 ]; then
  retype ""
  printf '0.0002\ne9' > "$work/selection"
  offer primary "$work/selection"
  read -r x y w h < <(geometry)
  xdotool mousemove $((x + 80)) $((y + 148)) sleep 0.1 click 2
  expect_reading middle-button alarm
fi
echo "PASS"
