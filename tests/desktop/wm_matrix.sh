#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What concerns the frame, On top, opacity and the alarm, on whichever
# window manager scripts/with-desktop started (HORLO_WM, HORLO_COMPOSITOR):
# fixed size against a maximise request and another program's resize, the
# frame centred, On top off and on again, one opacity step per click and
# per double-click, translucency read from screen pixels under a
# compositor, and the caption's attention while "Time Up!" is open.
# Ends with one RESULT line for the README's table.
source "$(dirname "$0")/lib.sh"
wm=${HORLO_WM:-openbox}
compositor=${HORLO_COMPOSITOR:-}
# What this window manager cannot do, as measured; anything else must work.
attention_toggles=yes
[ "$wm" = fluxbox ] && attention_toggles=no     # sets it once, ignores removals
translucent_on_screen=${compositor:+yes}
case "$wm" in metacity|mutter|mutter-wayland|kwin) translucent_on_screen=yes ;; esac  # composite by themselves
[ "$wm" = fluxbox ] && translucent_on_screen=    # writes its own opacity on its frame

# A black window behind Horlo, for the pixels to blend with.
xlogo -bg black -fg black -geometry 600x500+340+262 &
backdrop=$!
on_exit 'kill $backdrop 2>/dev/null || true'
wait_for 5 xdotool search --onlyvisible --pid "$backdrop" --name . || fail "no backdrop window"
start_horlo

# Fixed size, against a maximise request (as wmctrl sends it) and a resize.
wmctrl -i -r "$WID" -b add,maximized_vert,maximized_horz
sleep 0.5
wait_for 3 size_is 212 192 || fail "$wm: maximised to $(geometry)"
xdotool windowsize "$WID" 400 300
sleep 0.5
wait_for 3 size_is 212 192 || fail "$wm: resized to $(geometry)"

# The frame, title bar included, centred on the free area of the screen.
read -r fx fy fw fh < <(frame_geometry)
read -r ax ay aw ah < <(work_area)
dx=$(( (fx + fw / 2) - (ax + aw / 2) )); dy=$(( (fy + fh / 2) - (ay + ah / 2) ))
[ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ] || fail "$wm: frame $fx,$fy ${fw}x$fh not centred in $ax,$ay ${aw}x$ah"

# On top from the start, off and on again from the check box.
state_has _NET_WM_STATE_ABOVE || fail "$wm: not on top at start"
click_at 144 176
wait_for 5 state_lacks _NET_WM_STATE_ABOVE || fail "$wm: still on top after unticking"
click_at 144 176
wait_for 5 state_has _NET_WM_STATE_ABOVE || fail "$wm: not back on top after ticking"

# Translucency: a pixel of the white background over the black backdrop.
translucency=no
if [ -n "$translucent_on_screen" ]; then
  wait_for 5 pixel_blended 150 60 150 || fail "$wm+$compositor: background pixel $(client_pixel 150 60) not blended at 150/255"
  translucency=yes
else
  level=$(client_pixel 150 60)
  [ "$level" -ge 250 ] || fail "$wm: opaque window expected, pixel $level"
fi

# One step per click, and one for a double-click.
wait_opacity 150
click_at 150 100
wait_opacity 100
xdotool mousemove --window "$WID" 170 110 sleep 0.1 click --repeat 2 --delay 80 1
wait_opacity 50
sleep 0.5
opacity_is 50 || fail "$wm: a double-click stepped twice, to $(opacity)"

# The alarm: the caption's attention toggles while "Time Up!" is open and
# is cleared when it closes.
xdotool windowactivate --sync "$WID" 2>/dev/null || true
click_at 100 145   # the entry box
count_down_to_time_up 0.0003 "$wm"
wait_for 3 state_has _NET_WM_STATE_DEMANDS_ATTENTION || fail "$wm: no attention while Time Up! is open"
attention=once
if wait_for 3 state_lacks _NET_WM_STATE_DEMANDS_ATTENTION && wait_for 3 state_has _NET_WM_STATE_DEMANDS_ATTENTION; then
  attention=toggles
fi
[ "$attention_toggles" = no ] || [ "$attention" = toggles ] || fail "$wm: attention set but not toggled"
xdotool windowactivate --sync "$(time_up_box)" key Return 2>/dev/null || true
wait_for 5 no_time_up_box || fail "$wm: Time Up! did not close"
cleared=yes
wait_for 3 state_lacks _NET_WM_STATE_DEMANDS_ATTENTION || cleared=no
[ "$attention_toggles" = no ] || [ "$cleared" = yes ] || fail "$wm: attention left on after Time Up! closed"

echo "RESULT wm=$wm compositor=${compositor:-none} fixed=yes centred=yes ontop=yes translucency=$translucency attention=$attention cleared=$cleared"
echo "PASS"
