# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# shellcheck disable=SC2154 # root comes from tools/common.sh, sourced first
# Sourced by web/build: Qt and libjpeg-turbo for the browser (wasm32-emscripten, static),
# built once with Debian's emscripten from Debian's own sources into a cache outside the
# build tree, keyed by their versions, the recipe and emscripten's version. web_toolchain
# sets web_prefix to the cached tree and web_emsdk to the folder Qt's CMake files ask for
# in EMSDK.

# shellcheck source=cross/toolchain.sh
source "$root/cross/toolchain.sh"
# shellcheck disable=SC2034 # read by cross/toolchain.sh
toolchain_target=wasm32-emscripten

# What the build runs and reads: the notice reads Debian's copyright files with python3-debian.
# shellcheck disable=SC2034 # used by web/build
web_packages=(emscripten cmake ninja-build dpkg-dev xz-utils python3 python3-debian qt6-base-dev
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

# Static, without SIMD (there is none in this build of it for wasm) and without the
# programs, which only the package ships.
web_build_libjpeg_turbo() {
    local src=$1 dst=$2 work=$3
    build_libjpeg_turbo "$src" "$dst" "$work" \
        -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
        -DWITH_SIMD=OFF -DWITH_JAVA=OFF -- --target jpeg-static
    # Only the library and its headers: its install would want the programs too.
    mkdir -p "$dst/lib" "$dst/include"
    cp "$work/build-libjpeg/libjpeg.a" "$dst/lib/"
    cp "$src"/{jpeglib.h,jmorecfg.h,jerror.h} "$work/build-libjpeg/jconfig.h" "$dst/include/"
}

# Only what the page uses: Core, Gui and Widgets, the wasm platform (which needs OpenGL's
# texture blitter) and the accessibility it maps onto the page. Host tools (moc, uic, rcc)
# are Debian's. Single-threaded, so that the page needs no cross-origin isolation; compiled
# for size, as all of it is downloaded (bench/README.md). A static Qt keeps the prefix it was
# configured for in QtCore: a fixed one, installed where the cache is, so that the page is
# the same wherever the cache is.
web_build_qtbase() {
    local src=$1 dst=$2 work=$3
    local off=(testlib thread)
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
    local flags=() feature
    for feature in "${off[@]}"; do flags+=("-DFEATURE_$feature=OFF"); done
    EMSDK="$web_emsdk" build_qtbase "$src" "$dst" "$work" \
        -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain" -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
        -DBUILD_SHARED_LIBS=OFF -DFEATURE_optimize_size=ON -DCMAKE_INSTALL_PREFIX=/usr/wasm32-emscripten \
        "${flags[@]}"
    # What the page's policy allows of Qt's styles, read from the source it was built from.
    python3 "$root/web/style_hash.py" "$src" >"$dst/qt-style-source.txt"
}

# web_toolchain: sets web_prefix to the cached tree, building it first if it is not there,
# with the Debian source packages it was built from in its sources/ folder.
web_toolchain() {
    local qt_version jpeg_version emscripten_version recipe cache
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/paaszondag
    # The recipe: the build functions, our patches to Qt, what keeps the licences, and
    # emscripten with the compiler it drives, whose update changes the code.
    recipe=$({ recipe_text web_build_libjpeg_turbo web_build_qtbase -- "$root"/web/qtbase-*.patch \
                   "$root/cross/keep_legal.py" "$root/web/style_hash.py"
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
    in_cache "$web_prefix" build_web_toolchain
}

build_web_toolchain() {
    echo "== The web toolchain: Qt $qt_version and libjpeg-turbo $jpeg_version for emscripten"
    echo "   $emscripten_version, built once into $web_prefix"
    local work="$web_prefix.work" started=$SECONDS packages change
    mapfile -t packages < <(web_shipped_sources)
    toolchain_sources "$web_sources" "${packages[@]}"
    unpack_sources "$web_sources" "$work" "$qt_version" "$jpeg_version"
    for change in "$root"/web/qtbase-*.patch; do
        patch -d "$work/qt6-base" -p1 -s <"$change"
    done
    web_build_libjpeg_turbo "$work/libjpeg-turbo" "$web_prefix" "$work"
    web_build_qtbase "$work/qt6-base" "$web_prefix" "$work"
    echo "== The web toolchain took $((SECONDS - started)) s"
}
