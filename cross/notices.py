# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the Windows and the web notices share (windows/notices.py and web/notices.py import
it; it runs nothing by itself): the notice and its licence texts; Debian's copyright files,
read with python3-debian, and the Files paragraphs that govern a part's files; Qt's bill of
materials and what it says each shipped library holds; the Debian source packages in the
toolchain's sources/ folder, their files and patches; a part's entry in the notice.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile

try:
    from debian import copyright as dep5, deb822
except ImportError:
    raise SystemExit('notices.py: needs python3-debian (apt-get install python3-debian)')

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tools'))
from spdx import expression  # noqa: E402


class Notice:
    def __init__(self, stage, newline):
        self.stage = stage
        self.licences = os.path.join(stage, 'LICENSES')
        self.newline = newline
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


def dpkg_source(package):
    """The Debian source package and its version that binary package `package` came from."""
    out = subprocess.run(['dpkg-query', '-W', '-f=${source:Package} ${source:Version} ${source:Upstream-Version}',
                          package], check=True, capture_output=True, text=True).stdout.split()
    return out[0], out[1], out[2]


def files_in(folder):
    """Every file under folder, by its path there with forward slashes, sorted."""
    return sorted(os.path.relpath(os.path.join(d, f), folder).replace(os.sep, '/')
                  for d, _, fs in os.walk(folder) for f in fs)


def lines(value):
    if isinstance(value, list):
        value = '\n'.join(value)
    return [line.strip() for line in (value or '').splitlines() if line.strip() and line.strip() != '.']


def finish(notice, shipped, version, components_out):
    """Stops the script on a shipped file that no part claims; else writes the parts as JSON."""
    claimed = {f for c in notice.components for f in c['files']}
    unclaimed = [f for f in shipped if f not in claimed]
    if unclaimed:
        raise SystemExit(f'notices.py: no part claims {", ".join(unclaimed)}')
    with open(components_out, 'w', encoding='utf-8') as f:
        json.dump({'version': version, 'components': notice.components}, f, indent=1)
        f.write('\n')


# Debian copyright files (DEP-5), as python3-debian reads them.

_read = {}


def debian_copyright(path):
    """The copyright file at path. One that python3-debian reads only without its strict
    checks (a field twice in a paragraph, a Files paragraph without Copyright) is read so,
    and the build log says why; one that is not machine-readable stops the script, as does a
    License field it cannot read (see licence)."""
    if path not in _read:
        with open(path, encoding='utf-8') as f:
            text = f.read().splitlines(keepends=True)
        try:
            _read[path] = dep5.Copyright(text)
        except dep5.NotMachineReadableError as e:
            raise SystemExit(f'notices.py: python3-debian cannot read {path} as a DEP-5 copyright file: {e}')
        except ValueError as e:  # python3-debian's format errors, a field given twice among them
            print(f'   {path}: {e}; read without python3-debian\'s strict checks (of a field given '
                  'twice, the first counts)')
            _read[path] = dep5.Copyright(text, strict=False)
    return _read[path]


def licence(paragraph, path):
    """A paragraph's License field (synopsis and text)."""
    try:
        field = paragraph.license
    except dep5.MachineReadableFormatError as e:
        raise SystemExit(f'notices.py: {path}: a License field python3-debian cannot read: {e}')
    if field is None or not field.synopsis:
        raise SystemExit(f'notices.py: {path}: a paragraph for {" ".join(getattr(paragraph, "files", ()))} '
                         'names no licence')
    return field


def whole(path):
    """The Files paragraph for the package as a whole (Files: *): what governs every file
    that no later paragraph names."""
    found = [p for p in debian_copyright(path).all_files_paragraphs() if p.files == ('*',)]
    if not found:
        raise SystemExit(f'notices.py: {path} has no paragraph for Files: *')
    return found[0]


def governing(path, files):
    """The Files paragraphs of copyright file `path` that govern files (paths in the source
    tree), by Debian's rule that the last one that matches a file governs it; in the order of
    the files. A file that none governs stops the script."""
    debian = debian_copyright(path)
    chosen = []
    for name in files:
        p = debian.find_files_paragraph(name)
        if p is None:
            raise SystemExit(f'notices.py: {path} gives no licence for {name}')
        if not any(p is q for q in chosen):
            chosen.append(p)
    return chosen


def may_match(pattern, folder):
    """Whether a Files pattern may match a file under folder (a path prefix)."""
    return pattern.startswith(folder) or folder.startswith(re.split(r'[*?]', pattern, maxsplit=1)[0])


