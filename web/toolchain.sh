# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# shellcheck disable=SC2154 # root comes from tools/common.sh, sourced first
# Sourced by web/build: Qt and libjpeg-turbo for the browser (wasm32-emscripten, static),
# built once with Debian's emscripten from Debian's own sources into a cache outside the
# build tree, keyed by their versions, the recipe and emscripten's version. web_toolchain
# sets web_prefix to the cached tree and web_emsdk to the folder Qt's CMake files ask for
# in EMSDK.

# The Windows toolchain's helpers: the source packages, deb-src and the progress lines.
# shellcheck source=windows/toolchain.sh
source "$root/windows/toolchain.sh"

# shellcheck disable=SC2034 # used by web/build
web_packages=(emscripten cmake ninja-build dpkg-dev xz-utils python3 qt6-base-dev
              libjpeg62-turbo-dev fonts-liberation)
emscripten_root=/usr/share/emscripten
emscripten_toolchain=$emscripten_root/cmake/Modules/Platform/Emscripten.cmake

# The Debian source packages of what the page is made of: Qt and libjpeg-turbo, built here;
# emscripten, whose C and C++ libraries are linked in; the font it carries. As PACKAGE=VERSION.
web_shipped_sources() {
    dpkg-query -W -f='${source:Package}=${source:Version}\n' qt6-base-dev libjpeg62-turbo-dev \
        emscripten fonts-liberation
}

# make_emsdk DIR: Qt's CMake files find emscripten through an emsdk folder, named by EMSDK,
# whose .emscripten file names the emscripten folder relative to it: Debian's, here.
make_emsdk() {
    mkdir -p "$1"
    printf "EMSCRIPTEN_ROOT = '%s'\n" "$(realpath -m --relative-to="$1" "$emscripten_root")" >"$1/.emscripten"
}

# As windows/toolchain.sh's reproducibly, for the browser: folders mapped away, the source
# package's date.
web_reproducibly() {
    local src=$1 work=$2 dst=$3
    shift 3
    local map="-ffile-prefix-map=$work=/usr/src -ffile-prefix-map=$dst=/usr/wasm32-emscripten"
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$src/debian/changelog" -STimestamp) \
        CFLAGS="$map" CXXFLAGS="$map" "$@"
}

# Static, without SIMD (there is none in this build of it for wasm) and without the
# programs, which only the package ships.
web_build_libjpeg_turbo() {
    local src=$1 dst=$2 work=$3
    web_reproducibly "$src" "$work" "$dst" cmake -S "$src" -B "$work/build-libjpeg" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$dst" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
        -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF \
        >"$work/libjpeg-configure.log" 2>&1 \
        || { tail -n 40 "$work/libjpeg-configure.log" >&2; return 1; }
    build_with_progress "$work/libjpeg-build.log" libjpeg-turbo \
        web_reproducibly "$src" "$work" "$dst" cmake --build "$work/build-libjpeg" --target jpeg-static
    # Only the library and its headers: its install would want the programs too.
    mkdir -p "$dst/lib" "$dst/include"
    cp "$work/build-libjpeg/libjpeg.a" "$dst/lib/"
    cp "$src"/{jpeglib.h,jmorecfg.h,jerror.h} "$work/build-libjpeg/jconfig.h" "$dst/include/"
    local legal="$dst/legal/libjpeg-turbo"
    mkdir -p "$legal/debian"
    cp "$src"/{LICENSE.md,README.ijg} "$legal/"
    cp "$src"/debian/{copyright,changelog} "$legal/debian/"
}

