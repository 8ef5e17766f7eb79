#!/bin/sh
# SPDX-License-Identifier: MIT
# Fails when the program imports a DLL that Windows does not ship itself.
# Usage: imports.sh OBJDUMP PROGRAM
set -eu
dlls=$("$1" -p "$2" | sed -n 's/^[[:space:]]*DLL Name: //p')
echo "imports:" $dlls
[ -n "$dlls" ] || { echo "FAIL: no import table read"; exit 1; }
status=0
for dll in $dlls; do
  case $(echo "$dll" | tr 'A-Z' 'a-z') in
    kernel32.dll|user32.dll|gdi32.dll|winmm.dll|comctl32.dll|shell32.dll|msvcrt.dll|advapi32.dll|api-ms-win-*.dll) ;;
    *) echo "FAIL: imports $dll, which Windows does not ship"; status=1 ;;
  esac
done
exit $status
