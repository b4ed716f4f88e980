# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the Windows packages owe their users: a notice, the licences' texts, SPDX lists.

usage: notices.py STAGE LEGAL SOURCES-TARBALL COMPONENTS-OUT
       notices.py spdx COMPONENTS STAGE ZIP ZIP-SPDX SETUP SETUP-SPDX UNINSTALLER

STAGE is the folder a user gets (paaszondag.exe and what it loads). LEGAL is the toolchain's
legal/ folder (written by keep_legal.py and the toolchain's build); its sources/ folder,
beside it, holds the Debian source packages. The first form writes STAGE/NOTICE.txt (CRLF,
for Notepad), STAGE/LICENSES/ and the components as JSON; the second, once the zip and the
installer are made, an SPDX 2.3 document of each.

Everything is read from its source: the components bundled in Qt from Qt's own bill of
materials and their qt_attribution.json, GCC's runtime parts from GCC's source, the rest from
Debian's copyright files (with python3-debian: for mingw-w64 and NSIS, the paragraphs that
govern the part's files in its source package); the licence texts are copied, never
retyped. A file in STAGE that no component claims stops the script. What the web notice
does alike is in cross/notices.py.
"""

import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
# cross/ first: its notices.py, not this one, is the module of that name.
sys.path[:0] = [os.path.join(here, '..', 'cross'), os.path.join(here, '..', 'tools')]
from notices import (Notice, component_entry, components_texts, debian_folder, debian_terms,  # noqa: E402
                     dpkg_source, files_in, finish, jpeg_component, lines, part_paragraphs,
                     qt_attributions, qt_inside, quilt_series, source_of, source_patches, sources_held,
                     unreachable, whole)
from spdx import write_spdx  # noqa: E402

TRIPLE = 'x86_64-w64-mingw32'

# The CMake targets of qtbase whose code ends up in the files shipped; bundled libraries are
# static and linked into the library named. Targets the program does not ship (Qt Test, the
# offscreen platform) are left out; one not named at all stops the script, so that a newer
# Qt cannot slip a component past the notice.
QT_TARGETS = {
    'Core': ['Qt6Core.dll'],
    'Gui': ['Qt6Gui.dll'],
    'Widgets': ['Qt6Widgets.dll'],
    'QWindowsIntegrationPlugin': ['platforms/qwindows.dll'],
    'QModernWindowsStylePlugin': ['styles/qmodernwindowsstyle.dll'],
    'BundledZLIB': ['Qt6Core.dll'],
    'BundledPcre2': ['Qt6Core.dll'],
    'BundledHarfbuzz': ['Qt6Gui.dll'],
    'BundledLibpng': ['Qt6Gui.dll'],
    'BundledFreetype': ['Qt6Gui.dll'],
    'EntryPointImplementation': ['paaszondag.exe'],
}
QT_NOT_SHIPPED = {'Test', 'QOffscreenIntegrationPlugin', 'QMinimalIntegrationPlugin',
                  'FbSupportPrivate', 'DeviceDiscoverySupportPrivate', 'Bootstrap', 'moc', 'rcc', 'uic',
                  'qmake', 'qtpaths', 'syncqt', 'tracegen', 'cmake_automoc_parser', 'qvkgen',
                  'androiddeployqt', 'androidtestrunner', 'windeployqt', 'qtwaylandscanner',
                  'EntryPointMinGW32'}


def owner(path):
    """The Debian package that installed `path`."""
    out = subprocess.run(['dpkg', '-S', os.path.realpath(path)], check=True, capture_output=True,
                         text=True).stdout
    return out.split(':')[0]


def runtime(name):
    return subprocess.run([f'{TRIPLE}-g++-posix', f'-print-file-name={name}'], check=True,
                          capture_output=True, text=True).stdout.strip()


# The Qt libraries shipped, as Qt's bill of materials names them.
QT_SHIPPED = {'qt-module-Core': 'Qt6Core.dll', 'qt-module-Gui': 'Qt6Gui.dll',
              'qt-module-Widgets': 'Qt6Widgets.dll',
              'qt-plugin-QWindowsIntegrationPlugin': 'platforms/qwindows.dll',
              'qt-plugin-QModernWindowsStylePlugin': 'styles/qmodernwindowsstyle.dll'}

# Attributions whose code the compile record cannot show, and what in the shipped file does:
# WebGradients comes in as a file generated from it (painting/webgradients.cpp, included by
# qbrush.cpp), the ICC profile as a resource, MiniEngine's mipmap shader as the bytecode that
# the Direct3D 12 backend includes (its message when the generator cannot start shows it).
QT_SHOWN_BY = {
    'webgradients': lambda data: b'_ZN9QGradientC1ENS_6PresetE' in data,
    'icc-srgb-color-profile': lambda data: 'sRGB2014.icc'.encode('utf-16-be') in data,
    'rhi-miniengine-d3d12-mipmap': lambda data: b'Could not initialize mipmap generator' in data,
}


def qt_components(notice, legal, sources, shipped):
    qt = os.path.join(legal, 'qt6-base')
    package, version, upstream = dpkg_source('qt6-base-dev')
    with open(os.path.join(qt, 'used.json'), encoding='utf-8') as f:
        used = json.load(f)
    unknown = sorted({t for by_target in used.values() for t in by_target} - set(QT_TARGETS) - QT_NOT_SHIPPED)
    if unknown:
        raise SystemExit(f'notices.py: qtbase targets neither shipped nor left out: {", ".join(unknown)}')

    copyright_file = os.path.join(qt, 'debian/copyright')
    lgpl = os.path.join(qt, 'LICENSES/LGPL-3.0-only.txt')
    gpl = os.path.join(qt, 'LICENSES/GPL-3.0-only.txt')
    texts = [notice.licence_file(lgpl if os.path.exists(lgpl) else '/usr/share/common-licenses/LGPL-3',
                                 'LGPL-3.0-only.txt'),
             notice.licence_file(gpl if os.path.exists(gpl) else '/usr/share/common-licenses/GPL-3',
                                 'GPL-3.0-only.txt'),
             notice.licence_file(copyright_file, 'qt6-base/debian-copyright.txt')]
    files = sorted({f for t in ('Core', 'Gui', 'Widgets', 'QWindowsIntegrationPlugin',
                                'QModernWindowsStylePlugin') for f in QT_TARGETS[t]})
    notice.add(name='Qt', version=f'{upstream.split("+")[0]} (Debian source package {package} {version})',
               files=[f for f in files if f in shipped],
               licence='LGPL-3.0-only', licence_files=texts,
               copyright=lines(whole(copyright_file).copyright),
               homepage='https://www.qt.io/',
               source=source_of(sources, package, version) + ', with windows/qtbase-without-wintab.patch',
               changes=source_patches(sources, package, version) + ' Ours: windows/qtbase-without-wintab.patch, so '
                       'that it builds without the Wintab tablet headers, which Debian leaves out of its '
                       'source; and configured as windows/toolchain.sh says: only Core, Gui and '
                       'Widgets, without the MIME database and Markdown.',
               spdx_id='Qt')

    # Qt's WinMain, linked into the program from a static library; its source file
    # (src/entrypoint/qtentrypoint_win.cpp) carries this copyright line and licence.
    bsd = os.path.join(qt, 'LICENSES/BSD-3-Clause.txt')
    notice.add(name="Qt's entry point (WinMain)", version=f'as in Qt {upstream.split("+")[0]}',
               files=['paaszondag.exe'], licence='BSD-3-Clause',
               licence_files=[notice.licence_file(bsd, 'qt6-base/BSD-3-Clause.txt')],
               copyright=['2019 The Qt Company Ltd.'], homepage='https://www.qt.io/',
               source='src/entrypoint/ in the Qt source', changes=None, spdx_id='Qt-entrypoint')

    qt_attributions(notice, qt, qt_inside(qt, used, notice.stage, shipped, QT_SHIPPED, QT_TARGETS, QT_SHOWN_BY),
                    upstream.split('+')[0])


def built_using(package):
    """The source packages (name, version) that binary package `package` was built from."""
    field = subprocess.run(['dpkg-query', '-W', '-f=${Built-Using}', package], check=True,
                           capture_output=True, text=True).stdout
    return re.findall(r'([^\s,]+) \(= ([^)]+)\)', field)


def gcc_patches(sources, gcc, gcc_version, wrapper, wrapper_version):
    """Debian's patches to GCC's source for mingw-w64, by name, in the order the wrapper's build
    applies them: its own first series, those of GCC's source package that GCC's
    debian/rules.patch picks (the wrapper's debian/rules includes it), then its second series."""
    if {(gcc, gcc_version), (wrapper, wrapper_version)} & unreachable(sources):
        return (f"Debian's patches to GCC, as {gcc} {gcc_version} applies them, and those {wrapper} "
                f"{wrapper_version} adds for mingw-w64; each source package's debian/ folder holds them.")
    with tempfile.TemporaryDirectory() as tmp:
        own = os.path.dirname(debian_folder(sources, wrapper, wrapper_version, os.path.join(tmp, wrapper)))
        gcc_dir = os.path.dirname(debian_folder(sources, gcc, gcc_version, os.path.join(tmp, gcc)))
        series = [os.path.join(own, 'debian/patches', name) for name in ('series1', 'series2')]
        if not all(os.path.exists(path) for path in series):
            raise SystemExit(f'notices.py: {wrapper} {wrapper_version} no longer has series1 and series2; '
                             'read its debian/rules for how it patches GCC now')
        first, second = (quilt_series(path) for path in series)
        # Its own rules, read by make as its build reads them, with GCC's debian/ where the
        # build has gcc-*-source's.
        picked = subprocess.run(
            ['make', '-s', '-f', 'debian/rules', f'gcc_dir={gcc_dir}',
             '--eval', 'paaszondag-patches: ; @echo $(debian_patches) $(hardening_patches)',
             'paaszondag-patches'],
            cwd=own, check=True, capture_output=True, text=True,
            env={'PATH': os.environ['PATH'], 'LC_ALL': 'C'}).stdout.split()
        missing = [p for p in picked if not os.path.exists(os.path.join(gcc_dir, 'debian/patches', p + '.diff'))]
    if not picked or missing:
        raise SystemExit(f'notices.py: {gcc} {gcc_version} has no patches named {", ".join(missing) or "at all"}')
    picked = [name + '.diff' for name in picked]
    return (f"Debian's {len(first) + len(picked) + len(second)} patches to GCC's source, in the order "
            f"{wrapper} {wrapper_version} applies them: its own {', '.join(first)}; then those of {gcc} "
            f"{gcc_version} that its debian/rules.patch picks for this build, {', '.join(picked)}; then its "
            f"own {', '.join(second)}; and after them the few edits its debian/rules makes itself.")


# The parts of GCC's source that the runtime DLLs hold under licences of their own, with the
# files that state them. Paths are in GCC's own tarball.
GCC_PARTS = {
    'demangler': 'libiberty/cp-demangle.c',
    'soft-fp': 'libgcc/soft-fp/soft-fp.h',
    'ryu': 'libstdc++-v3/src/c++17/ryu/d2s.c',
    'fast_float': 'libstdc++-v3/src/c++17/fast_float/fast_float.h',
    'COPYING': 'COPYING',
    'COPYING3': 'COPYING3',
    'COPYING.LIB': 'COPYING.LIB',
    'COPYING.RUNTIME': 'COPYING.RUNTIME',
    # The Boost Software License's text, as GCC's source carries it.
    'BSL-1.0': 'zlib/contrib/dotzlib/LICENSE_1_0.txt',
}


def gcc_files(sources, package, version, cache):
    """GCC_PARTS, read from the GCC source package in sources (its tarball holds GCC's own)."""
    os.makedirs(cache, exist_ok=True)
    wanted = {key: os.path.join(cache, path) for key, path in GCC_PARTS.items()}
    if all(os.path.exists(p) for p in wanted.values()):
        return wanted
    upstream = version.split('-')[0]
    orig = next(os.path.join(sources, f) for f in sorted(os.listdir(sources))
                if f.startswith(f'{package}_{upstream}.orig.tar'))
    inner = next(m for m in subprocess.run(['tar', '-tf', orig], check=True, capture_output=True,
                                           text=True).stdout.split()
                 if re.search(r'/gcc-[0-9.]+(-dfsg)?\.tar\.xz$', m))
    unpack = subprocess.Popen(['tar', '-xf', orig, '-O', inner], stdout=subprocess.PIPE)
    subprocess.run(['tar', '-xJf', '-', '-C', cache, '--strip-components=1', '--wildcards']
                   + ['*/' + path for path in GCC_PARTS.values()], stdin=unpack.stdout, check=True)
    if unpack.wait() != 0:
        raise SystemExit(f'notices.py: cannot read {inner} in {orig}')
    return wanted


def header(path):
    """The licence comment that opens a source file, as its lines without the comment marks."""
    with open(path, encoding='utf-8') as f:
        text = f.read()
    if text.startswith('/*'):
        block = text[2:text.index('*/')]
        return '\n'.join(line.strip() for line in block.splitlines()).strip() + '\n'
    kept = []
    for line in text.splitlines():
        if not line.startswith('//'):
            break
        kept.append(line[2:].strip())
    return '\n'.join(kept).strip() + '\n'


def gcc_components(notice, sources, cache):
    runtime_package = owner(runtime('libstdc++-6.dll'))
    wrapper, wrapper_version, _ = dpkg_source(runtime_package)
    gcc, gcc_version = next((p, v) for p, v in built_using(runtime_package) if p.startswith('gcc-'))
    binary = subprocess.run(['dpkg-query', '-W', '-f=${Version}', runtime_package], check=True,
                            capture_output=True, text=True).stdout
    parts = gcc_files(sources, gcc, gcc_version, cache)
    version = (f'{gcc_version.split("-")[0]} (Debian package {runtime_package} {binary}, built from '
               f'{wrapper} {wrapper_version} and {gcc} {gcc_version})')
    source = (f'{source_of(sources, gcc, gcc_version)}; the changes made for mingw-w64: '
              f'{source_of(sources, wrapper, wrapper_version)}')
    gpl3 = notice.licence_file(parts['COPYING3'], 'gcc/COPYING3.txt')
    runtime_exception = notice.licence_file(parts['COPYING.RUNTIME'], 'gcc/COPYING.RUNTIME.txt')
    gpl2 = notice.licence_file(parts['COPYING'], 'gcc/COPYING.txt')
    lgpl21 = notice.licence_file(parts['COPYING.LIB'], 'gcc/COPYING.LIB.txt')
    apache = notice.licence_file('/usr/share/common-licenses/Apache-2.0', 'Apache-2.0.txt')
    debian = notice.licence_file(f'/usr/share/doc/{runtime_package}/copyright', 'gcc/debian-copyright.txt')
    fsf = ['Free Software Foundation, Inc.']
    common = dict(version=version, homepage='https://gcc.gnu.org/', source=source,
                  changes=gcc_patches(sources, gcc, gcc_version, wrapper, wrapper_version))
    notice.add(name="libstdc++ (GCC's C++ runtime library)", files=['libstdc++-6.dll'],
               licence='GPL-3.0-or-later WITH GCC-exception-3.1',
               licence_files=[gpl3, runtime_exception, debian], copyright=fsf, spdx_id='libstdc++', **common)
    notice.add(name="libgcc (GCC's low-level runtime library)", files=['libgcc_s_seh-1.dll'],
               licence='GPL-3.0-or-later WITH GCC-exception-3.1',
               licence_files=[gpl3, runtime_exception, debian], copyright=fsf, spdx_id='libgcc', **common)
    notice.add(name="The C++ demangler (libiberty's cp-demangle.c, in libstdc++)", files=['libstdc++-6.dll'],
               licence='GPL-2.0-or-later WITH GCC-exception-2.0',
               licence_files=[gpl2, notice.licence_text(header(parts['demangler']), 'gcc/cp-demangle.c.txt')],
               copyright=fsf, spdx_id='gcc-demangler',
               note='Its exception lets it be linked into any program; its terms are at the head of '
                    'LICENSES\\gcc\\cp-demangle.c.txt.', **common)
    notice.add(name='soft-fp (software floating point, from the GNU C Library, in libgcc)',
               files=['libgcc_s_seh-1.dll'], licence='LGPL-2.1-or-later',
               licence_files=[lgpl21, notice.licence_text(header(parts['soft-fp']), 'gcc/soft-fp.h.txt')],
               copyright=fsf, spdx_id='gcc-soft-fp',
               note='With the exception at the head of LICENSES\\gcc\\soft-fp.h.txt: it may be linked '
                    'into any program.', **common)
    notice.add(name="Ryu (floating-point to text, in libstdc++)", files=['libstdc++-6.dll'],
               licence='Apache-2.0 OR BSL-1.0',
               licence_files=[apache, notice.licence_file(parts['BSL-1.0'], 'gcc/BSL-1.0.txt'),
                              notice.licence_text(header(parts['ryu']), 'gcc/ryu.txt')],
               copyright=['2018 Ulf Adams'], spdx_id='gcc-ryu', **common)
    notice.add(name="fast_float (text to floating point, in libstdc++)", files=['libstdc++-6.dll'],
               licence='MIT OR Apache-2.0',
               licence_files=[apache, notice.licence_text(header(parts['fast_float']), 'gcc/fast_float.txt')],
               copyright=['2021 The fast_float authors'], spdx_id='gcc-fast_float', **common)


def mingw_components(notice, sources, shipped):
    dev_package = owner(runtime('libwinpthread-1.dll'))
    mingw_source, mingw_version, mingw_upstream = dpkg_source(dev_package)
    mingw_copyright = f'/usr/share/doc/{dev_package}/copyright'
    changes = source_patches(sources, mingw_source, mingw_version)
    for name, files, folders, spdx_id in (
            ('winpthreads', ['libwinpthread-1.dll'],
             # The library and its headers; its build scripts and tests are not in it.
             ['mingw-w64-libraries/winpthreads/src/', 'mingw-w64-libraries/winpthreads/include/'],
             'winpthreads'),
            # The start-up code and the parts of the C runtime library linked into each file.
            ('mingw-w64 runtime (start-up code and C runtime)',
             [f for f in shipped if f.endswith(('.exe', '.dll'))], ['mingw-w64-crt/'], 'mingw-w64-crt')):
        chosen = part_paragraphs(mingw_copyright, sources, mingw_source, mingw_version, folders)
        licence, texts, copyright = debian_terms(notice, mingw_copyright, chosen, 'mingw-w64')
        texts.append(notice.licence_file(mingw_copyright, 'mingw-w64/debian-copyright.txt'))
        notice.add(name=name, version=f'{mingw_upstream} (Debian source package {mingw_source} {mingw_version})',
                   files=files, licence=licence, licence_files=sorted(set(texts)), copyright=copyright,
                   homepage='https://www.mingw-w64.org/',
                   source=source_of(sources, mingw_source, mingw_version),
                   changes=changes, spdx_id=spdx_id,
                   note='Linked into every .exe and .dll here.' if spdx_id == 'mingw-w64-crt' else None)


def program_component(notice, root, shipped, version, commit):
    fonts = '/usr/share/doc/fonts-dejavu-core/copyright'
    texts = [notice.licence_file(os.path.join(root, 'LICENSES/GPL-3.0-or-later.txt'), 'GPL-3.0-or-later.txt')]
    notice.add(name='Paaszondag', version=f'{version} (commit {commit})', files=['paaszondag.exe'],
               licence='GPL-3.0-or-later AND Bitstream-Vera',
               licence_files=texts + [notice.licence_file(fonts, 'fonts-dejavu-core/debian-copyright.txt')],
               copyright=['2026 The Paaszondag developers'] + lines(whole(fonts).copyright)[:1],
               homepage='', source='the project tree at that commit (git archive), in the sources tarball',
               changes=None, spdx_id='Paaszondag',
               note='The digits of the calendar icon are drawn from the glyphs of DejaVu Sans Bold '
                    '(Bitstream Vera licence).')


# What setup.exe brings besides the program's folder: the uninstaller, which is NSIS's stub
# again, and the plugins and the picture its pages use, unpacked while it runs.
NSIS_FILES = ['uninstall.exe', '$PLUGINSDIR/System.dll', '$PLUGINSDIR/nsDialogs.dll',
              '$PLUGINSDIR/modern-wizard.bmp']


# What of NSIS's source the installer brings: the stub (with the LZMA decoder, as installer.nsi
# compresses), the plugins with the plugin API they are built with, and MUI's wizard picture.
NSIS_SOURCES = ['Source/exehead/', 'Source/crc32.', 'Source/7zip/LZMADecode.', 'Contrib/ExDLL/pluginapi.',
                'Contrib/System/Source/', 'Contrib/nsDialogs/', 'Contrib/Graphics/Wizard/win.bmp']


def nsis_component(notice, sources):
    source, version, upstream = dpkg_source('nsis')
    copyright_file = '/usr/share/doc/nsis/copyright'
    chosen = part_paragraphs(copyright_file, sources, source, version, NSIS_SOURCES)
    licence, texts, copyright = debian_terms(notice, copyright_file, chosen, 'nsis')
    texts.append(notice.licence_file(copyright_file, 'nsis/debian-copyright.txt'))
    notice.add(name='NSIS (the installer and the uninstaller)',
               version=f'{upstream} (Debian source package {source} {version})',
               files=NSIS_FILES, licence=licence,
               licence_files=sorted(set(texts)), copyright=copyright, homepage='https://nsis.sourceforge.io/',
               source=source_of(sources, source, version),
               changes=source_patches(sources, source, version),
               spdx_id='NSIS',
               note='Only the installer brings these: it writes uninstall.exe and unpacks the plugins '
                    'while it runs. The zip has none of them.')


def write_notice(notice, version, tarball, tarball_sha256, sources):
    out = [f'Paaszondag {version} for Windows: what this folder holds, under which licences,',
           'and where its source is',
           '',
           'Paaszondag is free software, and so is everything it brings along. Each part below',
           'names its files, its exact version, its licence, its copyright holders, where its',
           'source is and what was changed. The full licence texts are in the LICENSES folder',
           'beside this file.',
           '',
           'The source is in one file published beside the installer and the zip:',
           f'    {tarball}',
           f'    SHA-256 {tarball_sha256}',
           'It holds the Paaszondag source at the commit named below, with the recipe that built',
           'everything here and the change made to Qt, and these Debian source packages:']
    out += sources_held(sources)
    out += ['Each part below says where its own source is. If you got this program without the',
            'source, ask whoever gave it to you for it: the GNU GPL and LGPL oblige them to give it',
            'to you.',
            '']
    for c in notice.components:
        out += component_entry(c, lambda path: path.replace('/', '\\'),
                               ['(none: no licence, as the copyright line says)'])
    with open(os.path.join(notice.stage, 'NOTICE.txt'), 'w', encoding='utf-8', newline='\r\n') as f:
        f.write('\n'.join(out))


def spdx_main(components_file, stage, zip_file, zip_spdx, setup, setup_spdx, uninstaller):
    with open(components_file, encoding='utf-8') as f:
        data = json.load(f)
    components = components_texts(stage, data['components'])
    files = files_in(stage)
    write_spdx(zip_spdx, zip_file, stage, components, data['version'], files)
    # What the installer brings besides: its plugins, as 7-Zip unpacks them from setup.exe, and
    # the uninstaller, which 7-Zip does not show and makensis leaves a copy of.
    plugins = [name for name in NSIS_FILES if name != 'uninstall.exe']
    with tempfile.TemporaryDirectory() as unpacked:
        subprocess.run(['7z', 'x', '-y', f'-o{unpacked}', setup] + plugins, check=True, capture_output=True)
        extra = [('uninstall.exe', uninstaller, ['NSIS'])]
        for name in plugins:
            if not os.path.exists(os.path.join(unpacked, name)):
                raise SystemExit(f'notices.py: setup.exe does not bring {name}')
            extra.append((name, os.path.join(unpacked, name), ['NSIS']))
        write_spdx(setup_spdx, setup, stage, components, data['version'], files, extra)


def main():
    if sys.argv[1] == 'spdx':
        spdx_main(*sys.argv[2:9])
        return
    stage, legal, tarball, components_out = sys.argv[1:5]
    sources = os.path.join(os.path.dirname(legal), 'sources')
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    version = os.environ['PAASZONDAG_VERSION']
    commit = os.environ['PAASZONDAG_COMMIT']
    shipped = files_in(stage)
    shutil.rmtree(os.path.join(stage, 'LICENSES'), ignore_errors=True)
    notice = Notice(stage, '\r\n')
    program_component(notice, root, shipped, version, commit)
    qt_components(notice, legal, sources, shipped)
    jpeg_component(notice, legal, sources, ['libjpeg-62.dll'])
    gcc_components(notice, sources, os.path.join(os.path.dirname(components_out), 'gcc-legal'))
    mingw_components(notice, sources, shipped)
    nsis_component(notice, sources)
    with open(tarball, 'rb') as f:
        tarball_sha256 = hashlib.sha256(f.read()).hexdigest()
    write_notice(notice, version, os.path.basename(tarball), tarball_sha256, sources)

    finish(notice, shipped, version, components_out)

if __name__ == '__main__':
    main()
