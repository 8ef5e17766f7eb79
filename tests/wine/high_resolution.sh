#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# At 192 dots per inch the window is laid out twice as large: a 424 x 384
# client area, the icon kept at its natural 32 x 32. Wine takes the
# resolution from its registry, set here for this test and reset after.
source "$(dirname "$0")/../desktop/lib.sh"
desktop_key='HKCU\Control Panel\Desktop'
cleanup() {
  stop_horlo
  "$HORLO_WINE_RUN" reg delete "$desktop_key" /v LogPixels /f >/dev/null 2>&1 || true
}
on_exit cleanup
"$HORLO_WINE_RUN" reg add "$desktop_key" /v LogPixels /t REG_DWORD /d 192 /f >/dev/null

start_horlo
read -r x y w h < <(geometry)
screenshot horlo-windows-192dpi.png "$WID"
read -r left top cw ch < <(client_area "$ARTIFACTS/horlo-windows-192dpi.png" "$w" "$h")
note "frame ${w}x$h; client area ${cw}x$ch at $left,$top"
[ "$cw" -eq 424 ] && [ "$ch" -eq 384 ] || fail "client area is ${cw}x$ch, not 424x384"

# The icon's corner is at (16, 272) now; drawn at 32 x 32 it leaves white
# where a scaled 64 x 64 one would still show.
pixel() { convert "$ARTIFACTS/horlo-windows-192dpi.png" -format "%[hex:p{$((left + $1)),$((top + $2))}]" info:; }
[ "$(pixel 24 288)" != FFFFFF ] || fail "no icon at (16, 272)"
[ "$(pixel 60 288)" = FFFFFF ] || fail "the icon is drawn larger than 32 x 32"
echo "PASS"
