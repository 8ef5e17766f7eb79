#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# horlo.exe unpacked into a folder that also holds a stranger's DLLs named
# winmm.dll and comctl32.dll (HORLO_PLANTED_DLL, which leaves a mark when
# loaded), with Wine told to prefer such native DLLs to its own: a whole
# countdown, its alarm with the chime, and the program's end load neither.
source "$(dirname "$0")/../desktop/lib.sh"
: "${HORLO_PLANTED_DLL:?HORLO_PLANTED_DLL must name the planted DLL}"
downloads=$(mktemp -d)
on_exit 'rm -rf "$downloads"'
cp "$HORLO_BIN" "$downloads/horlo.exe"
planted=(winmm.dll comctl32.dll)
for name in "${planted[@]}"; do cp "$HORLO_PLANTED_DLL" "$downloads/$name"; done
export HORLO_WINEDLLOVERRIDES="winmm,comctl32=n,b"

HORLO_BIN=$downloads/horlo.exe start_horlo
count_down_to_time_up 0.0003
sleep 1.5   # the chime plays
xdotool key Return
wait_for 5 no_time_up_box || fail "the Time Up! box did not close"
xdotool key alt+F4
expect_clean_exit "$EXIT_WAIT_SECONDS" "after the window was closed"

# The mark carries the name the DLL was loaded under, in whatever case.
marks=$(cd "$downloads" && ls -- *.loaded 2>/dev/null || true)
[ -z "$marks" ] || fail "planted DLLs were loaded: $marks"
echo "PASS"
