# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# Helpers for driving the real program on a real X desktop: xdotool to type
# and click, xprop and xwininfo to observe. Sourced by each scenario.
set -euo pipefail

: "${HORLO_BIN:?HORLO_BIN must name the program}"
if [ -z "${DISPLAY:-}" ] || ! xprop -root >/dev/null 2>&1; then
  echo "no X display: run through scripts/with-desktop"; exit 77
fi
# Screenshots go to the build tree, never into the sources.
ARTIFACTS=${HORLO_ARTIFACTS:-${HORLO_BUILD_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build}/artifacts}
mkdir -p "$ARTIFACTS"

# Clean-up steps run at exit, last added first, whatever ended the script;
# scenarios add theirs with on_exit instead of replacing the trap.
cleanups=()
on_exit() { cleanups=("$1" "${cleanups[@]}"); }
run_cleanups() {
  local step
  for step in "${cleanups[@]}"; do eval "$step" || true; done
}
trap run_cleanups EXIT
trap 'exit 130' INT TERM

fail() { echo "FAIL: $*" >&2; exit 1; }
note() { echo "-- $*"; }

# Milliseconds on the wall clock, from bash's own clock (no process).
now_ms() { local us=${EPOCHREALTIME/[.,]/}; echo $((10#$us / 1000)); }

# Polls CMD until it succeeds, up to SECONDS (whole seconds, measured in
# milliseconds: bash's SECONDS counts whole seconds and would cut a wait of
# one second to anything between none and one).
wait_for() {
  local seconds=$1; shift
  local deadline=$(( $(now_ms) + seconds * 1000 ))
  until "$@" >/dev/null 2>&1; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# Becomes the program with ARGS, so that a subshell or a background job
# running it has the program's pid; a front end that needs a wrapper
# replaces it.
run_program() { exec "$HORLO_BIN" "$@"; }

HORLO_PID=""
start_horlo() {
  "$HORLO_BIN" "$@" &
  HORLO_PID=$!
  wait_for 10 main_window || fail "the window did not appear"
  WID=$(main_window)
  # The window is mapped and has the keyboard focus before we type.
  wait_for 5 is_active "$WID" || fail "the window was not activated"
}
stop_horlo() {
  [ -n "$HORLO_PID" ] && kill "$HORLO_PID" 2>/dev/null || true
  [ -n "$HORLO_PID" ] && wait "$HORLO_PID" 2>/dev/null || true
  HORLO_PID=""
}
on_exit stop_horlo

# The entry box's text, as a user copying it out gets it.
box_text() {
  xdotool key --clearmodifiers ctrl+a ctrl+c
  sleep 0.2
  xclip -o -selection clipboard 2>/dev/null
}

# Replaces the entry box's text, as a user selecting all and typing does.
# xdotool types a character the keyboard map lacks by remapping a spare key
# for it, and a program may read the key before the new map, losing the
# character: such a text is read back and typed again, more slowly.
retype() {
  local delay typed=
  for delay in 10 60 150; do
    xdotool key --clearmodifiers ctrl+a BackSpace
    # From standard input, so that a text like "-1" is no option to xdotool.
    [ -z "$1" ] || printf %s "$1" | xdotool type --delay "$delay" --file -
    LC_ALL=C.UTF-8 bash -c '[[ $1 == *[![:ascii:]]* ]]' _ "$1" || return 0
    typed=$(box_text)
    [ "$typed" = "$1" ] && return 0
  done
  note "typed '$1', the box holds '$typed'"
}

# Types LENGTH, presses KEY and prints the milliseconds until "Time Up!"
# opens; fails when it does not.
ms_until_time_up() {
  local started
  retype "$1"
  started=$(date +%s%N)
  xdotool key "$2"
  wait_for 10 time_up_box || fail "no Time Up! box"
  echo $(( ($(date +%s%N) - started) / 1000000 ))
}

# Waits up to SECONDS for the program to end by itself, with one of
# STATUSES (only 0 unless given).
expect_clean_exit() {  # SECONDS WHY [STATUSES]
  local seconds=$1 why=$2 statuses=${3:-0} pid=$HORLO_PID status
  for _ in $(seq $((seconds * 20))); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && fail "still running $seconds s $why"
  set +e; wait "$pid"; status=$?; set -e
  HORLO_PID=""
  [[ " $statuses " == *" $status "* ]] || fail "exit status $status $why"
  [ "$status" -eq 0 ] || note "exit status $status $why: the front end's, after the program ended itself"
}

# Visible top-level windows of our process with exactly this title.
windows_named() { xdotool search --all --onlyvisible --pid "$HORLO_PID" --name "^$1\$" 2>/dev/null; }
main_window() { windows_named Horlo | head -n1 | grep .; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# A second window titled Horlo: the "Time Up!" box.
time_up_box() { windows_named Horlo | grep -vx "$WID" | head -n1 | grep .; }
box_named() { windows_named "$1" | head -n1 | grep .; }
no_box_named() { ! box_named "$1"; }
no_time_up_box() { ! time_up_box; }
# Types LENGTH into the entry box, presses Enter and waits for "Time Up!";
# CONTEXT names the alarm in a failure.
count_down_to_time_up() {  # LENGTH [CONTEXT]
  retype "$1"
  xdotool key Return
  wait_for 10 time_up_box || fail "${2:+$2: }no Time Up! box"
}
# Closes "Time Up!" with Enter, as a user does; CONTEXT names the alarm in a failure.
close_time_up_box() {  # [CONTEXT]
  local what="${1:+$1: }the Time Up! box"
  wait_for 5 is_active "$(time_up_box)" || fail "$what has no focus"
  xdotool key Return
  wait_for 5 no_time_up_box || fail "$what did not close"
}

# The desktop's notifications, as its notification service (dunst) shows
# them now.
notifications() { dunstctl count displayed 2>/dev/null || echo 0; }
notifications_shown() { [ "$(notifications)" = "$1" ]; }
# Closes what scenarios before this one left standing: a program killed
# outright with its "Time Up!" box open leaves its notification behind.
close_notifications() {
  dunstctl close-all
  wait_for 3 notifications_shown 0 || fail "notifications of earlier scenarios stay: $(notifications)"
}

# The sound server's process: the one holding the socket that PULSE_SERVER
# names. Ends the scenario as skipped where that is no local socket.
sound_server_pid() {
  local socket_path=${PULSE_SERVER#unix:} inode fd server
  inode=$(awk -v path="$socket_path" '$8 == path { print $7; exit }' /proc/net/unix)
  [ -n "$inode" ] || { echo "PULSE_SERVER is not a local socket of this desktop" >&2; exit 77; }
  for fd in /proc/[0-9]*/fd/*; do
    if [ "$(readlink "$fd" 2>/dev/null)" = "socket:[$inode]" ]; then server=${fd#/proc/}; echo "${server%%/*}"; return; fi
  done
  fail "no process holds $socket_path"
}

# Sound as heard from a sink's monitor.
# Seconds from a recording's first sample above 0.5 % of full scale to its last.
heard_seconds() {  # FILE
  sox "$1" -n silence 1 0.005 0.5% reverse silence 1 0.005 0.5% reverse stat 2>&1 \
    | awk '/Length \(seconds\)/ { print $3 }'
}
# Records SOURCE into FILE while COMMAND runs and for TAIL seconds after.
# COMMAND runs in a subshell, so that a failure in it stops the recorder
# before the call fails with it.
record_during() {  # SOURCE FILE TAIL COMMAND...
  local source=$1 recording=$2 tail=$3 recorder status=0
  shift 3
  # A short latency, so what was heard is on disk when the recorder stops,
  # unless a scenario asks for a slow one (RECORDER_LATENCY_MS).
  parecord --device="$source" --latency-msec="${RECORDER_LATENCY_MS:-20}" --file-format=wav "$recording" &
  recorder=$!
  sleep 0.5
  ( "$@" ) || status=$?
  [ "$status" -ne 0 ] || sleep "$tail"
  kill -INT "$recorder"; wait "$recorder" 2>/dev/null || true
  return "$status"
}
# record_during, then prints heard_seconds of the recording.
heard_during() {  # SOURCE FILE TAIL COMMAND...
  record_during "$@" || return
  heard_seconds "$2"
}
# Whether SECONDS heard is the whole 1.35 s chime.
chime_whole() { awk -v d="$1" 'BEGIN { exit !(d > 1.27 && d < 1.36) }'; }

# The window's texts as a screen reader reads them, over AT-SPI. Called
# first thing with the scenario's own command line, read_texts_aloud runs
# the scenario again on a session bus of its own with the accessibility
# bus, and the program started after it has accessibility on. A front end
# that reads its window otherwise replaces both.
read_texts_aloud() {  # "$0" "$@"
  [ -x /usr/bin/python3 ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "no pyatspi"; exit 77; }
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "no at-spi2-core"; exit 77; }
  if [ -z "${HORLO_PRIVATE_BUS:-}" ]; then
    exec env HORLO_PRIVATE_BUS=1 dbus-run-session -- bash "$@"
  fi
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  on_exit "kill $! 2>/dev/null || true"
  sleep 1
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
}
# The text of the main window's line that begins with PREFIX; fails where
# no line does.
line_starting() {  # PREFIX
  /usr/bin/python3 - "$1" <<'PY'
import sys
import pyatspi
desktop = pyatspi.Registry.getDesktop(0)
for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)):
    if app is None or app.name.lower() != "horlo":
        continue
    for window in (app.getChildAtIndex(i) for i in range(app.childCount)):
        if window is None or window.name != "Horlo":
            continue
        for control in window:
            if control is not None and control.name.startswith(sys.argv[1]):
                print(control.name)
                sys.exit(0)
sys.exit(1)
PY
}

prop() { xprop -id "$WID" "$@" 2>/dev/null; }
opacity() { prop _NET_WM_WINDOW_OPACITY | sed -n 's/.*= //p'; }
opacity_is() { [ "$(opacity)" = "$(( $1 * 4294967295 / 255 ))" ]; }
# Qt writes opacity x 0xFFFFFFFF rounded down to a whole number.
wait_opacity() { wait_for 5 opacity_is "$1" || fail "opacity is $(opacity), wanted $1/255"; }
state_has() { prop _NET_WM_STATE | grep -q "$1"; }
state_lacks() { ! state_has "$1"; }

geometry() { xwininfo -id "$WID" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'; }
# The client area's width and height; a front end whose X window holds
# more than the client area replaces it.
client_size() { geometry | awk '{print $3, $4}'; }

# The window's measures as the frame tests check them, the same for every
# front end. Fails unless the client area is W x H.
expect_client_size() {
  local cw ch
  read -r cw ch < <(client_size)
  note "client area ${cw}x$ch"
  [ "$cw" -eq "$1" ] && [ "$ch" -eq "$2" ] || fail "client area is ${cw}x$ch, not $1x$2"
}
# Fails unless the X window's centre lies within X_SLACK, Y_SLACK pixels of
# the screen's centre.
expect_centred() {
  local x y w h sw sh cx cy
  read -r x y w h < <(geometry)
  read -r sw sh < <(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print d[1], d[2]}')
  cx=$((x + w / 2)); cy=$((y + h / 2))
  [ $((cx - sw / 2)) -le "$1" ] && [ $((sw / 2 - cx)) -le "$1" ] || fail "not centred across: centre x $cx on $sw"
  [ $((cy - sh / 2)) -le "$2" ] && [ $((sh / 2 - cy)) -le "$2" ] || fail "not centred down: centre y $cy on $sh"
}
# Fails unless the window manager is told the X window's size is fixed,
# offers no maximise but a minimise, and a maximise request (as a task bar
# or a key binding sends it) leaves the window as it was.
expect_fixed_size() {
  local x y w h hints actions before
  read -r x y w h < <(geometry)
  hints=$(prop WM_NORMAL_HINTS)
  echo "$hints" | grep -q "minimum size: $w by $h" || fail "minimum size: $hints"
  echo "$hints" | grep -q "maximum size: $w by $h" || fail "maximum size: $hints"
  actions=$(prop _NET_WM_ALLOWED_ACTIONS)
  echo "$actions" | grep -q MAXIMIZE && fail "the window manager offers to maximise: $actions"
  echo "$actions" | grep -q MINIMIZE || fail "cannot be minimised: $actions"
  before=$(geometry)
  wmctrl -i -r "$WID" -b add,maximized_vert,maximized_horz || fail "wmctrl could not send the request"
  sleep 0.5
  state_lacks _NET_WM_STATE_MAXIMIZED || fail "maximised: $(prop _NET_WM_STATE)"
  [ "$(geometry)" = "$before" ] || fail "a maximise request changed $before to $(geometry)"
}
# Where the client area starts in the X window; a front end whose X window
# holds the frame too replaces it.
client_origin() { echo 0 0; }
# Clicks at a point given in the window's client coordinates.
click_at() {
  local x y w h
  read -r x y w h < <(geometry)
  # --sync would wait for ever when the pointer is there already.
  xdotool mousemove $((x + $1)) $((y + $2)) sleep 0.1 click 1
}
screenshot() { import -window "${2:-root}" "$ARTIFACTS/$1" 2>/dev/null || true; }
# A rectangle of the client area as the screen shows it, in one of
# import's formats (rgb, txt).
client_pixels() {  # LEFT TOP WIDTH HEIGHT FORMAT
  local x y ox oy
  read -r x y _ _ < <(geometry)
  read -r ox oy < <(client_origin)
  import -window root -crop "$3x$4+$((x + ox + $1))+$((y + oy + $2))" -depth 8 "$5:-" 2>/dev/null
}

# The program's icon image of SIZE pixels as the front end carries it, over
# white, as a PNG on standard output; fails where it carries none.
icon_image() {  # SIZE
  local image=${HORLO_BUILD_DIR:?}/resources/icons/horlo-$1.png
  [ -f "$image" ] && convert "$image" -background white -flatten png:-
}

# Window-manager matrix helpers.
# The frame around the client area, from the window manager's extents.
frame_geometry() {
  local x y w h l r t b
  read -r x y w h < <(geometry)
  read -r l r t b < <(prop _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
  echo $((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))
}
# The free area of the screen; the whole screen where the window manager
# has not stated one (kwin sets it only once a panel asks).
work_area() {
  local area
  area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d , | awk '{print $1, $2, $3, $4}')
  [ -n "$area" ] || area=$(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print 0, 0, d[1], d[2]}')
  echo "$area"
}
# The red level, 0 to 255, of the screen at a point in client coordinates.
# Under a nested Wayland compositor the screen is the X server it draws on
# (HORLO_SCREEN_DISPLAY), at the same coordinates.
client_pixel() {
  local x y w h screen=()
  read -r x y w h < <(geometry)
  [ -z "${HORLO_SCREEN_DISPLAY:-}" ] || screen=(-display "$HORLO_SCREEN_DISPLAY")
  import "${screen[@]}" -window root -crop "1x1+$((x + $1))+$((y + $2))" -depth 8 txt:- 2>/dev/null \
    | sed -n '2s/^[^(]*(\([0-9]*\).*/\1/p'
}
# White at ALPHA/255 over black shows as ALPHA, give or take 15 levels.
pixel_blended() { local v; v=$(client_pixel "$1" "$2"); [ -n "$v" ] && [ $((v - $3)) -le 15 ] && [ $(($3 - v)) -le 15 ]; }

# The screen's pixels along a rectangle, LEFT TOP WIDTH HEIGHT, one line
# each: "X Y RED GREEN BLUE" in screen coordinates.
screen_pixels() {
  local screen=()
  [ -z "${HORLO_SCREEN_DISPLAY:-}" ] || screen=(-display "$HORLO_SCREEN_DISPLAY")
  import "${screen[@]}" -window root -crop "$3x$4+$1+$2" -depth 8 txt:- 2>/dev/null \
    | awk -F'[,:() ]+' -v x0="$1" -v y0="$2" 'NR > 1 { print $1 + x0, $2 + y0, $3, $4, $5 }'
}
# Where a window stands drawn on a black background, as the screen shows
# it: the first and last pixel that is not black along a row across the
# rectangle LEFT TOP WIDTH HEIGHT and a column down it, through its middle,
# as "LEFT TOP RIGHT BOTTOM"; nothing where no pixel but black shows.
drawn_box() {  # LEFT TOP WIDTH HEIGHT
  local mx=$(($1 + $3 / 2)) my=$(($2 + $4 / 2))
  { screen_pixels "$1" "$my" "$3" 1 | awk '{ print "row", $0 }'
    screen_pixels "$mx" "$2" 1 "$4" | awk '{ print "column", $0 }'; } \
    | awk '$4 > 24 || $5 > 24 || $6 > 24 {
             if ($1 == "row") { if (l == "") l = $2; r = $2 } else { if (t == "") t = $3; b = $3 } }
           END { if (l != "" && t != "") print l, t, r, b }'
}
# A rectangle of the screen, LEFT TOP WIDTH HEIGHT, as a checksum of its
# pixels: what changes on the screen there changes it.
screen_checksum() {
  local screen=()
  [ -z "${HORLO_SCREEN_DISPLAY:-}" ] || screen=(-display "$HORLO_SCREEN_DISPLAY")
  import "${screen[@]}" -window root -crop "$3x$4+$1+$2" -depth 8 rgb:- 2>/dev/null | md5sum | cut -c1-16
}
# The frame's title bar: the frame above the client area, as a rectangle.
title_bar() {
  local fx fy fw y
  read -r fx fy fw _ < <(frame_geometry)
  read -r _ y _ _ < <(geometry)
  echo "$fx" "$fy" "$fw" $((y - fy))
}
# Samples a rectangle of the screen about every 150 ms for SECONDS and
# prints, each on a line, the checksum of every sample and whether the
# window's attention state was set then ("held" or "off").
sample_screen() {  # SECONDS LEFT TOP WIDTH HEIGHT
  local deadline=$(( $(now_ms) + $1 * 1000 )) held
  while [ "$(now_ms)" -lt "$deadline" ]; do
    held=off
    state_has _NET_WM_STATE_DEMANDS_ATTENTION && held=held
    echo "$(screen_checksum "$2" "$3" "$4" "$5") $held"
    sleep 0.15
  done
}
# From sample_screen's lines: how often the pixels changed, and how often
# they came to differ from BASELINE after looking like it (a banner that
# shows).
changes_in() { awk '{ if (NR > 1 && $1 != last) n++; last = $1 } END { print n + 0 }' "$1"; }
appearances_in() {  # FILE BASELINE
  awk -v base="$2" '{ shown = ($1 != base); if (shown && !was) n++; was = shown } END { print n + 0 }' "$1"
}
# The banner that stood longest among the samples: the checksum seen most
# often other than BASELINE (a banner's slide in and out are a few frames).
steady_in() {  # FILE BASELINE
  awk -v base="$2" '$1 != base { n[$1]++ } END { for (c in n) if (n[c] > best) { best = n[c]; top = c } print top }' "$1"
}
# Whether the attention state was set at every sample.
held_throughout() { ! grep -q ' off$' "$1"; }

# The window blinks while "Time Up!" is open: the window manager draws its
# title in the attention-demanding look and back (openbox does, every
# 600 ms for five seconds, from the attention state set and held). After the box has closed it stays still.
# Read from the screen; a front end whose window shows it otherwise
# replaces these.
expect_blinking() {
  local samples changes
  wait_for 3 state_has _NET_WM_STATE_DEMANDS_ATTENTION || fail "never demanded attention"
  samples=$(mktemp)
  sample_screen 3 $(title_bar) > "$samples"
  changes=$(changes_in "$samples")
  note "the title bar changed $changes times in 3 s"
  held_throughout "$samples" || { rm -f "$samples"; fail "the attention state was not held while the box was open"; }
  rm -f "$samples"
  [ "$changes" -ge 2 ] || fail "the title bar does not blink while the box is open ($changes changes in 3 s)"
}
expect_no_blinking() {
  local samples changes
  wait_for 3 state_lacks _NET_WM_STATE_DEMANDS_ATTENTION || fail "still demands attention after the box closed"
  # Its title then turns to the active look, once.
  wait_for 3 is_active "$WID" || fail "the window is not active after the box closed"
  samples=$(mktemp)
  sample_screen 2 $(title_bar) > "$samples"
  changes=$(changes_in "$samples")
  rm -f "$samples"
  [ "$changes" -eq 0 ] || fail "the title bar still blinks after the box closed ($changes changes in 2 s)"
}

# The screen's resolution for the next start, in dots per inch, as desktops
# set it (Xft.dpi); reset to 96 when the scenario ends.
set_resolution() {
  [ -n "${RESOLUTION_RESET:-}" ] || { RESOLUTION_RESET=1; on_exit 'echo "Xft.dpi: 96" | xrdb -merge'; }
  echo "Xft.dpi: $1" | xrdb -merge
}
# Starts the program unable to see Debian's fonts for Wine (fonts-wine), as
# on a system without them: in a mount namespace of its own, where an empty
# folder hides theirs. The process is the program's, as with start_horlo.
start_without_wine_fonts() {
  local empty
  [ -d /usr/share/wine/fonts ] || { start_horlo; return; }
  empty=$(mktemp -d)
  on_exit "rmdir '$empty'"
  # A user needs a namespace of their own to mount in; root needs none,
  # and cannot have one in a chroot or a container that forbids them.
  local own_namespace=(--map-root-user)
  [ "$(id -u)" -ne 0 ] || own_namespace=()
  unshare "${own_namespace[@]}" --mount sh -c 'mount --bind "$1" /usr/share/wine/fonts && shift && exec "$@"' \
    sh "$empty" "$HORLO_BIN" &
  HORLO_PID=$!
  wait_for 10 main_window || fail "the window did not appear"
  WID=$(main_window)
  wait_for 5 is_active "$WID" || fail "the window was not activated"
}

# Users' colour settings, as each desktop keeps them. use_theme NAME makes
# the program's next start (start_themed) see the theme, in a settings
# folder of the scenario's own, and says how the entry box, which keeps the
# theme's colours, looks under it (THEME_ENTRY: dark or light). A theme this
# system cannot show ends the scenario as skipped, with the reason. A front
# end with its own settings replaces these.
THEME_ENV=()
use_theme() {  # NAME
  local config
  config=$(mktemp -d)
  on_exit "rm -rf '$config'"
  THEME_ENV=(XDG_CONFIG_HOME="$config")
  THEME_ENTRY=light
  case $1 in
    light) ;;
    breeze-dark)
      # Plasma's Breeze Dark colour scheme in kdeglobals, read by Qt's own
      # KDE theme in a KDE session.
      cat > "$config/kdeglobals" <<'INI'
[General]
ColorScheme=BreezeDark
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252
ForegroundInactive=161,169,177
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252
[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252
[Colors:View]
BackgroundNormal=27,30,32
ForegroundNormal=252,252,252
ForegroundInactive=161,169,177
[Colors:Window]
BackgroundNormal=42,46,50
ForegroundNormal=252,252,252
ForegroundInactive=161,169,177
INI
      THEME_ENV+=(XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5)
      THEME_ENTRY=dark ;;
    adwaita-dark)
      dpkg-query -W -f='${Status}' qt6-gtk-platformtheme 2>/dev/null | grep -q 'ok installed' \
        || { echo "SKIP: qt6-gtk-platformtheme (Qt's GTK theme) is not installed"; exit 77; }
      THEME_ENV+=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)
      THEME_ENTRY=dark ;;
    adwaita-qt-dark)
      # adwaita-qt's own dark style over the same, as GNOME users set it.
      dpkg-query -W -f='${Status}' adwaita-qt6 2>/dev/null | grep -q 'ok installed' \
        || { echo "SKIP: adwaita-qt6 (GNOME's style for Qt) is not installed"; exit 77; }
      THEME_ENV+=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark QT_STYLE_OVERRIDE=Adwaita-Dark)
      THEME_ENTRY=dark ;;
    qt6ct-darker)
      [ -e /usr/share/qt6ct/colors/darker.conf ] || { echo "SKIP: qt6ct is not installed"; exit 77; }
      mkdir -p "$config/qt6ct"
      printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' \
        /usr/share/qt6ct/colors/darker.conf > "$config/qt6ct/qt6ct.conf"
      THEME_ENV+=(QT_QPA_PLATFORMTHEME=qt6ct)
      THEME_ENTRY=dark ;;
    *) fail "no theme called $1" ;;
  esac
}
# The scales a user sets: the screen's resolution in dots per inch, and
# Qt's own factor over it (as DPI x FACTOR).
SCALES="96 120 168 192 96x1.5"
# Sets the resolution for the next start, and SCALE to how many screen
# pixels a pixel at 96 dots per inch then takes.
use_scale() {  # DPI[xFACTOR]
  local dpi=${1%%x*} factor=1
  [[ $1 != *x* ]] || factor=${1#*x}
  set_resolution "$dpi"
  SCALE_ENV=()
  [ "$factor" = 1 ] || SCALE_ENV=(QT_SCALE_FACTOR="$factor")
  SCALE=$(awk -v d="$dpi" -v f="$factor" 'BEGIN { print d / 96 * f }')
}
SCALE_ENV=()
start_themed() {
  # Exported for this start alone: bash gives the variables back as they
  # were when the function returns.
  local assignment
  for assignment in "${THEME_ENV[@]}" "${SCALE_ENV[@]}"; do local -x "$assignment"; done
  start_horlo
}

# What the front end under test can show; a front end's own file (named by
# HORLO_FRONT_END) says where it differs, and replaces the helpers that
# find and drive its window.
TAKES_QT_OPTIONS=1
# The window's size hints give the client area's size, not the frame's.
HINTS_NAME_CLIENT_AREA=1
ANSWERS_WITHOUT_DISPLAY=1
ALARM_WITHOUT_SOUND_SERVER=1
CHIME_AFTER_SOUND_SERVER_RESTART=1
# Whether the chime is heard whole behind seconds of an output's latency,
# and when "Time Up!" is closed as soon as it opens on two busy cores.
CHIME_WHOLE_BEHIND_LATENCY=1
CHIME_WHOLE_WHEN_BOX_CLOSED_AT_ONCE=1
EXIT_WAIT_SECONDS=5
MIDDLE_BUTTON_PASTES=1
# The exit statuses taken as clean when the program ends while a chime
# plays, or with its sound thread stuck in a sound server that stopped
# answering.
STATUSES_OF_AN_EXIT_DURING_PLAYBACK="0"
# How the program is asked to end from outside its window: by the session
# manager at logout (logout, below), by the session's end otherwise
# (SIGHUP, SIGTERM), a task manager (SIGTERM) or Ctrl+C in a terminal
# (SIGINT); and whether its alarm tells the desktop (a notification).
END_REQUESTS="logout HUP INT TERM"
ask_to_end() {
  case $1 in
    logout) log_out ;;
    *) kill -s "$1" "$HORLO_PID" ;;
  esac
}
# The programs started after this are clients of a session manager that
# speaks the X session protocol, as KDE's, Xfce's and GNOME's do on X11
# (tests/desktop/session_manager.cpp).
join_session() {
  : "${HORLO_SESSION_MANAGER:?HORLO_SESSION_MANAGER must name the test session manager}"
  SESSION_LOG="$ARTIFACTS/session_manager.log"
  "$HORLO_SESSION_MANAGER" >"$SESSION_LOG" &
  SESSION_MANAGER_PID=$!
  on_exit "kill $SESSION_MANAGER_PID 2>/dev/null || true"
  wait_for 5 grep -q '^SESSION_MANAGER=' "$SESSION_LOG" || fail "the session manager did not start"
  SESSION_MANAGER=$(sed -n 's/^SESSION_MANAGER=//p' "$SESSION_LOG")
  export SESSION_MANAGER
}
# A logout: every client is asked to save itself for the session's end, and
# told to die once all have answered. The program must answer, and at
# once: a client that does not holds up the whole desktop's logout.
session_answers() { grep -c 'save-yourself done' "$SESSION_LOG" || true; }
answers_above() { [ "$(session_answers)" -gt "$1" ]; }
log_out() {
  local before
  before=$(session_answers)
  kill -s USR1 "$SESSION_MANAGER_PID"
  wait_for 5 answers_above "$before" \
    || fail "the program did not answer the session manager: $(tail -n 3 "$SESSION_LOG")"
  grep 'save-yourself done' "$SESSION_LOG" | tail -n 1 | grep -q success \
    || fail "the program told the session manager it could not save itself"
}
ANNOUNCES_ALARM=1
if [ -n "${HORLO_FRONT_END:-}" ]; then
  source "$HORLO_FRONT_END"
fi