# Only what the page uses: Core, Gui and Widgets, the wasm platform (which needs OpenGL's
# texture blitter) and the accessibility it maps onto the page. Host tools (moc, uic, rcc)
# are Debian's. Single-threaded, so that the page needs no cross-origin isolation; compiled
# for size, as all of it is downloaded (bench/README.md). A static Qt keeps the prefix it was
# configured for in QtCore: a fixed one, installed where the cache is, so that the page is
# the same wherever the cache is.
web_build_qtbase() {
    local src=$1 dst=$2 work=$3
    local off=(sql network dbus printsupport concurrent xml testlib vulkan jpeg gif ico
               mimetype_database textmarkdownreader textmarkdownwriter thread
               system_zlib system_png system_freetype system_harfbuzz system_pcre2
               system_doubleconversion)
    # Widgets, dialogs, formats and models that nothing here shows or reads (bench/README.md).
    off+=(combobox listview treeview tableview itemviews completer spinbox
          progressbar rubberband sizegrip stackedwidget statustip standarditemmodel
          sortfilterproxymodel stringlistmodel identityproxymodel transposeproxymodel
          concatenatetablesproxymodel
          style_stylesheet colordialog filedialog fontdialog inputdialog progressdialog
          errormessage wizard calendarwidget datetimeedit mdiarea dockwidget toolbox
          splashscreen lcdnumber dial keysequenceedit fontcombobox commandlinkbutton
          graphicsview graphicseffect columnview treewidget tablewidget listwidget undoview
          syntaxhighlighter textbrowser datawidgetmapper fscompleter mainwindow statusbar
          toolbar menubar splitter tabwidget tabbar scroller filesystemmodel pdf
          textodfwriter movie imageformat_bmp imageformat_ppm imageformat_xbm picture
          systemtrayicon sessionmanager undocommand undostack undogroup filesystemwatcher
          gestures jalalicalendar islamiccivilcalendar hijricalendar commandlineparser)
    local flags=()
    for feature in "${off[@]}"; do flags+=("-DFEATURE_$feature=OFF"); done
    EMSDK="$web_emsdk" web_reproducibly "$src" "$work" "$dst" cmake -S "$src" -B "$work/build-qtbase" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain" -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON \
        -DCMAKE_INSTALL_PREFIX=/usr/wasm32-emscripten -DQT_GENERATE_SBOM=ON -DQT_SBOM_GENERATE_JSON=OFF \
        -DQT_SBOM_VERIFY=OFF -DQT_UNITY_BUILD=ON \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF "${flags[@]}" \
        >"$work/qtbase-configure.log" 2>&1 \
        || { tail -n 60 "$work/qtbase-configure.log" >&2; return 1; }
    EMSDK="$web_emsdk" build_with_progress "$work/qtbase-build.log" qtbase \
        web_reproducibly "$src" "$work" "$dst" cmake --build "$work/build-qtbase"
    cmake --install "$work/build-qtbase" --prefix "$dst" >/dev/null
    ninja -C "$work/build-qtbase" -t deps \
        | python3 "$root/cross/keep_legal.py" "$src" "$dst/legal/qt6-base" "$work/build-qtbase"
    # What the page's policy allows of Qt's styles, read from the source it was built from.
    python3 "$root/web/style_hash.py" "$src" >"$dst/qt-style-source.txt"
}

# web_toolchain: sets web_prefix to the cached tree, building it first if it is not there,
# with the Debian source packages it was built from in its sources/ folder. One build at a
# time for each tree: a second caller waits for the first, then uses what it made.
web_toolchain() {
    local qt_version jpeg_version emscripten_version recipe cache
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/paaszondag
    # The recipe: the build functions as bash sees them (comments left out), our patches to
    # Qt without their headers, what keeps the licences, and emscripten with the compiler it
    # drives, whose update changes the code.
    recipe=$({ declare -f web_reproducibly web_build_libjpeg_turbo web_build_qtbase
               sed -n '/^diff /,$p' "$root"/web/qtbase-*.patch
               cat "$root/cross/keep_legal.py" "$root/web/style_hash.py"
               dpkg-query -W -f='${Package} ${Version}\n' emscripten clang-19 lld-19 binaryen
             } | sha256sum | cut -c1-12)
    qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    jpeg_version=$(dpkg-query -W -f='${source:Version}' libjpeg62-turbo-dev)
    emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)
    web_prefix="$cache/web-qt6-base_${qt_version#*:}-libjpeg-turbo_${jpeg_version#*:}-emscripten_${emscripten_version#*:}-$recipe"
    web_sources="$web_prefix/sources"
    # Beside the tree, not in it: the path it holds depends on where the cache is.
    web_emsdk="$cache/web-emsdk"
    make_emsdk "$web_emsdk"
    [ -f "$web_prefix/.complete" ] && return 0
    mkdir -p "$cache"
    local lock
    exec {lock}>"$web_prefix.lock"
    if ! flock -n "$lock"; then
        echo "== Waiting for the web toolchain that another build is making in $web_prefix"
        flock "$lock"
    fi
    if [ ! -f "$web_prefix/.complete" ]; then
        build_web_toolchain
    fi
    exec {lock}>&-
}

build_web_toolchain() {
    echo "== The web toolchain: Qt $qt_version and libjpeg-turbo $jpeg_version for emscripten"
    echo "   $emscripten_version, built once into $web_prefix"
    local work="$web_prefix.work" started=$SECONDS
    rm -rf "$work" "$web_prefix"
    mkdir -p "$work" "$web_sources"
    if [ -n "${PAASZONDAG_DEBIAN_SOURCES:-}" ]; then
        cp "$PAASZONDAG_DEBIAN_SOURCES"/* "$web_sources/"
    else
        local packages
        mapfile -t packages < <(web_shipped_sources)
        with_apt fetch_sources "$web_sources" "${packages[@]}"
    fi
    local qt_src="$work/qt6-base" jpeg_src="$work/libjpeg-turbo"
    (cd "$work" && dpkg-source -q --no-copy -x "$web_sources/qt6-base_${qt_version#*:}.dsc" "$qt_src" \
         && dpkg-source -q --no-copy -x "$web_sources/libjpeg-turbo_${jpeg_version#*:}.dsc" "$jpeg_src") \
         >"$work/source.log" 2>&1 || { cat "$work/source.log" >&2; return 1; }
    local change
    for change in "$root"/web/qtbase-*.patch; do
        patch -d "$qt_src" -p1 -s <"$change"
    done
    web_build_libjpeg_turbo "$jpeg_src" "$web_prefix" "$work"
    web_build_qtbase "$qt_src" "$web_prefix" "$work"
    touch "$web_prefix/.complete"
    rm -rf "$work"
    echo "== The web toolchain took $((SECONDS - started)) s"
}
