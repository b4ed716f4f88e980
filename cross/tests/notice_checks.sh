# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# shellcheck disable=SC2154 # work comes from tests/harness.sh
# Sourced by the Windows and the web notice tests (windows/tests/package_test.sh,
# web/tests/notice_test.sh) after tests/harness.sh: what both check of a download's sources
# tarball against its notice. The licence texts' check is tests/notice_parts.py's.

# sources_check TARBALL PREFIX NOTICE: each "package version" line on standard input is a
# Debian source package whose .dsc TARBALL holds in PREFIX/debian-sources/ (its list in
# $work/sources.list), or one that its unreachable.txt names, for which NOTICE gives
# Debian's snapshot archive.
sources_check() {
    local tarball=$1 prefix=$2 notice=$3 package version
    tar -xf "$tarball" -C "$work" "$prefix/debian-sources/unreachable.txt"
    while read -r package version; do
        if grep -qx "$prefix/debian-sources/${package}_${version#*:}.dsc" "$work/sources.list"; then
            echo "sources: $package $version"
        elif grep -qxF "$package $version" "$work/$prefix/debian-sources/unreachable.txt"; then
            grep -qF "$package $version: https://snapshot.debian.org/package/$package/$version/" "$notice" \
                || fail "$package $version is not in the sources, and the notice does not say where it is"
            echo "sources: $package $version, not reachable here; the notice points at snapshot.debian.org"
        else
            fail "no source of $package $version in the sources"
        fi
    done
}
