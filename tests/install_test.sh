#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch prefix and checks what a desktop reads from it.
# usage: install_test.sh BUILD-FOLDER
build=$1
id=nl.paaszondag.Paaszondag
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/harness.sh"
need python3
prefix=$work/prefix
# What a missing tool leaves unchecked; the rest is checked all the same, and the test then
# says it skipped.
unchecked=()
have() { command -v "$1" >/dev/null 2>&1 || { unchecked+=("$2 ($1 is not installed)"); false; }; }

cmake --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/paaszondag" ] || fail "no bin/paaszondag"
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[ -f "$desktop" ] || fail "no desktop entry"
[ -f "$metainfo" ] || fail "no metainfo"
! have desktop-file-validate "the desktop entry" || desktop-file-validate "$desktop" \
    || fail "desktop-file-validate rejects the desktop entry"
# AppStream 1.0 and later call a metainfo without a homepage incomplete; a homepage is the
# packager's to give. So the metainfo is checked as the build made it where it has one or
# AppStream takes it without, and as the same build makes it with one in any case.
validate() { appstreamcli validate --no-net --pedantic "$1" || fail "appstreamcli rejects the metainfo${2:-}"; }
if ! have appstreamcli "the metainfo"; then
    :
elif grep -q '<url type="homepage">' "$metainfo" || ! appstreamcli --version | grep -q 'version: [1-9]'; then
    validate "$metainfo"
fi
if ! grep -q '<url type="homepage">' "$metainfo" && command -v appstreamcli >/dev/null; then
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
# The manual pages, English and Dutch, as they are installed: uncompressed, the packaging
# compresses them.
man_dir=$prefix/share/man
for page in man1/paaszondag.1 nl/man1/paaszondag.1; do
    [ -f "$man_dir/$page" ] || fail "no manual page $page"
done
grep -q '^\.SH NAAM$' "$man_dir/nl/man1/paaszondag.1" || fail "the Dutch manual page is not Dutch"
# Only the program's own files: nothing of the packaging's, nothing compressed.
extra=$(cd "$prefix" && find . -type f \( -path './share/doc/*' -o -name '*.gz' \))
[ -z "$extra" ] || fail "cmake --install installs what is the packaging's: $extra"
# options_in: the long options in a text.
options_in() { grep -oE -- '--[a-z]+' | sort -u; }
help_options=$(LC_ALL=C.UTF-8 "$prefix/bin/paaszondag" --help | options_in)
if have man "the manual pages' rendering"; then
    # render PAGE SECTION [man options]: PAGE as man shows it, without faults; prints the
    # options listed under SECTION.
    render() {
        local page=$1 section=$2
        shift 2
        MANWIDTH=80 man --warnings -E UTF-8 "$@" -l "$page" >"$work/man.txt" 2>"$work/man.log" \
            || fail "no manual page $page"
        [ ! -s "$work/man.log" ] || fail "the manual page $page has faults: $(cat "$work/man.log")"
        sed -n "/^$section/,/^[A-Z]/p" "$work/man.txt" | options_in
    }
    # The options each manual page describes are the ones the program answers to.
    for page in "man1/paaszondag.1 OPTIONS" "nl/man1/paaszondag.1 OPTIES"; do
        read -r file section <<<"$page"
        man_options=$(render "$man_dir/$file" "$section")
        [ "$man_options" = "$help_options" ] \
            || fail "$file describes ${man_options//$'\n'/ }, --help names ${help_options//$'\n'/ }"
    done
    # A Dutch user's man finds the Dutch page; the locale is made here if the system lacks it.
    if ! locale -a 2>/dev/null | grep -qix 'nl_NL.utf-\{0,1\}8' && command -v localedef >/dev/null \
        && mkdir -p "$work/locale" && localedef -i nl_NL -f UTF-8 "$work/locale/nl_NL.UTF-8" >/dev/null 2>&1; then
        export LOCPATH=$work/locale
    fi
    if locale -a 2>/dev/null | grep -qix 'nl_NL.utf-\{0,1\}8' || [ -n "${LOCPATH:-}" ]; then
        env -u LC_ALL -u LANGUAGE LANG=nl_NL.UTF-8 MANPATH="$man_dir" MANWIDTH=80 man paaszondag >"$work/nl.txt" 2>"$work/nl.log" \
            || fail "man finds no page under LANG=nl_NL.UTF-8: $(cat "$work/nl.log")"
        grep -q '^NAAM' "$work/nl.txt" || fail "under LANG=nl_NL.UTF-8 man shows: $(head -5 "$work/nl.txt")"
        env -u LC_ALL -u LANGUAGE LANG=C.UTF-8 MANPATH="$man_dir" MANWIDTH=80 man paaszondag | grep -q '^NAME' \
            || fail "under LANG=C.UTF-8 man does not show the English page"
    else
        unchecked+=("man under LANG=nl_NL.UTF-8 (no nl_NL.UTF-8 locale, nor localedef and its sources to make one)")
    fi
fi
[ ${#unchecked[@]} -eq 0 ] \
    || skip "all else passed; not checked: $(printf '%s; ' "${unchecked[@]}" | sed 's/; $//')"
echo "PASS: installed to a prefix; desktop entry and metainfo valid; icons at 16 to 256 px and scalable; manual pages in English and Dutch (their options those of --help, the Dutch one found under LANG=nl_NL.UTF-8); nothing of the packaging's"
