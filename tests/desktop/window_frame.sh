#!/usr/bin/env bash
# The window as a user first sees it: title, size, place, fixed frame,
# on top, translucent, focus in the entry box.
source "$(dirname "$0")/lib.sh"
start_horlo

read -r x y w h < <(geometry)
note "client area at $x,$y size ${w}x$h"
[ "$w" -eq 212 ] && [ "$h" -eq 192 ] || fail "client area is ${w}x$h, not 212x192"
read -r sw sh < <(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print d[1], d[2]}')
cx=$((x + w / 2)); cy=$((y + h / 2))
[ $((cx - sw / 2)) -le 2 ] && [ $((sw / 2 - cx)) -le 2 ] || fail "not centred across: centre x $cx on $sw"
# The frame's title bar sits above the client area; allow for it.
[ $((cy - sh / 2)) -le 30 ] && [ $((sh / 2 - cy)) -le 30 ] || fail "not centred down: centre y $cy on $sh"

hints=$(prop WM_NORMAL_HINTS)
echo "$hints" | grep -q 'minimum size: 212 by 192' || fail "minimum size: $hints"
echo "$hints" | grep -q 'maximum size: 212 by 192' || fail "maximum size: $hints"
actions=$(prop _NET_WM_ALLOWED_ACTIONS)
echo "$actions" | grep -q MAXIMIZE && fail "the window manager offers to maximise: $actions"
echo "$actions" | grep -q MINIMIZE || fail "cannot be minimised: $actions"
# Asked to maximise anyway (a _NET_WM_STATE request, as a taskbar or a
# window manager's key binding sends it), it keeps its size.
wmctrl -i -r "$WID" -b add,maximized_vert,maximized_horz || fail "wmctrl could not send the request"
sleep 0.5
state_lacks _NET_WM_STATE_MAXIMIZED || fail "maximised: $(prop _NET_WM_STATE)"
size=$(geometry | awk '{print $3"x"$4}')
[ "$size" = "212x192" ] || fail "size changed to $size"

state_has _NET_WM_STATE_ABOVE || fail "not on top: $(prop _NET_WM_STATE)"
wait_opacity 150
prop WM_NAME | grep -q '"Horlo"' || fail "title: $(prop WM_NAME)"
prop -len 16 _NET_WM_ICON | grep -q 'CARDINAL' || note "no _NET_WM_ICON"

# Focus is in the entry box: typing replaces the selection or appends.
xdotool key --clearmodifiers End BackSpace BackSpace BackSpace BackSpace BackSpace
screenshot window-empty-entry.png "$WID"
xdotool type --delay 20 '0.001'
screenshot horlo-96dpi.png "$WID"

# Closing the window ends the program at once, with status 0.
xdotool key alt+F4
expect_clean_exit 3 "after the window was closed"
echo "PASS"
