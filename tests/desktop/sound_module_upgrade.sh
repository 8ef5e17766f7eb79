#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A package upgrade while Horlo runs: the sound module, loaded at the first
# countdown, is by then another version's. The program refuses it with one
# line on standard error and goes on without sound: the alarm comes on time,
# again at the next countdown, and the program ends normally.
source "$(dirname "$0")/lib.sh"
: "${HORLO_CHIME_MODULE:?HORLO_CHIME_MODULE must name the sound module}"
: "${HORLO_OTHER_INTERFACE_MODULE:?HORLO_OTHER_INTERFACE_MODULE must name a module of another version}"

# The program and its module laid out as installed, in a folder of the
# test's own, where the upgrade can replace the module.
tree=$(mktemp -d /tmp/horlo-upgrade.XXXXXX)
on_exit "rm -rf '$tree'"
module_dir=$(realpath -m --relative-to="$(dirname "$HORLO_BIN")" "$(dirname "$HORLO_CHIME_MODULE")")
mkdir -p "$tree/bin" "$tree/bin/$module_dir"
cp "$HORLO_BIN" "$tree/bin/horlo"
installed="$tree/bin/$module_dir/$(basename "$HORLO_CHIME_MODULE")"
cp "$HORLO_CHIME_MODULE" "$installed"
said="$tree/stderr"

HORLO_BIN="$tree/bin/horlo" start_horlo 2> "$said"
# The upgrade, as dpkg makes it: the new file is renamed over the old one.
cp "$HORLO_OTHER_INTERFACE_MODULE" "$installed.dpkg-new"
mv -f "$installed.dpkg-new" "$installed"
note "module replaced by another version's"

for round in 1 2; do
  elapsed_ms=$(ms_until_time_up 0.0003 Return)   # 1.08 s
  note "alarm $round after ${elapsed_ms} ms"
  [ "$elapsed_ms" -le 3000 ] || fail "alarm $round came late: ${elapsed_ms} ms"
  close_time_up_box
  wait_for 5 is_active "$WID" || fail "the window did not get the focus back"
done

xdotool key alt+F4
expect_clean_exit 5 "after Alt+F4"
cat "$said"
[ "$(grep -c '^horlo: ' "$said")" -eq 1 ] || fail "wanted the program to say one line on standard error"
grep -q "^horlo: no sound: .* is from another version of Horlo: its interface is " "$said" \
  || fail "standard error does not say why there is no sound"
echo "PASS"
