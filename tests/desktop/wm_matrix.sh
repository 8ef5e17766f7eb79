#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# What concerns the frame, On top, opacity and the alarm, on whichever
# window manager scripts/with-desktop started (HORLO_WM, HORLO_COMPOSITOR),
# as the screen shows it: the window in its place from its first frame,
# its frame centred and drawn the same after a maximise request and
# another program's resize, another window coming over it only while On
# top is off, one opacity step per click and per double-click,
# translucency under a compositor, and the window's attention while
# "Time Up!" is open. Ends with one RESULT line for the table of desktops in CONTRIBUTING.md.
source "$(dirname "$0")/lib.sh"
wm=${HORLO_WM:-openbox}
compositor=${HORLO_COMPOSITOR:-}
# What this window manager cannot do, as measured; anything else must work.
# Fluxbox tells the frame it draws only once the window is mapped, opaque
# whatever the window asks: its first frames stand a few pixels off the
# place.
translucent_on_screen=${compositor:+yes}
case "$wm" in metacity|mutter|mutter-wayland|kwin|gnome-shell*) translucent_on_screen=yes ;; esac  # composite by themselves
# Where the window's attention shows on the screen.
case "$wm" in
  openbox) attention_shows=title ;;
  gnome-shell*) attention_shows=banner ;;
  *) attention_shows=task-bar ;;
esac
[ "$wm" = fluxbox ] && translucent_on_screen=    # writes its own opacity on its frame
# Where the desktop shows banners, Horlo's notification must be told from
# the shell's own: without a notification service nothing is judged, and
# the whole desktop is reported skipped rather than half measured.
if [ "$attention_shows" = banner ] && ! dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
     org.freedesktop.DBus.GetNameOwner string:org.freedesktop.Notifications >/dev/null 2>&1; then
  echo "$wm has no notification service here: skipped"
  exit 77
fi

# A black window behind Horlo, for the pixels to blend with.
xlogo -bg black -fg black -geometry 600x500+340+262 &
backdrop=$!
on_exit 'kill $backdrop 2>/dev/null || true'
wait_for 5 xdotool search --onlyvisible --pid "$backdrop" --name . || fail "no backdrop window"

