#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What web/build leaves for users, read as they would get it: every file of the page, in the
# zip, is named in the notice with licence texts that are there; every library the link took
# (the linker's own trace of it) and every font the .wasm carries is named for the .wasm, and
# qtloader.js under the licence its own header states; the SPDX list names every file with
# its checksum; the sources tarball holds the Debian source packages of what the page is made
# of and the project at its commit.
# usage: notice_test.sh BUILD-WEB-FOLDER
set -euo pipefail
command -v python3 >/dev/null || { echo "skipped: no python3"; exit 77; }
if ! /usr/bin/python3 -c 'import license_expression' 2>/dev/null || [ ! -f /usr/share/nodejs/spdx-license-ids/deprecated.json ]; then
    echo "skipped: the SPDX check needs python3-license-expression and node-spdx-license-ids"
    exit 77
fi
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/../../tests/harness.sh"
# shellcheck source=cross/tests/notice_checks.sh
source "$(dirname "$0")/../../cross/tests/notice_checks.sh"
# The page's name and version, from its zip (the build folder may be a copy, without CMake's).
zips=("$build"/paaszondag-*-web.zip)
if [ ! -f "${zips[0]}" ] || [ ${#zips[@]} -ne 1 ]; then fail "not one paaszondag-VERSION-web.zip in $build"; fi
name=$(basename "${zips[0]}" -web.zip)
zip=$build/$name-web.zip
sources=$build/$name-web-sources.tar
for file in "$zip" "$sources" "$build/$name-web.spdx.json" "$build/site/NOTICE.txt" "$build/link-record.txt"; do
    [ -f "$file" ] || fail "no $(basename "$file")"
done

# The zip, unpacked as a user would.
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$work/zip"
folder=$work/zip/$name-web
[ -d "$folder" ] || fail "the zip holds no $name-web/"
# The folder a host serves, as the build left it: the page, its files named after their
# contents, their compressed copies, the notice.
for file in index.html sw.js 'paaszondag.*.wasm' 'paaszondag.*.js' 'qtloader.*.js' 'start.*.js' \
            'paaszondag.*.png' 'paaszondag.*.webmanifest' 'paaszondag.*.wasm.br' 'paaszondag.*.wasm.gz' \
            NOTICE.txt LICENSES/index.html; do
    # shellcheck disable=SC2086 # the pattern is meant to match
    compgen -G "$folder/$file" >/dev/null || fail "the zip holds no $file"
done
(cd "$folder" && find . -type f -printf '%P\n') | sort >"$work/zipped"
(cd "$build/site" && find . -type f ! -name '*.tar' -printf '%P\n') | sort >"$work/site"
diff "$work/site" "$work/zipped" >/dev/null || fail "the zip does not hold the files of build-web/site/: $(diff "$work/site" "$work/zipped" | head -5)"
while read -r file; do
    cmp -s "$folder/$file" "$build/site/$file" || fail "the zip's $file is not the page's"
done <"$work/zipped"

PYTHONPATH="$root/tests" python3 - "$folder" "$build/link-record.txt" <<'PY' || fail "the notice does not cover what the page is made of"
import glob, os, re, sys
import notice_parts
folder, record = sys.argv[1:3]
# The page's files by the names it is served under, NAME.HASH.EXT.
WASM, = (os.path.basename(f) for f in glob.glob(os.path.join(folder, 'paaszondag.*.wasm')))
JS, = (os.path.basename(f) for f in glob.glob(os.path.join(folder, 'paaszondag.*.js')))
LOADER, = (os.path.basename(f) for f in glob.glob(os.path.join(folder, 'qtloader.*.js')))
shipped = sorted(os.path.relpath(os.path.join(d, f), folder) for d, _, fs in os.walk(folder) for f in fs)
notice = open(os.path.join(folder, 'NOTICE.txt'), encoding='utf-8').read()
assert '\r' not in notice, 'NOTICE.txt has CR line ends'
parts, claimed, texts = {}, set(), set()
for title, fields in notice_parts.parts(notice):
    files = notice_parts.files(fields)
    parts[title] = (files, fields['Licence'][0])
    claimed |= files
    texts |= set(fields['Texts'])
# The licences' index, LICENSES/index.html, is the page's list of the texts, not one of them.
notice_parts.check_coverage([f for f in shipped if f != 'LICENSES/index.html'], claimed, texts)


def named(word, file):
    return [t for t, (files, _) in parts.items() if word.lower() in t.lower() and file in files]


# What the linker took, in its own words (wasm-ld --trace: ARCHIVE(MEMBER)), and the part of
# the notice each library's code must be named by for the .wasm.
took = {os.path.basename(m.group(1)) for m in re.finditer(r'^(\S+\.a)\(.+\)$', open(record).read(), re.M)}
by_library = {'libQt6Core.a': 'Qt', 'libQt6Gui.a': 'Qt', 'libQt6Widgets.a': 'Qt',
              'libqwasm.a': 'browser platform', 'libQt6BundledFreetype.a': 'Freetype',
              'libQt6BundledHarfbuzz.a': 'HarfBuzz', 'libQt6BundledLibpng.a': 'LibPNG',
              'libQt6BundledPcre2.a': 'PCRE2', 'libQt6BundledZLIB.a': 'zlib', 'libjpeg.a': 'libjpeg-turbo',
              'libc.a': 'musl', 'libc++.a': 'libc++ ', 'libc++abi.a': 'libc++abi', 'libcompiler_rt.a': 'compiler-rt',
              'libdlmalloc.a': 'dlmalloc', 'libemmalloc.a': 'emmalloc', 'libembind-rtti.a': "emscripten's own",
              'libstubs.a': "emscripten's own", 'libnoexit.a': "emscripten's own", 'libbulkmemory.a': "emscripten's own",
              'libGL-webgl2-getprocaddr.a': "emscripten's own", 'libhtml5.a': "emscripten's own"}


def library_of(archive):
    """libc_optz.a, libc++abi-debug.a: the library of emscripten's variant (-Oz, debug)."""
    for library in sorted(by_library, key=len, reverse=True):
        stem = library[:-len('.a')]
        if archive == library or archive.startswith((stem + '_', stem + '-')):
            return library
    return archive


for archive in sorted(took):
    if archive.startswith('libpaaszondag'):
        continue
    library = library_of(archive)
    assert library in by_library, f'the link took {archive}; the test does not know whose it is'
    assert named(by_library[library], WASM), \
        f'the link took {archive}, and no part named "{by_library[library]}" is in {WASM}'
    print(f'{archive}: named in "{named(by_library[library], WASM)[0]}"')
for needed in ('libQt6Core.a', 'libc.a', 'libc++.a', 'libjpeg.a'):
    assert needed in {library_of(a) for a in took}, f'the link record shows no {needed}: it is not of this page'
# What the .wasm carries, read from it: fonts and the ICC profile by their resource names.
wasm = open(os.path.join(folder, WASM), 'rb').read()
for resource, word in (('LiberationSans-Regular.ttf', 'Liberation Sans'), ('DejaVuSans.ttf', 'DejaVu'),
                       ('sRGB2014.icc', 'sRGB')):
    if resource.encode('utf-16-be') in wasm:
        assert named(word, WASM), f'{WASM} carries {resource}, and no part names {word}'
        print(f'{WASM} carries {resource}: named in "{named(word, WASM)[0]}"')
# Each JavaScript file of Qt's under the licence its own header gives.
header = re.search(r'SPDX-License-Identifier:\s*(.+)', open(os.path.join(folder, LOADER)).read()).group(1)
owners = [t for t, (files, _) in parts.items() if LOADER in files]
assert owners and all(parts[t][1] in header.split(' OR ') for t in owners), \
    f'{LOADER} says {header}; the notice gives {[parts[t][1] for t in owners]}'
for js, word in ((JS, 'emscripten'), (JS, 'Qt')):
    assert named(word, js), f'no part named {word} is in {js}'
for needed in ('LGPL-3.0-only', 'GPL-3.0-only', 'OFL-1.1', 'Apache-2.0 WITH LLVM-exception', 'IJG',
               'This software is based in part on the work of the Independent JPEG Group',
               'Portions of this software are copyright © The FreeType Project', 'statically'):
    assert needed in notice, f'the notice lacks {needed!r}'
print(f'notice: {len(parts)} parts, {len(claimed)} files named, {len(texts)} licence texts, all there')
PY

# An older licence list (Debian 12's) lacks identifiers that Qt 6.8's parts use: the rest is
# checked, and the test then says it skipped the SPDX check.
skipped=
if /usr/bin/python3 -c 'import sys; from license_expression import get_spdx_licensing
sys.exit(bool(get_spdx_licensing().validate("Unicode-3.0").errors))'; then
    /usr/bin/python3 "$root/tests/spdx_check.py" "$build/$name-web.spdx.json" "$zip" "$folder" \
        Qt libjpeg-turbo "musl (the C library, in emscripten)" "Liberation Sans (the font the window is drawn in)" \
        "emscripten's JavaScript runtime and libraries" || fail "the SPDX list does not match the zip"
    echo "SPDX list: valid, every file of the zip with its checksum"
else
    skipped="the SPDX check: python3-license-expression here does not know Unicode-3.0 (Debian 13's does)"
fi

# The sources: the Debian source package of each part the notice names one for, the four the
# page is made of among them, or where the mirror did not have it whole, named as such.
tar -tf "$sources" >"$work/sources.list"
echo "sources tarball: $(du -k "$sources" | cut -f1) KiB, $(wc -l <"$work/sources.list") entries"
grep -oE 'Debian source package [^ ]+ [^ ),;]+' "$folder/NOTICE.txt" | cut -d' ' -f4,5 | sort -u >"$work/packages"
for needed in qt6-base libjpeg-turbo emscripten fonts-liberation; do
    grep -q "^$needed " "$work/packages" || fail "the notice names no Debian source package $needed"
done
sources_check "$sources" "$name-web-sources" "$folder/NOTICE.txt" <"$work/packages"
for file in COMMIT README.txt "$name/web/build" "$name/web/notices.py" "$name/cross/notices.py" "$name/web/toolchain.sh"; do
    grep -qx "$name-web-sources/$file" "$work/sources.list" || fail "no $file in the sources"
done
tar -xf "$sources" -C "$work" "$name-web-sources/COMMIT" "$name-web-sources/README.txt"
commit=$(sed -n 's/^commit //p' "$work/$name-web-sources/COMMIT")
grep -qF "commit $commit" "$folder/NOTICE.txt" || fail "the notice does not name commit $commit"
grep -qx "    bash $name/web/build" "$work/$name-web-sources/README.txt" || fail "the README names no command"
if git -C "$root" cat-file -e "$commit^{commit}" 2>/dev/null; then
    mkdir "$work/tree" "$work/head"
    tar -xf "$sources" -C "$work/tree" "$name-web-sources/$name"
    git -C "$root" archive --prefix="$name/" "$commit" | tar -x -C "$work/head"
    diff -r "$work/head/$name" "$work/tree/$name-web-sources/$name" >/dev/null \
        || fail "the tree in the sources is not the tree at $commit"
    echo "sources: the tree is commit $commit"
else
    echo "sources: commit $commit is not in a git repository here; its tree is not compared"
fi
grep -q "$(sha256sum "$sources" | cut -d' ' -f1)" "$folder/NOTICE.txt" \
    || fail "the notice does not name the sources tarball by its checksum"
if [ -n "$skipped" ]; then
    echo "skipped: $skipped; the notice and the sources are as they should be"
    exit 77
fi
echo "PASS: every file of the page named in the notice with its licence texts; the SPDX list; the sources"
