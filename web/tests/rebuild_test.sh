#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The sources tarball rebuilds the page: unpacked into another folder, with no network, no
# git checkout and another umask, the command its README gives makes the page, its notice,
# zip, SPDX list and the sources tarball again, byte for byte. The toolchain is the one
# already built, whose cache key is the recipe and versions the tarball holds.
# usage: rebuild_test.sh BUILD-WEB-FOLDER
set -euo pipefail
command -v unshare >/dev/null || { echo "skipped: no unshare"; exit 77; }
unshare --net true 2>/dev/null || { echo "skipped: cannot make a namespace without network here"; exit 77; }
[ "$(. /etc/os-release && echo "${ID:-}-${VERSION_ID:-}")" = debian-13 ] \
    || { echo "skipped: the sources build on Debian 13 (tools/debian13 makes a root of it)"; exit 77; }
build=$(cd "$1" && pwd)
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/../../tests/harness.sh"
zips=("$build"/paaszondag-*-web.zip)
if [ ! -f "${zips[0]}" ] || [ ${#zips[@]} -ne 1 ]; then fail "not one paaszondag-VERSION-web.zip in $build"; fi
name=$(basename "${zips[0]}" -web.zip)
tar -xf "$build/$name-web-sources.tar" -C "$work"
unpacked=$work/$name-web-sources
command=$(sed -n 's/^    \(bash .*web\/build\)$/\1/p' "$unpacked/README.txt")
[ -n "$command" ] || fail "the README names no command"
started=$SECONDS
# No network: a namespace with only a loopback that is down. Output goes to a log.
if ! (cd "$unpacked" && umask 077 && unshare --net env -u SOURCE_DATE_EPOCH bash -c "$command") \
        >"$work/build.log" 2>&1; then
    tail -n 30 "$work/build.log"
    fail "the unpacked sources do not build without network or git"
fi
for file in paaszondag.wasm paaszondag.js paaszondag.html qtloader.js NOTICE.txt "$name-web.zip" \
            "$name-web.spdx.json" "$name-web-sources.tar"; do
    a=$(sha256sum <"$build/$file" | cut -d' ' -f1)
    b=$(sha256sum <"$unpacked/$name/build-web/$file" | cut -d' ' -f1)
    echo "$file: as built $a, rebuilt from the sources $b"
    [ "$a" = "$b" ] || fail "$file rebuilt from the sources differs from the one built"
done
echo "PASS: the unpacked sources, offline and without git, rebuilt the page in $((SECONDS - started)) s, byte for byte"
