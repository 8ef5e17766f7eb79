#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# The program's import table, which Windows resolves before any of its code
# runs: only Windows' known DLLs, which always come from the system folder
# (a DLL of another name could be planted beside horlo.exe), with the calls
# that the window makes on user32 and the calls that keep every other DLL to
# the system folder. The others are named inside the program for loading at
# run time. Usage: imports.sh OBJDUMP PROGRAM
set -eu
imports=$("$1" -p "$2" | awk '
  /^[[:space:]]*DLL Name:/ { dll = tolower($3); print dll; next }
  /^$/ { dll = "" }
  dll != "" && $2 ~ /^[0-9]+$/ && NF == 3 { print dll, $3 }')
[ -n "$imports" ] || { echo "FAIL: no import table read"; exit 1; }
status=0
bad() { echo "FAIL: $*"; status=1; }

# Windows' known DLLs that the program and its static runtime use.
for dll in $(echo "$imports" | awk 'NF == 1'); do
  case $dll in
    kernel32.dll|user32.dll|gdi32.dll|advapi32.dll|msvcrt.dll|shell32.dll) ;;
    *) bad "imports $dll, which is no known DLL and would be searched for beside the program" ;;
  esac
done

# dll function: imported by name.
while read -r dll function; do
  echo "$imports" | grep -qx "$dll $function" || bad "does not import $function from $dll"
done <<'TABLE'
user32.dll GetWindowLongA
user32.dll SetWindowLongA
user32.dll SetLayeredWindowAttributes
user32.dll SetWindowPos
user32.dll GetActiveWindow
user32.dll FlashWindow
kernel32.dll SetDefaultDllDirectories
kernel32.dll LoadLibraryExW
shell32.dll CommandLineToArgvW
TABLE

# Loaded at run time from the system folder: the DLL's name and the calls
# looked up in it are in the program (wide for LoadLibraryExW, plain for
# the delay-load table and GetProcAddress).
wide=$(strings -el "$2")
plain=$(strings -a "$2")
echo "$wide" | grep -qx 'winmm.dll' || bad "winmm.dll is not loaded by name"
echo "$plain" | grep -qx 'sndPlaySoundA' || bad "sndPlaySoundA is not looked up"
echo "$plain" | grep -qx 'comctl32.dll' || bad "comctl32.dll is not delay-loaded"
for function in InitCommonControlsEx; do
  echo "$plain" | grep -qx "$function" || bad "$function is not delay-loaded"
done
[ $status -eq 0 ] && echo "imports:" $(echo "$imports" | awk 'NF == 1')
exit $status
