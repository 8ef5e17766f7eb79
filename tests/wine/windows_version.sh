#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# The executable's header names Windows 8 (6.2), the oldest Windows it runs
# on, as its operating system and subsystem version: an older Windows then
# refuses it with its own message instead of failing on a missing call.
# Usage: windows_version.sh OBJDUMP PROGRAM
set -eu
header=$("$1" -p "$2")
status=0
for field in OSystemVersion SubsystemVersion; do
  version=$(echo "$header" | awk -v f="$field" '$1 == "Major" f { major = $2 } $1 == "Minor" f { minor = $2 } END { print major "." minor }')
  echo "$field: $version"
  [ "$version" = 6.2 ] || { echo "FAIL: $field is $version, not 6.2 (Windows 8)"; status=1; }
done
exit $status
