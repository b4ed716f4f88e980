#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Signing from a machine that is not Debian 13, where windows/build runs in the Debian 13
# root: the certificate, the key and its password reach the root, and the installer, the
# program in the zip and the uninstaller come back signed. Settings that cannot reach the
# root stop the build at once, in one line that names them. Last, the downloads are built
# again unsigned, as they were.
# usage: sign_through_root_test.sh
set -euo pipefail
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/../../tests/harness.sh"
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=tools/common.sh
source "$root/tools/common.sh"
if on_debian_13; then
    echo "skipped: on Debian 13 windows/build signs where it runs (windows/tests/sign_test.sh)" >&2
    exit 77
fi
for tool in openssl osslsigncode unzip; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed" >&2; exit 77; }
done

openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -subj "/CN=Paaszondag test signer" \
    -addext extendedKeyUsage=codeSigning -keyout "$work/signer.key" -out "$work/signer.pem" \
    -passout pass:geheim 2>/dev/null
verify() { osslsigncode verify -CAfile "$work/signer.pem" -in "$1" >"$work/verify.log" 2>&1; }
unsigned_again() {
    bash "$root/windows/build" >"$work/unsigned.log" 2>&1 || { tail -n 20 "$work/unsigned.log"; echo "FAIL: the unsigned build after the test" >&2; }
    cleanup
}

# What cannot reach the root is refused before anything is built.
while IFS='|' read -r variable value expected; do
    status=0
    env "$variable=${value//@/$work/}" bash "$root/windows/build" >"$work/out" 2>"$work/err" || status=$?
    said=$(grep -v '^==' "$work/err" || true)
    printf '%-45s -> exit %s: %s\n' "$variable=${value//@/}" "$status" "$said"
    [ "$status" -ne 0 ] || fail "$variable=$value was accepted"
    [ "$(wc -l <<<"$said")" -eq 1 ] || fail "not one line for $variable=$value: $said"
    grep -q "$expected" <<<"$said" || fail "the line for $variable=$value does not name $expected"
done <<'CASES'
PAASZONDAG_SIGN_CERT|@missing.pem|PAASZONDAG_SIGN_CERT
PAASZONDAG_SIGN_PKCS11_MODULE|@module.so|PAASZONDAG_SIGN_PKCS11_MODULE
PAASZONDAG_SIGN_KEY|@missing.key|PAASZONDAG_SIGN_KEY
CASES

trap unsigned_again EXIT
PAASZONDAG_SIGN_CERT=$work/signer.pem PAASZONDAG_SIGN_KEY=$work/signer.key PAASZONDAG_SIGN_PASSWORD=geheim \
    bash "$root/windows/build" >"$work/build.log" 2>&1 || { tail -n 30 "$work/build.log"; fail "the signed build failed"; }
! grep -q "^Not signing" "$work/build.log" || fail "the build did not sign: $(grep "^Not signing" "$work/build.log")"
version=$(sed -n 's/^project(Paaszondag VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
setup=$root/build-windows/paaszondag-$version-setup.exe
verify "$setup" || { cat "$work/verify.log"; fail "the installer's signature does not verify"; }
echo "installer: $(grep -m1 -i 'signature verification' "$work/verify.log")"
unzip -q -d "$work/zip" "$root/build-windows/paaszondag-$version-windows-x64.zip" Paaszondag/paaszondag.exe
verify "$work/zip/Paaszondag/paaszondag.exe" || { cat "$work/verify.log"; fail "the program's signature does not verify"; }
echo "program: $(grep -m1 -i 'signature verification' "$work/verify.log")"
# The uninstaller is written by the installer when it runs; the build keeps a copy of it,
# in the root's build folder.
verify "$debian13_root/src/build-windows/uninstall.exe" \
    || { cat "$work/verify.log"; fail "the uninstaller's signature does not verify"; }
echo "uninstaller: $(grep -m1 -i 'signature verification' "$work/verify.log")"
echo "PASS: signed through the Debian 13 root: installer, program and uninstaller; three settings refused"
