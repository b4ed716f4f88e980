#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sizes, first frame and peak memory of the web page and of its baselines, the empty window
# and the floor, for each build-web-NAME that web/bench/build.sh made; on Debian 13, or in its
# root. Sizes: each file the page loads, raw, gzip -9 and brotli -q 11. Then RUNS rounds of
# Debian's headless Chromium over every page in turn (web/bench/first_frame.py). With --load,
# then RUNS rounds of the load as a visitor meets it, each page served by nginx, on two
# lines, first and second visit (web/bench/load_time.py).
# usage: bash web/bench/run.sh [--load] RUNS NAME...
# shellcheck source=tools/common.sh
source "$(dirname "$0")/../../tools/common.sh"
[ $# -ge 2 ] || { echo "usage: bash web/bench/run.sh [--load] RUNS NAME..." >&2; exit 2; }
# shellcheck disable=SC2034 # read by needs_debian_13
debian13_downloads=(none)
needs_debian_13 build-web web/bench/run.sh "$@"
ensure_packages chromium brotli gzip python3
load=
if [ "$1" = --load ]; then
    load=1
    shift
fi
runs=$1
shift

# Each file's raw, gzip and brotli sizes beside it, six files at a time.
measure() {
    printf '%s %s %s\n' "$(stat -c %s "$1")" "$(gzip -9 -n -c "$1" | wc -c)" \
        "$(brotli -q 11 -c "$1" | wc -c)" >"$1.sizes"
}
size_row() {
    local label=$1 raw=0 gz=0 br=0 file r g b
    shift
    for file in "$@"; do
        read -r r g b <"$file.sizes"
        raw=$((raw + r)) gz=$((gz + g)) br=$((br + b))
    done
    printf '%-42s %10d %10d %10d\n' "$label" "$raw" "$gz" "$br"
}

for name in "$@"; do
    dir="$root/build-web-$name"
    [ -f "$dir/bare_window.html" ] || { echo "run.sh: no $dir; run bash web/bench/build.sh $name" >&2; exit 1; }
    for file in "$dir"/{paaszondag,bare_window,floor_window}.{html,js,wasm} "$dir"/{qtloader.js,start.js,paaszondag.png}; do
        [ "$(jobs -rp | wc -l)" -lt 6 ] || wait -n
        measure "$file" &
    done
done
wait
echo "== Sizes in bytes: raw, gzip -9, brotli -q 11"
pages=()
for name in "$@"; do
    dir="$root/build-web-$name"
    for program in paaszondag bare_window floor_window; do
        size_row "$name/$program.wasm" "$dir/$program.wasm"
        size_row "$name/$program.js" "$dir/$program.js"
        size_row "$name/$program, all it loads" "$dir/$program".{html,js,wasm} \
            "$dir"/{qtloader.js,start.js,paaszondag.png}
        # Each as a release, as web/release.py makes one (build.sh).
        release=site
        [ "$program" = paaszondag ] || release=site-${program%_window}
        pages+=("build-web-$name/$release/index.html")
    done
done
echo "== First frame and peak memory in $(chromium --version 2>/dev/null)"
python3 "$root/web/bench/first_frame.py" "$runs" /usr/lib/chromium/chromium "$root" "${pages[@]}"
# The load, as a visitor meets it: served by nginx, on two lines, first and second visit.
if [ -n "$load" ]; then
    ensure_packages chromium-driver python3-selenium nginx libnginx-mod-http-brotli-static
    for name in "$@"; do
        python3 "$root/web/bench/load_time.py" "$runs" "$root/build-web-$name"
    done
fi
