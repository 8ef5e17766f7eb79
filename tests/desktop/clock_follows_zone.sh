#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# The clock line follows a change of the system's time zone while the
# program runs (travel, a new rule, timedatectl set-timezone): the zone's
# file changes under the running program, and the clock line shows the new
# zone's time from its next tick, and the old zone's again once changed
# back. The system's zone file (/etc/localtime) is one of the scenario's
# own, mounted over it in a mount namespace of the scenario's own, so that
# nothing else on the machine sees the change. Without TZ: a zone that TZ
# names stays as it was read, in glibc as for any program.
source "$(dirname "$0")/lib.sh"
if [ -z "${HORLO_OWN_ZONE:-}" ]; then
  # A user needs a user namespace to mount in; root needs none, and may be
  # refused one in a chroot or a container.
  own_namespace=(--map-root-user)
  [ "$(id -u)" -ne 0 ] || own_namespace=()
  unshare "${own_namespace[@]}" --mount true 2>/dev/null || { echo "no mount namespace to be had"; exit 77; }
  exec env HORLO_OWN_ZONE=1 unshare "${own_namespace[@]}" --mount bash "$0" "$@"
fi
read_texts_aloud "$0" "$@"
unset TZ
zones=/usr/share/zoneinfo
[ -f "$zones/UTC" ] && [ -f "$zones/Asia/Tokyo" ] && [ -e /etc/localtime ] || { echo "no time zone database"; exit 77; }
folder=$(mktemp -d /tmp/horlo-zone.XXXXXX)
on_exit "rm -rf '$folder'"
# The zones' files copied before the mount: the system's own zone file may
# be one of them, and shows the scenario's from then on.
cp "$zones/UTC" "$folder/UTC"
cp "$zones/Asia/Tokyo" "$folder/Tokyo"
cp "$folder/UTC" "$folder/zone"
mount --bind "$folder/zone" /etc/localtime || { echo "cannot mount over /etc/localtime"; exit 77; }

# The file changes in place, and its time with it, as the C library tells
# a changed zone file by its identity and time. Each change gets a time
# of its own: the file's time counts whole seconds.
changes=0
change_zone() {  # ZONE
  changes=$((changes + 1))
  cp "$folder/$1" "$folder/zone"
  touch -d "@$(( $(date +%s) + 3600 * changes ))" "$folder/zone"
  note "zone changed to $1"
}
# Each zone's time of day now, from rules needing no file (both zones
# are without daylight saving).
time_in() { case $1 in UTC) TZ=UTC0 date +%T ;; Tokyo) TZ=JST-9 date +%T ;; esac; }
seconds_of_day() { local h m s; IFS=: read -r h m s <<<"$1"; echo $((10#$h * 3600 + 10#$m * 60 + 10#$s)); }
clock_line() { line_starting "Now:" 2>/dev/null; }
# Whether the clock line shows the time in ZONE: at most two seconds
# behind it (the reading takes time), never ahead.
shows_time_in() {  # ZONE
  local line behind
  line=$(clock_line) && [[ $line =~ ^Now:\ \ ([0-2][0-9]:[0-5][0-9]:[0-5][0-9])$ ]] || return 1
  behind=$(( ($(seconds_of_day "$(time_in "$1")") - $(seconds_of_day "${BASH_REMATCH[1]}") + 86400) % 86400 ))
  [ "$behind" -le 2 ]
}

start_horlo
wait_for 5 shows_time_in UTC || fail "the clock line shows '$(clock_line)' at $(time_in UTC) in UTC"
note "in UTC: $(clock_line)"
for zone in Tokyo UTC; do
  change_zone "$zone"
  wait_for 4 shows_time_in "$zone" || fail "the clock line shows '$(clock_line)' at $(time_in "$zone") in $zone"
  note "in $zone: $(clock_line)"
done
echo "PASS"
