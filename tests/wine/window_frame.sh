#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# The window as a user first sees it: title, a 212 x 192 client area at 96
# dots per inch, centred, a fixed size that a maximise request leaves alone,
# on top, translucent, the keyboard focus in the entry box; the Tab order.
source "$(dirname "$0")/../desktop/lib.sh"
start_horlo
prop WM_NAME | grep -q '"Horlo"' || fail "title: $(prop WM_NAME)"

# Wine draws this window's frame itself: its X window is the whole frame,
# centred as it is.
expect_client_size 212 192
expect_centred 2 2
expect_fixed_size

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

# A taller caption, as Windows' setting for larger title bars gives: the
# frame is then much taller than wide, and centred down as across.
metrics='HKCU\Control Panel\Desktop\WindowMetrics'
caption=$("$HORLO_WINE_RUN" reg query "$metrics" /v CaptionHeight | tr -d '\r' | awk '$1 == "CaptionHeight" { print $3 }')
restore_caption() { "$HORLO_WINE_RUN" reg add "$metrics" /v CaptionHeight /t REG_SZ /d "${caption:-18}" /f >/dev/null 2>&1; }
on_exit restore_caption
"$HORLO_WINE_RUN" reg add "$metrics" /v CaptionHeight /t REG_SZ /d 60 /f >/dev/null || fail "could not set the caption's height"
start_horlo
read -r x y w h < <(geometry)
note "the frame is ${w}x$h with a caption 60 pixels high"
[ $((h - w)) -ge 20 ] || fail "the caption setting did not make the frame taller: ${w}x$h"
expect_centred 2 2
stop_horlo
echo "PASS"
