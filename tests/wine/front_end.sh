# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# What differs when the scenarios drive horlo.exe under Wine: sourced by
# tests/desktop/lib.sh when HORLO_FRONT_END names this file. HORLO_BIN names
# horlo.exe, HORLO_WINE_RUN the wrapper that runs it in the build tree's
# Wine prefix.
: "${HORLO_WINE_RUN:?HORLO_WINE_RUN must name the Wine wrapper}"

run_program() { exec "$HORLO_WINE_RUN" "$HORLO_BIN" "$@"; }

start_horlo() {
  # The wrapper execs Wine, which becomes the program's process: the pid
  # is the one its windows carry in _NET_WM_PID.
  "$HORLO_WINE_RUN" "$HORLO_BIN" "$@" &
  HORLO_PID=$!
  wait_for 30 main_window || fail "the window did not appear"
  WID=$(main_window)
  wait_for 10 is_active "$WID" || fail "the window was not activated"
}

# Every control's name, place (left, top, width, height), tick state,
# focus, text and accessible name, a tab-separated line each, as the reading helper
# (tests/wine/read_controls.cpp) sees them from outside. A reading that
# fails is taken again: Wine's own loader now and then dies in the
# helper's exit (an ld.so assertion in _dl_fini) and leaves nothing.
read_controls() {
  : "${HORLO_READ_CONTROLS:?HORLO_READ_CONTROLS must name the reading helper}"
  local reading
  for _ in 1 2 3; do
    if reading=$("$HORLO_WINE_RUN" "$HORLO_READ_CONTROLS" | tr -d '\r') && [ -n "$reading" ]; then
      printf '%s\n' "$reading"
      return 0
    fi
  done
  return 1
}

# The entry box's text, as the reading helper sees it.
box_text() { read_controls | awk -F '\t' '$1 == "Text1" { print $8 }'; }

# The window's texts are its controls' (read_controls): nothing to set up.
read_texts_aloud() { :; }
line_starting() {  # PREFIX
  read_controls | awk -F'\t' -v prefix="$1" 'index($8, prefix) == 1 { print $8; found = 1; exit } END { exit !found }'
}

# The message of the box titled TITLE, as the reading helper
# (tests/wine/read_box.cpp) sees it from outside; taken again when a
# reading fails, as above.
read_box() {
  : "${HORLO_READ_BOX:?HORLO_READ_BOX must name the reading helper}"
  local reading
  for _ in 1 2 3; do
    if reading=$("$HORLO_WINE_RUN" "$HORLO_READ_BOX" "$1" | tr -d '\r') && [ -n "$reading" ]; then
      printf '%s\n' "$reading"
      return 0
    fi
  done
  return 1
}

# The resolution is Wine's own setting, in the prefix's registry; the
# client area follows it.
set_resolution() {
  [ -n "${RESOLUTION_RESET:-}" ] || {
    RESOLUTION_RESET=1
    # Always the build tree's own prefix, even when a scenario ends while
    # it was using another: the scenarios after it expect 96.
    on_exit 'env -u HORLO_WINEPREFIX "$HORLO_WINE_RUN" reg delete "HKCU\Control Panel\Desktop" /v LogPixels /f >/dev/null 2>&1; end_wine_session; CLIENT_SIZE="212 192"'
  }
  set_logpixels "$1"
  CLIENT_SIZE="$((212 * $1 / 96)) $((192 * $1 / 96))"
}
# A Wine server whose last program was just killed may still be ending and
# drop a new client ("recvmsg: Connection reset by peer"): tried again once
# it has had time to go.
set_logpixels() {
  local try
  for try in 1 2 3; do
    if "$HORLO_WINE_RUN" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null; then
      end_wine_session
      return 0
    fi
    sleep 2
  done
  fail "could not set the resolution $1 in ${HORLO_WINEPREFIX:-the prefix}"
}
# A new resolution holds from the next session on, as on Windows after the
# user signs out: Wine 10 keeps the one it started with for as long as its
# server runs (Wine 8 read it again for each program). Waits for the
# server to end, once the programs of this prefix have.
end_wine_session() {
  local prefix=${HORLO_WINEPREFIX:-$HORLO_WINEPREFIX_DIR}
  WINEPREFIX=$prefix timeout 30 "$HORLO_WINESERVER" -w 2>/dev/null || WINEPREFIX=$prefix "$HORLO_WINESERVER" -k 2>/dev/null || true
}
# Without Debian's fonts for Wine: a prefix of the build tree's that was
# made without them, with its own resolution setting.
start_without_wine_fonts() {
  local dpi
  dpi=$("$HORLO_WINE_RUN" reg query 'HKCU\Control Panel\Desktop' /v LogPixels 2>/dev/null | tr -d '\r' | awk '$1 == "LogPixels" { print $3 }')
  dpi=$((${dpi:-96}))
  export HORLO_WINEPREFIX="$HORLO_BUILD_DIR/wine-prefix-without-fonts"
  HORLO_WINE_FONTS=none "$HORLO_BUILD_DIR/make-prefix" >/dev/null 2>&1 || fail "could not make $HORLO_WINEPREFIX"
  set_logpixels "$dpi"
  start_horlo
  unset HORLO_WINEPREFIX
}

