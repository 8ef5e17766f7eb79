#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# What the window shows, read from its controls (HORLO_READ_CONTROLS, a
# Windows program run beside it), as the Linux scenarios read the Qt window
# over AT-SPI: the clock line, "Start: " and "Left:" at first with every
# control in its place and the focus in the entry box; the start line, the
# time left second by second and the stop line over a countdown, which
# leaves nothing of the longer text before it on screen; and the arrow keys,
# which leave the focus where it is; and every control's name as Windows'
# accessibility gives it to a screen reader.
source "$(dirname "$0")/../desktop/lib.sh"
# One field of one control: text, place (LEFT TOP WIDTH HEIGHT), ticked,
# focused, accessible (its name for assistive technology).
field() { read_controls | awk -F'\t' -v name="$1" -v f="$2" '$1 == name { print f == "place" ? $2 " " $3 " " $4 " " $5 : $(f == "ticked" ? 6 : f == "focused" ? 7 : f == "accessible" ? 9 : 8) }'; }
text_is() { [ "$(field "$1" text)" = "$2" ]; }
text_matches() { [[ "$(field "$1" text)" =~ $2 ]]; }
focused() { read_controls | awk -F'\t' '$7 == 1 { print $1 }'; }
# A time of day read from a line is within a second or two of now.
near_now() {
  local shown=$1 now
  now=$(date +%s)
  local then; then=$(date -d "$shown" +%s) || return 1
  [ $((now - then)) -ge -1 ] && [ $((now - then)) -le 2 ]
}
time_re='[0-2][0-9]:[0-5][0-9]:[0-5][0-9]'
# How many colours the window shows in a rectangle of its client area.
client_colours() { client_pixels "$@" txt | sed 1d | awk '{ print $3 }' | sort -u | wc -l; }  # LEFT TOP WIDTH HEIGHT

start_horlo
# At 96 dots per inch, a control's place in pixels is its twips over 15;
# labels keep their corner and fit their text.
while read -r name left top width height; do
  read -r l t w h < <(field "$name" place)
  [ "$l $t" = "$left $top" ] || fail "$name at $l,$t, not $left,$top"
  [ "$width" = - ] || [ "$w $h" = "$width $height" ] || fail "$name is ${w}x$h, not ${width}x$height"
done <<'TABLE'
Label1 8 8 - -
Label2 8 40 - -
Label3 8 72 - -
Text1 56 138 49 23
Label4 104 136 - -
Command1 176 136 33 25
Label5 8 168 - -
Image1 8 136 32 32
Check2 56 168 81 17
Check1 136 168 73 17
TABLE
# What a screen reader calls each control, as the Linux window's names.
while IFS=$'\t' read -r name accessible; do
  [ "$(field "$name" accessible)" = "$accessible" ] || fail "$name is called '$(field "$name" accessible)', not '$accessible'"
done <<'TABLE'
Text1	Countdown length in hours
Image1	Horlo
Label4	Hour(s)
Label5	Help!
Command1	OK
Check2	Auto quit
Check1	On top
TABLE
text_matches Label1 "^Now:  ($time_re)\$" || fail "clock line: $(field Label1 text)"
near_now "${BASH_REMATCH[1]}" || fail "the clock line shows ${BASH_REMATCH[1]} at $(date +%T)"
first_clock=$(field Label1 text)
text_is Label2 'Start: ' || fail "start line: '$(field Label2 text)'"
text_is Label3 'Left:' || fail "time left: '$(field Label3 text)'"
text_is Text1 0.001 || fail "entry box: '$(field Text1 text)'"
[ "$(field Check1 ticked)$(field Check2 ticked)" = 10 ] || fail "On top and Auto quit: $(field Check1 ticked)$(field Check2 ticked)"
[ "$(focused)" = Text1 ] || fail "the focus is in $(focused), not the entry box"
wait_for 3 eval '[ "$(field Label1 text)" != "$first_clock" ]' || fail "the clock line stands still"
# And goes on, a second at a time, once its ticks follow one another.
for _ in 1 2; do
  shown=$(field Label1 text)
  wait_for 2 eval '[ "$(field Label1 text)" != "$shown" ]' || fail "the clock line stopped at '$shown'"
done

# A countdown of 0.001 h: the start line at once, then 3, 2 and 1 seconds
# left, each in its two lines, then the stop line with "Time Up!", in one
# line, with the second line of the time left gone from the screen. The
# window waits in a corner, clear of the box in the middle of the screen.
xdotool windowmove --sync "$WID" 0 0
xdotool key Return
wait_for 2 text_matches Label2 "^Start: ($time_re)\$" || fail "start line: '$(field Label2 text)'"
near_now "${BASH_REMATCH[1]}" || fail "the start line shows ${BASH_REMATCH[1]} at $(date +%T)"
for left in 3 2 1; do
  wait_for 3 text_is Label3 "Left:   0:0:$left\\n          $left  sec" || fail "time left: '$(field Label3 text)', wanted $left s"
done
read -r left_left left_top left_width left_height < <(field Label3 place)
# One line of the labels' font, as the clock line has it.
read -r _ _ _ line_height < <(field Label1 place)
wait_for 3 time_up_box || fail "no Time Up! box"
text_matches Label3 "^Stop:  ($time_re)\$" || fail "stop line: '$(field Label3 text)'"
near_now "${BASH_REMATCH[1]}" || fail "the stop line shows ${BASH_REMATCH[1]} at $(date +%T)"
sleep 0.5
below_first_line() { client_colours "$left_left" "$((left_top + line_height))" "$left_width" "$((left_height - line_height))"; }
colours=$(below_first_line)
[ "$colours" = 1 ] || { screenshot stop_line.png; fail "below the stop line, where the time left was, $colours colours show"; }
close_time_up_box
# The label keeps its size while the box is open (nothing can be clicked
# then) and fits its one line once the box is closed.
stop_fits() { read -r _ _ _ stop_height < <(field Label3 place); [ "$stop_height" -lt "$left_height" ]; }
wait_for 3 stop_fits || fail "the stop line is $(field Label3 place | cut -d' ' -f4) high, the time left was $left_height"
colours=$(below_first_line)
[ "$colours" = 1 ] || { screenshot stop_line.png; fail "below the stop line, after the box, $colours colours show"; }
wait_for 5 is_active "$WID" || fail "the window did not get the focus back"

# The arrow keys move no focus: the buttons are separate, not a group. Tab
# goes on along the chain, and no arrow ticks or clicks anything.
wait_for 3 eval '[ "$(focused)" = Text1 ]' || fail "the focus is in $(focused) after the box"
for stop in Command1 Check1 Check2; do
  xdotool key Tab
  wait_for 3 eval '[ "$(focused)" = $stop ]' || fail "Tab reached $(focused), not $stop"
  for arrow in Down Right Up Left; do
    xdotool key "$arrow"
    sleep 0.2
    [ "$(focused)" = "$stop" ] || fail "$arrow moved the focus from $stop to $(focused)"
  done
done
[ "$(field Check1 ticked)$(field Check2 ticked)" = 10 ] || fail "an arrow key ticked a box"
sleep 1.2
text_matches Label3 '^Stop:' || fail "an arrow key clicked OK: '$(field Label3 text)'"
echo "PASS"
