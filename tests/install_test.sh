#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch prefix and checks what a desktop reads from it.
# usage: install_test.sh BUILD-FOLDER
build=$1
id=nl.paaszondag.Paaszondag
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/harness.sh"
prefix=$work

cmake --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/paaszondag" ] || fail "no bin/paaszondag"
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[ -f "$desktop" ] || fail "no desktop entry"
[ -f "$metainfo" ] || fail "no metainfo"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
# AppStream 1.0 and later call a metainfo without a homepage incomplete; a homepage is the
# packager's to give. So the metainfo is checked as the build made it where it has one or
# AppStream takes it without, and as the same build makes it with one in any case.
validate() { appstreamcli validate --no-net --pedantic "$1" || fail "appstreamcli rejects the metainfo${2:-}"; }
if grep -q '<url type="homepage">' "$metainfo" || ! appstreamcli --version | grep -q 'version: [1-9]'; then
    validate "$metainfo"
fi
if ! grep -q '<url type="homepage">' "$metainfo"; then
    cmake -DPAASZONDAG_APP_ID="$id" -DPAASZONDAG_HOMEPAGE=https://paaszondag.invalid \
        -DMETAINFO_OUTPUT="$work/with-homepage.xml" -P "$(dirname "$0")/../desktop/metainfo.cmake"
    validate "$work/with-homepage.xml" " with a homepage"
    # Only the homepage and its screenshot set the two apart.
    diff <(sed '/<url type="homepage">/,/<\/screenshots>/d' "$work/with-homepage.xml") "$metainfo" >/dev/null \
        || fail "the metainfo with a homepage differs from the build's in more than the homepage"
fi
for size in 16 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || fail "no ${size}px icon"
    # PNG width and height sit at bytes 16..23 of the header.
    read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4, $7*256+$8}')
    [ "$w" = "$size" ] || fail "the ${size}px icon is ${w}x${h}"
    [ "$h" = "$size" ] || fail "the ${size}px icon is ${w}x${h}"
done
# The scalable icon: a square SVG picture.
svg="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
[ -f "$svg" ] || fail "no scalable icon"
python3 - "$svg" <<'EOF' || fail "the scalable icon is not a square SVG picture"
import sys, xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
_, _, width, height = root.get("viewBox").split()
sys.exit(root.tag != "{http://www.w3.org/2000/svg}svg" or width != height or not len(root))
EOF
grep -q "^Icon=$id$" "$desktop" || fail "the desktop entry names another icon"
MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man1/paaszondag.1.gz" >/dev/null 2>"$work/man.log" || fail "no manual page"
[ ! -s "$work/man.log" ] || fail "the manual page has faults: $(cat "$work/man.log")"
# The options the manual page describes are the ones the program answers to.
options_in() { grep -oE -- '--[a-z]+' | sort -u; }
man_options=$(MANWIDTH=80 man -E UTF-8 -l "$prefix/share/man/man1/paaszondag.1.gz" 2>/dev/null \
    | sed -n '/^OPTIONS/,/^[A-Z]/p' | options_in)
help_options=$(LC_ALL=C.UTF-8 "$prefix/bin/paaszondag" --help | options_in)
[ "$man_options" = "$help_options" ] \
    || fail "the manual page describes ${man_options//$'\n'/ }, --help names ${help_options//$'\n'/ }"
[ -f "$prefix/share/doc/paaszondag/copyright" ] || fail "no copyright file"
echo "PASS: installed to a prefix; desktop entry and metainfo valid; icons at 16 to 256 px and scalable; manual page (its options those of --help) and copyright"
