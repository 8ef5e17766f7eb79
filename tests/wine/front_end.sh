# SPDX-License-Identifier: MIT
# What differs when the scenarios drive horlo.exe under Wine: sourced by
# tests/desktop/lib.sh when HORLO_FRONT_END names this file. HORLO_BIN names
# horlo.exe, HORLO_WINE_RUN the wrapper that runs it in the build tree's
# Wine prefix.
: "${HORLO_WINE_RUN:?HORLO_WINE_RUN must name the Wine wrapper}"

start_horlo() {
  # The wrapper execs Wine, which becomes the program's process: the pid
  # is the one its windows carry in _NET_WM_PID.
  "$HORLO_WINE_RUN" "$HORLO_BIN" "$@" &
  HORLO_PID=$!
  wait_for 30 main_window || fail "the window did not appear"
  WID=$(main_window)
  wait_for 10 is_active "$WID" || fail "the window was not activated"
}

# Wine draws the frame of a translucent window itself, so its X window is
# the whole frame: a fixed border on three sides, the caption above.
client_origin() {
  local x y w h border
  read -r x y w h < <(geometry)
  border=$(( (w - 212) / 2 ))
  echo "$border $(( h - 192 - border ))"
}
click_at() {
  local x y w h ox oy
  read -r x y w h < <(geometry)
  read -r ox oy < <(client_origin)
  xdotool mousemove $((x + ox + $1)) $((y + oy + $2)) sleep 0.1 click 1
}

# The client area on a screenshot of the frame (FILE WIDTH HEIGHT): the
# window's white, measured down a column right of the controls and across a
# row above them. Prints its left, top, width and height.
client_area() {
  local file=$1 w=$2 h=$3 top bottom left right
  # Along a line: where the first run of over ten white pixels starts (the
  # frame's edges have one-pixel highlights) and where the last white is.
  white_span() {
    convert "$file" -crop "$1" +repage txt:- | awk -F'[,: ]+' -v axis="$2" '
      NR == 1 { next }
      { at = axis == "y" ? $2 : $1 }
      /#FFFFFF/ { if (run == 0) runStart = at; run++; if (run > 10 && first == "") first = runStart; last = at; next }
      { run = 0 }
      END { print first, last }'
  }
  read -r top bottom < <(white_span "1x$h+$((w - 5))+0" y)
  read -r left right < <(white_span "${w}x1+0+$((top + 3))" x)
  echo "$left $top $((right - left + 1)) $((bottom - top + 1))"
}

client_size() {
  local x y w h left top cw ch
  read -r x y w h < <(geometry)
  screenshot client-size.png "$WID"
  read -r left top cw ch < <(client_area "$ARTIFACTS/client-size.png" "$w" "$h")
  echo "$cw $ch"
}

# Wine asks the window manager for the attention state on every flash, but
# openbox does not grant it to a window whose application shows a modal box
# (nor wmctrl's same request then): the blinking itself is checked by the
# behaviour tests, through the calls, and here only that none is left after.
ATTENTION_SHOWS_WHILE_BOX_OPEN=0
# Without a sound server Wine chooses an audio driver of its own: that
# scenario is the Linux output's.
ALARM_WITHOUT_SOUND_SERVER=0
# Wine's process ends later than a native one.
EXIT_WAIT_SECONDS=8
# Wine copies another X program's clipboard into its own before the program
# reads any of it; for a megabyte that alone takes Wine 100 ms to a second
# on a busy machine (measured with a bare GetClipboardData). Shorter pastes
# are held to the same 100 ms as on Linux.
MEGABYTE_PASTE_ANSWER_MS=1500
# Windows has no primary selection: the middle button pastes nothing.
MIDDLE_BUTTON_PASTES=0

