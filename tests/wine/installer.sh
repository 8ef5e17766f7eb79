#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer as a Windows user runs it, in the test prefix: msiexec /i
# puts horlo.exe, its licence and README under Program Files\Horlo, a
# Start-menu shortcut to it with the program's icon, and an entry in the
# list of installed programs; the installed program runs; msiexec /x
# leaves none of it behind.
source "$(dirname "$0")/../desktop/lib.sh"
: "${HORLO_MSI:?HORLO_MSI must name the installer}" "${HORLO_WINEPREFIX_DIR:?}"
[ -f "$HORLO_MSI" ] || fail "no installer at $HORLO_MSI"
msi="Z:$HORLO_MSI"
drive=$HORLO_WINEPREFIX_DIR/drive_c
folder="$drive/Program Files/Horlo"
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
listed() { "$HORLO_WINE_RUN" reg query "$uninstall" /s 2>/dev/null | tr -d '\r' | grep -qx '    DisplayName    REG_SZ    Horlo'; }
on_exit '"$HORLO_WINE_RUN" msiexec /x "$msi" /qn >/dev/null 2>&1'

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

"$HORLO_WINE_RUN" msiexec /x "$msi" /qn || fail "msiexec /x failed with status $?"
[ ! -e "$folder" ] || fail "Program Files\\Horlo is still there: $(ls "$folder")"
[ ! -e "$shortcut" ] || fail "the Start-menu shortcut is still there"
[ ! -e "${icon_file//\\//}" ] || fail "the shortcut's icon is still there"
! listed || fail "Horlo is still in the list of installed programs"
! "$HORLO_WINE_RUN" reg query 'HKLM\Software\Horlo developers' >/dev/null 2>&1 || fail "the installer's registry key is still there"
echo "PASS"