# Users' colours on Windows are a scheme's system colours, in the registry
# (HKCU\Control Panel\Colors), where Windows' high-contrast schemes put
# them and from where Wine reads them at a program's start (THEME_BOX: the
# message boxes' background, the scheme's button face); the values
# there before are put back when the scenario ends. Wine reports the
# high-contrast mode itself as off whatever the colours (SPI_GETHIGHCONTRAST).
# No scale of Qt's own here.
SCALES="96 120 168 192"
use_theme() {  # NAME
  # Kept in the build tree, so that a run killed before its end has its
  # colours put back by the next.
  local scheme saved="$HORLO_BUILD_DIR/colours-before-theme.reg"
  [ ! -e "$saved" ] || restore_colours "$saved" || fail "a run before left its colours in the prefix"
  THEME_ENV=()
  case $1 in
    light) THEME_ENTRY=light; return ;;
    high-contrast-black)
      THEME_ENTRY=dark THEME_BOX=0,0,0
      scheme='Window=0 0 0
WindowText=255 255 255
ButtonFace=0 0 0
ButtonText=255 255 255
ButtonHilight=255 255 255
ButtonLight=255 255 255
ButtonShadow=128 128 128
ButtonDkShadow=255 255 255
GrayText=63 242 63
Hilight=26 235 255
HilightText=0 0 0
HotTrackingColor=255 255 0
Menu=0 0 0
MenuText=255 255 255
InfoWindow=0 0 0
InfoText=255 255 255
ActiveTitle=0 0 0
TitleText=255 255 255
InactiveTitle=0 0 0
InactiveTitleText=63 242 63
ActiveBorder=0 0 0
InactiveBorder=0 0 0
WindowFrame=255 255 255
Background=0 0 0' ;;
    high-contrast-white)
      THEME_ENTRY=light THEME_BOX=255,255,255
      scheme='Window=255 255 255
WindowText=0 0 0
ButtonFace=255 255 255
ButtonText=0 0 0
ButtonHilight=0 0 0
ButtonLight=255 255 255
ButtonShadow=128 128 128
ButtonDkShadow=0 0 0
GrayText=96 0 0
Hilight=55 0 110
HilightText=255 255 255
HotTrackingColor=0 0 159
Menu=255 255 255
MenuText=0 0 0
InfoWindow=255 255 255
InfoText=0 0 0
ActiveTitle=255 255 255
TitleText=0 0 0
InactiveTitle=255 255 255
InactiveTitleText=96 0 0
ActiveBorder=255 255 255
InactiveBorder=255 255 255
WindowFrame=0 0 0
Background=255 255 255' ;;
    *) echo "SKIP: $1 is a Linux desktop's theme, which a Windows program does not see"; exit 77 ;;
  esac
  "$HORLO_WINE_RUN" reg export 'HKCU\Control Panel\Colors' "Z:$saved" /y >/dev/null 2>&1 || : > "$saved"
  on_exit "restore_colours '$saved'"
  { printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Control Panel\\Colors]\r\n'
    printf '%s\n' "$scheme" | awk -F= '{ printf "\"%s\"=\"%s\"\r\n", $1, $2 }'; } > "$saved.new"
  "$HORLO_WINE_RUN" reg import "Z:$saved.new" >/dev/null 2>&1 || fail "could not set the $1 colours"
  rm -f "$saved.new"
}
# Puts back the colours saved in FILE (none: Wine's own), in the build
# tree's prefix, and forgets them.
restore_colours() {  # FILE
  env -u HORLO_WINEPREFIX "$HORLO_WINE_RUN" reg delete 'HKCU\Control Panel\Colors' /f >/dev/null 2>&1 || true
  [ ! -s "$1" ] || env -u HORLO_WINEPREFIX "$HORLO_WINE_RUN" reg import "Z:$1" >/dev/null 2>&1 \
    || { echo "could not put back the colours saved in $1" >&2; return 1; }
  rm -f "$1"
}

