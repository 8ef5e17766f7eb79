#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# The window at the resolutions and scale factors users set, one row each:
# the client area grown with them, the frame in the middle of the screen's
# free area within a pixel, the check boxes' captions in one size, each
# ticked by a click anywhere in its described box (right of its caption
# too), the help box's four lines as written on a screen that has room for
# them, the "Time Up!" box wide enough for the window manager to show its
# title, and the image box's icon pixel for pixel its own image of the size
# shown. All read from the screen.
source "$(dirname "$0")/lib.sh"

# name | dots per inch | Qt's scale factor
rows=("96 dpi|96|" "120 dpi|120|" "144 dpi|144|" "168 dpi|168|" "192 dpi|192|")
[ "$TAKES_QT_OPTIONS" != 1 ] || rows+=("QT_SCALE_FACTOR 1.5|96|1.5")
# Where rows are given, NAME|DPI|FACTOR and commas between (another
# window manager's run), those alone.
[ -z "${HORLO_RESOLUTION_ROWS:-}" ] || { IFS=',' read -r -a rows <<<"$HORLO_RESOLUTION_ROWS"; }
on_exit 'unset QT_SCALE_FACTOR'

# Pixels for a length given in pixels at 96 dots per inch, at the row's
# scale (the client area's lengths are twips, 15 to such a pixel), to the
# nearest pixel, a half away from zero.
scaled() { awk -v p="$1" -v s="$SCALE" 'BEGIN { printf "%d", p * s + 0.5 }'; }
twips() { awk -v t="$1" -v d="$DPI" -v f="${FACTOR:-1}" 'BEGIN { printf "%d", int(t * d / 1440 + 0.5) * f + 0.5 }'; }

# The frame, title bar included, stands in the middle of the free area:
# its centre within a pixel of the area's, each margin within two pixels
# of the one opposite.
expect_frame_centred() {
  local fx fy fw fh ax ay aw ah
  read -r fx fy fw fh < <(frame_geometry)
  read -r ax ay aw ah < <(work_area)
  note "frame ${fw}x$fh at $fx,$fy in the free area ${aw}x$ah at $ax,$ay"
  local left=$((fx - ax)) right=$((ax + aw - fx - fw)) top=$((fy - ay)) bottom=$((ay + ah - fy - fh))
  [ $((left - right)) -le 2 ] && [ $((right - left)) -le 2 ] \
    || fail "$ROW: not centred across: $left px to the left of the frame, $right to its right"
  [ $((top - bottom)) -le 2 ] && [ $((bottom - top)) -le 2 ] \
    || fail "$ROW: not centred down: $top px above the frame, $bottom below it"
}

# A click inside a check box's described box, just short of its right
# edge, far right of its caption, ticks or clears it: the tick, dark
# pixels inside the box at its left end, shows or goes. A second click
# there changes it back.
expect_ticked_by_click() {  # NAME LEFT TOP WIDTH HEIGHT (twips)
  local name=$1 left top width height x y before clicked again
  left=$(twips "$2"); top=$(twips "$3"); width=$(twips "$4"); height=$(twips "$5")
  x=$((left + width - $(scaled 2))); y=$((top + height / 2))
  ticked() {
    xdotool mousemove 0 0; sleep 0.5
    client_pixels "$left" "$top" "$height" "$height" png > "$ARTIFACTS/check-$DPI-${FACTOR:-1}-${name// /-}-$1.png"
    convert "$ARTIFACTS/check-$DPI-${FACTOR:-1}-${name// /-}-$1.png" -shave "$((height / 4))x$((height / 4))" \
      -threshold 50% -negate -format '%[fx:mean > 0 ? 1 : 0]' info:
  }
  before=$(ticked before)
  click_at "$x" "$y"
  clicked=$(ticked clicked)
  [ "$clicked" != "$before" ] || fail "$ROW: a click at $x,$y, inside \"$name\" right of its caption, did not change it"
  click_at "$x" "$y"
  again=$(ticked again)
  [ "$again" = "$before" ] || fail "$ROW: a second click inside \"$name\" did not change it back"
}

