#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# At 192 dots per inch the window is laid out twice as large: a 424 x 384
# client area, the icon 64 x 64 from its own image of that size (48 x 48
# at 144), and every text twice as tall as at 96, "Help!" (System, a bitmap face) and "OK" (MS Sans
# Serif, another) among them, measured on screenshots. Wine takes the
# resolution from its registry, set here for this test and reset after.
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

# The image box's icon grows with the window: 48 pixels at 144 dots per
# inch, 64 at 192, from the icon's own image of that size (horlo.ico holds
# 32, 16, 48 and 64 in that order), pixel for pixel over the white
# background, not a smaller one stretched.
icon_image=$ARTIFACTS/icon-image.png
expect_icon() {  # SCREENSHOT LEFT TOP DPI SIZE INDEX
  local corner_x=$(($2 + 8 * $4 / 96)) corner_y=$(($3 + 136 * $4 / 96)) differing
  convert "$1" -crop "$5x$5+$corner_x+$corner_y" +repage "$ARTIFACTS/icon-$4dpi.png"
  convert "$HORLO_BUILD_DIR/win32/horlo.ico[$6]" -background white -flatten "$icon_image"
  differing=$(compare -metric AE "$ARTIFACTS/icon-$4dpi.png" "$icon_image" null: 2>&1 || true)
  note "the icon at $4 dpi differs from its $5 x $5 image in $differing pixels"
  [ "$differing" = 0 ] || fail "the icon at $4 dpi is not its $5 x $5 image ($differing pixels differ)"
}
expect_icon "$ARTIFACTS/horlo-windows-192dpi.png" "$left" "$top" 192 64 3
stop_horlo
set_dpi 144
CLIENT_SIZE="318 288"
start_horlo
screenshot horlo-windows-144dpi.png "$WID"
read -r x y w h < <(geometry)
read -r left top _ _ < <(client_area "$ARTIFACTS/horlo-windows-144dpi.png" "$w" "$h")
expect_icon "$ARTIFACTS/horlo-windows-144dpi.png" "$left" "$top" 144 48 2
echo "PASS"
