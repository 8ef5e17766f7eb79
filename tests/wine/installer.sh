#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# The installer as a Windows user runs it, in the test prefix: msiexec /i
# puts horlo.exe, its licence and README under Program Files\Horlo, a
# Start-menu shortcut to it with the program's icon, and an entry in the
# list of installed programs; the installed program runs. Installed over
# the installed one, a rebuild of the same version or a newer version
# replaces it, one entry in the list; an older one is refused with its
# message and changes nothing. msiexec /x leaves none of it behind.
source "$(dirname "$0")/../desktop/lib.sh"
: "${HORLO_MSI:?HORLO_MSI must name the installer}" "${HORLO_WINEPREFIX_DIR:?}" "${HORLO_BUILD_DIR:?}"
[ -f "$HORLO_MSI" ] || fail "no installer at $HORLO_MSI"
msi="Z:$HORLO_MSI"
drive=$HORLO_WINEPREFIX_DIR/drive_c
folder="$drive/Program Files/Horlo"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# The entries named Horlo in the list of installed programs, one line
# each: the version shown and the product code (the entry's key).
entries() {
  "$HORLO_WINE_RUN" reg query "$uninstall" /s 2>/dev/null | tr -d '\r' | awk '
    /^HKEY_/ { key = $0; sub(/.*\\/, "", key); next }
    $1 == "DisplayName" && $2 == "REG_SZ" { name[key] = substr($0, index($0, "REG_SZ") + 10) }
    $1 == "DisplayVersion" && $2 == "REG_SZ" { version[key] = $3 }
    END { for (k in name) if (name[k] == "Horlo") print version[k], k }'
}
listed() { [ -n "$(entries)" ]; }
# Whatever is left installed goes at the end, by its product code.
remove_all() {
  local code
  for code in $(entries | cut -d' ' -f2); do "$HORLO_WINE_RUN" msiexec /x "$code" /qn >/dev/null 2>&1 || true; done
}
on_exit remove_all

"$HORLO_WINE_RUN" msiexec /i "$msi" /qn || fail "msiexec /i failed with status $?"
for file in horlo.exe LICENSE.txt README.txt; do
  [ -f "$folder/$file" ] || fail "Program Files\\Horlo lacks $file"
