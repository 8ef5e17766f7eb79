#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# Under a user's colour settings (HORLO_THEME, see use_theme) and at every
# scale a user sets (SCALES), each text of the window reads: its contrast
# against what surrounds it, measured from the screen's pixels, is at least
# 4.5 to 1. The entry box keeps the theme's colours, and shows that the
# theme took; the help box, opened by a click on "Help!", is the theme's
# own and reads too. Screenshots of the window and the box are kept.
source "$(dirname "$0")/lib.sh"
: "${HORLO_THEME:?HORLO_THEME must name the theme}"
use_theme "$HORLO_THEME"

# The contrast in a rectangle of an image (FILE LEFT TOP WIDTH HEIGHT)
# between the colour most of it shows, its background, and the pixel that
# stands furthest from that, the text's ink; as the accessibility
# guidelines reckon contrast. Prints the ratio, the background as R,G,B and
# the background's relative luminance.
contrast_in() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- | awk -F'[(),]' '
    function linear(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
    NR > 1 {
      colour = $3 "," $4 "," $5
      if (!(colour in count))
        luminance[colour] = 0.2126 * linear($3) + 0.7152 * linear($4) + 0.0722 * linear($5)
      count[colour]++
    }
    END {
      for (c in count) if (count[c] > most) { most = count[c]; back = c }
      b = luminance[back]
      for (c in count) {
        l = luminance[c]
        ratio = l > b ? (l + 0.05) / (b + 0.05) : (b + 0.05) / (l + 0.05)
        if (ratio > best) best = ratio
      }
      printf "%.2f %s %.3f\n", best, back, b
    }'
}
# The client area as the screen shows it now, into FILE.
shoot_client() {  # FILE
  local x y ox oy
  read -r x y _ _ < <(geometry)
  read -r ox oy < <(client_origin)
  import -window root -crop "$(scaled 212)x$(scaled 192)+$((x + ox))+$((y + oy))" +repage "$1" 2>/dev/null
}
# Whether the client area is mostly white now.
drawn_white() {  # FILE
  shoot_client "$1" && [ "$(contrast_in "$1" 0 0 "$(scaled 212)" "$(scaled 192)" | cut -d' ' -f2)" = 255,255,255 ]
}
# A length in pixels at 96 dots per inch, on the screen at SCALE.
scaled() { awk -v v="$1" -v s="$SCALE" 'BEGIN { printf "%d\n", v * s }'; }
readable() { awk -v r="$1" 'BEGIN { exit !(r >= 4.5) }'; }

# Where each text stands, in client pixels at 96 dots per inch: within
# its control's place, a check box's right of its box, the button's inside
# its edge, the entry box's inside its border.
TEXTS='clock 8 8 200 25
start 8 40 200 25
time_left 8 72 120 41
unit 104 136 72 23
ok 180 140 25 17
help 8 168 34 16
auto_quit 76 168 60 17
on_top 156 168 56 17'
ENTRY='59 141 43 17'

first=1
for scale in $SCALES; do
  use_scale "$scale"
  start_themed
  file="$ARTIFACTS/theme-$HORLO_THEME-$scale.png"
  # Measured once the window shows the white of its load step, with the
  # rest of its first paint.
  wait_for 10 drawn_white "$file" || fail "$scale: the window never showed its white (see $file)"
  sleep 0.3
  shoot_client "$file" || fail "$scale: no screenshot"

  read -r ratio back luminance < <(contrast_in "$file" $(for v in $ENTRY; do scaled "$v"; done))
  case $THEME_ENTRY in
    dark) took=$(awk -v l="$luminance" 'BEGIN { print (l < 0.2) }') ;;
    *) took=$(awk -v l="$luminance" 'BEGIN { print (l > 0.5) }') ;;
  esac
  if [ "$took" != 1 ]; then
    [ -n "$first" ] || fail "$scale: the theme was lost (the entry box's background is $back; see $file)"
    echo "SKIP: the $HORLO_THEME theme did not take here: the entry box is not $THEME_ENTRY but $back (see $file)"
    exit 77
  fi
  readable "$ratio" || fail "$scale: the entry box's text has a contrast of $ratio to 1 on $back (see $file)"
  summary="entry $ratio on $back"
  while read -r what left top width height; do
    read -r ratio back _ < <(contrast_in "$file" "$(scaled "$left")" "$(scaled "$top")" "$(scaled "$width")" \
                                          "$(scaled "$height")")
    readable "$ratio" || fail "$scale: $what has a contrast of $ratio to 1 on $back (see $file)"
    summary+=", $what $ratio"
  done <<<"$TEXTS"

  # The help box, where a user clicks "Help!".
  click_at "$(scaled 18)" "$(scaled 176)"
  wait_for 5 box_named 'Help info' || fail "$scale: a click on Help! opened no help box"
  box=$(box_named 'Help info')
  boxfile="$ARTIFACTS/theme-$HORLO_THEME-$scale-help.png"
  sleep 0.5
  import -window "$box" "$boxfile" 2>/dev/null || fail "$scale: no screenshot of the help box"
  read -r w h <<<"$(identify -format '%w %h' "$boxfile")"
  # Its lines, right of its icon and above its button.
  read -r ratio back _ < <(contrast_in "$boxfile" $((w / 4)) $((h / 10)) $((w * 7 / 10)) $((h * 45 / 100)))
  readable "$ratio" || fail "$scale: the help box's lines have a contrast of $ratio to 1 on $back (see $boxfile)"
  summary+="; help box $ratio on $back"
  # A scheme that gives the boxes a background of its own shows it there.
  [ -z "${THEME_BOX:-}" ] || [ "$back" = "$THEME_BOX" ] \
    || fail "$scale: the help box is drawn on $back, not the scheme's $THEME_BOX (see $boxfile)"
  xdotool key Return
  wait_for 5 no_box_named 'Help info' || fail "$scale: the help box did not close"
  note "$scale: $summary"
  stop_horlo
  first=
done
echo "PASS"
