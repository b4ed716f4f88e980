# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# shellcheck disable=SC2154 # root comes from tools/common.sh, sourced first
# Sourced by windows/build: Qt and libjpeg-turbo for 64-bit Windows, cross-built once from
# Debian's own sources into a cache outside the build tree, keyed by their versions and by the
# files that say how they are built (cross/toolchain.sh has what the web's toolchain does
# alike). windows_toolchain sets windows_prefix to the cached tree.

# shellcheck source=cross/toolchain.sh
source "$root/cross/toolchain.sh"

# What the build runs and reads. The notice reads Debian's copyright files with python3-debian,
# and copies fonts-dejavu-core's, for the icon's digits: asked for here, since no other package
# brings it for sure (fontconfig takes any of several fonts).
# shellcheck disable=SC2034 # used by windows/build
windows_packages=(g++-mingw-w64-x86-64-posix nasm nsis wine wine64 dpkg-dev xz-utils zip p7zip-full rsync
                  qt6-base-dev libjpeg62-turbo-dev python3 python3-debian fonts-dejavu-core)
triple=x86_64-w64-mingw32
# shellcheck disable=SC2034 # read by cross/toolchain.sh
toolchain_target=$triple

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

# Qt and libjpeg-turbo as DLLs, with the mingw-w64 cross compiler.
windows_build_libjpeg_turbo() {
    local src=$1 dst=$2 work=$3
    build_libjpeg_turbo "$src" "$dst" "$work" \
        -DCMAKE_TOOLCHAIN_FILE="$root/windows/toolchain.cmake" -DENABLE_STATIC=OFF
    cmake --install "$work/build-libjpeg" >/dev/null
}

# Only what the program and its tests load: Core, Gui, Widgets, Test, the windows and
# offscreen platforms and the windowsvista style. Direct2D stays on, for DirectWrite's fonts;
# its 1.1 level only adds a platform plugin. FreeType stays: the offscreen platform, which
# the tests use, needs it.
windows_build_qtbase() {
    local src=$1 dst=$2 work=$3
    build_qtbase "$src" "$dst" "$work" \
        -DCMAKE_TOOLCHAIN_FILE="$root/windows/toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$dst" \
        -DINPUT_opengl=no -DFEATURE_direct2d1_1=OFF
}

# windows_toolchain: sets windows_prefix to the cached tree, building it first if it is not
# there. The Debian source packages it was built from stay beside it, in its sources/ folder,
# for the Windows sources tarball.
windows_toolchain() {
    local qt_version jpeg_version recipe cache
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/paaszondag
    # The recipe: the build functions, the toolchain file, the patch, what keeps the licences,
    # and the cross compiler with its runtime and tools, whose update changes every DLL.
    recipe=$({ recipe_text windows_build_libjpeg_turbo windows_build_qtbase -- "$root/windows/toolchain.cmake" \
                   "$root/cross/keep_legal.py" "$root/windows/qtbase-without-wintab.patch"
               dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix \
                   gcc-mingw-w64-x86-64-posix-runtime mingw-w64-x86-64-dev binutils-mingw-w64-x86-64
             } | sha256sum | cut -c1-12)
    qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    jpeg_version=$(dpkg-query -W -f='${source:Version}' libjpeg62-turbo-dev)
    # No epoch in the folder's name: Windows paths, under wine too, take no colon.
    windows_prefix="$cache/windows-qt6-base_${qt_version#*:}-libjpeg-turbo_${jpeg_version#*:}-$recipe"
    windows_sources="$windows_prefix/sources"
    in_cache "$windows_prefix" build_windows_toolchain
}

build_windows_toolchain() {
    echo "== The Windows toolchain: Qt $qt_version and libjpeg-turbo $jpeg_version, built once into"
    echo "   $windows_prefix"
    echo "   (half an hour or more on two cores)"
    local work="$windows_prefix.work" packages
    mapfile -t packages < <(shipped_sources)
    toolchain_sources "$windows_sources" "${packages[@]}"
    unpack_sources "$windows_sources" "$work" "$qt_version" "$jpeg_version"
    patch -d "$work/qt6-base" -p1 -s < "$root/windows/qtbase-without-wintab.patch"
    windows_build_libjpeg_turbo "$work/libjpeg-turbo" "$windows_prefix" "$work"
    windows_build_qtbase "$work/qt6-base" "$windows_prefix" "$work"
}
