#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# At 192 dots per inch the window is laid out twice as large: a 424 x 384
# client area and every text twice as tall as at 96, "Help!" (System, a
# bitmap face) and "OK" (MS Sans Serif, another) among them, measured on
# screenshots (the icon and the rest at each resolution: the shared
# high_resolution scenario). Wine takes the resolution from its registry,
# set here for this test and reset after.
source "$(dirname "$0")/../desktop/lib.sh"
desktop_key='HKCU\Control Panel\Desktop'
set_dpi() { set_logpixels "$1"; }
cleanup() {
  stop_horlo
  "$HORLO_WINE_RUN" reg delete "$desktop_key" /v LogPixels /f >/dev/null 2>&1 || true
  end_wine_session
}
on_exit cleanup

# The height of the ink of a control's text on the screenshot FILE: the
# non-white rows inside the control's place, INSET pixels in from its edges
# (a button's border).
ink_height() {
  local file=$1 name=$2 inset=$3 left top width height ox oy
  read -r left top width height < <(read_controls | awk -F'\t' -v n="$name" '$1 == n { print $2, $3, $4, $5 }')
  read -r ox oy < <(client_origin)
  convert "$file" -crop "$((width - 2 * inset))x$((height - 2 * inset))+$((ox + left + inset))+$((oy + top + inset))" \
    +repage -fuzz 20% -bordercolor white -border 1 -trim -format '%h' info:
}
# Sets INK to the ink heights of "Help!" and "OK" at DPI; leaves the window
# open.
measure_at() {
  set_dpi "$1"
  start_horlo
  screenshot "horlo-windows-$1dpi.png" "$WID"
  INK="$(ink_height "$ARTIFACTS/horlo-windows-$1dpi.png" Label5 0) $(ink_height "$ARTIFACTS/horlo-windows-$1dpi.png" Command1 3)"
}

measure_at 96
read -r help96 ok96 <<<"$INK"
read -r left96 top96 < <(client_origin)
stop_horlo
CLIENT_SIZE="424 384"
measure_at 192
read -r help192 ok192 <<<"$INK"
note "Help! ${help96} px at 96 dpi, ${help192} px at 192; OK ${ok96} and ${ok192}"
for pair in "Help! $help96 $help192" "OK $ok96 $ok192"; do
  read -r text at96 at192 <<<"$pair"
  [ $((at192 - 2 * at96)) -le 1 ] && [ $((2 * at96 - at192)) -le 1 ] \
    || fail "\"$text\" is $at192 px high at 192 dpi, not twice its $at96 px at 96"
done

read -r x y w h < <(geometry)
read -r left top cw ch < <(client_area "$ARTIFACTS/horlo-windows-192dpi.png" "$w" "$h")
note "frame ${w}x$h; client area ${cw}x$ch at $left,$top"
[ "$cw" -eq 424 ] && [ "$ch" -eq 384 ] || fail "client area is ${cw}x$ch, not 424x384"

echo "PASS"
