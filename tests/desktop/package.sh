#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# The Debian package: built by CPack with its dependencies worked out from
# the binary, unpacked into a scratch root, its launcher entry, metainfo,
# icons and man page valid, lintian content, and the program in it opens
# its window.
source "$(dirname "$0")/lib.sh"
: "${HORLO_BUILD_DIR:?}"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'

(cd "$HORLO_BUILD_DIR" && cpack -G DEB -B "$work/out" >/dev/null) || fail "cpack failed"
deb=$(ls "$work"/out/horlo_*.deb) || fail "no package"
note "built $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libpulse0 qt6-qpa-plugins libc6; do
  echo "$depends" | grep -q "$needed" || fail "Depends lacks $needed: $depends"
done

# Debian's own checks: no error, no warning (informational tags allowed).
lintian --fail-on error,warning --tag-display-limit 0 "$deb" > "$work/lintian.txt" 2>&1 \
  || { cat "$work/lintian.txt" >&2; fail "lintian"; }
! grep -E '^[EW]: ' "$work/lintian.txt" || fail "lintian reports errors or warnings"

root="$work/root"
dpkg -x "$deb" "$root"
# The package installs under /usr while the build was configured for
# /usr/local, so GNUInstallDirs gives the plain lib/ and the module is in
# /usr/lib/horlo; the program finds it from its own folder, wherever that is.
: "${HORLO_INSTALL_BINDIR:?}" "${HORLO_CHIME_MODULE_INSTALL_DIR:?}"
program=usr/$HORLO_INSTALL_BINDIR/horlo
module=usr/$HORLO_CHIME_MODULE_INSTALL_DIR/libhorlo-chime.so
for f in "$program" "$module" usr/share/man/man1/horlo.1.gz \
         usr/share/icons/hicolor/16x16/apps/horlo.png usr/share/icons/hicolor/32x32/apps/horlo.png \
         usr/share/icons/hicolor/scalable/apps/horlo.svg \
         usr/share/doc/horlo/copyright usr/share/doc/horlo/changelog.gz; do
  [ -f "$root/$f" ] || fail "the package lacks /$f"
done
desktop-file-validate "$root/usr/share/applications/org.example.Horlo.desktop" || fail "launcher entry invalid"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.Horlo.metainfo.xml" >/dev/null \
  || fail "metainfo invalid"
# Read whole first: grep -q would leave zcat writing into a closed pipe.
man_page=$(zcat "$root/usr/share/man/man1/horlo.1.gz")
grep -q '^\.TH HORLO 1' <<<"$man_page" || fail "man page"
[ "$(file -b --mime-type "$root/usr/share/icons/hicolor/32x32/apps/horlo.png")" = image/png ] || fail "icon"

# The packaged program, as a launcher would start it.
# The packaged program, as a launcher would start it; at an alarm it finds
# its sound module and the server.
HORLO_BIN="$root/$program" start_horlo 2>"$work/stderr"
prop WM_CLASS | grep -qi '"horlo"' || fail "WM_CLASS $(prop WM_CLASS) does not match StartupWMClass"
# Only the first bytes: grep -q would close the pipe on a long answer.
prop -len 16 _NET_WM_ICON | grep -q 'CARDINAL' || fail "no window icon"
count_down_to_time_up 0.0003
sleep 0.5
if grep -q "no sound" "$work/stderr"; then
  pactl info >/dev/null 2>&1 && fail "the packaged program has no sound: $(cat "$work/stderr")"
fi
echo "PASS"