# Wine draws the frame of a translucent window itself, so its X window is
# the whole frame: a fixed border on three sides, the caption above. The
# client area is 212 x 192 pixels at 96 dots per inch; a scenario at
# another resolution sets CLIENT_SIZE.
CLIENT_SIZE="212 192"
client_origin() {
  local x y w h border cw ch
  read -r x y w h < <(geometry)
  read -r cw ch <<<"$CLIENT_SIZE"
  border=$(( (w - cw) / 2 ))
  echo "$border $(( h - ch - border ))"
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

# The icon's image of a size is the one horlo.ico holds.
icon_image() {  # SIZE
  local icons=${HORLO_BUILD_DIR:?}/win32/horlo.ico index
  index=$(identify -format '%w %p\n' "$icons" | awk -v s="$1" '$1 == s { print $2; exit }')
  [ -n "$index" ] && convert "$icons[$index]" -background white -flatten png:-
}

# Wine asks the window manager for the attention state on every flash, but
# openbox does not grant it to a window whose application shows a modal box.
# Wine draws this window's caption itself, though, and a flash turns it
# from the inactive look to the active one and back: the blinking is read
# from the caption's colour on the screen, sampled every 100 ms.
caption_colour() {
  local x y w h
  read -r x y w h < <(geometry)
  import -window root -crop "1x1+$((x + w / 2))+$((y + 6))" -depth 8 txt:- 2>/dev/null | sed -n '2s/.*#\([0-9A-F]\{6\}\).*/\1/p'
}
# Prints how often the caption's colour changed over SECONDS.
caption_changes() {
  local changes=0 last="" colour
  for _ in $(seq $(($1 * 10))); do
    colour=$(caption_colour)
    [ -n "$last" ] && [ "$colour" != "$last" ] && changes=$((changes + 1))
    last=$colour
    sleep 0.1
  done
  echo "$changes"
}
expect_blinking() {
  local changes
  changes=$(caption_changes 3)
  note "the caption changed colour $changes times in 3 s"
  # Twice a second: about six changes; fewer than three is no blinking.
  [ "$changes" -ge 3 ] || fail "the caption does not blink while the box is open ($changes changes in 3 s)"
}
expect_no_blinking() {
  local changes
  sleep 0.6
  changes=$(caption_changes 2)
  [ "$changes" -eq 0 ] || fail "the caption still blinks after the box closed ($changes changes in 2 s)"
}
# Without a sound server Wine chooses an audio driver of its own: that
# scenario is the Linux output's.
ALARM_WITHOUT_SOUND_SERVER=0
# When the sound server dies in the middle of a chime, Wine's winmm waits
# for ever for that playback to end, and every later sndPlaySoundA waits
# behind it (on Horlo's sound thread, so the alarms still come on time):
# no chime plays in that process again, even once the server is back.
CHIME_AFTER_SOUND_SERVER_RESTART=0
# With that playback stuck, and now and then with a chime playing, Wine
# itself crashes after horlo.exe has ended (139: SIGSEGV). Any other
# status fails, a crash in horlo.exe's own code among them.
STATUSES_OF_AN_EXIT_DURING_PLAYBACK="0 139"
# Wine's process ends later than a native one.
EXIT_WAIT_SECONDS=8
# Its X window is the whole frame, and so are its size hints.
HINTS_NAME_CLIENT_AREA=0
# horlo.exe has no toolkit of its own to take options for.
TAKES_QT_OPTIONS=0
# Wine's first process opens Wine's desktop on the display it finds: one
# started without a display would leave the windows of those after it
# nowhere. --help and --version are answered with the display there.
ANSWERS_WITHOUT_DISPLAY=0
# Windows has no primary selection: the middle button pastes nothing.
MIDDLE_BUTTON_PASTES=0
# winmm's sndPlaySoundA tells the program nothing of how far the playback
# has got, so the Windows build's cut-off counts from the asking alone; and
# Wine cuts a chime short when a box closes at once, as it does for a bare
# Win32 program that calls sndPlaySoundA.
CHIME_WHOLE_BEHIND_LATENCY=0
CHIME_WHOLE_WHEN_BOX_CLOSED_AT_ONCE=0

# Windows' ends from outside: a task manager's WM_CLOSE (taskkill without
# /f), and a logoff's WM_QUERYENDSESSION and WM_ENDSESSION, as wineboot
# --end-session sends them. The alarm's notification is Windows' own, not
# the desktop's (alarm_notification.sh follows it).
END_REQUESTS="logoff task-manager"
ask_to_end() {
  case $1 in
    logoff) "$HORLO_WINE_RUN" wineboot --end-session >/dev/null 2>&1 || fail "the program held up the logoff" ;;
    *) "$HORLO_WINE_RUN" taskkill /im horlo.exe >/dev/null 2>&1 ;;
  esac
}
join_session() { :; }
ANNOUNCES_ALARM=""