# The window in its place from its first frame on: the screen is watched
# from before it shows until it stands still, along a row and a column
# across the middle of the backdrop (thin, to be sampled every millisecond
# or two), and nothing of it may be drawn outside the place where it ends
# (a window drawn in part, or grown by an opening animation, is inside).
still_for_a_moment() { local a; a=$(screen_checksum 400 320 480 420); sleep 0.2; [ "$(screen_checksum 400 320 480 420)" = "$a" ]; }
wait_for 5 still_for_a_moment || fail "$wm: the backdrop does not stand still"
frames=$(mktemp)
on_exit "rm -f '$frames'"
DISPLAY=${HORLO_SCREEN_DISPLAY:-$DISPLAY} "$HORLO_FIRST_FRAMES" 700 15000 640 320 1 420 400 512 480 1 > "$frames" &
watcher=$!
wait_for 5 grep -q READY "$frames" || fail "the screen watcher did not start"
start_horlo
wait "$watcher" || fail "$wm: the window did not stand still: $(tr '\n' ' ' < "$frames")"
first_frames_off=$(awk 'NF == 5 { n++; l[n] = $2; t[n] = $3; r[n] = $4; b[n] = $5 }
  END { for (i = 1; i < n; i++) {
          dx = l[i] < l[n] - 2 ? l[i] - l[n] : r[i] > r[n] + 2 ? r[i] - r[n] : 0
          dy = t[i] < t[n] - 2 ? t[i] - t[n] : b[i] > b[n] + 2 ? b[i] - b[n] : 0
          if (dx != 0 || dy != 0) { print dx, dy; exit } } }' "$frames")
first_frame=in-place
if [ -n "$first_frames_off" ]; then
  first_frame="off by ${first_frames_off/ /,} px"
  [ "$wm" = fluxbox ] || fail "$wm: first drawn ($first_frames_off) px off its place: $(tr '\n' ' ' < "$frames")"
fi

# The frame as the screen shows it, title bar included, over the backdrop:
# centred on the free area of the screen, and where it stays.
drawn=(400 320 480 420)   # the backdrop's middle, where the window stands
drawn_as_at_first() { [ "$(drawn_box "${drawn[@]}")" = "$frame_drawn" ]; }
frame_drawn=$(drawn_box "${drawn[@]}")
[ -n "$frame_drawn" ] || fail "$wm: the window is nowhere on the screen"
read -r fl ft fr fb <<< "$frame_drawn"
read -r ax ay aw ah < <(work_area)
dx=$(( (fl + fr) / 2 - (ax + aw / 2) )); dy=$(( (ft + fb) / 2 - (ay + ah / 2) ))
note "frame drawn from $fl,$ft to $fr,$fb; free area $ax,$ay ${aw}x$ah"
[ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ] || fail "$wm: frame drawn from $fl,$ft to $fr,$fb, not centred in $ax,$ay ${aw}x$ah"

# Fixed size, against a maximise request (as wmctrl sends it) and a resize:
# the window stays drawn as it was.
wmctrl -i -r "$WID" -b add,maximized_vert,maximized_horz
sleep 0.5
wait_for 3 drawn_as_at_first || fail "$wm: maximised, drawn from $(drawn_box "${drawn[@]}") ($(geometry))"
xdotool windowsize "$WID" 400 300
sleep 0.5
wait_for 3 drawn_as_at_first || fail "$wm: resized, drawn from $(drawn_box "${drawn[@]}") ($(geometry))"

# On top as the screen shows it: another window that the user clicks comes
# over the status lines only while On top is off, and ticking it again
# brings them back above that window at once.
read -r cx cy _ _ < <(geometry)
xlogo -bg red -fg red -geometry "120x100+$((cx - 60))+$((cy + 10))" &
coverer=$!
on_exit 'kill $coverer 2>/dev/null || true'
wait_for 5 xdotool search --onlyvisible --pid "$coverer" --name . || fail "no window to cover Horlo with"
# A window mapped without the user's doing may open below the one in use
# (mutter 48 keeps it under the backdrop, where a click at it raises the
# backdrop): it is brought forward, as from a task bar, and must show where
# it will be clicked before anything is judged.
red_at_click() { screen_pixels $((cx - 40)) $((cy + 80)) 1 1 | awk '{ exit !($3 > 200 && $4 < 60 && $5 < 60) }'; }
if ! wait_for 1 red_at_click; then
  xdotool windowactivate "$(xdotool search --onlyvisible --pid "$coverer" --name . | head -n1)" 2>/dev/null || true
  wait_for 5 red_at_click || fail "$wm: the window to cover Horlo with does not show where it is clicked"
fi
red_over_lines() { screen_pixels $((cx + 30)) $((cy + 80)) 1 1 | awk '{ exit !($3 > 200 && $4 < 60 && $5 < 60) }'; }
lines_over_red() { ! red_over_lines; }
# Under a nested Wayland compositor only a click on the screen it draws on
# reaches it as the user's: one made through XWayland raises nothing.
# The compositor sends the click where it last saw the pointer, which a
# click through XWayland may have left on "On top": the screen's pointer is
# moved each time (a move to where it stands already is none), and the
# click waits a moment for that move to reach the program's display (not
# every compositor tells XWayland where its pointer is).
pointer_at_coverer() { xdotool getmouselocation | grep -q "^x:$((cx - 40)) y:$((cy + 80)) "; }
click_coverer() {
  DISPLAY=${HORLO_SCREEN_DISPLAY:-$DISPLAY} xdotool mousemove $((cx - 41)) $((cy + 81)) sleep 0.05 mousemove $((cx - 40)) $((cy + 80))
  wait_for 1 pointer_at_coverer || true
  DISPLAY=${HORLO_SCREEN_DISPLAY:-$DISPLAY} xdotool sleep 0.1 click 1
}
state_has _NET_WM_STATE_ABOVE || fail "$wm: not on top at start"
click_coverer
! wait_for 1 red_over_lines || fail "$wm: another window came over Horlo with On top ticked"
click_at 144 176
wait_for 5 state_lacks _NET_WM_STATE_ABOVE || fail "$wm: still on top after unticking"
click_coverer
wait_for 5 red_over_lines || fail "$wm: another window stays under Horlo with On top unticked"
click_at 144 176
wait_for 5 state_has _NET_WM_STATE_ABOVE || fail "$wm: not back on top after ticking"
wait_for 2 lines_over_red || fail "$wm: ticked On top again, Horlo stays under the other window"
kill "$coverer" 2>/dev/null || true
wait "$coverer" 2>/dev/null || true

# Translucency: a pixel of the white background over the black backdrop.
translucency=no
if [ -n "$translucent_on_screen" ]; then
  wait_for 5 pixel_blended 150 60 150 || fail "$wm+$compositor: background pixel $(client_pixel 150 60) not blended at 150/255"
  translucency=yes
else
  level=$(client_pixel 150 60)
  [ "$level" -ge 250 ] || fail "$wm: opaque window expected, pixel $level"
fi

# One step per click, and one for a double-click.
wait_opacity 150
click_at 150 100
wait_opacity 100
xdotool mousemove --window "$WID" 170 110 sleep 0.1 click --repeat 2 --delay 80 1
wait_opacity 50
sleep 0.5
opacity_is 50 || fail "$wm: a double-click stepped twice, to $(opacity)"

# The alarm: the window's attention state is set while "Time Up!" is open,
# held there and cleared when it closes. What the desktop makes of it is
# read from the screen: openbox blinks the title bar, GNOME Shell shows a
# banner; the others mark it in a task bar, which these desktops lack.
samples=$(mktemp)
notified=$(mktemp)
on_exit "rm -f '$samples' '$notified'"
banner_area=(440 50 400 40)   # the middle of GNOME Shell's banners, at the top
banner_before=$(screen_checksum "${banner_area[@]}")
xdotool windowactivate --sync "$WID" 2>/dev/null || true
click_at 100 145   # the entry box
count_down_to_time_up 0.0003 "$wm"
wait_for 3 state_has _NET_WM_STATE_DEMANDS_ATTENTION || fail "$wm: no attention while Time Up! is open"
if [ "$attention_shows" = banner ]; then
  sample_screen 3 "${banner_area[@]}" > "$notified"
  banners=$(appearances_in "$notified" "$banner_before")
  shown="$banners banners"
  # Horlo's notification, which holds the place for as long as it stays.
  [ "$banners" -eq 1 ] || fail "$wm: $banners banners while Time Up! is open, not one"
  cp "$notified" "$samples"
  DISPLAY=${HORLO_SCREEN_DISPLAY:-$DISPLAY} screenshot "$wm-notification-banner.png"
elif [ "$attention_shows" = title ]; then
  sample_screen 3 $(title_bar) > "$samples"
  shown="title changes $(changes_in "$samples")"
  [ "$(changes_in "$samples")" -ge 2 ] || fail "$wm: the title bar does not blink while Time Up! is open ($shown in 3 s)"
else
  sample_screen 1 $(title_bar) > "$samples"
  shown="title changes $(changes_in "$samples")"
fi
held_throughout "$samples" || fail "$wm: the attention state was not held while Time Up! is open"
xdotool windowactivate --sync "$(time_up_box)" key Return 2>/dev/null || true
wait_for 5 no_time_up_box || fail "$wm: Time Up! did not close"
wait_for 3 state_lacks _NET_WM_STATE_DEMANDS_ATTENTION || fail "$wm: attention left on after Time Up! closed"
if [ "$attention_shows" = banner ]; then
  banner_gone() { [ "$(screen_checksum "${banner_area[@]}")" = "$banner_before" ]; }
  wait_for 5 banner_gone || fail "$wm: the notification stays after Time Up! closed"
  sample_screen 1 "${banner_area[@]}" > "$samples"
  [ "$(appearances_in "$samples" "$banner_before")" -eq 0 ] || fail "$wm: a banner after Time Up! closed"

  # Without Horlo's own notification (no session bus) the place is free for
  # the shell's banner of the window's attention: it shows once, stays
  # while the box is open and goes with it.
  stop_horlo
  env -u DBUS_SESSION_BUS_ADDRESS "$HORLO_BIN" &
  HORLO_PID=$!
  wait_for 10 main_window || fail "$wm: the window did not appear without a session bus"
  WID=$(main_window)
  wait_for 5 is_active "$WID" || fail "$wm: the window was not activated"
  click_at 100 145
  count_down_to_time_up 0.0003 "$wm"
  wait_for 3 state_has _NET_WM_STATE_DEMANDS_ATTENTION || fail "$wm: no attention while Time Up! is open"
  sample_screen 2 "${banner_area[@]}" > "$samples"
  attention_banners=$(appearances_in "$samples" "$banner_before")
  shown="$shown, $attention_banners attention banners"
  DISPLAY=${HORLO_SCREEN_DISPLAY:-$DISPLAY} screenshot "$wm-attention-banner.png"
  [ "$attention_banners" -eq 1 ] || fail "$wm: $attention_banners attention banners for one alarm, not one"
  # The banner of the first alarm was Horlo's notification, and the shell's
  # banner of the attention never stood beside it or in its place.
  attention_banner=$(steady_in "$samples" "$banner_before")
  note "banners on screen: Horlo's notification $(steady_in "$notified" "$banner_before"), the shell's attention $attention_banner"
  [ "$(steady_in "$notified" "$banner_before")" != "$attention_banner" ] \
    || fail "$wm: the banner of the first alarm was the shell's of the attention, not Horlo's notification"
  ! grep -q "^$attention_banner " "$notified" || fail "$wm: the shell's attention banner showed with Horlo's notification"
  held_throughout "$samples" || fail "$wm: the attention state was not held while Time Up! is open"
  xdotool windowactivate --sync "$(time_up_box)" key Return 2>/dev/null || true
  wait_for 5 no_time_up_box || fail "$wm: Time Up! did not close"
  wait_for 5 banner_gone || fail "$wm: the attention banner stays after Time Up! closed"
fi

echo "RESULT wm=$wm compositor=${compositor:-none} first-frame=$first_frame fixed=yes centred=yes ontop=yes translucency=$translucency attention=held shown='$shown' cleared=yes"
echo "PASS"
