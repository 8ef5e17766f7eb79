#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# The project's web address is one build setting: configured with a
# packager's address, every place that shows one shows it (the help box,
# the Debian package's Homepage and copyright, the AppStream file, and for
# Windows the README and the installer's About link), and the placeholder
# is left nowhere. A build that may be shipped warns once of the
# placeholder; a malformed address is refused. Configures scratch trees; builds nothing.
# Usage: web_address.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
placeholder=https://horlo.example.org
address=https://packager.test/horlo

configure() {  # TREE ARGUMENTS...
  local tree=$1
  shift
  cmake -S "$source_dir" -B "$work/$tree" -G Ninja -DBUILD_TESTING=OFF "$@" > "$work/$tree.out" 2> "$work/$tree.err"
}
warnings() { grep -c '^CMake Warning' "$work/$1.err" || true; }

# The warning, without Qt or a cross compiler in the way: once for every
# build that may be shipped (Debian's own is None), never for a Debug one
# nor for the sanitizers' test trees. Each row: build type, options, warnings.
for row in Release::1 RelWithDebInfo::1 MinSizeRel::1 None::1 Debug::0 RelWithDebInfo:-DHORLO_SANITIZE=ON:0; do
  IFS=: read -r type option expected <<< "$row"
  tree=core-$type${option:+-sanitized}
  configure "$tree" -DHORLO_CORE_ONLY=ON "-DCMAKE_BUILD_TYPE=$type" ${option:+"$option"} \
    || fail "core-only $type configure: $(cat "$work/$tree.err")"
  [ "$(warnings "$tree")" = "$expected" ] || fail "$tree with the placeholder: $(warnings "$tree") warnings: $(cat "$work/$tree.err")"
  [ "$expected" = 0 ] || grep -q "HORLO_WEB_ADDRESS is the placeholder $placeholder" "$work/$tree.err" \
    || fail "the warning: $(cat "$work/$tree.err")"
done
for bad in 'horlo.test' 'https://a b.test' 'https://a.test/"x' 'https://a.test/?a=1&b=2' 'https://a.test/<x>'; do
  ! configure core-bad -DHORLO_CORE_ONLY=ON "-DHORLO_WEB_ADDRESS=$bad" || fail "'$bad' was taken for an address"
  grep -q 'is no web address' "$work/core-bad.err" || fail "'$bad': $(cat "$work/core-bad.err")"
  rm -rf "$work/core-bad"
done

# Prints the places that show an address in TREE, one "place: address" a line.
places_linux() {
  local tree=$work/$1
  echo "help box: $(grep -o 'HORLO_WEB_ADDRESS=\\"[^\\]*' "$tree/build.ninja" | sort -u | sed 's/.*"//')"
  echo "package Homepage: $(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "\(.*\)")$/\1/p' "$tree/CPackConfig.cmake")"
  echo "copyright: $(sed -n 's/^Source: //p' "$tree/packaging/copyright")"
  echo "AppStream: $(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$tree/packaging/org.example.Horlo.metainfo.xml")"
}
places_windows() {
  local tree=$work/$1
  echo "help box: $(grep -o 'HORLO_WEB_ADDRESS=\\"[^\\]*' "$tree/build.ninja" | sort -u | sed 's/.*"//')"
  echo "README: $(tr -d '\r' < "$tree/win32/README.txt" | sed -n 's/.*More: //p')"
  echo "About link: $(sed -n 's/.*Id="ARPURLINFOABOUT" Value="\([^"]*\)".*/\1/p' "$tree/win32/horlo.wxs")"
}
expect_everywhere() {  # TREE PLACES-FUNCTION
  local line
  "$2" "$1" > "$work/$1.places"
  while IFS= read -r line; do
    [ "${line#*: }" = "$address" ] || fail "$1: $line, not $address"
  done < "$work/$1.places"
  # Nothing generated still names the placeholder, in a place not listed above.
  ! grep -rlIF --exclude=CMakeCache.txt --exclude='*.err' --exclude='*.out' "${placeholder#https://}" "$work/$1" \
    || fail "$1 still names $placeholder"
  [ "$(warnings "$1")" = 0 ] || fail "$1 warns with a real address: $(cat "$work/$1.err")"
  sed 's/^/-- /' "$work/$1.places"
}
configure linux -DCMAKE_BUILD_TYPE=Release "-DHORLO_WEB_ADDRESS=$address" || fail "Linux configure: $(cat "$work/linux.err")"
expect_everywhere linux places_linux

toolchain=$source_dir/cmake/toolchain-mingw-w64-x86_64.cmake
if command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  configure windows -DCMAKE_BUILD_TYPE=Release "-DHORLO_WEB_ADDRESS=$address" --toolchain "$toolchain" \
    || fail "Windows configure: $(cat "$work/windows.err")"
  expect_everywhere windows places_windows
else
  echo "-- no MinGW-w64: the Windows tree's places are not checked"
fi
echo "PASS"
