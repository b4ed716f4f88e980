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
Debian's copyright files; the licence texts are copied, never retyped. A file in STAGE that
no component claims stops the script.
"""

import fnmatch
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tools'))
from spdx import expression, write_spdx  # noqa: E402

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


def shipped_in(key, entry, by_target, shipped, targets=None):
    """The shipped files that hold attribution `key` (path#Id), from what each target compiled;
    targets: which file each target goes into (QT_TARGETS unless given)."""
    targets = QT_TARGETS if targets is None else targets
    folder = os.path.dirname(key.split('#')[0])
    own = None
    if not entry.get('Files') and not folder.startswith('src/3rdparty/'):
        entry_id = entry.get('Id', '')
        if entry_id not in QT_FILES_OF:
            raise SystemExit(f'notices.py: {key} names no files and shares its folder; say which are its')
        own = set(QT_FILES_OF[entry_id])
    return sorted({f for target, files in by_target.items()
                   if own is None or own & set(files)
                   for f in targets.get(target, []) if f in shipped})


def dpkg_source(package):
    """The Debian source package and its version that binary package `package` came from."""
    out = subprocess.run(['dpkg-query', '-W', '-f=${source:Package} ${source:Version} ${source:Upstream-Version}',
                          package], check=True, capture_output=True, text=True).stdout.split()
    return out[0], out[1], out[2]


def files_in(folder):
    """Every file under folder, by its path there with forward slashes, sorted."""
    return sorted(os.path.relpath(os.path.join(d, f), folder).replace(os.sep, '/')
                  for d, _, fs in os.walk(folder) for f in fs)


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
SPDX_NAMES = {'expat': 'MIT', 'Expat': 'MIT', 'BSD-3-clause': 'BSD-3-Clause', 'BSD-2-clause': 'BSD-2-Clause',
              'ZPL-2.1': 'ZPL-2.1', 'ISC': 'ISC', 'Zlib': 'Zlib', 'GPL-2+': 'GPL-2.0-or-later',
              'GPL-3+': 'GPL-3.0-or-later', 'LGPL-2.1+': 'LGPL-2.1-or-later', 'LGPL-2+': 'LGPL-2.0-or-later'}


def spdx_name(debian):
    debian = debian.strip()
    return SPDX_NAMES.get(debian) or 'LicenseRef-' + re.sub(r'[^A-Za-z0-9.-]', '-', debian)


def licence_of(chosen):
    """The SPDX expression of the licences that Debian copyright paragraphs chosen name."""
    return ' AND '.join(sorted({spdx_name(n) for p in chosen
                                for n in re.split(r'\s+(?:and|or)\s+', p['License'].split('\n')[0])}))


def lines(value):
    if isinstance(value, list):
        value = '\n'.join(value)
    return [line.strip() for line in value.splitlines() if line.strip() and line.strip() != '.']


def stanzas(copyright_file, patterns):
    """The Files paragraphs of copyright_file with a Files entry that matches one of patterns
    (shell patterns, matched against the entries as written)."""
    return [p for p in paragraphs(copyright_file)
            if any(fnmatch.fnmatchcase(entry, pattern) for entry in p.get('Files', '').split()
                   for pattern in patterns)]


class Notice:
    # Notepad's line ends; a page's notice takes the web's.
    newline = '\r\n'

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
        with open(target, 'w', encoding='utf-8', newline=self.newline) as f:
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


def sbom(path):
    """Qt's SPDX tag:value document: its packages ({SPDXID: {tag: value}}) and relationships."""
    with open(path, encoding='utf-8') as f:
        text = f.read()
    # A <text>...</text> value may span lines.
    text = re.sub(r'<text>(.*?)</text>', lambda m: m.group(1).replace('\n', '\x00'), text, flags=re.S)
    packages, relationships, current = {}, [], None
    for line in text.splitlines():
        tag, _, value = line.partition(': ')
        value = value.replace('\x00', '\n')
        if tag == 'SPDXID' and current is not None and 'SPDXID' not in current:
            current['SPDXID'] = value
            packages[value] = current
        elif tag == 'PackageName':
            current = {'PackageName': value}
        elif tag == 'Relationship':
            relationships.append(tuple(value.split()))
        elif current is not None and tag and tag not in current:
            current[tag] = value
    return packages, relationships


def attribution(qt, key):
    path, entry_id = key.split('#', 1)
    with open(os.path.join(qt, path), encoding='utf-8') as f:
        data = json.load(f, strict=False)
    return next(e for e in (data if isinstance(data, list) else [data]) if e.get('Id', '') == entry_id)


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

HEADER = ('.h', '.hh', '.hpp', '.hxx')
# Headers whose own content is compiled into the library that includes them: CLDR's data,
# the byte-order macros the SHA-3 code is built with.
DATA_HEADERS = {'qlocale_data_p.h', 'brg_endian.h'}
# Files in an attribution's folder that are not its own: FreeType's gzip module sits in the
# folder of FreeType's zlib copy, and compiles to nothing of zlib's unless zlib is wanted.
NOT_ITS = {'freetype-zlib': {'src/gzip/ftgzip.c'}}


def compiled_files(entry, files):
    """Of files (relative to the attribution's folder) that a target compiled, the attribution's
    own source files: within its Path, if it names one, and no mere headers."""
    path = entry.get('Path')
    return [f for f in files
            if (not path or f.startswith(path.rstrip('/') + '/'))
            and f not in NOT_ITS.get(entry.get('Id'), ())
            and (not f.endswith(HEADER) or os.path.basename(f) in DATA_HEADERS)]


def qt_inside(qt, used, stage, shipped, libraries=None, files_of=None, shown_by=None):
    """{attribution key: shipped files}: what Qt's bill of materials says each shipped library
    holds (its own attributions, and those of the bundled libraries linked into it), where the
    compile record shows a source file of it compiled into that library, or QT_SHOWN_BY finds
    it in the file. What the bill names but the library does not hold is left out; what the
    record shows that the bill does not name stops the script. libraries, files_of and shown_by
    stand for QT_SHIPPED, QT_TARGETS and QT_SHOWN_BY where a build ships other files."""
    libraries = QT_SHIPPED if libraries is None else libraries
    shown_by = QT_SHOWN_BY if shown_by is None else shown_by
    # Installed with Qt, beside the legal/ folder.
    found = sorted(os.path.join(d, f) for d, _, fs in os.walk(os.path.join(qt, '..', '..', 'sbom'))
                   for f in fs if f.startswith('qtbase') and f.endswith('.spdx'))
    if not found:
        raise SystemExit("notices.py: no Qt bill of materials (sbom/qtbase-*.spdx) beside the legal folder")
    packages, relationships = sbom(found[0])
    depends = {}
    for a, kind, b in relationships:
        if kind == 'DEPENDS_ON':
            depends.setdefault(a, []).append(b)
    prefix = 'SPDXRef-Package-qtbase-'
    entries_of = {key: attribution(qt, key) for key in used}
    inside = {}
    for module, dll in libraries.items():
        if dll not in shipped:
            continue
        # The library's own target, and the bundled (static) libraries linked into it.
        targets, candidates, todo = {module.split('-', 2)[2]}, [], [prefix + module]
        while todo:
            for dep in depends.get(todo.pop(), []):
                if '-qt-bundled-3rdparty-module-' in dep:
                    targets.add(dep.rsplit('-module-', 1)[1])
                    todo.append(dep)
                    candidates.append(dep)
                elif '-qt-3rdparty-sources-' in dep:
                    candidates.append(dep)
        with open(os.path.join(stage, dll), 'rb') as f:
            data = f.read()
        for candidate in candidates:
            comment = packages[candidate].get('PackageComment', '')
            where = re.search(r'Information extracted from:\s*\S*?/qtbase/(\S+)\s+Entry index: (\d+)', comment)
            if not where:
                continue
            with open(os.path.join(qt, where.group(1)), encoding='utf-8') as f:
                entries = json.load(f, strict=False)
            entries = entries if isinstance(entries, list) else [entries]
            entry = entries[int(where.group(2))]
            key = f'{where.group(1)}#{entry.get("Id", "")}'
            compiled = {t: compiled_files(entry, files) for t, files in used.get(key, {}).items() if t in targets}
            compiled = {t: files for t, files in compiled.items() if files}
            if compiled and shipped_in(key, entry, compiled, [dll], files_of) \
                    or shown_by.get(entry.get('Id'), lambda _: False)(data):
                inside.setdefault(key, set()).add(dll)
            else:
                print(f"   Qt's bill of materials names {entry.get('Id')} for {dll}, which does not hold it")
        # What this library compiled that the bill does not name.
        for key, by_target in used.items():
            hits = {t: compiled_files(entries_of[key], files) for t, files in by_target.items() if t in targets}
            hits = {t: files for t, files in hits.items() if files}
            if hits and key not in inside and shipped_in(key, entries_of[key], hits, [dll], files_of):
                raise SystemExit(f'notices.py: {dll} compiled {key}, which Qt\'s bill of materials does not name')
    return {key: sorted(dlls) for key, dlls in inside.items()}


def named_patches(what, names):
    """The Changed line's account of Debian's patches to `what`, by name."""
    if not names:
        return f'Debian applies no patches to {what}.'
    return f"Debian's {len(names)} patches to {what}: {', '.join(names)}."



def qt_components(notice, legal, sources, shipped):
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
                                'QModernWindowsStylePlugin') for f in QT_TARGETS[t]})
    notice.add(name='Qt', version=f'{upstream.split("+")[0]} (Debian source package {package} {version})',
               files=[f for f in files if f in shipped],
               licence='LGPL-3.0-only', licence_files=texts,
               copyright=lines(main[0]['Copyright']) if main else ['The Qt Company Ltd. and other contributors'],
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

    inside = qt_inside(qt, used, notice.stage, shipped)
    for key in sorted(inside):
        path, entry_id = key.split('#', 1)
        folder = os.path.dirname(path)
        entry = attribution(qt, key)
        dlls = inside[key]
        names = entry.get('LicenseFiles') or [entry.get('LicenseFile')]
        texts = []
        for name in filter(None, names):
            src = os.path.normpath(os.path.join(qt, folder, name))
            texts.append(notice.licence_file(src, f'qt6-base/{entry_id}/{os.path.basename(name)}.txt'
                                             if not name.endswith('.txt') else
                                             f'qt6-base/{entry_id}/{os.path.basename(name)}'))
        # Qt's own copy of the text, for a licence its attribution gives no file of, and for
        # each of Qt's LicenseRef-s, which Qt's bill of materials defines by it.
        licence = entry.get('LicenseId', entry.get('License', 'see the licence file'))
        for ident in re.findall(r'[A-Za-z0-9.+-]+', licence):
            text = os.path.join(qt, 'LICENSES', ident + '.txt')
            if os.path.exists(text) and (not texts or ident.startswith('LicenseRef-')):
                texts.append(notice.licence_file(text, f'qt6-base/{ident}.txt'))
        notice.add(name=f'{entry.get("Name", entry_id)} (in Qt)',
                   version=entry.get('Version', 'as bundled in Qt ' + upstream.split('+')[0]),
                   files=dlls, licence=licence,
                   licence_files=texts, copyright=lines(entry.get('Copyright', '')),
                   homepage=entry.get('Homepage', entry.get('DownloadLocation', '')),
                   source=f'bundled in the Qt source ({os.path.dirname(path)})',
                   changes=None, spdx_id=f'Qt-{entry_id}',
                   # The FreeType License asks for this line in the documentation.
                   note='Portions of this software are copyright © The FreeType Project '
                        '(www.freetype.org). All rights reserved.'
                        if re.search(r'\bFTL\b', entry.get('LicenseId', '')) else None)


def jpeg_component(notice, legal, sources, shipped):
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
               source=source_of(sources, package, version),
               changes=source_patches(sources, package, version), spdx_id='libjpeg-turbo',
               note='This software is based in part on the work of the Independent JPEG Group.')


