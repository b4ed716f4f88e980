# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# shellcheck disable=SC2154 # root comes from tools/common.sh, sourced first
# Sourced by tools/windows: Qt and libjpeg-turbo for 64-bit Windows, cross-built once from
# Debian's own sources into a cache outside the build tree, keyed by their versions and by the
# files that say how they are built. windows_toolchain sets windows_prefix to the cached tree.

# shellcheck disable=SC2034 # used by tools/windows
windows_packages=(g++-mingw-w64-x86-64-posix nasm nsis wine wine64 dpkg-dev xz-utils zip
                  qt6-base-dev libjpeg62-turbo-dev python3)
triple=x86_64-w64-mingw32

# windows_release_fits: says on stdout why not when this is not Debian 12. The recipe builds
# the Qt source of the release it runs on, and win64/qtbase-without-wintab.patch fits Debian
# 12's Qt 6.4.2 only: Qt 6.8's build files and pointer handler have moved on.
windows_release_fits() {
    local id pretty
    id=$(. /etc/os-release && echo "${ID:-}-${VERSION_ID:-}")
    pretty=$(. /etc/os-release && echo "${PRETTY_NAME:-an unknown system}")
    [ "$id" = debian-12 ] && return 0
    echo "the Windows build needs Debian 12 (bookworm), whose Qt 6.4.2 its patch is for; this is $pretty"
    return 1
}

# apt-get source needs a deb-src entry; add one for each archive the machine already uses.
ensure_deb_src() {
    if grep -Eqs '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*; then
        return 0
    fi
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Adding deb-src entries for the archives in use"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
            | "${sudo[@]}" tee /etc/apt/sources.list.d/paaszondag-deb-src.sources >/dev/null
    fi
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list \
            | "${sudo[@]}" tee /etc/apt/sources.list.d/paaszondag-deb-src.list >/dev/null
    fi
    "${sudo[@]}" apt-get update -qq
}

# Runs a long build ("$@") with its output in log file $1, printing a line every 5 % of
# ninja's steps; on failure, shows the log's end.
build_with_progress() {
    local log=$1 what=$2
    shift 2
    if ! NINJA_STATUS='[%f/%t] ' "$@" 2>&1 | tee "$log" \
        | awk -v what="$what" -F'[][/]' '/^\[[0-9]+\/[0-9]+\]/ {
              pct = int(100 * $2 / $3)
              if (pct >= next_pct) { printf "%s: %d %% (%d of %d steps)\n", what, pct, $2, $3; fflush(); next_pct = pct + 5 }
          }'; then
        tail -n 60 "$log" >&2
        echo "FAIL: building $what; the whole log is $log" >&2
        return 1
    fi
}

# The same sources give the same files on any machine, in any folder, on any day: the
# folders are mapped away from what the compiler records, and the dates (libjpeg-turbo's
# build stamp, for one) are the source package's, from its changelog.
reproducibly() {
    local src=$1 work=$2 dst=$3
    shift 3
    local map="-ffile-prefix-map=$work=/usr/src -ffile-prefix-map=$dst=/usr/$triple"
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$src/debian/changelog" -STimestamp) \
        CFLAGS="$map" CXXFLAGS="$map" "$@"
}

build_libjpeg_turbo() {
    local src=$1 dst=$2 work=$3
    reproducibly "$src" "$work" "$dst" cmake -S "$src" -B "$work/build-libjpeg" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/win64/toolchain.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$dst" -DENABLE_STATIC=OFF -DWITH_TURBOJPEG=OFF \
        >"$work/libjpeg-configure.log" 2>&1 \
        || { tail -n 40 "$work/libjpeg-configure.log" >&2; return 1; }
    build_with_progress "$work/libjpeg-build.log" libjpeg-turbo \
        reproducibly "$src" "$work" "$dst" cmake --build "$work/build-libjpeg"
    cmake --install "$work/build-libjpeg" >/dev/null
    # What a notice about the DLL needs: the licence, the IJG's terms, Debian's copyright file.
    local legal="$dst/legal/libjpeg-turbo"
    mkdir -p "$legal/debian"
    cp "$src"/{LICENSE.md,README.ijg} "$legal/"
    cp "$src"/debian/{copyright,changelog} "$legal/debian/"
}

