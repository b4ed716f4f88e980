#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Signing with a throwaway self-signed certificate made here: the program, the uninstaller
# and the installer carry signatures osslsigncode accepts, and removing a signature gives
# back the bytes as built. A key without a password signs as one with a password does. Then the settings a maintainer can get wrong, each refused in one
# line that names the variable, with nothing signed.
# usage: windows_sign_test.sh BUILD-WINDOWS-FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/../../tests/harness.sh"
root=$(cd "$(dirname "$0")/../.." && pwd)
sign=$root/windows/sign
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

certificate() { # NAME [openssl req options]: NAME.pem and NAME.key
    local name=$1
    shift
    openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -subj "/CN=Paaszondag test $name" \
        -addext extendedKeyUsage=codeSigning -keyout "$work/$name.key" -out "$work/$name.pem" "$@" 2>/dev/null
}
certificate signer -passout pass:geheim
certificate other -nodes
export PAASZONDAG_SIGN_CERT=$work/signer.pem PAASZONDAG_SIGN_KEY=$work/signer.key PAASZONDAG_SIGN_PASSWORD=geheim
verify() { osslsigncode verify -CAfile "$work/signer.pem" -in "$1" >"$work/verify.log" 2>&1; }

# The program: signed, verified, and its signature removed gives the file as built.
cp "$build/stage/Paaszondag/paaszondag.exe" "$work/paaszondag.exe"
bash "$sign" "$work/paaszondag.exe"
verify "$work/paaszondag.exe" || { cat "$work/verify.log"; fail "paaszondag.exe: the signature does not verify"; }
osslsigncode remove-signature -in "$work/paaszondag.exe" -out "$work/stripped.exe" >/dev/null
cmp -s "$work/stripped.exe" "$build/stage/Paaszondag/paaszondag.exe" \
    || fail "paaszondag.exe without its signature is not the file as built"
echo "paaszondag.exe: $(grep -m1 -i 'signature verification' "$work/verify.log")"

# A key without a password signs as well, with PAASZONDAG_SIGN_PASSWORD unset or empty.
for password in unset empty; do
    cp "$build/stage/Paaszondag/paaszondag.exe" "$work/nopassword.exe"
    settings=(PAASZONDAG_SIGN_CERT="$work/other.pem" PAASZONDAG_SIGN_KEY="$work/other.key")
    if [ "$password" = unset ]; then
        env -u PAASZONDAG_SIGN_PASSWORD "${settings[@]}" bash "$sign" "$work/nopassword.exe" \
            || fail "a key without a password, the password $password: not signed"
    else
        env PAASZONDAG_SIGN_PASSWORD= "${settings[@]}" bash "$sign" "$work/nopassword.exe" \
            || fail "a key without a password, the password $password: not signed"
    fi
    osslsigncode verify -CAfile "$work/other.pem" -in "$work/nopassword.exe" >"$work/verify.log" 2>&1 \
        || { cat "$work/verify.log"; fail "a key without a password, the password $password: the signature does not verify"; }
    echo "paaszondag.exe, a key without a password, the password $password: $(grep -m1 -i 'signature verification' "$work/verify.log")"
done

# The installer and its uninstaller, signed in the installer's own build.
makensis -V1 -DVERSION="$version" -DICON="$root/pictures/kalender.ico" -DFILES="$build/files.nsh" \
    -DLICENCE="$build/licentie.txt" -DOUTFILE="$work/setup.exe" -DSIGN="bash \"$sign\"" \
    "$root/windows/installer.nsi" >"$work/makensis.log" 2>&1 || { cat "$work/makensis.log"; fail "makensis failed"; }
verify "$work/setup.exe" || { cat "$work/verify.log"; fail "the installer's signature does not verify"; }
echo "installer: $(grep -m1 -i 'signature verification' "$work/verify.log")"
use_wine_prefix "$work/wine"
trap 'wineserver -k 2>/dev/null || true; cleanup' EXIT
wine wineboot --init >/dev/null 2>&1
wine "$work/setup.exe" /S /D='C:\paaszondag' >/dev/null 2>&1 || fail "the signed installer did not install"
wineserver -w
verify "$WINEPREFIX/drive_c/paaszondag/uninstall.exe" \
    || { cat "$work/verify.log"; fail "the uninstaller's signature does not verify"; }
echo "uninstaller: $(grep -m1 -i 'signature verification' "$work/verify.log")"

# What a maintainer can get wrong: one line, naming the variable; the file is left unsigned.
cp "$build/stage/Paaszondag/paaszondag.exe" "$work/unsigned.exe"
while IFS='|' read -r variable value expected; do
    status=0
    env "$variable=${value//@/$work/}" bash "$sign" "$work/unsigned.exe" 2>"$work/err" || status=$?
    printf '%-45s -> exit %s: %s\n' "$variable=${value//@/}" "$status" "$(cat "$work/err")"
    [ "$status" -ne 0 ] || fail "$variable=$value was accepted"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "not one line for $variable=$value"
    grep -q "$expected" "$work/err" || fail "the line for $variable=$value does not name $expected"
    cmp -s "$work/unsigned.exe" "$build/stage/Paaszondag/paaszondag.exe" || fail "the file changed"
done <<'EOF'
PAASZONDAG_SIGN_CERT|@missing.pem|PAASZONDAG_SIGN_CERT
PAASZONDAG_SIGN_CERT|@signer.key|PAASZONDAG_SIGN_CERT
PAASZONDAG_SIGN_KEY|@missing.key|PAASZONDAG_SIGN_KEY
PAASZONDAG_SIGN_PASSWORD|falsch|PAASZONDAG_SIGN_PASSWORD
PAASZONDAG_SIGN_KEY|@other.key|PAASZONDAG_SIGN_KEY
PAASZONDAG_SIGN_CERT||PAASZONDAG_SIGN_CERT
EOF
echo "PASS: the program, the uninstaller and the installer signed and verified; unsigned bytes back"
echo "      without the signature; six wrong settings refused in one line each"
