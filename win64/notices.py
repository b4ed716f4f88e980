# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the Windows packages owe their users: a notice, the licences' texts, an SPDX list.

usage: notices.py STAGE LEGAL SOURCES-TARBALL SPDX-OUT [INSTALLER-SPDX-OUT]

STAGE is the folder a user gets (paaszondag.exe and what it loads). LEGAL is the toolchain's
legal/ folder (written by keep_legal.py and the libjpeg-turbo build). Writes STAGE/NOTICE.txt
(CRLF, for Notepad) and STAGE/LICENSES/, then an SPDX 2.3 document of STAGE to SPDX-OUT.

Everything is read from its source: the components bundled in Qt from their
qt_attribution.json, the rest from Debian's copyright files; the licence texts are copied,
never retyped. A file in STAGE that no component claims stops the script.
"""

import fnmatch
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tools'))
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
    'QWindowsVistaStylePlugin': ['styles/qwindowsvistastyle.dll'],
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


# Attributions that share their folder with Qt's own code and name no files: the files that
# are theirs. One that is not here stops the script, since its folder alone says nothing.
QT_FILES_OF = {
    'qeventdispatcher_cf': ['qeventdispatcher_cf.mm', 'qeventdispatcher_cf_p.h'],
    'siphash': ['qhash.cpp'],
    'grayraster': ['qgrayraster.c', 'qgrayraster_p.h'],
    'aglfn': ['qfontsubset_agl.cpp'],
    'opengl-headers': ['qopenglext.h'],
    'opengl-es2-headers': ['qopengles2ext.h'],
}


def shipped_in(key, entry, by_target, shipped):
    """The shipped files that hold attribution `key` (path#Id), from what each target compiled."""
    folder = os.path.dirname(key.split('#')[0])
    own = None
    if not entry.get('Files') and not folder.startswith('src/3rdparty/'):
        entry_id = entry.get('Id', '')
        if entry_id not in QT_FILES_OF:
            raise SystemExit(f'notices.py: {key} names no files and shares its folder; say which are its')
        own = set(QT_FILES_OF[entry_id])
    return sorted({f for target, files in by_target.items()
                   if own is None or own & set(files)
                   for f in QT_TARGETS.get(target, []) if f in shipped})


def dpkg_source(package):
    """The Debian source package and its version that binary package `package` came from."""
    out = subprocess.run(['dpkg-query', '-W', '-f=${source:Package} ${source:Version} ${source:Upstream-Version}',
                          package], check=True, capture_output=True, text=True).stdout.split()
    return out[0], out[1], out[2]


def owner(path):
    """The Debian package that installed `path`."""
    out = subprocess.run(['dpkg', '-S', os.path.realpath(path)], check=True, capture_output=True,
                         text=True).stdout
    return out.split(':')[0]


def runtime(name):
    return subprocess.run([f'{TRIPLE}-g++-posix', f'-print-file-name={name}'], check=True,
                          capture_output=True, text=True).stdout.strip()


def paragraphs(path):
    """A Debian copyright file (DEP-5) as a list of {field: value} paragraphs."""
    with open(path, encoding='utf-8') as f:
        blocks = re.split(r'\n\s*\n', f.read())
    result = []
    for block in blocks:
        fields, name = {}, None
        for line in block.splitlines():
            if line[:1] in (' ', '\t') and name:
                fields[name] += '\n' + line
            elif ':' in line:
                name, value = line.split(':', 1)
                fields[name] = value.strip()
        if fields:
            result.append(fields)
    return result


# Debian's short names for licences, as SPDX names them; the others become LicenseRef-s.
SPDX_NAMES = {'expat': 'MIT', 'BSD-3-clause': 'BSD-3-Clause', 'BSD-2-clause': 'BSD-2-Clause',
              'ZPL-2.1': 'ZPL-2.1', 'ISC': 'ISC', 'Zlib': 'Zlib', 'GPL-2+': 'GPL-2.0-or-later',
              'GPL-3+': 'GPL-3.0-or-later', 'LGPL-2.1+': 'LGPL-2.1-or-later', 'LGPL-2+': 'LGPL-2.0-or-later'}


def spdx_name(debian):
    debian = debian.strip()
    return SPDX_NAMES.get(debian) or 'LicenseRef-' + re.sub(r'[^A-Za-z0-9.-]', '-', debian)


def lines(value):
    return [line.strip() for line in value.splitlines() if line.strip() and line.strip() != '.']


def stanzas(copyright_file, patterns):
    """The Files paragraphs of copyright_file with a Files entry that matches one of patterns
    (shell patterns, matched against the entries as written)."""
    return [p for p in paragraphs(copyright_file)
            if any(fnmatch.fnmatchcase(entry, pattern) for entry in p.get('Files', '').split()
                   for pattern in patterns)]


class Notice:
    def __init__(self, stage):
        self.stage = stage
        self.licences = os.path.join(stage, 'LICENSES')
        self.components = []

    def licence_file(self, source, name):
        """Copies licence text `source` into LICENSES/ as `name`; returns its path there."""
        target = os.path.join(self.licences, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(source, target)
        return 'LICENSES/' + name

    def licence_text(self, text, name):
        target = os.path.join(self.licences, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, 'w', encoding='utf-8', newline='\r\n') as f:
            f.write(text.rstrip('\n') + '\n')
        return 'LICENSES/' + name

    def add(self, **component):
        self.components.append(component)


def debian_licence_texts(notice, copyright_file, chosen, folder):
    """The texts of the licences the chosen paragraphs name, from the same Debian copyright
    file: inline, in a stand-alone License paragraph, or Debian's common-licenses."""
    texts = {}
    standalone = {p['License'].split('\n')[0].strip(): p['License']
                  for p in paragraphs(copyright_file) if 'Files' not in p and 'License' in p}
    for p in chosen:
        full = p['License']
        for name in re.split(r'\s+(?:and|or)\s+', full.split('\n')[0].strip()):
            if name in texts:
                continue
            body = full if '\n' in full and len(re.split(r'\s+(?:and|or)\s+', full.split('\n')[0])) == 1 \
                else standalone.get(name)
            if body and '\n' in body:
                text = '\n'.join('' if l.strip() == '.' else l[1:] if l.startswith(' ') else l
                                 for l in body.split('\n')[1:])
                texts[name] = notice.licence_text(text, f'{folder}/{name}.txt')
            elif os.path.exists(f'/usr/share/common-licenses/{name}'):
                texts[name] = notice.licence_file(f'/usr/share/common-licenses/{name}', f'{name}.txt')
            else:
                raise SystemExit(f'notices.py: no text for the licence {name} in {copyright_file}')
    return sorted(set(texts.values()))


def qt_components(notice, legal, shipped):
    qt = os.path.join(legal, 'qt6-base')
    package, version, upstream = dpkg_source('qt6-base-dev')
    with open(os.path.join(qt, 'used.json'), encoding='utf-8') as f:
        used = json.load(f)
    unknown = sorted({t for by_target in used.values() for t in by_target} - set(QT_TARGETS) - QT_NOT_SHIPPED)
    if unknown:
        raise SystemExit(f'notices.py: qtbase targets neither shipped nor left out: {", ".join(unknown)}')

    copyright_file = os.path.join(qt, 'debian/copyright')
    main = stanzas(copyright_file, ['[*]'])[:1]
    lgpl = os.path.join(qt, 'LICENSES/LGPL-3.0-only.txt')
    gpl = os.path.join(qt, 'LICENSES/GPL-3.0-only.txt')
    texts = [notice.licence_file(lgpl if os.path.exists(lgpl) else '/usr/share/common-licenses/LGPL-3',
                                 'LGPL-3.0-only.txt'),
             notice.licence_file(gpl if os.path.exists(gpl) else '/usr/share/common-licenses/GPL-3',
                                 'GPL-3.0-only.txt'),
             notice.licence_file(copyright_file, 'qt6-base/debian-copyright.txt')]
    files = sorted({f for t in ('Core', 'Gui', 'Widgets', 'QWindowsIntegrationPlugin',
                                'QWindowsVistaStylePlugin') for f in QT_TARGETS[t]})
    notice.add(name='Qt', version=f'{upstream.split("+")[0]} (Debian source package {package} {version})',
               files=[f for f in files if f in shipped],
               licence='LGPL-3.0-only', licence_files=texts,
               copyright=lines(main[0]['Copyright']) if main else ['The Qt Company Ltd. and other contributors'],
               homepage='https://www.qt.io/',
               source=f'{package}_{version.split(":")[-1]}.dsc and its tarballs, with '
                      'win64/qtbase-without-wintab.patch, in the sources tarball',
               changes='Built without the Wintab tablet headers, which Debian leaves out of its '
                       'source (win64/qtbase-without-wintab.patch), and configured as '
                       'tools/windows-toolchain.sh says: only Core, Gui and Widgets, without '
                       'the MIME database and Markdown.',
               spdx_id='Qt')

    # Qt's WinMain, linked into the program from a static library; its source file
    # (src/entrypoint/qtentrypoint_win.cpp) carries this copyright line and licence.
    bsd = os.path.join(qt, 'LICENSES/BSD-3-Clause.txt')
    notice.add(name="Qt's entry point (WinMain)", version=f'as in Qt {upstream.split("+")[0]}',
               files=['paaszondag.exe'], licence='BSD-3-Clause',
               licence_files=[notice.licence_file(bsd, 'qt6-base/BSD-3-Clause.txt')],
               copyright=['2019 The Qt Company Ltd.'], homepage='https://www.qt.io/',
               source='src/entrypoint/ in the Qt source', changes=None, spdx_id='Qt-entrypoint')

    for key in sorted(used):
        path, entry_id = key.split('#', 1)
        folder = os.path.dirname(path)
        with open(os.path.join(qt, path), encoding='utf-8') as f:
            data = json.load(f, strict=False)
        entry = next(e for e in (data if isinstance(data, list) else [data]) if e.get('Id', '') == entry_id)
        dlls = shipped_in(key, entry, used[key], shipped)
        if not dlls:
            continue
        names = entry.get('LicenseFiles') or [entry.get('LicenseFile')]
        texts = []
        for name in filter(None, names):
            src = os.path.normpath(os.path.join(qt, folder, name))
            texts.append(notice.licence_file(src, f'qt6-base/{entry_id}/{os.path.basename(name)}.txt'
                                             if not name.endswith('.txt') else
                                             f'qt6-base/{entry_id}/{os.path.basename(name)}'))
        notice.add(name=f'{entry.get("Name", entry_id)} (in Qt)',
                   version=entry.get('Version', 'as bundled in Qt ' + upstream.split('+')[0]),
                   files=dlls, licence=entry.get('LicenseId', entry.get('License', 'see the licence file')),
                   licence_files=texts, copyright=lines(entry.get('Copyright', '')),
                   homepage=entry.get('Homepage', entry.get('DownloadLocation', '')),
                   source=f'bundled in the Qt source ({os.path.dirname(path)})',
                   changes=None, spdx_id=f'Qt-{entry_id}',
                   # The FreeType License asks for this line in the documentation.
                   note='Portions of this software are copyright © The FreeType Project '
                        '(www.freetype.org). All rights reserved.'
                        if re.search(r'\bFTL\b', entry.get('LicenseId', '')) else None)


def jpeg_component(notice, legal, shipped):
    jpeg = os.path.join(legal, 'libjpeg-turbo')
    package, version, upstream = dpkg_source('libjpeg62-turbo-dev')
    copyright_file = os.path.join(jpeg, 'debian/copyright')
    chosen = [p for p in paragraphs(copyright_file) if 'Files' in p]
    texts = [notice.licence_file(os.path.join(jpeg, 'LICENSE.md'), 'libjpeg-turbo/LICENSE.md.txt'),
             notice.licence_file(os.path.join(jpeg, 'README.ijg'), 'libjpeg-turbo/README.ijg.txt'),
             notice.licence_file(copyright_file, 'libjpeg-turbo/debian-copyright.txt')]
    copyright = []
    for p in chosen:
        copyright += [c for c in lines(p.get('Copyright', '')) if c not in copyright]
    notice.add(name='libjpeg-turbo', version=f'{upstream} (Debian source package {package} {version})',
               files=['libjpeg-62.dll'], licence='IJG AND BSD-3-Clause AND Zlib', licence_files=texts,
               copyright=copyright, homepage='https://libjpeg-turbo.org/',
               source=f'{package}_{version.split(":")[-1]}.dsc and its tarballs, in the sources tarball',
               changes=None, spdx_id='libjpeg-turbo',
               note='This software is based in part on the work of the Independent JPEG Group.')


def mingw_components(notice, shipped):
    gcc_package = owner(runtime('libstdc++-6.dll'))
    gcc_source, gcc_version, _ = dpkg_source(gcc_package)
    gcc_binary = subprocess.run(['dpkg-query', '-W', '-f=${Version}', gcc_package], check=True,
                                capture_output=True, text=True).stdout
    gcc_upstream = f'{gcc_binary.split("-")[0]} (Debian package {gcc_package} {gcc_binary})'
    gcc_copyright = f'/usr/share/doc/{gcc_package}/copyright'
    with open(gcc_copyright, encoding='utf-8') as f:
        holder = re.search(r'^GCC is (Copyright.*?)\n\n', f.read(), re.M | re.S).group(1)
    notice.add(name='GCC runtime libraries (libstdc++, libgcc)',
               version=f'{gcc_upstream}, from the source package {gcc_source} {gcc_version}',
               files=['libstdc++-6.dll', 'libgcc_s_seh-1.dll'],
               licence='GPL-3.0-or-later WITH GCC-exception-3.1',
               licence_files=['LICENSES/GPL-3.0-or-later.txt',
                              notice.licence_file(gcc_copyright, 'gcc-mingw-w64/debian-copyright.txt')],
               copyright=[' '.join(holder.split())], homepage='https://gcc.gnu.org/',
               source=f'Debian source package {gcc_source} {gcc_version} (apt-get source {gcc_source}={gcc_version})',
               changes=None, spdx_id='gcc-runtime',
               note='The GCC Runtime Library Exception, version 3.1, is in LICENSES/gcc-mingw-w64/debian-copyright.txt.')

    dev_package = owner(runtime('libwinpthread-1.dll'))
    mingw_source, mingw_version, mingw_upstream = dpkg_source(dev_package)
    mingw_copyright = f'/usr/share/doc/{dev_package}/copyright'
    for name, files, patterns, spdx_id, licence in (
            ('winpthreads', ['libwinpthread-1.dll'],
             # The library and its headers; its tests are not in it.
             ['mingw-w64-libraries/winpthreads/[!t]*'],
             'winpthreads', None),
            # The start-up code and the parts of the C runtime library linked into each file.
            ('mingw-w64 runtime (start-up code and C runtime)',
             [f for f in shipped if f.endswith(('.exe', '.dll'))],
             ['[*]', 'mingw-w64-crt/*'], 'mingw-w64-crt', None)):
        chosen = stanzas(mingw_copyright, patterns)
        copyright = []
        for p in chosen:
            copyright += [c for c in lines(p.get('Copyright', '')) if c not in copyright]
        texts = debian_licence_texts(notice, mingw_copyright, chosen, 'mingw-w64')
        licence = licence or ' AND '.join(sorted({spdx_name(n) for p in chosen
                                                  for n in re.split(r'\s+(?:and|or)\s+', p['License'].split('\n')[0])}))
        texts.append(notice.licence_file(mingw_copyright, 'mingw-w64/debian-copyright.txt'))
        notice.add(name=name, version=f'{mingw_upstream} (Debian source package {mingw_source} {mingw_version})',
                   files=files, licence=licence, licence_files=sorted(set(texts)), copyright=copyright,
                   homepage='https://www.mingw-w64.org/',
                   source=f'Debian source package {mingw_source} {mingw_version} '
                          f'(apt-get source {mingw_source}={mingw_version})',
                   changes=None, spdx_id=spdx_id,
                   note='Linked into every .exe and .dll here.' if spdx_id == 'mingw-w64-crt' else None)


def program_component(notice, root, shipped, version, commit):
    fonts = '/usr/share/doc/fonts-dejavu-core/copyright'
    texts = [notice.licence_file(os.path.join(root, 'LICENSES/GPL-3.0-or-later.txt'), 'GPL-3.0-or-later.txt')]
    chosen = stanzas(fonts, ['[*]'])
    notice.add(name='Paaszondag', version=f'{version} (commit {commit})', files=['paaszondag.exe'],
               licence='GPL-3.0-or-later AND Bitstream-Vera',
               licence_files=texts + [notice.licence_file(fonts, 'fonts-dejavu-core/debian-copyright.txt')],
               copyright=['2026 The Paaszondag developers'] + lines(chosen[0]['Copyright'])[:1],
               homepage='', source='the project tree at that commit (git archive), in the sources tarball',
               changes=None, spdx_id='Paaszondag',
               note='The digits of the calendar icon are drawn from the glyphs of DejaVu Sans Bold '
                    '(Bitstream Vera licence).')


def nsis_component(notice):
    source, version, upstream = dpkg_source('nsis')
    copyright_file = '/usr/share/doc/nsis/copyright'
    # The installer's stub and its LZMA decoder; the uninstaller is the same stub.
    chosen = stanzas(copyright_file, ['[*]', 'Source/7zip/*'])
    copyright = []
    for p in chosen:
        copyright += [c for c in lines(p.get('Copyright', '')) if c not in copyright]
    texts = debian_licence_texts(notice, copyright_file, chosen, 'nsis')
    texts.append(notice.licence_file(copyright_file, 'nsis/debian-copyright.txt'))
    notice.add(name='NSIS (the installer and the uninstaller)',
               version=f'{upstream} (Debian source package {source} {version})',
               files=['uninstall.exe'], licence='Zlib AND LicenseRef-lzma-cpl-exception',
               licence_files=sorted(set(texts)), copyright=copyright, homepage='https://nsis.sourceforge.io/',
               source=f'Debian source package {source} {version} (apt-get source {source}={version})',
               changes=None, spdx_id='NSIS', note='uninstall.exe is written by the installer; the zip has none.')


def write_notice(notice, version, tarball, tarball_sha256):
    out = [f'Paaszondag {version} for Windows: what this folder holds, under which licences,',
           'and where its source is',
           '',
           'Paaszondag is free software, and so is everything it brings along. Each part below',
           'names its files, its exact version, its licence, its copyright holders, where its',
           'source is and what was changed. The full licence texts are in the LICENSES folder',
           'beside this file.',
           '',
           'The source of every part, as built, is in one file published beside the installer',
           'and the zip:',
           f'    {tarball}',
           f'    SHA-256 {tarball_sha256}',
           'It holds the Paaszondag source at the commit named below, the Debian source packages',
           'of Qt and libjpeg-turbo that were built, the change made to Qt and the recipe that',
           'built them. If you got this program without that file, ask whoever gave it to you for',
           'it: the GNU GPL and LGPL oblige them to give it to you.',
           '']
    for c in notice.components:
        out += ['-' * 78, c['name'], '']
        out.append(f'  Version:   {c["version"]}')
        out.append('  Files:     ' + ', '.join(f.replace('/', '\\') for f in c['files']))
        out.append(f'  Licence:   {c["licence"]}')
        for i, text in enumerate(c['licence_files'] or ['(none: no licence, as the copyright line says)']):
            out.append(('  Texts:     ' if i == 0 else '             ') + text.replace('/', '\\'))
        for i, line in enumerate(c['copyright'] or ['(none stated)']):
            out.append(('  Copyright: ' if i == 0 else '             ') + line)
        if c['homepage']:
            out.append(f'  Homepage:  {c["homepage"]}')
        out.append(f'  Source:    {c["source"]}')
        out.append(f'  Changed:   {c["changes"] or "nothing"}')
        if c.get('note'):
            out.append(f'  Note:      {c["note"]}')
        out.append('')
    with open(os.path.join(notice.stage, 'NOTICE.txt'), 'w', encoding='utf-8', newline='\r\n') as f:
        f.write('\n'.join(out))


def main():
    stage, legal, tarball, spdx_zip = sys.argv[1:5]
    spdx_setup = sys.argv[5] if len(sys.argv) > 5 else None
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    version = os.environ['PAASZONDAG_VERSION']
    commit = os.environ['PAASZONDAG_COMMIT']
    shipped = sorted(os.path.relpath(os.path.join(d, f), stage).replace(os.sep, '/')
                     for d, _, fs in os.walk(stage) for f in fs)
    shutil.rmtree(os.path.join(stage, 'LICENSES'), ignore_errors=True)
    notice = Notice(stage)
    program_component(notice, root, shipped, version, commit)
    qt_components(notice, legal, shipped)
    jpeg_component(notice, legal, shipped)
    mingw_components(notice, shipped)
    nsis_component(notice)
    with open(tarball, 'rb') as f:
        tarball_sha256 = hashlib.sha256(f.read()).hexdigest()
    write_notice(notice, version, os.path.basename(tarball), tarball_sha256)

    claimed = {f for c in notice.components for f in c['files']}
    unclaimed = [f for f in shipped if f not in claimed]
    if unclaimed:
        raise SystemExit(f'notices.py: no component claims {", ".join(unclaimed)}')
    all_files = sorted(os.path.relpath(os.path.join(d, f), stage).replace(os.sep, '/')
                       for d, _, fs in os.walk(stage) for f in fs)
    write_spdx(spdx_zip, notice.stage, notice.components, f'paaszondag-{version}-windows-x64', version, all_files)
    if spdx_setup:
        nsis = [c for c in notice.components if c['spdx_id'] == 'NSIS']
        write_spdx(spdx_setup, notice.stage, notice.components, f'paaszondag-{version}-setup', version, all_files, nsis)


if __name__ == '__main__':
    main()