# Only what the program and its tests load: Core, Gui, Widgets, Test, the windows and
# offscreen platforms and the windowsvista style. Host tools (moc, uic, rcc) are Debian's.
# Direct2D stays on, for DirectWrite's fonts; its 1.1 level only adds a platform plugin.
# Left out as well, since nothing here uses them and each would only add a licence to
# honour: the freedesktop MIME database (GPL-2+) and Markdown (md4c). FreeType stays: the
# offscreen platform, which the tests use, needs it.
build_qtbase() {
    local src=$1 dst=$2 work=$3
    local off=(sql network dbus printsupport concurrent xml vulkan jpeg gif ico direct2d1_1
               mimetype_database textmarkdownreader textmarkdownwriter
               system_zlib system_png system_freetype system_harfbuzz system_pcre2
               system_doubleconversion)
    local flags=()
    for feature in "${off[@]}"; do flags+=("-DFEATURE_$feature=OFF"); done
    reproducibly "$src" "$work" "$dst" cmake -S "$src" -B "$work/build-qtbase" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/win64/toolchain.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$dst" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DINPUT_opengl=no "${flags[@]}" \
        >"$work/qtbase-configure.log" 2>&1 \
        || { tail -n 60 "$work/qtbase-configure.log" >&2; return 1; }
    build_with_progress "$work/qtbase-build.log" qtbase \
        reproducibly "$src" "$work" "$dst" cmake --build "$work/build-qtbase"
    cmake --install "$work/build-qtbase" >/dev/null
    # What a notice about the DLLs needs, kept before the source goes: every component's
    # attribution and licence, and which of them the build compiled into which library.
    ninja -C "$work/build-qtbase" -t deps \
        | python3 "$root/win64/keep_legal.py" "$src" "$dst/legal/qt6-base" "$work/build-qtbase"
}

# windows_toolchain: sets windows_prefix to the cached tree, building it first if it is not
# there. The Debian source packages it was built from stay beside it, in its sources/ folder,
# for the Windows sources tarball. One build at a time for each tree: a second caller waits
# for the first, then uses what it made.
windows_toolchain() {
    local qt_version jpeg_version recipe cache
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/paaszondag
    # The recipe: the build functions as bash sees them (comments left out), the toolchain
    # file, the patch without its header and what keeps the licences.
    recipe=$({ declare -f reproducibly build_libjpeg_turbo build_qtbase
               cat "$root/win64/toolchain.cmake" "$root/win64/keep_legal.py"
               sed -n '/^diff /,$p' "$root/win64/qtbase-without-wintab.patch"
             } | sha256sum | cut -c1-12)
    qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    jpeg_version=$(dpkg-query -W -f='${source:Version}' libjpeg62-turbo-dev)
    # No epoch in the folder's name: Windows paths, under wine too, take no colon.
    windows_prefix="$cache/windows-qt6-base_${qt_version#*:}-libjpeg-turbo_${jpeg_version#*:}-$recipe"
    windows_sources="$windows_prefix/sources"
    [ -f "$windows_prefix/.complete" ] && return 0
    mkdir -p "$cache"
    local lock
    exec {lock}>"$windows_prefix.lock"
    if ! flock -n "$lock"; then
        echo "== Waiting for the Windows toolchain that another build is making in $windows_prefix"
        flock "$lock"
    fi
    if [ ! -f "$windows_prefix/.complete" ]; then
        build_windows_toolchain
    fi
    exec {lock}>&-
}

build_windows_toolchain() {
    echo "== The Windows toolchain: Qt $qt_version and libjpeg-turbo $jpeg_version, built once into"
    echo "   $windows_prefix"
    echo "   (a quarter of an hour or more on two cores)"
    ensure_deb_src
    # Installed where it stays; only a finished tree is marked complete.
    local work="$windows_prefix.work"
    rm -rf "$work" "$windows_prefix"
    mkdir -p "$work" "$windows_sources"
    (cd "$windows_sources" && apt-get source -qq --download-only --only-source \
        "qt6-base=$qt_version" "libjpeg-turbo=$jpeg_version" >"$work/source.log" 2>&1) \
        || { cat "$work/source.log" >&2; return 1; }
    local dsc
    for dsc in "$windows_sources"/*.dsc; do
        (cd "$work" && dpkg-source -q -x "$dsc" >>"$work/source.log" 2>&1) \
            || { cat "$work/source.log" >&2; return 1; }
    done
    local qt_src jpeg_src
    qt_src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*')
    jpeg_src=$(find "$work" -maxdepth 1 -type d -name 'libjpeg-turbo-*')
    patch -d "$qt_src" -p1 -s < "$root/win64/qtbase-without-wintab.patch"
    build_libjpeg_turbo "$jpeg_src" "$windows_prefix" "$work"
    build_qtbase "$qt_src" "$windows_prefix" "$work"
    touch "$windows_prefix/.complete"
    rm -rf "$work"
}
