# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# shellcheck disable=SC2154 # root comes from tools/common.sh, sourced first
# Sourced by windows/toolchain.sh and web/toolchain.sh: what both cross toolchains do alike.
# Each builds Qt and libjpeg-turbo once from Debian's own source packages, the same bytes on
# any machine, in any folder and on any day, into a cache outside the build tree, and keeps
# beside them what a notice about them needs. Each sets toolchain_target, the name of the
# folder under /usr that the compilers record for the installed tree.

# Qt's features neither build uses: each would only add code and a licence to honour (the
# freedesktop MIME database is GPL-2+, Markdown is md4c). Qt's copies of zlib, libpng,
# FreeType, HarfBuzz, PCRE2 and double-conversion, not the build machine's.
qt_features_off=(sql network dbus printsupport concurrent xml vulkan jpeg gif ico
                 mimetype_database textmarkdownreader textmarkdownwriter
                 system_zlib system_png system_freetype system_harfbuzz system_pcre2
                 system_doubleconversion)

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

# toolchain_sources DIR PACKAGE=VERSION...: the source packages into DIR: from the sources
# tarball's own copies where the build runs from one, otherwise from the archive.
toolchain_sources() {
    local dir=$1
    shift
    mkdir -p "$dir"
    if [ -n "${PAASZONDAG_DEBIAN_SOURCES:-}" ]; then
        cp "$PAASZONDAG_DEBIAN_SOURCES"/* "$dir/"
    else
        with_apt fetch_sources "$dir" "$@"
    fi
}

# unpack_sources SOURCES WORK QT-VERSION JPEG-VERSION: Qt's and libjpeg-turbo's source
# packages from SOURCES, unpacked into WORK/qt6-base and WORK/libjpeg-turbo.
unpack_sources() {
    local sources=$1 work=$2 qt_version=$3 jpeg_version=$4
    (cd "$work" && dpkg-source -q --no-copy -x "$sources/qt6-base_${qt_version#*:}.dsc" "$work/qt6-base" \
         && dpkg-source -q --no-copy -x "$sources/libjpeg-turbo_${jpeg_version#*:}.dsc" "$work/libjpeg-turbo") \
         >"$work/source.log" 2>&1 || { cat "$work/source.log" >&2; return 1; }
}

# in_cache PREFIX BUILDER: builds the tree PREFIX with the function BUILDER unless it is
# complete. One build at a time for each tree: a second caller waits for the first, then
# uses what it made. Only a finished tree is marked complete.
in_cache() {
    local prefix=$1 builder=$2 lock
    [ -f "$prefix/.complete" ] && return 0
    mkdir -p "${prefix%/*}"
    exec {lock}>"$prefix.lock"
    if ! flock -n "$lock"; then
        echo "== Waiting for the toolchain that another build is making in $prefix"
        flock "$lock"
    fi
    if [ ! -f "$prefix/.complete" ]; then
        rm -rf "$prefix.work" "$prefix"
        mkdir -p "$prefix.work"
        "$builder" || { exec {lock}>&-; return 1; }
        touch "$prefix/.complete"
        rm -rf "$prefix.work"
    fi
    exec {lock}>&-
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

# configure_logged LOG COMMAND...: a configure step with its output in LOG, shown on failure.
configure_logged() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 || { tail -n 60 "$log" >&2; return 1; }
}

# reproducibly SRC WORK DST COMMAND...: COMMAND with the folders mapped away from what the
# compiler records, and the dates (libjpeg-turbo's build stamp, for one) the source package's,
# from its changelog.
reproducibly() {
    local src=$1 work=$2 dst=$3
    shift 3
    local map="-ffile-prefix-map=$work=/usr/src -ffile-prefix-map=$dst=/usr/$toolchain_target"
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$src/debian/changelog" -STimestamp) \
        CFLAGS="$map" CXXFLAGS="$map" "$@"
}

# build_libjpeg_turbo SRC DST WORK CMAKE-ARG... [-- BUILD-ARG...]: libjpeg-turbo configured
# with the arguments before --, built with those after, in WORK/build-libjpeg; its install
# is the caller's. What a notice about it needs goes into DST/legal: the licence, the IJG's
# terms, Debian's copyright file.
build_libjpeg_turbo() {
    local src=$1 dst=$2 work=$3 configure=() build=()
    shift 3
    while [ $# -gt 0 ] && [ "$1" != -- ]; do configure+=("$1"); shift; done
    [ $# -eq 0 ] || { shift; build=("$@"); }
    configure_logged "$work/libjpeg-configure.log" \
        reproducibly "$src" "$work" "$dst" cmake -S "$src" -B "$work/build-libjpeg" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$dst" -DWITH_TURBOJPEG=OFF "${configure[@]}"
    build_with_progress "$work/libjpeg-build.log" libjpeg-turbo \
        reproducibly "$src" "$work" "$dst" cmake --build "$work/build-libjpeg" "${build[@]}"
    local legal="$dst/legal/libjpeg-turbo"
    mkdir -p "$legal/debian"
    cp "$src"/{LICENSE.md,README.ijg} "$legal/"
    cp "$src"/debian/{copyright,changelog} "$legal/debian/"
}

# build_qtbase SRC DST WORK CMAKE-ARG...: Qt's base module, configured with what both builds
# share and the arguments given, built in WORK/build-qtbase and installed into DST. Host tools
# (moc, uic, rcc) are Debian's. Qt's own bill of materials (SPDX) says which attributions each
# library holds. The unity build compiles a few dozen sources at once: the same code, built in
# about half the time. What a notice needs is kept before the source goes: every component's
# attribution and licence, and which of them the build compiled into which library.
build_qtbase() {
    local src=$1 dst=$2 work=$3 feature flags=()
    shift 3
    for feature in "${qt_features_off[@]}"; do flags+=("-DFEATURE_$feature=OFF"); done
    configure_logged "$work/qtbase-configure.log" \
        reproducibly "$src" "$work" "$dst" cmake -S "$src" -B "$work/build-qtbase" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DQT_GENERATE_SBOM=ON -DQT_SBOM_GENERATE_JSON=OFF \
        -DQT_SBOM_VERIFY=OFF -DQT_UNITY_BUILD=ON \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF "$@" "${flags[@]}"
    build_with_progress "$work/qtbase-build.log" qtbase \
        reproducibly "$src" "$work" "$dst" cmake --build "$work/build-qtbase"
    cmake --install "$work/build-qtbase" --prefix "$dst" >/dev/null
    ninja -C "$work/build-qtbase" -t deps \
        | python3 "$root/cross/keep_legal.py" "$src" "$dst/legal/qt6-base" "$work/build-qtbase"
}

# recipe_text FUNCTION... -- FILE...: what a toolchain's cache key is made of: the functions
# as bash sees them (comments left out) with the shared ones, the target and the shared
# feature list, and the files (patches from their first diff on, without their headers).
recipe_text() {
    local file
    while [ $# -gt 0 ] && [ "$1" != -- ]; do declare -f "$1"; shift; done
    [ $# -eq 0 ] || shift
    declare -f reproducibly configure_logged build_libjpeg_turbo build_qtbase
    echo "$toolchain_target ${qt_features_off[*]}"
    for file in "$@"; do
        case $file in
            *.patch) sed -n '/^diff /,$p' "$file" ;;
            *) cat "$file" ;;
        esac
    done
}
