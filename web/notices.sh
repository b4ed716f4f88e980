# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# shellcheck disable=SC2154 # root, build_web, web_prefix, web_sources and unpacked come from web/build
# Sourced by web/build once the page is built: web_notices leaves beside it in build-web/
# NOTICE.txt and LICENSES/ (what the page is made of and its licences), the page as
# paaszondag-VERSION-web.zip with its SPDX list, and paaszondag-VERSION-web-sources.tar,
# the source of all of it, from which web/build makes the same page again, offline.

# The page's own files, as served: what web/release.py made of the build in build-web/site/.
web_page_files=()

# web_link_record FILE: links the page again beside it, with the linker saying each file and
# archive member it takes, into FILE; the same link must give the same page.
web_link_record() {
    local out=$1 again="$build_web/link-again" link
    rm -rf "$again"
    mkdir -p "$again"
    link=$(ninja -C "$build_web" -t commands paaszondag | tail -n 1)
    link=${link#: && }
    link=${link% && :}
    [[ $link == *" -o paaszondag.js "* ]] || { echo "web/build: cannot read the page's link from ninja" >&2; return 1; }
    link=${link/ -o paaszondag.js / -o $again/paaszondag.js }
    (cd "$build_web" && bash -c "$link -v -Wl,--trace") >"$out" 2>&1 \
        || { tail -n 30 "$out" >&2; return 1; }
    local file
    for file in paaszondag.wasm paaszondag.js; do
        cmp -s "$build_web/$file" "$again/$file" \
            || { echo "web/build: linked again, $file differs: the record would not be of this page" >&2; return 1; }
    done
    rm -rf "$again"
}

web_notices() {
    local version name tree sources zip page="$build_web/site"
    mapfile -t web_page_files < <(cd "$page" && find . -type f -printf '%P\n' | LC_ALL=C sort)
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_web/CMakeCache.txt")
    name=paaszondag-$version
    sources="$build_web/$name-web-sources.tar"
    zip="$build_web/$name-web.zip"
    rm -f "$sources" "$zip" "$build_web/$name-web.spdx.json"

    # The source of everything in the page: the project at this commit, with its recipe, and
    # the Debian source packages the toolchain was built from.
    tree="$build_web/sources"
    sources_tree "$tree" "$name-web-sources" "$name" "$web_sources" web/build
    local tools
    tools=$(dpkg-query -W -f='    ${Package} ${Version}\n' emscripten clang-19 lld-19 binaryen nodejs \
                qt6-base-dev-tools cmake ninja-build)
    cat >"$tree/$name-web-sources/README.txt" <<EOF
The source of Paaszondag $version as a web page, commit $commit.

$name/                 the program, and how its page is made: web/build,
                       web/toolchain.sh and web/, and cross/, what it shares with
                       the Windows build (Qt and libjpeg-turbo are built from the
                       Debian source packages below, with the patches in web/)
COMMIT                 the commit and its date, which the build stamps into the files
debian-sources/        the Debian source packages of what the page is made of: Qt and
                       libjpeg-turbo, built from them; emscripten, whose C and C++
                       libraries and JavaScript are linked in; fonts-liberation, whose
                       Liberation Sans the page carries (dpkg-source -x FILE.dsc unpacks
                       one); unreachable.txt names those the mirror did not have whole

On Debian 13 (elsewhere in the Debian 13 root it makes), with the packages that
web/build and web/toolchain.sh name installed, this builds the same page again, byte
for byte, without network or git, into $name/build-web/:

    bash $name/web/build

The page was made with these Debian 13 packages, which give the same bytes:
$tools

To link the page with a changed Qt: unpack Qt's source package (dpkg-source -x
debian-sources/qt6-base_*.dsc), change it, pack it again (dpkg-source -b) in
debian-sources/ in place of the original, remove the toolchain from
\${XDG_CACHE_HOME:-~/.cache}/paaszondag/web-* and run the command above: the toolchain is
built again from debian-sources/, and the page linked against it.
EOF
    pack_sources "$tree" "$name-web-sources" "$sources"

    web_link_record "$build_web/link-record.txt"
    # Nothing written into the tree, which an unpacked sources tarball packs again.
    export PYTHONDONTWRITEBYTECODE=1
    PAASZONDAG_VERSION=$version PAASZONDAG_COMMIT=$commit PAASZONDAG_SERVED_AS=$build_web/served-as.json \
        python3 "$root/web/notices.py" "$page" "$web_prefix/legal" "$build_web/link-record.txt" "$sources" \
        "$build_web/components.json" "${web_page_files[@]}"
    python3 "$root/web/release.py" licences "$page"
    find "$page/LICENSES" -type d -exec chmod 0755 {} + -o -type f -exec chmod 0644 {} +
    chmod 0644 "$page/NOTICE.txt"
    python3 "$root/web/notices.py" zip "$page" "$zip" "$name-web" "${web_page_files[@]}"
    python3 "$root/web/notices.py" spdx "$build_web/components.json" "$page" "$zip" \
        "$build_web/$name-web.spdx.json" "${web_page_files[@]}"
    ls -l "$sources" "$zip" "$build_web/$name-web.spdx.json"
}
