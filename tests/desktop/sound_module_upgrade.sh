#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# A package upgrade while Horlo runs: the sound module, loaded at the first
# countdown, is by then another version's, or a file cut short (what a full
# disk or an interrupted copy leaves), whose loading would kill the program.
# The program refuses it with one line on standard error and goes on without
# sound: the alarm comes on time, again at the next countdown, and the
# program ends normally.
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
# Named as the program names it: its folder's path made plain.
installed=$(realpath -m "$tree/bin/$module_dir/$(basename "$HORLO_CHIME_MODULE")")
said="$tree/stderr"

# What the module is replaced by: another version's, renamed over it as
# dpkg does; or its own first BYTES, written over it in place as a copy
# that stopped there leaves it. What standard error says of it.
while IFS='|' read -r row replacement reason; do
  cp "$HORLO_CHIME_MODULE" "$installed"
  HORLO_BIN="$tree/bin/horlo" start_horlo 2> "$said"
  case $replacement in
    other)
      cp "$HORLO_OTHER_INTERFACE_MODULE" "$installed.dpkg-new"
      mv -f "$installed.dpkg-new" "$installed" ;;
    *) head -c "$replacement" "$HORLO_CHIME_MODULE" > "$installed" ;;
  esac
  note "$row: module replaced"

  for round in 1 2; do
    elapsed_ms=$(ms_until_time_up 0.0003 Return)   # 1.08 s
    note "$row: alarm $round after ${elapsed_ms} ms"
    [ "$elapsed_ms" -le 3000 ] || fail "$row: alarm $round came late: ${elapsed_ms} ms"
    close_time_up_box "$row"
    wait_for 5 is_active "$WID" || fail "$row: the window did not get the focus back"
  done

  xdotool key alt+F4
  expect_clean_exit 5 "after Alt+F4 ($row)"
  cat "$said"
  [ "$(grep -c '^horlo: ' "$said")" -eq 1 ] || fail "$row: wanted the program to say one line on standard error"
  grep -q "^horlo: no sound: $installed $reason" "$said" \
    || fail "$row: standard error does not say why there is no sound"
done <<'TABLE'
another version|other|is from another version of Horlo: its interface is 
cut at 4096 bytes|4096|is cut short: 4096 bytes, where a loadable segment ends
cut at 20000 bytes|20000|is cut short: 20000 bytes, where a loadable segment ends
TABLE
echo "PASS"