def built_using(package):
    """The source packages (name, version) that binary package `package` was built from."""
    field = subprocess.run(['dpkg-query', '-W', '-f=${Built-Using}', package], check=True,
                           capture_output=True, text=True).stdout
    return re.findall(r'([^\s,]+) \(= ([^)]+)\)', field)


def snapshot(package, version):
    """Where Debian's snapshot archive keeps a source package for good."""
    return f'https://snapshot.debian.org/package/{package}/{version}/'


def unreachable(sources):
    """The source packages (name, version) that the mirror did not have whole."""
    path = os.path.join(sources, 'unreachable.txt')
    if not os.path.exists(path):
        return set()
    with open(path, encoding='utf-8') as f:
        return {tuple(line.split()) for line in f if line.strip()}


def sources_held(sources):
    """The notice's lines on the source packages in sources: each one the sources tarball
    holds, then those the mirror did not have whole, with where Debian keeps them."""
    held = sorted(f[:-len('.dsc')].replace('_', ' ', 1) for f in os.listdir(sources) if f.endswith('.dsc'))
    out = [f'    {name}' for name in held]
    missing = sorted(unreachable(sources))
    if missing:
        out += ['The mirror it was built from did not have these whole, so the file does not hold',
                "them; Debian's snapshot archive keeps them for good:"]
        out += [f'    {package} {version}: {snapshot(package, version)}' for package, version in missing]
    return out


