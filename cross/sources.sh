# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# shellcheck disable=SC2154 # root comes from tools/common.sh, sourced first
# Sourced by windows/build and web/notices.sh: the sources tarball beside a download, which
# holds the project at its commit, that commit and its date, and the Debian source packages
# the toolchain was built from, and from which the same download is built again offline.

# from_unpacked_sources: sets unpacked, and git to the packages a build needs for git. Unpacked
# from a sources tarball, the project is no git checkout: its commit and date are in the file
# beside it, and the Debian source packages in debian-sources/ beside it, which the toolchain
# and the stamps are then taken from. (A git checkout that merely holds the unpacked folder
# somewhere inside it does not count.)
# shellcheck disable=SC2034 # read by the builds
from_unpacked_sources() {
    unpacked=
    git=(git)
    [ "$(git -C "$root" rev-parse --show-toplevel 2>/dev/null)" != "$root" ] && [ -f "$root/../COMMIT" ] \
        || return 0
    unpacked=1
    git=()
    export PAASZONDAG_DEBIAN_SOURCES="$root/../debian-sources"
    export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(sed -n 's/^date //p' "$root/../COMMIT")}
}

# sources_tree TREE TOP NAME SOURCES WHO: lays out the sources tarball's content in TREE/TOP:
# the project as NAME/, COMMIT, and SOURCES' files in debian-sources/; sets commit. WHO names
# the command in its messages.
sources_tree() {
    local tree=$1 top=$2 name=$3 sources=$4 who=$5
    rm -rf "$tree"
    mkdir -p "$tree/$top/debian-sources"
    if [ -n "$unpacked" ]; then
        commit=$(sed -n 's/^commit //p' "$root/../COMMIT")
        # The tree as unpacked, less what the builds made in it.
        mkdir -p "$tree/$top/$name"
        (cd "$root" && tar --exclude='./build*' --exclude=__pycache__ -cf - .) | tar -xf - -C "$tree/$top/$name"
    else
        # A git worktree's repository lies outside it, and so outside the Debian 13 root.
        commit=$(git -C "$root" rev-parse HEAD 2>/dev/null) \
            || { echo "$who: $root is no git checkout that git can read here, and the sources tarball needs its commit; build from a clone, or from an unpacked sources tarball" >&2; return 1; }
        if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
            echo "$who: the working tree has changes that are not committed; the sources tarball holds commit $commit without them" >&2
        fi
        git -C "$root" archive --format=tar --prefix="$top/$name/" "$commit" | tar -x -C "$tree"
    fi
    printf 'commit %s\ndate %s\n' "$commit" "${SOURCE_DATE_EPOCH:-0}" >"$tree/$top/COMMIT"
    cp "$sources"/* "$tree/$top/debian-sources/"
}

# pack_sources TREE TOP TARBALL: TREE/TOP as TARBALL, the same bytes on any machine, in any
# folder, under any umask; then TREE goes.
pack_sources() {
    local tree=$1 top=$2 tarball=$3
    tar --create --file="$tarball" --directory="$tree" --sort=name --format=gnu \
        --mtime="@${SOURCE_DATE_EPOCH:-0}" --owner=0 --group=0 --numeric-owner --mode=u+w,go-w,a+rX \
        "$top"
    rm -rf "$tree"
}
