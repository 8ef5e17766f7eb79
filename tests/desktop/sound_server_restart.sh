#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# The sound server killed in the middle of a chime and started again, as a
# crash and its restart by the session do: the alarm with no server comes
# on time, silently, and the alarm after the restart is heard whole. The
# scenario runs a PulseAudio server of its own, so the desktop's is never
# touched.
source "$(dirname "$0")/lib.sh"
command -v pulseaudio >/dev/null && command -v parecord >/dev/null || { echo "no PulseAudio"; exit 77; }
own=$(mktemp -d)
export PULSE_SERVER="unix:$own/pulse.socket"
server=""
start_server() {
  # Off any session bus (with no display to start one through), where the
  # desktop's server holds the name.
  env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no --disable-shm=yes \
    --load="module-native-protocol-unix socket=$own/pulse.socket auth-anonymous=1" \
    --load="module-null-sink sink_name=restart_null rate=22050 channels=1" \
    >> "$own/pulse.log" 2>&1 &
  server=$!
  wait_for 10 pactl info || fail "the scenario's sound server did not start"
  pactl set-default-sink restart_null
}
kill_server() { [ -z "$server" ] || { kill -KILL "$server" 2>/dev/null; wait "$server" 2>/dev/null; server=""; } || true; }
on_exit 'kill_server; rm -rf "$own"'

alarm() {
  local elapsed_ms
  elapsed_ms=$(ms_until_time_up 0.0003 Return)
  note "Time Up! after ${elapsed_ms} ms" >&2
  [ "$elapsed_ms" -le 3000 ] || fail "the alarm came ${elapsed_ms} ms after Enter"
}

start_server
start_horlo
heard=$(heard_during restart_null.monitor "$ARTIFACTS/restart-chime-first.wav" 2.5 alarm)
note "first chime: ${heard:-nothing} s"
chime_whole "${heard:-0}" || fail "the first chime was not heard whole: ${heard:-nothing} s"
close_time_up_box

# Killed while the next chime plays.
count_down_to_time_up 0.0003 "second alarm"
sleep 0.3
kill_server
note "server killed during the chime"
close_time_up_box

# No server: the alarm all the same, on time.
alarm
close_time_up_box

# The server is back: the next alarm comes on time and is heard whole
# (where the front end's sound system lets it; see CHIME_AFTER_SOUND_SERVER_RESTART).
start_server
heard=$(heard_during restart_null.monitor "$ARTIFACTS/restart-chime-restarted.wav" 2.5 alarm)
note "after the restart: ${heard:-nothing} s"
if [ "$CHIME_AFTER_SOUND_SERVER_RESTART" = 1 ]; then
  chime_whole "${heard:-0}" || fail "the chime after the restart was not heard whole: ${heard:-nothing} s"
fi
close_time_up_box
xdotool key alt+F4
expect_clean_exit "$EXIT_WAIT_SECONDS" "after the window was closed"
echo "PASS"
