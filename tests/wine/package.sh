#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# The zip that cpack makes unpacks into one folder named after the program
# and its version, holding horlo.exe, the licence and a README for Windows
# users (in Windows' line endings), and its horlo.exe runs in a fresh Wine
# prefix with nothing else installed.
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
folder=$(basename "$zip" .zip)
[[ "$folder" =~ ^horlo-[0-9]+\.[0-9]+\.[0-9]+-windows-x86_64$ ]] || fail "the zip is named $folder.zip"
contents=$(unzip -Z1 "$zip" | grep -v '/$' | sort | tr '\n' ' ')
expected="$folder/LICENSE.txt $folder/README.txt $folder/horlo.exe"
[ "$contents" = "$expected " ] || fail "the zip holds: $contents; wanted: $expected"
unzip -q "$zip" -d "$work/unpacked"
readme=$work/unpacked/$folder/README.txt
grep -q $'\r$' "$readme" || fail "the README has no Windows line endings"
for words in 'No installation needed' 'Removing it' 'Windows 8, 8.1, 10 and 11'; do
  grep -q "$words" "$readme" || fail "the README for Windows users does not say '$words'"
done
! grep -q 'scripts/' "$readme" || fail "the README is the developers'"

# Wine makes the prefix at the first start.
HORLO_BIN=$work/unpacked/$folder/horlo.exe
HORLO_WINEPREFIX=$fresh_prefix start_horlo
wait_opacity 150
xdotool key alt+F4
expect_clean_exit 10 "after the window was closed"
echo "PASS"
