#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package twice, in two folders, and expects the same bytes both times.
# shellcheck source=tools/lib.sh
source "$(dirname "$0")/../tools/lib.sh"
package=$(dirname "$0")/../tools/package
export DEBFULLNAME="Paaszondag test" DEBEMAIL="test@paaszondag.invalid"
for folder in one two; do
    PAASZONDAG_PACKAGE_BUILD="$work/$folder" bash "$package" >"$work/$folder.log" 2>&1 \
        || { cat "$work/$folder.log" >&2; fail "the package build in $folder failed"; }
done
one=$(cd "$work/one" && sha256sum paaszondag_*.deb)
two=$(cd "$work/two" && sha256sum paaszondag_*.deb)
echo "$one (one)"
echo "$two (two)"
[ "$one" = "$two" ] || fail "the two packages differ"
echo "PASS: the package is the same, byte for byte, from two build folders"
