#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Windows toolchain a second time, as another machine would: in another cache
# folder (another home), on another day (faketime, 40 days on, and another SOURCE_DATE_EPOCH
# in the environment), under another umask, and compares every DLL and the kept licences
# with the usual cache's, printing the checksums of both. Not a test: it takes a whole
# toolchain build (a quarter of an hour on two cores).
# usage: bash bench/reproducible_windows.sh [SCRATCH-FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=${1:-$(mktemp -d)}
# shellcheck source=tools/common.sh
source "$root/tools/common.sh"
# shellcheck source=tools/windows-toolchain.sh
source "$root/tools/windows-toolchain.sh"
ensure_packages "${minimal_packages[@]}" "${windows_packages[@]}" faketime

windows_toolchain
first=$windows_prefix
mkdir -p "$scratch/home"
(
    umask 077
    export XDG_CACHE_HOME="$scratch/home/.cache" SOURCE_DATE_EPOCH=1234567890
    faketime -f '+40d' bash -c "source '$root/tools/common.sh'; source '$root/tools/windows-toolchain.sh'
                                echo \"   today, as the build sees it: \$(date -u +%F)\"; windows_toolchain"
)
second="$scratch/home/.cache/paaszondag/$(basename "$first")"
[ -f "$second/.complete" ] || { echo "the second toolchain did not finish" >&2; exit 1; }

compare() { # FOLDER: sha256 of every file, by its path in the tree
    (cd "$1" && find bin plugins legal -type f \( -name '*.dll' -o -path 'legal/*' \) -exec sha256sum {} + | LC_ALL=C sort -k2)
}
echo "== $first"
compare "$first" | grep '\.dll$'
echo "== $second"
compare "$second" | grep '\.dll$'
if diff <(compare "$first") <(compare "$second") >"$scratch/differences"; then
    echo "identical: $(compare "$first" | wc -l) files (every DLL and every kept licence)"
else
    cat "$scratch/differences"
    echo "the two toolchains differ" >&2
    exit 1
fi