done
cmp -s "$folder/horlo.exe" "$HORLO_BIN" || fail "the installed horlo.exe is not the one built"
# Windows puts a machine-wide install's shortcut into the Start menu of all
# users; Wine 8's msiexec into the installing user's.
shortcuts=("$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Horlo.lnk"
           "$drive"/users/*/AppData/Roaming/Microsoft/Windows/"Start Menu"/Programs/Horlo.lnk)
shortcut=""
for candidate in "${shortcuts[@]}"; do [ -f "$candidate" ] && shortcut=$candidate; done
[ -n "$shortcut" ] || fail "no Start-menu shortcut: $(find "$drive" -iname 'horlo*.lnk')"
note "shortcut: ${shortcut#"$drive"/}"
# The shortcut names the program's folder and its icon, which the
# installer keeps under Windows\Installer.
link=$(strings -el "$shortcut")
grep -qx 'C:\\Program Files\\Horlo\\' <<<"$link" || fail "the shortcut does not start in Program Files\\Horlo: $link"
icon=$(grep -i 'horlo.ico$' <<<"$link") || fail "the shortcut has no icon: $link"
icon_file="$drive/${icon#*C:\\}"
[ -f "${icon_file//\\//}" ] || fail "the shortcut's icon $icon is missing"
listed || fail "Horlo is not in the list of installed programs"

HORLO_BIN=$folder/horlo.exe start_horlo
xdotool key alt+F4
expect_clean_exit "$EXIT_WAIT_SECONDS" "after the window was closed"

# The installer at other versions, made as the build makes it: wixl on the
# build's own horlo.wxs (whose files it finds from its folder), given the
# version and the next patch version.
version=$(msiinfo export "$HORLO_MSI" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductVersion" { print $2 }')
[[ "$version" =~ ^([0-9]+)\.([0-9]+)\.([0-9]+)$ ]] || fail "the installer's version is '$version'"
newer="${BASH_REMATCH[1]}.$((BASH_REMATCH[2] + 1)).0"
installer_at() {  # VERSION FILE
  local major minor patch
  IFS=. read -r major minor patch <<<"$1"
  (cd "$HORLO_BUILD_DIR/win32" && wixl --arch x64 -D "Version=$1" -D "VersionAfter=$major.$minor.$((patch + 1))" \
    --output "$2" horlo.wxs) > "$work/wixl.out" 2>&1 || fail "wixl at $1: $(cat "$work/wixl.out")"
}
installer_at "$version" "$work/rebuilt.msi"
installer_at "$newer" "$work/newer.msi"
# One entry, at VERSION; prints its product code.
one_entry_at() {
  local found
  found=$(entries)
  [ "$(wc -l <<<"$found")" = 1 ] && [ "${found%% *}" = "$1" ] || fail "$2: the list of installed programs holds '$found', not Horlo $1 once"
  echo "${found#* }"
}
first=$(one_entry_at "$version" "after the first installation")
note "Horlo $version installed as $first"

"$HORLO_WINE_RUN" msiexec /i "Z:$work/rebuilt.msi" /qn || fail "the rebuilt $version failed with status $?"
rebuilt=$(one_entry_at "$version" "a rebuild of $version over $version")
[ "$rebuilt" != "$first" ] || fail "the rebuild of $version kept the first one's entry $first"
cmp -s "$folder/horlo.exe" "$HORLO_BIN" || fail "no horlo.exe after the rebuild replaced the first"

"$HORLO_WINE_RUN" msiexec /i "Z:$work/newer.msi" /qn || fail "$newer over $version failed with status $?"
upgraded=$(one_entry_at "$newer" "$newer over $version")
cmp -s "$folder/horlo.exe" "$HORLO_BIN" || fail "no horlo.exe after $newer replaced $version"

# Back to the older version: refused with the installer's message, in the
# box a user sees (Wine titles it "Install Failed"), and the newer one
# stays as it was.
"$HORLO_WINE_RUN" msiexec /i "$msi" /qb &
installing=$!
refusal() { xdotool search --all --onlyvisible --name '^Install Failed$' 2>/dev/null | head -n1 | grep .; }
wait_for 60 refusal || fail "$version over $newer: no message"
message=$(read_box 'Install Failed') || fail "$version over $newer: the message could not be read"
screenshot older-over-newer.png "$(refusal)"
[ "$message" = 'A newer version of Horlo is already installed.' ] || fail "$version over $newer: the message is '$message'"
xdotool windowactivate --sync "$(refusal)" key Return 2>/dev/null || true
status=0
wait "$installing" || status=$?
[ "$status" != 0 ] || fail "$version over $newer ended as if it had been installed"
note "$version over $newer: '$message', status $status"
[ "$(one_entry_at "$newer" "$version over $newer")" = "$upgraded" ] || fail "$version over $newer changed the entry"
cmp -s "$folder/horlo.exe" "$HORLO_BIN" || fail "$version over $newer touched the installed horlo.exe"
[ -f "$shortcut" ] || fail "$version over $newer took the shortcut away"

"$HORLO_WINE_RUN" msiexec /x "Z:$work/newer.msi" /qn || fail "msiexec /x failed with status $?"
[ ! -e "$folder" ] || fail "Program Files\\Horlo is still there: $(ls "$folder")"
[ ! -e "$shortcut" ] || fail "the Start-menu shortcut is still there"
[ ! -e "${icon_file//\\//}" ] || fail "the shortcut's icon is still there"
! listed || fail "Horlo is still in the list of installed programs"
! "$HORLO_WINE_RUN" reg query 'HKLM\Software\Horlo developers' >/dev/null 2>&1 || fail "the installer's registry key is still there"
echo "PASS"