def matches_all(pattern, folder):
    """Whether a Files pattern matches every file under folder."""
    return re.fullmatch(r'[^*?]*\*', pattern) is not None and folder.startswith(pattern[:-1])


def part_paragraphs(path, sources, package, version, folders):
    """The Files paragraphs of copyright file `path` that govern the files of source package
    `package` in folders (path prefixes in its tree), in the file's order. Where sources does
    not hold the package, every paragraph that may govern one of them, and the build log says
    so."""
    tree = source_tree(sources, package, version)
    paragraphs = list(debian_copyright(path).all_files_paragraphs())
    if tree is None:
        print(f'   {package} {version} is not in {sources}: the paragraphs of {path} that may govern '
              f'{", ".join(folders)} stand for those that do')
        # A folder that a later paragraph takes whole is not this one's.
        return [p for i, p in enumerate(paragraphs)
                if any(may_match(e, f) and not any(matches_all(later, f) for q in paragraphs[i + 1:]
                                                   for later in q.files)
                       for e in p.files for f in folders)]
    files = [name for name in tree if name.startswith(tuple(folders))]
    if not files:
        raise SystemExit(f'notices.py: {package} {version} has no files in {", ".join(folders)}')
    chosen = governing(path, files)
    return [p for p in paragraphs if any(p is q for q in chosen)]


def copyright_lines(chosen):
    """The Copyright lines of the chosen paragraphs, each once."""
    out = []
    for p in chosen:
        out += [c for c in lines(p.copyright) if c not in out]
    return out


# Debian's short names for licences, as SPDX names them; the others become LicenseRef-s.
SPDX_NAMES = {'expat': 'MIT', 'Expat': 'MIT', 'BSD-3-clause': 'BSD-3-Clause', 'BSD-2-clause': 'BSD-2-Clause',
              'ZPL-2.1': 'ZPL-2.1', 'ISC': 'ISC', 'Zlib': 'Zlib', 'GPL-2+': 'GPL-2.0-or-later',
              'GPL-3+': 'GPL-3.0-or-later', 'LGPL-2.1+': 'LGPL-2.1-or-later', 'LGPL-2+': 'LGPL-2.0-or-later',
              'NCSA~Mozilla': 'NCSA', 'NCSA~LLVM': 'NCSA', 'Apache-2.0': 'Apache-2.0', 'SIL-OFL-1.1': 'OFL-1.1'}
# A synopsis's operators and brackets, around the names.
OPERATORS = r'(\(|\)|\s+(?:and|or)\s+)'


def spdx_name(name):
    name = name.strip()
    if re.fullmatch(r'Apache-2\.0 with LLVM exception', name):
        return 'Apache-2.0 WITH LLVM-exception'
    return SPDX_NAMES.get(name) or 'LicenseRef-' + re.sub(r'[^A-Za-z0-9.-]+', '-', name).strip('-')


def licence_names(synopsis):
    """The licences a synopsis names ("GPL-2+ with Libtool exception" is one)."""
    return [t.strip() for t in re.split(OPERATORS, synopsis)
            if t.strip() and t.strip() not in ('(', ')', 'and', 'or')]


def debian_expression(synopsis):
    """A License synopsis ("Expat or NCSA~Mozilla") as an SPDX expression, its and, or and
    brackets as Debian writes them."""
    out = []
    for token in re.split(OPERATORS, synopsis.strip()):
        if token.strip() in ('and', 'or'):
            out.append(f' {token.strip().upper()} ')
        elif token in ('(', ')'):
            out.append(token)
        elif token.strip():
            out.append(spdx_name(token))
    return ''.join(out)


def and_all(expressions):
    """Expressions that all hold, as one: their AND-ed licences each once, sorted; one with
    an OR or brackets kept whole, in brackets."""
    terms = set()
    for e in expressions:
        terms |= {e} if ' OR ' in e or '(' in e else set(e.split(' AND '))
    if len(terms) == 1:
        return terms.pop()
    return ' AND '.join(f'({t})' if ' ' in t else t for t in sorted(terms))


def licence_expression(chosen, path):
    """The SPDX expression of what the chosen paragraphs of copyright file `path` give."""
    return and_all(debian_expression(licence(p, path).synopsis) for p in chosen)


def debian_terms(notice, path, chosen, folder):
    """What the chosen paragraphs of copyright file `path` give a part: its licence, the
    licence texts (into LICENSES/folder/ where the copyright file has them) and its copyright
    lines."""
    return (licence_expression(chosen, path), licence_texts(notice, path, chosen, folder),
            copyright_lines(chosen))