def source_of(sources, package, version):
    """The notice's Source line for a Debian source package: in the sources tarball, or where
    Debian's snapshot archive has it when this machine's mirror did not."""
    if (package, version) in unreachable(sources):
        return (f'Debian source package {package} {version}, at {snapshot(package, version)} '
                '(not in the sources tarball: the mirror it was made from did not have it whole)')
    return f'Debian source package {package} {version} ({package}_{version.split(":")[-1]}.dsc and its tarballs, in the sources tarball)'


def quilt_series(path):
    """The patches a quilt series file names, in order, without its comments and options."""
    with open(path, encoding='utf-8') as f:
        return [line.split()[0] for line in (raw.split('#', 1)[0] for raw in f) if line.strip()]


def debian_folder(sources, package, version, into):
    """Unpacks the debian/ folder of a source package in sources into folder `into` and returns
    its path: from the package's .debian.tar, or from the one tarball of a native package."""
    base = f'{package}_{version.split(":")[-1]}'
    with open(os.path.join(sources, base + '.dsc'), encoding='utf-8') as f:
        files = re.findall(r'^ [0-9a-f]{32} [0-9]+ (\S+)$', f.read(), re.M)
    debian = [n for n in files if '.debian.tar.' in n]
    native = [n for n in files if re.fullmatch(re.escape(base) + r'\.tar\.\w+', n)]
    os.makedirs(into, exist_ok=True)
    if debian:
        subprocess.run(['tar', '-xf', os.path.join(sources, debian[0]), '-C', into, 'debian'], check=True)
    elif native:
        subprocess.run(['tar', '-xf', os.path.join(sources, native[0]), '-C', into, '--strip-components=1',
                        '--wildcards', '*/debian'], check=True)
    else:
        raise SystemExit(f'notices.py: {base}.dsc names neither a debian tarball nor a native one')
    return os.path.join(into, 'debian')


