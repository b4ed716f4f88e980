#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Windows toolchain a second time, as another machine would: in another cache
# folder (another home), on another day (faketime, 40 days on, and another SOURCE_DATE_EPOCH
# in the environment), under another umask, and compares every DLL and the kept licences
# with the usual cache's, printing the checksums of both. Not a test: it takes a whole
# toolchain build (a quarter of an hour on two cores).
# On Debian 13, whose Qt and cross compiler the toolchain is built with; elsewhere:
#   bash tools/debian13 bash windows/bench/reproducible.sh
# usage: bash windows/bench/reproducible.sh [SCRATCH-FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=${1:-$(mktemp -d)}
# shellcheck source=tools/common.sh
source "$root/tools/common.sh"
on_debian_13 || { echo "On Debian 13 only; here: bash tools/debian13 bash windows/bench/reproducible.sh" >&2; exit 1; }
# shellcheck source=windows/toolchain.sh
source "$root/windows/toolchain.sh"
ensure_packages "${minimal_packages[@]}" "${windows_packages[@]}" faketime

windows_toolchain
first=$windows_prefix
mkdir -p "$scratch/home"
(
    umask 077
    export XDG_CACHE_HOME="$scratch/home/.cache" SOURCE_DATE_EPOCH=1234567890
    # Every configure, build and install runs 40 days on. dpkg-source does not: libfaketime
    # garbles the special times its utime() passes, and the date it sets is the source's own.
    # shellcheck disable=SC2016 # expanded by the inner shell
    bash -c 'source "$1/tools/common.sh"; source "$1/windows/toolchain.sh"
             cmake() { faketime -f +40d /usr/bin/cmake "$@"; }
             echo "   today, as the build sees it: $(faketime -f +40d date -u +%F)"
             windows_toolchain' bash "$root"
)
second="$scratch/home/.cache/paaszondag/$(basename "$first")"
[ -f "$second/.complete" ] || { echo "the second toolchain did not finish" >&2; exit 1; }

# FOLDER: sha256 of every DLL as shipped (stripped, as windows/build strips them: the symbol
# table keeps the assembler's source paths) and of every kept licence, by path.
compare() {
    local copy
    copy=$(mktemp -d)
    (cd "$1" && find bin plugins legal -type f \( -name '*.dll' -o -path 'legal/*' \) | LC_ALL=C sort) \
        | while read -r file; do
            mkdir -p "$copy/$(dirname "$file")"
            if [[ $file == *.dll ]]; then
                # strip stamps the PE header with SOURCE_DATE_EPOCH, else with the time
                SOURCE_DATE_EPOCH=0 "$triple-strip" --strip-unneeded -o "$copy/$file" "$1/$file"
            else
                cp "$1/$file" "$copy/$file"
            fi
        done
    (cd "$copy" && find . -type f -exec sha256sum {} + | LC_ALL=C sort -k2)
    rm -rf "$copy"
}
compare "$first" >"$scratch/first"
compare "$second" >"$scratch/second"
echo "== $first"
grep '\.dll$' "$scratch/first"
echo "== $second"
grep '\.dll$' "$scratch/second"
if diff "$scratch/first" "$scratch/second" >"$scratch/differences"; then
    echo "identical: $(wc -l <"$scratch/first") files (every DLL as shipped and every kept licence)"
else
    cat "$scratch/differences"
    echo "the two toolchains differ" >&2
    exit 1
fi