def licence_texts(notice, path, chosen, folder):
    """Copies the text of each licence the chosen paragraphs of copyright file `path` name into
    LICENSES/: the paragraph's own, a stand-alone License paragraph's, or Debian's common
    licence; returns their paths there."""
    standalone = {}
    for p in debian_copyright(path).all_license_paragraphs():
        field = licence(p, path)
        standalone[field.synopsis.strip()] = field.text
    found = []
    for p in chosen:
        field = licence(p, path)
        names = licence_names(field.synopsis)
        for name in names:
            base = re.sub(r'\s+with\s+.*$', '', name)
            bodies = [field.text] if len(names) == 1 else []
            body = next((b for b in bodies + [standalone.get(name), standalone.get(base)] if b), None)
            if body:
                found.append(notice.licence_text(body, f'{folder}/{re.sub(r"[^A-Za-z0-9.+-]+", "-", name)}.txt'))
            elif os.path.exists(f'/usr/share/common-licenses/{base}'):
                found.append(notice.licence_file(f'/usr/share/common-licenses/{base}', f'{base}.txt'))
            else:
                raise SystemExit(f'notices.py: no text for the licence {name} in {path}')
            # A licence with an exception: the licence itself too.
            if base != name and os.path.exists(f'/usr/share/common-licenses/{base}'):
                found.append(notice.licence_file(f'/usr/share/common-licenses/{base}', f'{base}.txt'))
    return sorted(set(found))


# Qt's bill of materials, its attributions and what the compile record says they compiled.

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

HEADER = ('.h', '.hh', '.hpp', '.hxx')
# Headers whose own content is compiled into the library that includes them: CLDR's data,
# the byte-order macros the SHA-3 code is built with.
DATA_HEADERS = {'qlocale_data_p.h', 'brg_endian.h'}
# Files in an attribution's folder that are not its own: FreeType's gzip module sits in the
# folder of FreeType's zlib copy, and compiles to nothing of zlib's unless zlib is wanted.
NOT_ITS = {'freetype-zlib': {'src/gzip/ftgzip.c'}}


def shipped_in(key, entry, by_target, shipped, targets):
    """The shipped files that hold attribution `key` (path#Id), from what each target compiled;
    targets: which files each target goes into."""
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


def compiled_files(entry, files):
    """Of files (relative to the attribution's folder) that a target compiled, the attribution's
    own source files: within its Path, if it names one, and no mere headers."""
    path = entry.get('Path')
    return [f for f in files
            if (not path or f.startswith(path.rstrip('/') + '/'))
            and f not in NOT_ITS.get(entry.get('Id'), ())
            and (not f.endswith(HEADER) or os.path.basename(f) in DATA_HEADERS)]


def qt_inside(qt, used, stage, shipped, libraries, files_of, shown_by):
    """{attribution key: shipped files}: what Qt's bill of materials says each shipped library
    holds (its own attributions, and those of the bundled libraries linked into it), where the
    compile record shows a source file of it compiled into that library, or shown_by finds it
    in the file. What the bill names but the library does not hold is left out; what the
    record shows that the bill does not name stops the script. libraries: {the bill's name of
    a Qt library: the shipped file it is in}; files_of: {CMake target: the shipped files its
    code goes into}; shown_by: {attribution Id: a test of a shipped file's bytes}, for what
    the compile record cannot show."""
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


def qt_attributions(notice, qt, inside, qt_version):
    """A part for each attribution inside ({key: shipped files}, as qt_inside gives it), with
    the licence files it names and Qt's own copy of each licence it names no file of."""
    for key in sorted(inside):
        path, entry_id = key.split('#', 1)
        folder = os.path.dirname(path)
        entry = attribution(qt, key)
        names = entry.get('LicenseFiles') or [entry.get('LicenseFile')]
        texts = []
        for name in filter(None, names):
            base = os.path.basename(name)
            target = f'qt6-base/{entry_id}/{base}' + ('' if base.endswith('.txt') else '.txt')
            texts.append(notice.licence_file(os.path.normpath(os.path.join(qt, folder, name)), target))
        # Qt's own copy of the text, for a licence its attribution gives no file of, and for
        # each of Qt's LicenseRef-s, which Qt's bill of materials defines by it.
        licence_id = entry.get('LicenseId', entry.get('License', 'see the licence file'))
        for ident in re.findall(r'[A-Za-z0-9.+-]+', licence_id):
            text = os.path.join(qt, 'LICENSES', ident + '.txt')
            if os.path.exists(text) and (not texts or ident.startswith('LicenseRef-')):
                texts.append(notice.licence_file(text, f'qt6-base/{ident}.txt'))
        notice.add(name=f'{entry.get("Name", entry_id)} (in Qt)',
                   version=entry.get('Version', f'as bundled in Qt {qt_version}'),
                   files=inside[key], licence=licence_id, licence_files=texts,
                   copyright=lines(entry.get('Copyright', '')),
                   homepage=entry.get('Homepage', entry.get('DownloadLocation', '')),
                   source=f'bundled in the Qt source ({folder})', changes=None, spdx_id=f'Qt-{entry_id}',
                   # The FreeType License asks for this line in the documentation.
                   note='Portions of this software are copyright © The FreeType Project '
                        '(www.freetype.org). All rights reserved.'
                        if re.search(r'\bFTL\b', entry.get('LicenseId', '')) else None)


