#!/usr/bin/env bash
# The window as a user first sees it: title, a 212 x 192 client area at 96
# dots per inch, centred, a fixed size that a maximise request leaves alone,
# on top, translucent, the keyboard focus in the entry box; the Tab order.
source "$(dirname "$0")/../desktop/lib.sh"
start_horlo
prop WM_NAME | grep -q '"Horlo"' || fail "title: $(prop WM_NAME)"

# The client area is the window's white: measured on a screenshot of the
# frame, down a column right of the controls and across a row above them.
screenshot frame.png "$WID"
read -r x y w h < <(geometry)
read -r left top cw ch < <(client_area "$ARTIFACTS/frame.png" "$w" "$h")
note "frame ${w}x$h at $x,$y; client area ${cw}x$ch at $left,$top"
[ "$cw" -eq 212 ] && [ "$ch" -eq 192 ] || fail "client area is ${cw}x$ch, not 212x192"

read -r sw sh < <(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print d[1], d[2]}')
cx=$((x + w / 2)); cy=$((y + h / 2))
[ $((cx - sw / 2)) -le 2 ] && [ $((sw / 2 - cx)) -le 2 ] || fail "not centred across: centre x $cx on $sw"
[ $((cy - sh / 2)) -le 2 ] && [ $((sh / 2 - cy)) -le 2 ] || fail "not centred down: centre y $cy on $sh"

hints=$(prop WM_NORMAL_HINTS)
echo "$hints" | grep -q "minimum size: $w by $h" || fail "minimum size: $hints"
echo "$hints" | grep -q "maximum size: $w by $h" || fail "maximum size: $hints"
actions=$(prop _NET_WM_ALLOWED_ACTIONS)
echo "$actions" | grep -q MAXIMIZE && fail "the window manager offers to maximise: $actions"
echo "$actions" | grep -q MINIMIZE || fail "cannot be minimised: $actions"
before=$(geometry)
wmctrl -i -r "$WID" -b add,maximized_vert,maximized_horz
sleep 0.5
[ "$(geometry)" = "$before" ] || fail "a maximise request changed $before to $(geometry)"

state_has _NET_WM_STATE_ABOVE || fail "not on top: $(prop _NET_WM_STATE)"
wait_opacity 150

# The focus is in the entry box: emptying it by keys and pressing Enter
# gives the "Error!" box.
xdotool key --clearmodifiers End BackSpace BackSpace BackSpace BackSpace BackSpace Return
wait_for 5 box_named 'Error!' || fail "keys did not reach the entry box"
xdotool key Return
wait_for 5 no_box_named 'Error!' || fail "the Error! box did not close"
xdotool type --delay 20 '0.001'
screenshot horlo-windows-96dpi.png "$WID"

# Tab goes from the entry box to OK, where Enter clicks it, then to "On top".
retype abc
xdotool key Tab Return
wait_for 5 box_named 'Error!' || fail "Enter on OK, reached by Tab, did not click it"
xdotool key Return
wait_for 5 no_box_named 'Error!' || fail "the Error! box did not close"
wait_for 5 is_active "$WID" || fail "the window did not get the focus back"
xdotool key Tab Tab space
wait_for 5 state_lacks _NET_WM_STATE_ABOVE || fail "the second Tab did not reach On top"
xdotool key space
wait_for 5 state_has _NET_WM_STATE_ABOVE || fail "On top did not come back"

# Closing the window ends the program at once, with status 0.
xdotool key alt+F4
expect_clean_exit 5 "after the window was closed"
echo "PASS"
