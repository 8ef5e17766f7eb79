#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
# Code signing, with a throwaway self-signed certificate whose key has a
# password in a file: a build given it signs horlo.exe and the installer,
# and the zip and the installer hold the signed program; osslsigncode
# verifies each against that certificate, a byte changed afterwards breaks
# the signature, a wrong password leaves no unsigned file behind, and the
# signed program and installer still work under Wine. The tree's own
# build, given no certificate, signs nothing.
source "$(dirname "$0")/../desktop/lib.sh"
: "${HORLO_MSI:?}" "${HORLO_SOURCE_DIR:?}"
work=$(mktemp -d)
on_exit 'rm -rf "$work"'

printf 'throwaway password\n' > "$work/password"
openssl req -x509 -newkey rsa:3072 -sha256 -days 2 -subj '/CN=Horlo throwaway signer' \
  -addext keyUsage=critical,digitalSignature -addext extendedKeyUsage=codeSigning \
  -keyout "$work/key.pem" -passout "file:$work/password" -out "$work/cert.pem" 2>"$work/openssl.err" \
  || fail "openssl could not make a certificate: $(cat "$work/openssl.err")"
leaf=$(openssl x509 -in "$work/cert.pem" -outform DER | sha256sum | cut -d' ' -f1)

sign() {  # FILE DESCRIPTION [PASSWORD-FILE]
  cmake -DOSSLSIGNCODE="$(command -v osslsigncode)" -DFILE="$1" -DDESCRIPTION="$2" -DURL=https://horlo.test \
    -DCERT="$work/cert.pem" -DKEY="$work/key.pem" -DPASSWORD_FILE="${3:-$work/password}" \
    -P "$HORLO_SOURCE_DIR/cmake/sign_file.cmake" > "$work/sign.out" 2>&1
}
# Verified against the throwaway certificate alone, and signed by it. The
# certificate names no revocation list; osslsigncode from 2.6 on is told
# not to look for one (Debian 12's own 2.5 does not look, nor know the
# options).
no_revocation=()
osslsigncode --help 2>&1 | grep -q -- -ignore-cdp && no_revocation=(-ignore-cdp -ignore-crl)
verify() {
  osslsigncode verify -in "$1" -CAfile "$work/cert.pem" -require-leaf-hash "sha256:$leaf" \
    "${no_revocation[@]}" > "$work/verify.out" 2>&1
}

for built in "$HORLO_BIN" "$HORLO_MSI"; do
  ! verify "$built" || fail "$(basename "$built") is signed, with no certificate given to the build"
done

# The build given the certificate in its environment, as scripts/build-windows
# passes it on: a tree of the program alone (no tests), configured as that
# script configures its own, then its installer and its zip.
tree="$work/tree"
HORLO_SIGN_CERT="$work/cert.pem" HORLO_SIGN_KEY="$work/key.pem" HORLO_SIGN_PASSWORD_FILE="$work/password" \
  cmake -S "$HORLO_SOURCE_DIR" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    --toolchain "$HORLO_SOURCE_DIR/cmake/toolchain-mingw-w64-x86_64.cmake" > "$work/build.out" 2>&1 \
  || fail "configuring a signed build: $(cat "$work/build.out")"
cmake --build "$tree" --target msi > "$work/build.out" 2>&1 || fail "the signed build failed: $(cat "$work/build.out")"
(cd "$tree" && cpack -G ZIP > "$work/build.out" 2>&1) || fail "the signed build's zip: $(cat "$work/build.out")"
cp "$tree/bin/horlo.exe" "$work/horlo.exe"
cp "$tree"/horlo-*-windows-x86_64.msi "$work/horlo.msi"
unzip -q -d "$work/zip" "$tree"/horlo-*-windows-x86_64.zip
cp "$work"/zip/*/horlo.exe "$work/zipped.exe"
msiextract -C "$work/msi" "$work/horlo.msi" > /dev/null
cp "$(find "$work/msi" -iname horlo.exe | head -n1)" "$work/installed.exe"
for signed in horlo.exe horlo.msi zipped.exe installed.exe; do
  verify "$work/$signed" || fail "$signed: $(cat "$work/verify.out")"
  grep -q 'Signature verification: ok' "$work/verify.out" || fail "$signed: $(cat "$work/verify.out")"
  grep -q 'CN=Horlo throwaway signer' "$work/verify.out" || fail "$signed: no signer named: $(cat "$work/verify.out")"
  note "$signed: $(grep -m1 'Message digest algorithm' "$work/verify.out")"
done

# A byte of the program changed after signing: the signature no longer holds.
cp "$work/horlo.exe" "$work/changed.exe"
printf 'X' | dd of="$work/changed.exe" bs=1 seek=4096 conv=notrunc status=none
! verify "$work/changed.exe" || fail "a changed horlo.exe still verifies"

# A wrong password fails the step and takes the unsigned file away.
printf 'wrong\n' > "$work/wrong"
cp "$HORLO_BIN" "$work/unsigned.exe"
! sign "$work/unsigned.exe" Horlo "$work/wrong" || fail "signing with a wrong password succeeded"
[ ! -e "$work/unsigned.exe" ] || fail "a failed signing left the unsigned horlo.exe in place"
[ ! -e "$work/unsigned.exe.signed" ] || fail "a failed signing left its scratch file"

# The signed program runs, and the signed installer installs and goes.
version=$("$HORLO_WINE_RUN" "$work/horlo.exe" --version | tr -d '\r') || fail "the signed horlo.exe did not run"
[[ "$version" =~ ^horlo\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "the signed horlo.exe says '$version'"
on_exit '"$HORLO_WINE_RUN" msiexec /x "Z:$work/horlo.msi" /qn >/dev/null 2>&1'
"$HORLO_WINE_RUN" msiexec /i "Z:$work/horlo.msi" /qn || fail "the signed installer failed with status $?"
installed="$HORLO_WINEPREFIX_DIR/drive_c/Program Files/Horlo/horlo.exe"
cmp -s "$installed" "$work/horlo.exe" || fail "the signed installer did not install the signed horlo.exe"
"$HORLO_WINE_RUN" msiexec /x "Z:$work/horlo.msi" /qn || fail "removing the signed installer's program failed with status $?"
echo "PASS"
