#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the source release from two fresh clones, in different folders, under different
# umasks and time zones, and expects the same bytes; then reads what the tarball holds.
# Skipped (77) outside a git checkout, or without git or xz.
# usage: release_test.sh SOURCE-FOLDER
src=$(cd "$1" && pwd -P)
if ! command -v git >/dev/null || ! command -v xz >/dev/null; then
    echo "skipped: the release needs git and xz"
    exit 77
fi
if [ "$(git -C "$src" rev-parse --show-toplevel 2>/dev/null)" != "$src" ]; then
    echo "skipped: $src is not a git checkout"
    exit 77
fi
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/harness.sh"
commit=$(git -C "$src" rev-parse HEAD)

# release FOLDER UMASK TZ: the release of the commit, from a clone in FOLDER; its checksum line.
release() {
    local dir=$1
    (
        umask "$2"
        export TZ=$3
        git clone -q "$src" "$dir" && git -C "$dir" fetch -q origin HEAD \
            && git -C "$dir" checkout -q --detach "$commit" && bash "$dir/tools/release"
    ) >"$dir.log" 2>&1 || { cat "$dir.log" >&2; fail "the release from $dir failed"; }
    (cd "$dir/build-release" && sha256sum -c --quiet SHA256SUMS) || fail "SHA256SUMS does not match the tarball from $dir"
    cat "$dir/build-release/SHA256SUMS"
}
mkdir -p "$work/one" "$work/a second folder/deeper"
one=$(release "$work/one/paaszondag" 022 UTC)
two=$(release "$work/a second folder/deeper/src" 077 Pacific/Kiritimati)
echo "$one (one, umask 022, UTC)"
echo "$two (two, umask 077, UTC+14)"
[ "$one" = "$two" ] || fail "the two tarballs differ"

# What is not committed is left out, with a warning.
clone="$work/a second folder/deeper/src"
echo changed >>"$clone/README.md"
bash "$clone/tools/release" >/dev/null 2>"$work/changed.log" || fail "the release with a change failed: $(cat "$work/changed.log")"
grep -q 'not committed' "$work/changed.log" || fail "no warning of the change that is not committed"
[ "$(cat "$clone/build-release/SHA256SUMS")" = "$one" ] || fail "a change that is not committed went into the tarball"

tarball="$work/one/paaszondag/build-release/${one##* }"
name=$(basename "$tarball" .tar.xz)
version=${name#paaszondag-}
grep -q "^project(Paaszondag VERSION $version " "$src/CMakeLists.txt" || fail "$name is not the version CMakeLists.txt names"
tar -tJf "$tarball" >"$work/names"
awk -v top="$name/" 'index($0, top) != 1 { print; bad = 1 } END { exit bad }' "$work/names" \
    || fail "entries above are outside $name/"
# Every entry owned by 0/0, readable by all, and dated as the commit is, whatever the day.
TZ=UTC tar --full-time -tvJf "$tarball" >"$work/list"
dated=$(TZ=UTC date -d "@$(git -C "$src" log -1 --format=%ct "$commit")" '+%F %T')
awk -v dated="$dated" '$1 !~ /^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x)$/ || $2 != "0/0" || $4 " " $5 != dated { print; bad = 1 }
    END { exit bad }' "$work/list" || fail "entries above are not owned by 0/0, readable by all and dated $dated"
! grep -qxF "$name/packaging/" "$work/names" || fail "the tarball holds packaging/, which git archive is to leave out"
for file in NEWS README.md CMakeLists.txt; do
    grep -qxF "$name/$file" "$work/names" || fail "the tarball lacks $file"
done
echo "PASS: the same tarball, byte for byte, from two clones, folders, umasks and time zones; only"
echo "      what is committed; $name/ owned by 0/0, readable by all, with NEWS and without packaging/"