def source_patches(sources, package, version):
    """Debian's patches to a source package in sources, by name, from its quilt series; for one
    the mirror did not have whole, where they are."""
    if (package, version) in unreachable(sources):
        return f"Debian's patches, as {package} {version} applies them (the debian/patches of its source)."
    with tempfile.TemporaryDirectory() as tmp:
        patches = os.path.join(debian_folder(sources, package, version, tmp), 'patches')
        if os.path.exists(os.path.join(patches, 'series')):
            return named_patches(package, quilt_series(os.path.join(patches, 'series')))
        if os.path.isdir(patches) and os.listdir(patches):
            raise SystemExit(f'notices.py: {package} {version} has patches but no series; say which apply')
        return named_patches(package, [])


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
        licence = licence or licence_of(chosen)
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
    chosen = stanzas(fonts, ['[*]'])
    notice.add(name='Paaszondag', version=f'{version} (commit {commit})', files=['paaszondag.exe'],
               licence='GPL-3.0-or-later AND Bitstream-Vera',
               licence_files=texts + [notice.licence_file(fonts, 'fonts-dejavu-core/debian-copyright.txt')],
               copyright=['2026 The Paaszondag developers'] + lines(chosen[0]['Copyright'])[:1],
               homepage='', source='the project tree at that commit (git archive), in the sources tarball',
               changes=None, spdx_id='Paaszondag',
               note='The digits of the calendar icon are drawn from the glyphs of DejaVu Sans Bold '
                    '(Bitstream Vera licence).')


