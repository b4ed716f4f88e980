#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the web page and its baselines, the empty window and the floor
# (web/bench/bare_window.cmake), into build-web-NAME, configured as web/build configures
# build-web, with LINK-FLAGS added to all three; on Debian 13, or in the Debian 13 root, where
# the folder stays for web/bench/run.sh.
# usage: bash web/bench/build.sh NAME [LINK-FLAGS]
# shellcheck source=tools/common.sh
source "$(dirname "$0")/../../tools/common.sh"
# shellcheck source=web/toolchain.sh
source "$root/web/toolchain.sh"
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: bash web/bench/build.sh NAME [LINK-FLAGS]" >&2
    exit 2
fi
name=$1 link_flags=${2:-}
# shellcheck disable=SC2034 # read by needs_debian_13
debian13_downloads=(none)
needs_debian_13 "build-web-$name" web/bench/build.sh "$@"
ensure_packages "${web_packages[@]}" brotli gzip
web_toolchain
dir="$root/build-web-$name"
# A folder made against another toolchain or with other flags starts afresh.
want="Qt6_DIR:PATH=$web_prefix/lib/cmake/Qt6|$link_flags"
if [ "$(cat "$dir/bench-key" 2>/dev/null)" != "$want" ]; then
    rm -rf "$dir"
fi
export EMSDK=$web_emsdk
configure_and_build "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$web_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_PREFIX_PATH="$web_prefix" -DPAASZONDAG_DPKG_BUILDFLAGS=OFF \
    -DJPEG_INCLUDE_DIR="$web_prefix/include" -DJPEG_LIBRARY="$web_prefix/lib/libjpeg.a" \
    -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$root=. -ffile-prefix-map=$dir=build" \
    -DPAASZONDAG_BENCHMARKS=ON -DPAASZONDAG_WEB_BENCH_LINK_FLAGS="$link_flags"
# Each page as a release, as web/build makes one: the program's, the empty window's, the floor's.
python3 "$root/web/release.py" "$dir" "$dir/site" "$dir/served-as.json"
for baseline in bare floor; do
    python3 "$root/web/release.py" "$dir" "$dir/site-$baseline" "$dir/served-$baseline.json" "${baseline}_window"
done
echo "$want" >"$dir/bench-key"
echo "== build-web-$name: Qt in $web_prefix, link flags added: ${link_flags:-none}"
