#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# The version has one source, the project's in CMakeLists.txt: the
# changelog's top entry must name it and its release date, and the files
# made from it must carry it.
# Usage: version.sh VERSION RELEASE_DATE CHANGELOG MAN_PAGE METAINFO
set -euo pipefail
version=$1 date=$2 changelog=$3 man_page=$4 metainfo=$5
fail() { echo "FAIL: $*" >&2; exit 1; }

top=$(head -n 1 "$changelog")
[[ "$top" =~ ^horlo\ \(([^\)]+)\) ]] || fail "the changelog's first line is no entry: $top"
[ "${BASH_REMATCH[1]}" = "$version" ] \
  || fail "the changelog's top entry is ${BASH_REMATCH[1]}, the project's version $version"
# The entry ends at its first trailer line, " -- name <address>  date".
trailer=$(grep -m 1 '^ -- ' "$changelog")
entry_date=$(date -u -d "${trailer##*>  }" +%F) || fail "the top entry's date cannot be read: $trailer"
[ "$entry_date" = "$date" ] || fail "the top entry is dated $entry_date, the release $date"

grep -q "^\.TH HORLO 1 \"$date\" \"Horlo $version\"" "$man_page" || fail "the man page: $(grep '^\.TH' "$man_page")"
grep -q "<release version=\"$version\" date=\"$date\"/>" "$metainfo" \
  || fail "the metainfo's release: $(grep '<release ' "$metainfo")"
echo "version $version of $date in the changelog, the man page and the metainfo"