# What setup.exe brings besides the program's folder: the uninstaller, which is NSIS's stub
# again, and the plugins and the picture its pages use, unpacked while it runs.
NSIS_FILES = ['uninstall.exe', '$PLUGINSDIR/System.dll', '$PLUGINSDIR/nsDialogs.dll',
              '$PLUGINSDIR/modern-wizard.bmp']


def nsis_component(notice, sources):
    source, version, upstream = dpkg_source('nsis')
    copyright_file = '/usr/share/doc/nsis/copyright'
    # The installer's stub and its LZMA decoder, the System plugin with its call code.
    chosen = stanzas(copyright_file, ['[*]', 'Source/7zip/*', 'Contrib/System/*'])
    copyright = []
    for p in chosen:
        copyright += [c for c in lines(p.get('Copyright', '')) if c not in copyright]
    texts = debian_licence_texts(notice, copyright_file, chosen, 'nsis')
    texts.append(notice.licence_file(copyright_file, 'nsis/debian-copyright.txt'))
    notice.add(name='NSIS (the installer and the uninstaller)',
               version=f'{upstream} (Debian source package {source} {version})',
               files=NSIS_FILES, licence=licence_of(chosen),
               licence_files=sorted(set(texts)), copyright=copyright, homepage='https://nsis.sourceforge.io/',
               source=source_of(sources, source, version),
               changes=source_patches(sources, source, version),
               spdx_id='NSIS',
               note='Only the installer brings these: it writes uninstall.exe and unpacks the plugins '
                    'while it runs. The zip has none of them.')


def component_entry(c, shown=lambda path: path, no_texts=()):
    """Component c's entry in a notice, its paths as shown(path) writes them; no_texts stands
    in for the Texts of a component that has none."""
    out = ['-' * 78, c['name'], '', f'  Version:   {c["version"]}',
           '  Files:     ' + ', '.join(shown(f) for f in c['files']), f'  Licence:   {c["licence"]}']
    for i, text in enumerate(c['licence_files'] or list(no_texts)):
        out.append(('  Texts:     ' if i == 0 else '             ') + shown(text))
    for i, line in enumerate(c['copyright'] or ['(none stated)']):
        out.append(('  Copyright: ' if i == 0 else '             ') + line)
    if c['homepage']:
        out.append(f'  Homepage:  {c["homepage"]}')
    # Only the GPL and LGPL ask for the source; the notice says where it is for every part.
    asks = re.search(r'\bL?GPL-', c['licence'])
    out.append(f'  Source:    {c["source"]}'
               + ('' if asks else '. Its licence does not ask for the source to be given.'))
    out.append(f'  Changed:   {c["changes"] or "nothing"}')
    if c.get('note'):
        out.append(f'  Note:      {c["note"]}')
    out.append('')
    return out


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


def components_texts(stage, components):
    """For each LicenseRef a component names, the licence text it is in."""
    for c in components:
        texts = {}
        for ref in re.findall(r'LicenseRef-[A-Za-z0-9.-]+', expression(c['licence'])):
            name = ref[len('LicenseRef-'):].lower()
            files = c['licence_files']
            chosen = next((f for f in files if name in f.lower()), None) or files[0]
            texts[ref] = os.path.join(stage, chosen)
        c['texts'] = texts
    return components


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
    notice = Notice(stage)
    program_component(notice, root, shipped, version, commit)
    qt_components(notice, legal, sources, shipped)
    jpeg_component(notice, legal, sources, shipped)
    gcc_components(notice, sources, os.path.join(os.path.dirname(components_out), 'gcc-legal'))
    mingw_components(notice, sources, shipped)
    nsis_component(notice, sources)
    with open(tarball, 'rb') as f:
        tarball_sha256 = hashlib.sha256(f.read()).hexdigest()
    write_notice(notice, version, os.path.basename(tarball), tarball_sha256, sources)

    claimed = {f for c in notice.components for f in c['files']}
    unclaimed = [f for f in shipped if f not in claimed]
    if unclaimed:
        raise SystemExit(f'notices.py: no component claims {", ".join(unclaimed)}')
    with open(components_out, 'w', encoding='utf-8') as f:
        json.dump({'version': version, 'components': notice.components}, f, indent=1)
        f.write('\n')


if __name__ == '__main__':
    main()
