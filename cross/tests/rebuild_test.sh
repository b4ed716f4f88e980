#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The sources tarball beside a download rebuilds what it claims: unpacked into another
# folder, with no network, no git checkout and a tight umask, the command its README gives
# makes each FILE again, byte for byte (NAME in a FILE stands for paaszondag-VERSION). The
# toolchain is the one already built, whose cache key is the recipe and versions the
# tarball holds. usage: rebuild_test.sh PLATFORM BUILD-FOLDER FILE...  (PLATFORM: windows, web)
set -euo pipefail
platform=$1
build=$(cd "$2" && pwd)
shift 2
command -v unshare >/dev/null || { echo "skipped: no unshare"; exit 77; }
unshare --net true 2>/dev/null || { echo "skipped: cannot make a namespace without network here"; exit 77; }
[ "$(. /etc/os-release && echo "${ID:-}-${VERSION_ID:-}")" = debian-13 ] \
    || { echo "skipped: the sources build on Debian 13 (tools/debian13 makes a root of it)"; exit 77; }
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/../../tests/harness.sh"
tarballs=("$build"/paaszondag-*-"$platform"-sources.tar)
if [ ! -f "${tarballs[0]}" ] || [ ${#tarballs[@]} -ne 1 ]; then fail "not one paaszondag-VERSION-$platform-sources.tar in $build"; fi
name=$(basename "${tarballs[0]}" "-$platform-sources.tar")
tar -xf "${tarballs[0]}" -C "$work"
unpacked=$work/$name-$platform-sources
command=$(sed -n "s/^    \\(bash .*$platform\\/build\\)\$/\\1/p" "$unpacked/README.txt")
[ -n "$command" ] || fail "the README names no command"
started=$SECONDS
# No network: a namespace with only a loopback that is down. Output goes to a log.
if ! (cd "$unpacked" && umask 077 && unshare --net env -u SOURCE_DATE_EPOCH bash -c "$command") \
        >"$work/build.log" 2>&1; then
    tail -n 30 "$work/build.log"
    fail "the unpacked sources do not build without network or git"
fi
for file in "$@"; do
    file=${file//NAME/$name}
    a=$(sha256sum <"$build/$file" | cut -d' ' -f1)
    b=$(sha256sum <"$unpacked/$name/build-$platform/$file" | cut -d' ' -f1)
    echo "$file: as built $a, rebuilt from the sources $b"
    [ "$a" = "$b" ] || fail "$file rebuilt from the sources differs from the one built"
done
echo "PASS: the unpacked sources, offline and without git, rebuilt $* in $((SECONDS - started)) s, byte for byte"