def jpeg_component(notice, legal, sources, files, built='', linked=''):
    """libjpeg-turbo, built from its Debian source package for files; built and linked say
    more of how, for the Changed line and the note."""
    jpeg = os.path.join(legal, 'libjpeg-turbo')
    package, version, upstream = dpkg_source('libjpeg62-turbo-dev')
    copyright_file = os.path.join(jpeg, 'debian/copyright')
    texts = [notice.licence_file(os.path.join(jpeg, 'LICENSE.md'), 'libjpeg-turbo/LICENSE.md.txt'),
             notice.licence_file(os.path.join(jpeg, 'README.ijg'), 'libjpeg-turbo/README.ijg.txt'),
             notice.licence_file(copyright_file, 'libjpeg-turbo/debian-copyright.txt')]
    notice.add(name='libjpeg-turbo', version=f'{upstream} (Debian source package {package} {version})',
               files=files, licence='IJG AND BSD-3-Clause AND Zlib', licence_files=texts,
               copyright=copyright_lines(debian_copyright(copyright_file).all_files_paragraphs()),
               homepage='https://libjpeg-turbo.org/', source=source_of(sources, package, version),
               changes=source_patches(sources, package, version) + built, spdx_id='libjpeg-turbo',
               note='This software is based in part on the work of the Independent JPEG Group.' + linked)


# The Debian source packages in the toolchain's sources/ folder.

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


def dsc_files(sources, package, version):
    """The base name of a source package in sources, and the files its .dsc names."""
    base = f'{package}_{version.split(":")[-1]}'
    with open(os.path.join(sources, base + '.dsc'), encoding='utf-8') as f:
        return base, [entry['name'] for entry in deb822.Dsc(f)['Files']]


def source_tree(sources, package, version):
    """The files of a source package in sources, by their paths in its unpacked tree, read
    from its tarballs' lists; None for one the mirror did not have whole."""
    if (package, version) in unreachable(sources):
        return None
    base, names = dsc_files(sources, package, version)
    paths = set()
    for name in names:
        upstream = re.fullmatch(r'.+\.orig(?:-([A-Za-z0-9-]+))?\.tar\.\w+', name)
        native = re.fullmatch(re.escape(base) + r'\.tar\.\w+', name)
        if not (upstream or native or '.debian.tar.' in name):
            continue
        with tarfile.open(os.path.join(sources, name)) as tar:
            for member in tar:
                if member.isdir():
                    continue
                if '.debian.tar.' in name:
                    paths.add(member.name)
                elif upstream and upstream.group(1):
                    paths.add(upstream.group(1) + '/' + member.name.split('/', 1)[-1])
                else:
                    paths.add(member.name.split('/', 1)[-1])
    return sorted(paths)


def quilt_series(path):
    """The patches a quilt series file names, in order, without its comments and options."""
    with open(path, encoding='utf-8') as f:
        return [line.split()[0] for line in (raw.split('#', 1)[0] for raw in f) if line.strip()]


def debian_folder(sources, package, version, into):
    """Unpacks the debian/ folder of a source package in sources into folder `into` and returns
    its path: from the package's .debian.tar, or from the one tarball of a native package."""
    base, files = dsc_files(sources, package, version)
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


def named_patches(what, names):
    """The Changed line's account of Debian's patches to `what`, by name."""
    if not names:
        return f'Debian applies no patches to {what}.'
    return f"Debian's {len(names)} patches to {what}: {', '.join(names)}."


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


# The notice and the SPDX lists.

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