# Where a check box's caption has the body of its small letters, right of
# its box: the first and last row with at least half as many dark pixels
# as its darkest row. Captions of one font at one size, on one line, have
# them on the same rows. A grey pixel's level is the first number in its
# brackets: ImageMagick 6 writes it three times there, 7 once.
caption_body() {  # LEFT TOP WIDTH HEIGHT (twips)
  local left top width height skip
  left=$(twips "$1"); top=$(twips "$2"); width=$(twips "$3"); height=$(twips "$4")
  skip=$((height * 13 / 10))
  client_pixels "$((left + skip))" "$top" "$((width - skip))" "$height" png \
    | convert - -colorspace gray -threshold 50% -depth 8 txt:- \
    | awk -F'[,:() ]+' -v h="$height" 'NR > 1 && $3 < 128 { n[$2]++ }
        END { for (y in n) if (n[y] > most) most = n[y]
              for (y = 0; y < h; y++) if (n[y] * 2 >= most) { if (first == "") first = y; last = y }
              print first, last }'
}

# The lines of text a box shows, counted on its screenshot as bands of
# rows with dark pixels in a strip right of its icon that every line
# reaches, above its OK button: the first row crossed by a dark run as
# long as the strip is wide (the button's top edge).
box_lines() {  # WINDOW SHOT
  import -window "$1" "$2" 2>/dev/null || return 1
  convert "$2" -colorspace gray -depth 8 txt:- \
    | awk -F'[,:() ]+' -v from="$(scaled 56)" -v to="$(scaled 136)" -v edge="$(scaled 40)" '
        NR > 1 { v[$1, $2] = $3; n[$3]++; if ($1 > w) w = $1; if ($2 > h) h = $2 }
        END {
          for (level in n) if (n[level] > most) { most = n[level]; face = level }
          for (y = 0; y <= h; y++) {
            run = 0; longest = 0; ink = 0
            for (x = 0; x <= w; x++) {
              dark = v[x, y] < face - 60
              run = dark ? run + 1 : 0; if (run > longest) longest = run
              if (dark && x >= from && x < to) ink = 1
            }
            if (longest >= edge) break
            if (ink && !was) lines++
            was = ink
          }
          print lines + 0
        }'
}

# The window manager shows a box's title: the title's text, as it draws it
# on a wide window's title bar, stands somewhere on the box's. The text is
# where that wide window's title bar differs from an untitled one's.
bar_shot() {  # WINDOW FILE
  local x y w h
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  sleep 0.5
  read -r x y w h < <(WID=$1 title_bar)
  import -window root -crop "${w}x$h+$x+$y" +repage "$2" 2>/dev/null
}
expect_title_shown() {  # WINDOW TITLE
  local shots=$ARTIFACTS/title-$DPI-${FACTOR:-1} titled untitled text miss
  xlogo -name horlo-titled -title "$2" -geometry 600x60 2>/dev/null & titled=$!
  xlogo -name horlo-untitled -title " " -geometry 600x60 2>/dev/null & untitled=$!
  on_exit "kill $titled $untitled 2>/dev/null || true"
  wait_for 5 xdotool search --onlyvisible --classname horlo-titled || fail "no reference window"
  wait_for 5 xdotool search --onlyvisible --classname horlo-untitled || fail "no reference window"
  bar_shot "$(xdotool search --onlyvisible --classname horlo-titled | head -n1)" "$shots-titled.png"
  bar_shot "$(xdotool search --onlyvisible --classname horlo-untitled | head -n1)" "$shots-untitled.png"
  kill "$titled" "$untitled"
  compare "$shots-titled.png" "$shots-untitled.png" -compose src -highlight-color black -lowlight-color white \
    "$shots-difference.png" 2>/dev/null || true
  text=$(convert "$shots-difference.png" -trim -format '%wx%h%X%Y' info:)
  # A title bar that looks otherwise with a title (GNOME Shell's, active
  # and inactive at once) tells nothing this way.
  if [ "${text%%x*}" -gt 300 ]; then note "the title's text is not told apart on these title bars"; return 0; fi
  convert "$shots-titled.png" -crop "$text" +repage "$shots-text.png"
  bar_shot "$1" "$shots-box.png"
  miss=$(compare -metric AE -subimage-search "$shots-box.png" "$shots-text.png" null: 2>&1 | awk '{ print $1 }' || true)
  note "the box's title bar shows the title's text with ${miss:-all} pixels amiss"
  [ "${miss:-1}" = 0 ] || fail "$ROW: the \"$2\" box's title bar does not show its title"
}

