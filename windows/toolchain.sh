# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# shellcheck disable=SC2154 # root comes from tools/common.sh, sourced first
# Sourced by windows/build: Qt and libjpeg-turbo for 64-bit Windows, cross-built once from
# Debian's own sources into a cache outside the build tree, keyed by their versions and by the
# files that say how they are built. windows_toolchain sets windows_prefix to the cached tree.

# shellcheck disable=SC2034 # used by windows/build
windows_packages=(g++-mingw-w64-x86-64-posix nasm nsis wine wine64 dpkg-dev xz-utils zip p7zip-full rsync
                  qt6-base-dev libjpeg62-turbo-dev python3)
triple=x86_64-w64-mingw32

# The Debian source packages of everything the Windows downloads ship: Qt and libjpeg-turbo,
# built here; GCC's runtime DLLs (gcc-mingw-w64 patches GCC's own source, named in its
# Built-Using), mingw-w64's runtime, and NSIS's installer stub and plugins. As PACKAGE=VERSION.
shipped_sources() {
    local runtime=gcc-mingw-w64-x86-64-posix-runtime
    dpkg-query -W -f='${source:Package}=${source:Version}\n' qt6-base-dev libjpeg62-turbo-dev \
        "$runtime" mingw-w64-x86-64-dev nsis
    dpkg-query -W -f='${Built-Using}\n' "$runtime" | tr ',' '\n' \
        | sed -nE 's/^ *([^ ]+) \(= ([^)]+)\).*/\1=\2/p'
}

# fetch_sources DIR PACKAGE=VERSION...: the source packages, as the archive has them, into DIR.
# A mirror that lacks a .dsc but has its tarballs gets it written from the archive's index.
# Qt's and libjpeg-turbo's are needed to build; of the others, one the mirror does not have
# whole is named in DIR/unreachable.txt instead, for the notice to point at Debian's snapshot
# archive, and none of its files is kept. Run by with_apt: the other toolchain, built beside
# this one, may be updating apt's lists, and apt-get source reads them.
fetch_sources() {
    local dir=$1 wanted
    shift
    add_deb_src || return
    : >"$dir/unreachable.txt"
    for wanted in "$@"; do
        local package=${wanted%%=*} version=${wanted#*=}
        local dsc="$dir/${package}_${version#*:}.dsc" before
        before=$(ls "$dir")
        if ! (cd "$dir" && apt-get source -qq --download-only --only-source "$wanted") >"$dir.log" 2>&1 \
            && [ ! -f "$dsc" ]; then
            apt-cache showsrc --only-source "$package" \
                | python3 "$root/cross/dsc-from-index.py" "$version" "$dsc"
        fi
        if (cd "$dir" && dpkg-source --no-copy -x "${dsc##*/}" "$dir.check") >>"$dir.log" 2>&1; then
            rm -rf "$dir.check"
            continue
        fi
        rm -rf "$dir.check"
        case $package in
            qt6-base|libjpeg-turbo) cat "$dir.log" >&2; return 1 ;;
        esac
        echo "   $package $version: the mirror does not have all of its source; the notice points at Debian's snapshot archive"
        comm -13 <(echo "$before") <(ls "$dir") | (cd "$dir" && xargs -r rm -f)
        echo "$package $version" >>"$dir/unreachable.txt"
    done
    rm -f "$dir.log"
}

# apt-get source needs a deb-src entry; adds one for each archive the machine already uses.
add_deb_src() {
    if grep -Eqs '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*; then
        return 0
    fi
    echo "Adding deb-src entries for the archives in use"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
            | "${as_root[@]}" tee /etc/apt/sources.list.d/paaszondag-deb-src.sources >/dev/null || return
    fi
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list \
            | "${as_root[@]}" tee /etc/apt/sources.list.d/paaszondag-deb-src.list >/dev/null || return
    fi
    "${as_root[@]}" apt-get update -qq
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
        -DCMAKE_TOOLCHAIN_FILE="$root/windows/toolchain.cmake" -DCMAKE_BUILD_TYPE=Release \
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
    # Qt's own bill of materials (SPDX) says which attributions each library holds. The unity
    # build compiles a few dozen sources at once: the same code, built in about half the time.
    reproducibly "$src" "$work" "$dst" cmake -S "$src" -B "$work/build-qtbase" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/windows/toolchain.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$dst" -DQT_GENERATE_SBOM=ON -DQT_SBOM_GENERATE_JSON=OFF \
        -DQT_SBOM_VERIFY=OFF -DQT_UNITY_BUILD=ON \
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
        | python3 "$root/cross/keep_legal.py" "$src" "$dst/legal/qt6-base" "$work/build-qtbase"
}

# windows_toolchain: sets windows_prefix to the cached tree, building it first if it is not
# there. The Debian source packages it was built from stay beside it, in its sources/ folder,
# for the Windows sources tarball. One build at a time for each tree: a second caller waits
# for the first, then uses what it made.
windows_toolchain() {
    local qt_version jpeg_version recipe cache
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/paaszondag
    # The recipe: the build functions as bash sees them (comments left out), the toolchain
    # file, the patch without its header, what keeps the licences, and the cross compiler
    # with its runtime and tools, whose update changes every DLL.
    recipe=$({ declare -f reproducibly build_libjpeg_turbo build_qtbase
               cat "$root/windows/toolchain.cmake" "$root/cross/keep_legal.py"
               sed -n '/^diff /,$p' "$root/windows/qtbase-without-wintab.patch"
               dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix \
                   gcc-mingw-w64-x86-64-posix-runtime mingw-w64-x86-64-dev binutils-mingw-w64-x86-64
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
    echo "   (half an hour or more on two cores)"
    # Installed where it stays; only a finished tree is marked complete.
    local work="$windows_prefix.work"
    rm -rf "$work" "$windows_prefix"
    mkdir -p "$work" "$windows_sources"
    # From the sources tarball, its own copies; otherwise the archive's.
    if [ -n "${PAASZONDAG_DEBIAN_SOURCES:-}" ]; then
        cp "$PAASZONDAG_DEBIAN_SOURCES"/* "$windows_sources/"
    else
        local packages
        mapfile -t packages < <(shipped_sources)
        with_apt fetch_sources "$windows_sources" "${packages[@]}"
    fi
    local qt_src jpeg_src
    qt_src="$work/qt6-base"
    jpeg_src="$work/libjpeg-turbo"
    (cd "$work" && dpkg-source -q --no-copy -x "$windows_sources/qt6-base_${qt_version#*:}.dsc" "$qt_src" \
         && dpkg-source -q --no-copy -x "$windows_sources/libjpeg-turbo_${jpeg_version#*:}.dsc" "$jpeg_src") \
         >"$work/source.log" 2>&1 || { cat "$work/source.log" >&2; return 1; }
    patch -d "$qt_src" -p1 -s < "$root/windows/qtbase-without-wintab.patch"
    build_libjpeg_turbo "$jpeg_src" "$windows_prefix" "$work"
    build_qtbase "$qt_src" "$windows_prefix" "$work"
    touch "$windows_prefix/.complete"
    rm -rf "$work"
}
