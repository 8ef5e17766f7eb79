#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# The window as a user first sees it: title, size, place, fixed frame,
# on top, translucent, focus in the entry box.
source "$(dirname "$0")/lib.sh"
start_horlo

expect_client_size 212 192
# The frame's title bar sits above the client area; allow for it.
expect_centred 2 30
expect_fixed_size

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
