#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# Whatever fonts are installed, no caption runs into the next control and
# the captions' bold face looks bold: measured on screenshots at 96 and 192
# dots per inch, with Debian's fonts for Wine (Tahoma) and without them.
# Without them is a run that cannot see them (start_without_wine_fonts),
# not an uninstall.
source "$(dirname "$0")/lib.sh"

# The fraction of dark pixels within the ink of a region (client pixels
# LEFT TOP WIDTH HEIGHT) of FILE: a bold text's is well above a regular one's.
ink_density() {
  local file=$1 ox oy
  read -r ox oy < <(client_origin)
  convert "$file" -crop "$4x$5+$((ox + $2))+$((oy + $3))" +repage -colorspace gray -threshold 60% \
    -bordercolor white -border 1 -trim -negate -format '%[fx:mean]' info:
}
# Whether a region of FILE is blank (white, or the window's background).
blank() {
  local file=$1 ox oy
  read -r ox oy < <(client_origin)
  [ "$(convert "$file" -crop "$4x$5+$((ox + $2))+$((oy + $3))" +repage -colorspace gray -threshold 60% \
        -format '%[fx:minima]' info:)" = 1 ]
}

# Checks the window that is open now, laid out at SCALE times 96 dots per
# inch, with its screenshot saved as NAME.
check_layout() {
  local name=$1 s=$2 file="$ARTIFACTS/fonts-$1.png" gap bold regular
  screenshot "fonts-$name.png" "$WID"
  gap=$((2 * s))
  # The room before the next control stays blank: "Help!" before "Auto
  # quit", "Auto quit" before the "On top" box, "Hour(s)" before OK, "On
  # top" before the window's edge. (x y height of each: client pixels at 96.)
  while read -r what x y h; do
    blank "$file" $((x * s - gap)) $((y * s)) "$gap" $((h * s)) \
      || fail "$name: $what runs into what follows it (see $file)"
  done <<'TABLE'
Help! 56 168 17
Auto_quit 136 168 17
Hour(s) 176 136 23
On_top 212 168 17
TABLE
  # "On top" in bold against "Hour(s)" in regular: a real bold has over 1.3
  # times the ink. "Auto quit" is often drawn smaller to fit, where ink no
  # longer tells bold from regular, so its figure is only noted.
  regular=$(ink_density "$file" $((104 * s)) $((136 * s)) $((70 * s)) $((23 * s)))
  bold=$(ink_density "$file" $((152 * s)) $((168 * s)) $((56 * s)) $((17 * s)))
  note "$name: ink density \"On top\" $bold, \"Auto quit\" $(ink_density "$file" $((75 * s)) $((168 * s)) $((59 * s)) $((17 * s))), regular $regular"
  awk -v b="$bold" -v r="$regular" 'BEGIN { exit !(b >= 1.2 * r) }' \
    || fail "$name: \"On top\" does not look bold (density $bold against $regular; see $file)"
}

for fonts in with without; do
  for dpi in 96 192; do
    set_resolution "$dpi"
    if [ "$fonts" = with ]; then start_horlo; else start_without_wine_fonts; fi
    check_layout "$fonts-wine-fonts-$dpi" $((dpi / 96))
    stop_horlo
  done
done
set_resolution 96
echo "PASS"
