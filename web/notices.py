# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the web page owes its users: a notice, the licences' texts, an SPDX list.

usage: notices.py PAGE LEGAL LINK-RECORD SOURCES-TARBALL COMPONENTS-OUT FILE...
       notices.py zip PAGE OUT.zip FOLDER-NAME FILE...
       notices.py spdx COMPONENTS PAGE ZIP OUT.spdx.json FILE...

PAGE is the folder the page is served from and FILE... the page's own files in it (the
.html, .js, .wasm, ...). LEGAL is the toolchain's legal/ folder; its sources/ folder, beside
it, holds the Debian source packages. LINK-RECORD is what the linker said it loaded (wasm-ld
--trace, with emcc -v's commands) while linking the page again, as web/build does. The
first form writes PAGE/NOTICE.txt, PAGE/LICENSES/ and the components as JSON; the second the
page as a zip, the same bytes on any day; the third its SPDX 2.3 document.

Which parts are in the .wasm comes from the link: each static library the linker took a
member of, Qt's libraries among them (and then from Qt's bill of materials and compile
record which bundled code each holds, as for Windows), emscripten's system libraries member
by member, each member's source file read against Debian's copyright file for emscripten
(with python3-debian, by Debian's rule: the last Files paragraph that matches governs). A
file of the page that no part claims, or a library the link took that no part knows, stops
the script. What the Windows notice does alike is in cross/notices.py.
"""

import glob
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import time
import zipfile

here = os.path.dirname(os.path.abspath(__file__))
# cross/ first: its notices.py, not this one, is the module of that name.
sys.path[:0] = [os.path.join(here, '..', 'cross'), os.path.join(here, '..', 'tools')]
from notices import (Notice, component_entry, components_texts, debian_terms, dpkg_source,  # noqa: E402
                     files_in, finish, governing, jpeg_component, lines, part_paragraphs, qt_attributions,
                     qt_inside, source_of, source_patches, sources_held, whole)
from spdx import write_spdx  # noqa: E402

EMSCRIPTEN = '/usr/share/emscripten'
EMSCRIPTEN_LIBS = EMSCRIPTEN + '/cache/sysroot/lib/wasm32-emscripten'
EMSCRIPTEN_COPYRIGHT = '/usr/share/doc/emscripten/copyright'
WASM = 'paaszondag.wasm'
# What web/toolchain.sh applies to Qt, each with what it is for.
OUR_QT_PATCHES = {
    'web/qtbase-accessible-names.patch': 'so that the elements it puts into the page\'s accessibility '
                                         'tree for radio buttons, check boxes and text fields carry their names',
    'web/qtbase-accessible-elements-anew.patch': 'so that a box\'s elements there are its own, not '
                                                 'those of a box before it',
    'web/qtbase-accessible-values.patch': 'so that the elements there for text fields hold their text, '
                                          'the output area\'s all of its lines, and those for radio buttons '
                                          'and check boxes their real state',
    'web/qtbase-canvas-after-zoom.patch': 'so that a window is drawn whole after a zoom',
    'web/qtbase-without-fixed-font.patch': 'so that it brings DejaVu Sans without DejaVu Sans Mono, '
                                           'which nothing here uses',
}
JS = 'paaszondag.js'

# Qt's static libraries as the link names them, and the CMake target each was built by.
QT_ARCHIVES = {'libQt6Core.a': 'Core', 'libQt6Gui.a': 'Gui', 'libQt6Widgets.a': 'Widgets',
               'libQt6OpenGL.a': 'OpenGL', 'libqwasm.a': 'QWasmIntegrationPlugin'}
# Qt's modules in its bill of materials, by target.
QT_MODULES = {'Core': 'qt-module-Core', 'Gui': 'qt-module-Gui', 'Widgets': 'qt-module-Widgets',
              'OpenGL': 'qt-module-OpenGL', 'QWasmIntegrationPlugin': 'qt-plugin-QWasmIntegrationPlugin'}

# Where the source of each of emscripten's system libraries is, in its tree; a member's
# source file is looked for there by its name.
EMSCRIPTEN_SOURCES = {'c': ['system/lib/libc', 'system/lib/pthread'], 'c++': ['system/lib/libcxx'],
                      'c++abi': ['system/lib/libcxxabi'], 'compiler_rt': ['system/lib/compiler-rt'],
                      'dlmalloc': ['system/lib/dlmalloc.c'], 'emmalloc': ['system/lib/emmalloc.c'],
                      'embind': ['system/lib/embind'], 'GL': ['system/lib/gl'], 'html5': ['system/lib/html5'],
                      'bulkmemory': ['system/lib/libc'], 'stubs': ['system/lib/libc'],
                      'noexit': ['system/lib/libc'], 'sockets': ['system/lib/libc/musl/src/network'],
                      'fetch': ['system/lib/fetch'], 'al': ['system/lib/al.c'], 'unwind': ['system/lib/libunwind']}

# emscripten's parts, by the folder their source is in; the first that matches.
EMSCRIPTEN_PARTS = [
    ('system/lib/libc/musl/', 'musl', 'musl (the C library, in emscripten)', 'https://musl.libc.org/'),
    ('system/lib/libcxx/', 'libcxx', "libc++ (LLVM's C++ library, in emscripten)", 'https://libcxx.llvm.org/'),
    ('system/lib/libcxxabi/', 'libcxxabi', "libc++abi (LLVM's C++ runtime, in emscripten)",
     'https://libcxxabi.llvm.org/'),
    ('system/lib/compiler-rt/', 'compiler-rt', "compiler-rt (LLVM's low-level runtime, in emscripten)",
     'https://compiler-rt.llvm.org/'),
    ('system/lib/libunwind/', 'libunwind', "libunwind (LLVM's, in emscripten)", 'https://llvm.org/'),
    ('system/lib/dlmalloc.c', 'dlmalloc', "dlmalloc (Doug Lea's memory allocator, in emscripten)",
     'https://gee.cs.oswego.edu/dl/html/malloc.html'),
    ('system/lib/', 'system', "emscripten's own system libraries (its parts of the C library, embind, "
     'WebGL, stubs)', 'https://emscripten.org/'),
]

def read_link(record):
    """{archive path: [members]} and [objects]: what the linker loaded, from its trace."""
    archives, objects = {}, []
    with open(record, encoding='utf-8', errors='replace') as f:
        for line in f:
            line = line.rstrip('\n')
            m = re.fullmatch(r'(/\S+\.a)\((.+)\)', line) or re.fullmatch(r'(\S+\.a)\((.+)\)', line)
            if m:
                archives.setdefault(m.group(1), []).append(m.group(2))
            elif re.fullmatch(r'\S+\.o', line):
                objects.append(line)
    if not archives:
        raise SystemExit(f'notices.py: {record} holds no trace of the link')
    return archives, objects


def qt_targets(archives, objects):
    """The Qt targets whose code the link took: their static libraries that gave a member,
    and the object files of their resources and plugin initialisers."""
    targets = set()
    for archive in archives:
        name = os.path.basename(archive)
        bundled = re.fullmatch(r'libQt6(Bundled\w+)\.a', name)
        if bundled:
            targets.add(bundled.group(1))
        elif name in QT_ARCHIVES:
            targets.add(QT_ARCHIVES[name])
    for obj in objects:
        m = re.search(r'/objects-Release/(\w+?)_(?:resources_\d+|init)/', obj)
        if m:
            targets.add(m.group(1))
    return targets


def qt_components(notice, legal, sources, shipped, targets):
    qt = os.path.join(legal, 'qt6-base')
    package, version, upstream = dpkg_source('qt6-base-dev')
    with open(os.path.join(qt, 'used.json'), encoding='utf-8') as f:
        used = json.load(f)
    copyright_file = os.path.join(qt, 'debian/copyright')
    lgpl = os.path.join(qt, 'LICENSES/LGPL-3.0-only.txt')
    gpl = os.path.join(qt, 'LICENSES/GPL-3.0-only.txt')
    debian = notice.licence_file(copyright_file, 'qt6-base/debian-copyright.txt')
    texts = [notice.licence_file(lgpl, 'LGPL-3.0-only.txt'), notice.licence_file(gpl, 'GPL-3.0-only.txt'), debian]
    qt_version = upstream.split('+')[0]
    source = source_of(sources, package, version)
    changes = (source_patches(sources, package, version) + ' Ours: the patches to the browser platform '
               '(below); configured as web/toolchain.sh says: static, '
               'single-threaded, only Core, Gui, Widgets and the browser platform, without the MIME '
               'database and Markdown.')
    copyright = lines(whole(copyright_file).copyright)
    modules = sorted(t for t in targets if t in ('Core', 'Gui', 'Widgets', 'OpenGL'))
    notice.add(name='Qt', version=f'{qt_version} (Debian source package {package} {version})',
               files=[WASM, JS], licence='LGPL-3.0-only', licence_files=texts, copyright=copyright,
               homepage='https://www.qt.io/', source=source, changes=changes, spdx_id='Qt',
               note=f'Its modules {", ".join(modules)} are linked into {WASM} statically; the sources '
                    'tarball and the README in it say how to link it again with a changed Qt. Its '
                    f'JavaScript parts are in {JS}.')
    # The browser platform (qtbase's QT_COMMERCIAL_OR_GPL3 plugin) and its loader are not LGPL.
    notice.add(name="Qt's browser platform (the wasm platform plugin) and its loader",
               version=f'as in Qt {qt_version}', files=[WASM, JS, 'qtloader.js'],
               licence='GPL-3.0-only', licence_files=[texts[1], debian], copyright=copyright,
               homepage='https://www.qt.io/',
               source=f'src/plugins/platforms/wasm/ in {source}, with {" and ".join(OUR_QT_PATCHES)}',
               changes='Ours: ' + '; '.join(f'{name}, {why}' for name, why in OUR_QT_PATCHES.items()) + '.',
               spdx_id='Qt-wasm-platform',
               note='Qt offers it under the GNU GPL version 3 (or a commercial licence), not the LGPL; '
                    'Paaszondag, under the GPL version 3 or later, may be combined with it.')

    libraries = {QT_MODULES[t]: WASM for t in targets if t in QT_MODULES}
    files_of = {t: [WASM] for t in targets}
    shown_by = {
        # Resources, by their names in Qt's resource tree; the fonts by their own names.
        'icc-srgb-color-profile': lambda data: 'sRGB2014.icc'.encode('utf-16-be') in data,
        'dejayvu': lambda data: 'DejaVuSans.ttf'.encode('utf-16-be') in data,
    }
    inside = qt_inside(qt, used, notice.stage, shipped, libraries, files_of, shown_by)
    qt_attributions(notice, qt, inside, qt_version)
    return inside


_sources_by_stem = {}


def source_files(library, member):
    """The source files in emscripten's tree that member (name.o) of library was built from."""
    stem = re.sub(r'\.o$', '', member)
    found = []
    for place in EMSCRIPTEN_SOURCES[library]:
        top = os.path.join(EMSCRIPTEN, place)
        if os.path.isfile(top):
            found.append(place)
            continue
        if place not in _sources_by_stem:
            index = _sources_by_stem[place] = {}
            for d, _, fs in os.walk(top):
                for f in fs:
                    name, ext = os.path.splitext(f)
                    if ext in ('.c', '.cpp', '.cc', '.S', '.s'):
                        index.setdefault(name, []).append(os.path.relpath(os.path.join(d, f), EMSCRIPTEN))
        found += _sources_by_stem[place].get(stem, [])
    return sorted(set(found))


def emscripten_library(archive):
    """libc.a, libGL-webgl2-getprocaddr.a, libc++abi-debug.a: the library's name in
    EMSCRIPTEN_SOURCES, without the variant."""
    name = re.sub(r'^lib|\.a$', '', os.path.basename(archive))
    for library in sorted(EMSCRIPTEN_SOURCES, key=len, reverse=True):
        if name == library or name.startswith(library + '-') or name.startswith(library + '_'):
            return library
    raise SystemExit(f'notices.py: the link took {archive}, whose source no part here knows')


def emscripten_components(notice, sources, archives, objects):
    package, version, upstream = dpkg_source('emscripten')
    debian = notice.licence_file(EMSCRIPTEN_COPYRIGHT, 'emscripten/debian-copyright.txt')
    source = source_of(sources, package, version)
    changes = source_patches(sources, package, version)
    by_part = {}
    for archive, members in sorted(archives.items()):
        if not archive.startswith(EMSCRIPTEN_LIBS + '/'):
            continue
        library = emscripten_library(archive)
        for member in members:
            files = source_files(library, member)
            if not files:
                raise SystemExit(f'notices.py: no source in emscripten for {member} of {archive}')
            for path in files:
                part = next(p for p in EMSCRIPTEN_PARTS if path.startswith(p[0]))
                by_part.setdefault(part, {}).setdefault(path, set()).add(os.path.basename(archive))
    for obj in objects:
        if obj.startswith(EMSCRIPTEN_LIBS + '/'):
            raise SystemExit(f'notices.py: the link took {obj}, whose source no part here knows')
    for part in EMSCRIPTEN_PARTS:
        if part not in by_part:
            continue
        prefix, spdx_id, name, homepage = part
        files = by_part[part]
        licence, texts, copyright = debian_terms(notice, EMSCRIPTEN_COPYRIGHT,
                                                 governing(EMSCRIPTEN_COPYRIGHT, sorted(files)), 'emscripten')
        libs = sorted({lib for libs in files.values() for lib in libs})
        notice.add(name=name, version=f'as in emscripten {upstream} (Debian source package {package} {version})',
                   files=[WASM], licence=licence, licence_files=texts + [debian], copyright=copyright,
                   homepage=homepage,
                   source=f'{prefix} in {source}', changes=changes, spdx_id=f'emscripten-{spdx_id}',
                   note=f'From {", ".join(libs)}: {len(files)} source files, as the link took them.')
    # The JavaScript that emscripten writes around the program: its runtime and libraries, as
    # emscripten as a whole is licensed (the link record does not say which of src/ they are).
    licence, texts, copyright = debian_terms(notice, EMSCRIPTEN_COPYRIGHT, [whole(EMSCRIPTEN_COPYRIGHT)],
                                             'emscripten')
    notice.add(name="emscripten's JavaScript runtime and libraries",
               version=f'{upstream} (Debian source package {package} {version})', files=[JS],
               licence=licence, licence_files=texts + [debian], copyright=copyright,
               homepage='https://emscripten.org/', source=f'src/ in {source}', changes=changes,
               spdx_id='emscripten-js')


def font_component(notice, sources, wasm_data):
    font = 'LiberationSans-Regular.ttf'
    if font.encode('utf-16-be') not in wasm_data:
        raise SystemExit(f'notices.py: {WASM} does not carry {font}; say which font it does')
    binary = 'fonts-liberation'
    package, version, upstream = dpkg_source(binary)
    copyright_file = f'/usr/share/doc/{binary}/copyright'
    # The font is built from its FontForge source.
    chosen = part_paragraphs(copyright_file, sources, package, version, ['src/' + font.replace('.ttf', '.sfd')])
    licence, texts, copyright = debian_terms(notice, copyright_file, chosen, 'fonts-liberation')
    notice.add(name='Liberation Sans (the font the window is drawn in)',
               version=f'{upstream} (Debian package {binary}, source package {package} {version})',
               files=[WASM], licence=licence,
               licence_files=texts + [notice.licence_file(copyright_file, 'fonts-liberation/debian-copyright.txt')],
               copyright=copyright,
               homepage='https://github.com/liberationfonts/liberation-fonts',
               source=source_of(sources, package, version),
               changes=source_patches(sources, package, version), spdx_id='Liberation-Sans',
               note=f'{font}, unchanged, as a resource in {WASM}.')


def program_component(notice, root, version, commit):
    texts = [notice.licence_file(os.path.join(root, 'LICENSES/GPL-3.0-or-later.txt'), 'GPL-3.0-or-later.txt'),
             notice.licence_file(os.path.join(root, 'LICENSES/Bitstream-Vera.txt'), 'Bitstream-Vera.txt')]
    notice.add(name='Paaszondag', version=f'{version} (commit {commit})',
               files=['paaszondag.html', 'start.js', 'sw.js', 'paaszondag.webmanifest', 'paaszondag.png',
                      'paaszondag-192.png', 'paaszondag-512.png', WASM, JS],
               licence='GPL-3.0-or-later AND Bitstream-Vera', licence_files=texts,
               copyright=['2026 The Paaszondag developers', '2003 Bitstream, Inc.'],
               homepage='', source='the project tree at that commit (git archive), in the sources tarball',
               changes=None, spdx_id='Paaszondag',
               note='The digits of the calendar icon (paaszondag*.png) are drawn from the glyphs of DejaVu '
                    'Sans Bold (Bitstream Vera licence).')


def write_notice(notice, version, tarball, tarball_sha256, sources, toolchain):
    out = [f'Paaszondag {version} as a web page: what the page is made of, under which licences,',
           'and where its source is',
           '',
           'Paaszondag is free software, and so is everything the page brings along. Each part',
           'below names the page\'s files it is in, its exact version, its licence, its copyright',
           'holders, where its source is and what was changed. The full licence texts are in the',
           'LICENSES folder beside this file.',
           '',
           'The source is in one file published beside the page:',
           f'    {tarball}',
           f'    SHA-256 {tarball_sha256}',
           'It holds the Paaszondag source at the commit named below, with the recipe that built',
           'the page, and these Debian source packages:']
    out += sources_held(sources)
    out += ['',
            'Qt and the other libraries are linked into paaszondag.wasm statically. To run the page',
            'with a changed Qt (or any other part changed), unpack the sources tarball, change the',
            'Qt source package (dpkg-source -x, edit, dpkg-source -b) or the recipe, and build as its',
            'README.txt says: on Debian 13, with these tools, which make the same bytes again:',
            *[f'    {line}' for line in toolchain],
            'If you got this page without the source, ask whoever gave it to you for it: the GNU GPL',
            'and LGPL oblige them to give it to you.',
            '']
    for c in notice.components:
        out += component_entry(c)
    with open(os.path.join(notice.stage, 'NOTICE.txt'), 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n'.join(out))


def toolchain_line():
    return (subprocess.run(
        ['dpkg-query', '-W', '-f=${Package} ${Version}\\n', 'emscripten', 'clang-19', 'lld-19', 'binaryen',
         'nodejs', 'qt6-base-dev-tools', 'cmake', 'ninja-build'],
        check=True, capture_output=True, text=True).stdout.split('\n')[:-1])


def served_names():
    """{file as built: [its files as served]}, where web/release.py gave the page's files other
    names and compressed copies, and the same for each file by its first served name."""
    path = os.environ.get('PAASZONDAG_SERVED_AS')
    if not path:
        return {}
    with open(path, encoding='utf-8') as f:
        served = json.load(f)
    return {**served, **{files[0]: files for files in served.values()}}


def main_notice(page, legal, record, tarball, components_out, shipped):
    global WASM, JS
    served = served_names()
    WASM, JS = (served.get(name, [name])[0] for name in ('paaszondag.wasm', 'paaszondag.js'))
    sources = os.path.join(os.path.dirname(legal), 'sources')
    root = os.path.dirname(here)
    version = os.environ['PAASZONDAG_VERSION']
    commit = os.environ['PAASZONDAG_COMMIT']
    shutil.rmtree(os.path.join(page, 'LICENSES'), ignore_errors=True)
    notice = Notice(page, '\n')
    archives, objects = read_link(record)
    with open(os.path.join(page, WASM), 'rb') as f:
        wasm_data = f.read()
    program_component(notice, root, version, commit)
    applied = sorted(os.path.relpath(f, root) for f in glob.glob(os.path.join(root, 'web', 'qtbase-*.patch')))
    if applied != sorted(OUR_QT_PATCHES):
        raise SystemExit(f'notices.py: web/toolchain.sh applies {applied} to Qt; the notice names {sorted(OUR_QT_PATCHES)}')
    targets = qt_targets(archives, objects)
    qt_components(notice, legal, sources, shipped, targets)
    jpeg = [m for a, ms in archives.items() if os.path.basename(a) == 'libjpeg.a' for m in ms]
    if jpeg:
        jpeg_component(notice, legal, sources, [WASM], ' Built static, without SIMD, as web/toolchain.sh says.',
                       f' {len(jpeg)} of its objects are linked in.')
    emscripten_components(notice, sources, archives, objects)
    font_component(notice, sources, wasm_data)
    # Every library the link took is someone's.
    known = [a for a in archives if a.startswith(EMSCRIPTEN_LIBS + '/')
             or os.path.basename(a) in QT_ARCHIVES or re.fullmatch(r'libQt6Bundled\w+\.a', os.path.basename(a))
             or os.path.basename(a) == 'libjpeg.a' or a.startswith(('window/', 'easter/'))]
    unknown = sorted(set(archives) - set(known))
    if unknown:
        raise SystemExit(f'notices.py: the link took {", ".join(unknown)}, which no part names')
    with open(tarball, 'rb') as f:
        tarball_sha256 = hashlib.sha256(f.read()).hexdigest()
    for c in notice.components:
        c['files'] = list(dict.fromkeys(name for f in c['files'] for name in served.get(f, [f])))
    write_notice(notice, version, os.path.basename(tarball), tarball_sha256, sources, toolchain_line())
    finish(notice, shipped, version, components_out)


def page_files(page, files):
    """The page's files with the notice and the licence texts, sorted."""
    return sorted(set(files) | {'NOTICE.txt'} | {'LICENSES/' + f for f in files_in(os.path.join(page, 'LICENSES'))})


def main_zip(page, out, folder, files):
    epoch = max(int(os.environ.get('SOURCE_DATE_EPOCH', '0')), 315532800)
    stamp = time.gmtime(epoch)[:6]
    with zipfile.ZipFile(out + '.new', 'w', zipfile.ZIP_DEFLATED) as z:
        for name in page_files(page, files):
            info = zipfile.ZipInfo(f'{folder}/{name}', stamp)
            info.external_attr = 0o100644 << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 3
            with open(os.path.join(page, name), 'rb') as f:
                z.writestr(info, f.read(), compresslevel=9)
    os.replace(out + '.new', out)


def main_spdx(components_file, page, zip_file, out, files):
    with open(components_file, encoding='utf-8') as f:
        data = json.load(f)
    components = components_texts(page, data['components'])
    write_spdx(out, zip_file, page, components, data['version'], page_files(page, files))


def main():
    if sys.argv[1] == 'zip':
        main_zip(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:])
    elif sys.argv[1] == 'spdx':
        main_spdx(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5], sys.argv[6:])
    else:
        main_notice(*sys.argv[1:6], sys.argv[6:])


if __name__ == '__main__':
    main()