# The image box's icon is its own image of the size shown, pixel for pixel
# over the window's white: no smaller or larger one scaled to fit.
expect_sharp_icon() {
  local side shot=$ARTIFACTS/icon-$DPI-${FACTOR:-1}.png differing ox oy
  side=$(awk -v d="$DPI" -v f="${FACTOR:-1}" 'BEGIN { printf "%d", int(32 * d / 96 + 0.5) * f + 0.5 }')
  # From the window's own pixels: a compositing manager shows them blended
  # with what lies behind.
  read -r ox oy < <(client_origin)
  import -window "$WID" -crop "${side}x$side+$((ox + $(twips 120)))+$((oy + $(twips 2040)))" +repage "$shot" 2>/dev/null
  icon_image "$side" > "$shot.wanted.png" || fail "$ROW: the icon has no image of $side pixels"
  differing=$(compare -metric AE -fuzz 2% "$shot" "$shot.wanted.png" null: 2>&1 || true)
  note "the icon differs from its $side x $side image in $differing pixels"
  [ "$differing" = 0 ] || fail "$ROW: the icon is not its $side x $side image ($differing pixels differ)"
}

for ROW in "${rows[@]}"; do
  IFS='|' read -r ROW DPI FACTOR <<<"$ROW"
  SCALE=$(awk -v d="$DPI" -v f="${FACTOR:-1}" 'BEGIN { print d / 96 * f }')
  note "$ROW"
  set_resolution "$DPI"
  if [ -n "$FACTOR" ]; then export QT_SCALE_FACTOR=$FACTOR; else unset QT_SCALE_FACTOR; fi
  start_horlo
  expect_client_size "$(twips 3180)" "$(twips 2880)"
  [ "$HINTS_NAME_CLIENT_AREA" != 1 ] || prop WM_NORMAL_HINTS | grep -q "minimum size: $(twips 3180) by $(twips 2880)" \
    || fail "$ROW: size hints: $(prop WM_NORMAL_HINTS)"
  expect_frame_centred
  screenshot "horlo-$DPI-${FACTOR:-1}.png" "$WID"
  expect_sharp_icon
  # Before a click gives either the focus and its frame.
  auto_quit=$(caption_body 840 2520 1215 255)
  on_top=$(caption_body 2040 2520 1095 255)
  note "small letters of \"Auto quit\" on rows $auto_quit, of \"On top\" on $on_top"
  [ "$auto_quit" = "$on_top" ] || fail "$ROW: \"Auto quit\" and \"On top\" are drawn in different sizes"
  expect_ticked_by_click "Auto quit" 840 2520 1215 255
  expect_ticked_by_click "On top" 2040 2520 1095 255

  click_at "$(twips 200)" "$(twips 2620)"
  wait_for 5 box_named 'Help info' || fail "$ROW: Help! is not where it belongs"
  sleep 0.5
  lines=$(box_lines "$(box_named 'Help info')" "$ARTIFACTS/help-$DPI-${FACTOR:-1}.png")
  note "the help box shows $lines lines"
  [ "$lines" -eq 4 ] || fail "$ROW: the help box shows its four lines as $lines"
  xdotool key Return
  wait_for 5 no_box_named 'Help info' || fail "$ROW: the help box did not close"

  # The clicks left the focus on a check box.
  click_at "$(twips 1200)" "$(twips 2240)"
  count_down_to_time_up 0.0003 "$ROW"
  sleep 0.5
  expect_title_shown "$(time_up_box)" Horlo
  close_time_up_box "$ROW"
  stop_horlo
done
echo "PASS"
