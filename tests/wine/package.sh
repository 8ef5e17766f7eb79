#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The zip that cpack makes holds horlo.exe, the README and the licence, and
# its horlo.exe runs in a fresh Wine prefix with nothing else installed.
source "$(dirname "$0")/../desktop/lib.sh"
: "${HORLO_BUILD_DIR:?}"
work=$(mktemp -d)
fresh_prefix=$work/prefix
cleanup() {
  stop_horlo
  WINEPREFIX=$fresh_prefix "$HORLO_WINESERVER" -k 2>/dev/null || true
  rm -rf "$work"
}
on_exit cleanup

(cd "$HORLO_BUILD_DIR" && cpack -G ZIP -B "$work/package" >/dev/null) || fail "cpack failed"
zip=$(ls "$work"/package/*.zip)
note "$(basename "$zip")"
contents=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
expected="LICENSE README.md horlo.exe"
[ "$contents" = "$expected " ] || fail "the zip holds: $contents; wanted: $expected"
unzip -q "$zip" -d "$work/unpacked"

# Wine makes the prefix at the first start.
HORLO_BIN=$work/unpacked/horlo.exe
HORLO_WINEPREFIX=$fresh_prefix start_horlo
wait_opacity 150
xdotool key alt+F4
expect_clean_exit 10 "after the window was closed"
echo "PASS"
