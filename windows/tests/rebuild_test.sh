#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The sources tarball rebuilds what it claims: unpacked into another folder, with no network
# and no git checkout, the command its README gives makes the zip and the sources tarball
# again, byte for byte. The toolchain is the one already built, whose cache key is the
# recipe and versions the tarball holds.
# usage: windows_rebuild_test.sh BUILD-WINDOWS-FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/../../tests/harness.sh"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=paaszondag-$version
tar -xf "$build/$name-windows-sources.tar" -C "$work"
unpacked=$work/$name-windows-sources
command=$(sed -n 's/^    \(bash .*windows\/build\)$/\1/p' "$unpacked/README.txt")
[ -n "$command" ] || fail "the README names no command"
started=$SECONDS
# No network: a namespace with only a loopback that is down. Output goes to a log.
if ! (cd "$unpacked" && unshare --net env -u SOURCE_DATE_EPOCH bash -c "$command") >"$work/build.log" 2>&1; then
    tail -n 30 "$work/build.log"
    fail "the unpacked sources do not build without network or git"
fi
for file in "$name-windows-x64.zip" "$name-windows-sources.tar"; do
    a=$(sha256sum <"$build/$file" | cut -d' ' -f1)
    b=$(sha256sum <"$unpacked/$name/build-windows/$file" | cut -d' ' -f1)
    echo "$file: as built $a, rebuilt from the sources $b"
    [ "$a" = "$b" ] || fail "$file rebuilt from the sources differs from the one built"
done
echo "PASS: the unpacked sources, offline and without git, rebuilt the zip and the sources tarball in $((SECONDS - started)) s, byte for byte"
