#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# On a screen of 192 dots per inch (Xft.dpi, as desktops set it) the window
# doubles: a 424 x 384 client area with every control in its place.
source "$(dirname "$0")/lib.sh"
previous=$(xrdb -query | sed -n 's/^Xft.dpi:[[:space:]]*//p')
# Restored whatever happens next, the window failing to appear included.
on_exit 'echo "Xft.dpi: ${previous:-96}" | xrdb -merge'
echo "Xft.dpi: 192" | xrdb -merge
start_horlo

expect_client_size 424 384
prop WM_NORMAL_HINTS | grep -q 'minimum size: 424 by 384' || fail "size hints: $(prop WM_NORMAL_HINTS)"
screenshot horlo-192dpi.png "$WID"
# Help! still sits at twice its place: a click there opens the help box.
click_at 28 344
wait_for 5 box_named 'Help info' || fail "Help! is not where it belongs"
xdotool key Return
echo "PASS"
