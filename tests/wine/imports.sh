#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# The program's import table, which Windows resolves before any of its code
# runs: only Windows' known DLLs, which always come from the system folder
# (a DLL of another name could be planted beside horlo.exe), with the calls
# that the window makes on user32 and the calls that keep every other DLL to
# the system folder. The others are named inside the program for loading at
# run time. Usage: imports.sh PROGRAM
set -eu
imports=$(python3 "$(dirname "$0")/pe_tables.py" imports "$1")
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
# GetProcAddress).
wide=$(strings -el "$1")
plain=$(strings -a "$1")
while read -r dll function; do
  # A wide string's end only: the byte before it may read as a character.
  echo "$wide" | grep -q "$dll\$" || bad "$dll is not loaded by name"
  echo "$plain" | grep -qx "$function" || bad "$function is not looked up"
done <<'TABLE'
winmm.dll sndPlaySoundA
comctl32.dll InitCommonControlsEx
TABLE
[ $status -eq 0 ] && echo "imports:" $(echo "$imports" | awk 'NF == 1')
exit $status
