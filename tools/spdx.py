# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""An SPDX 2.3 document of one download (the .deb, the zip or the installer): the download
with its checksum, every file in it with theirs, the components they come from, and which
file holds which component.

A component is a dict with the keys name, version, files, licence (an SPDX expression),
copyright (lines), homepage, source and spdx_id, and texts: {LicenseRef-...: path} for the
licences that have no SPDX identifier.

usage: spdx.py deb OUT.spdx.json PACKAGE.deb COPYRIGHT
   the Debian package; each file's licence from the package's copyright file (DEP-5)
"""

import fnmatch
import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile
import time

# Identifiers that SPDX has deprecated, and what replaces them.
DEPRECATED = {'GPL-2.0': 'GPL-2.0-only', 'GPL-3.0': 'GPL-3.0-only', 'LGPL-2.1': 'LGPL-2.1-only',
              'LGPL-3.0': 'LGPL-3.0-only', 'LGPL-2.0': 'LGPL-2.0-only', 'GPL-2.0+': 'GPL-2.0-or-later',
              'GPL-3.0+': 'GPL-3.0-or-later', 'LGPL-2.1+': 'LGPL-2.1-or-later',
              'LGPL-3.0+': 'LGPL-3.0-or-later'}


def spdx_id(text):
    return 'SPDXRef-' + re.sub(r'[^A-Za-z0-9.-]', '-', text)


def expression(licence):
    """A licence as written in a notice ("FTL or GPL-2.0", "Public Domain") as an SPDX
    licence expression: operators in capitals, deprecated identifiers replaced, a name that
    is no identifier a LicenseRef."""
    parts = re.split(r'\s+(and|or|with|AND|OR|WITH)\s+', licence.strip())
    terms = []
    for i, part in enumerate(parts):
        if i % 2:
            terms.append(part.upper())
            continue
        opening = re.match(r'\(*', part).group()
        closing = re.search(r'\)*$', part).group()
        name = part[len(opening):len(part) - len(closing)]
        if re.fullmatch(r'LicenseRef-[A-Za-z0-9.-]+', name):
            pass
        elif re.fullmatch(r'[A-Za-z0-9.+-]+', name) and not name.startswith('LicenseRef-'):
            name = DEPRECATED.get(name, name)
        else:
            name = 'LicenseRef-' + re.sub(r'[^A-Za-z0-9.-]+', '-', name).strip('-')
        terms.append(opening + name + closing)
    return ' '.join(terms)


def checksums(path):
    with open(path, 'rb') as f:
        data = f.read()
    return [{'algorithm': 'SHA1', 'checksumValue': hashlib.sha1(data).hexdigest()},
            {'algorithm': 'SHA256', 'checksumValue': hashlib.sha256(data).hexdigest()}]


def write_spdx(out, download, folder, all_components, version, files, extra=()):
    """An SPDX 2.3 document of download (a file), whose content is files in folder. extra:
    (name, path of a copy, component ids) for what the download brings that is not in
    folder (the installer's uninstaller and plugins)."""
    epoch = int(os.environ.get('SOURCE_DATE_EPOCH', '0'))
    name = os.path.basename(download)
    top = spdx_id('Package-' + name)
    extra_ids = {i for _, _, ids in extra for i in ids}
    components = [c for c in all_components if set(c['files']) & set(files) or c['spdx_id'] in extra_ids]

    # Identifiers compare without case: one spelling each.
    spelling = {}

    def canonical(licence):
        return re.sub(r'LicenseRef-[A-Za-z0-9.-]+',
                      lambda m: spelling.setdefault(m.group().lower(), m.group()), expression(licence))

    texts = {}
    for c in components:
        for ref, path in (c.get('texts') or {}).items():
            texts.setdefault(canonical(ref), path)

    packages, relationships, spdx_files = [], [], []
    for c in components:
        licence = canonical(c['licence'])
        packages.append({
            'SPDXID': spdx_id('Package-' + c['spdx_id']), 'name': c['name'],
            'versionInfo': c['version'],
            'downloadLocation': c['homepage'] or 'NOASSERTION', 'filesAnalyzed': False,
            'licenseConcluded': licence, 'licenseDeclared': licence,
            'copyrightText': '\n'.join(c['copyright']) or 'NOASSERTION',
            'sourceInfo': c['source'],
        })
        relationships.append({'spdxElementId': top, 'relationshipType': 'CONTAINS',
                              'relatedSpdxElement': packages[-1]['SPDXID']})

    def add_file(file_name, path, holders):
        licences = [canonical(c['licence']) for c in holders]
        spdx_files.append({
            'SPDXID': spdx_id('File-' + file_name), 'fileName': './' + file_name,
            'checksums': checksums(path),
            'licenseConcluded': ' AND '.join(f'({l})' if ' ' in l else l for l in licences)
                                if licences else 'NOASSERTION',
            'licenseInfoInFiles': ['NOASSERTION'],
            'copyrightText': 'NOASSERTION',
        })
        relationships.append({'spdxElementId': top, 'relationshipType': 'CONTAINS',
                              'relatedSpdxElement': spdx_files[-1]['SPDXID']})
        for c in holders:
            relationships.append({'spdxElementId': spdx_files[-1]['SPDXID'],
                                  'relationshipType': 'GENERATED_FROM',
                                  'relatedSpdxElement': spdx_id('Package-' + c['spdx_id'])})

    for file_name in files:
        add_file(file_name, os.path.join(folder, file_name), [c for c in components if file_name in c['files']])
    for file_name, path, ids in extra:
        add_file(file_name, path, [c for c in components if c['spdx_id'] in ids])

    # The package's files were analysed: its verification code is over their SHA-1s.
    sha1s = sorted(f['checksums'][0]['checksumValue'] for f in spdx_files)
    licences_in_files = sorted({l for f in spdx_files for l in
                                re.findall(r'[A-Za-z0-9.+-]+', f['licenseConcluded'])
                                if l not in ('AND', 'OR', 'WITH')})
    packages.insert(0, {
        'SPDXID': top, 'name': name, 'versionInfo': version, 'packageFileName': name,
        'checksums': checksums(download),
        'downloadLocation': 'NOASSERTION', 'filesAnalyzed': True,
        'packageVerificationCode': {'packageVerificationCodeValue':
                                    hashlib.sha1(''.join(sha1s).encode()).hexdigest()},
        'licenseInfoFromFiles': licences_in_files,
        'licenseConcluded': 'NOASSERTION', 'licenseDeclared': 'NOASSERTION', 'copyrightText': 'NOASSERTION',
        'supplier': 'Organization: The Paaszondag developers',
        'hasFiles': [f['SPDXID'] for f in spdx_files],
    })
    relationships.insert(0, {'spdxElementId': 'SPDXRef-DOCUMENT', 'relationshipType': 'DESCRIBES',
                             'relatedSpdxElement': top})

    refs = sorted(set(spelling.values()))
    missing = [ref for ref in refs if ref not in texts]
    if missing:
        raise SystemExit(f'spdx.py: no text for {", ".join(missing)}')
    digest = hashlib.sha256(json.dumps(packages[0]['checksums']).encode()).hexdigest()
    document = {
        'spdxVersion': 'SPDX-2.3', 'dataLicense': 'CC0-1.0', 'SPDXID': 'SPDXRef-DOCUMENT',
        'name': name,
        'documentNamespace': f'https://spdx.org/spdxdocs/{name}-{digest}',
        'creationInfo': {'created': time.strftime('%Y-%m-%dT%H:%M:%SZ', time.gmtime(epoch)),
                         'creators': ['Tool: paaszondag-spdx.py',
                                      'Organization: The Paaszondag developers']},
        'packages': packages, 'files': spdx_files, 'relationships': relationships,
    }
    if refs:
        document['hasExtractedLicensingInfos'] = []
        for ref in refs:
            with open(texts[ref], encoding='utf-8', errors='replace') as f:
                text = f.read().replace('\r\n', '\n')
            document['hasExtractedLicensingInfos'].append(
                {'licenseId': ref, 'name': ref[len('LicenseRef-'):], 'extractedText': text})
    with open(out, 'w', encoding='utf-8') as f:
        json.dump(document, f, indent=1)
        f.write('\n')


# Where each file of the Debian package comes from in the source, for its licence.
DEB_SOURCES = [
    ('usr/bin/paaszondag', ['main.cpp', 'pictures/kalender.argb']),
    ('usr/share/metainfo/*', ['desktop/nl.paaszondag.Paaszondag.metainfo.xml.in']),
    ('usr/share/icons/*', ['pictures/hicolor/scalable.svg']),
    ('*', ['README.md']),
]

# Debian's short names as SPDX names them.
DEP5_NAMES = {'GPL-3+': 'GPL-3.0-or-later', 'GPL-2': 'GPL-2.0-only', 'GPL-3': 'GPL-3.0-only',
              'LGPL-3': 'LGPL-3.0-only', 'CC0-1.0': 'CC0-1.0', 'Bitstream-Vera': 'Bitstream-Vera'}


def dep5_licence(copyright_file, source):
    """The licence (SPDX) that DEP-5 file copyright_file gives source: its last matching Files
    paragraph's."""
    with open(copyright_file, encoding='utf-8') as f:
        paragraphs = re.split(r'\n\s*\n', f.read())
    licence = None
    for p in paragraphs:
        files = re.search(r'^Files:(.*(?:\n .*)*)', p, re.M)
        if files and any(fnmatch.fnmatchcase(source, pattern) for pattern in files.group(1).split()):
            names = re.search(r'^License:\s*(.*)', p, re.M).group(1)
            licence = ' '.join(DEP5_NAMES.get(w, w.upper() if w in ('and', 'or') else w)
                               for w in names.split())
    return licence


def deb_document(out, deb, copyright_file):
    version = subprocess.run(['dpkg-deb', '-f', deb, 'Version'], check=True, capture_output=True,
                             text=True).stdout.strip()
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(['dpkg-deb', '-x', deb, folder], check=True)
        files = sorted(os.path.relpath(os.path.join(d, f), folder)
                       for d, _, fs in os.walk(folder) for f in fs)
        by_licence = {}
        for file_name in files:
            sources = next(s for pattern, s in DEB_SOURCES if fnmatch.fnmatchcase(file_name, pattern))
            licence = ' AND '.join(sorted({dep5_licence(copyright_file, s) for s in sources}))
            by_licence.setdefault(licence, []).append(file_name)
        components = [{'name': 'Paaszondag', 'version': version, 'files': names, 'licence': licence,
                       'copyright': ['2026 The Paaszondag developers']
                                    + (['2003 Bitstream, Inc.'] if 'Bitstream' in licence else []),
                       'homepage': '', 'source': 'the Paaszondag repository at the commit the package was built from',
                       'spdx_id': 'Paaszondag-' + re.sub(r'[^A-Za-z0-9.-]+', '-', licence)}
                      for licence, names in sorted(by_licence.items())]
        write_spdx(out, deb, folder, components, version, files)


def main():
    if sys.argv[1:2] == ['deb'] and len(sys.argv) == 5:
        deb_document(sys.argv[2], sys.argv[3], sys.argv[4])
    else:
        raise SystemExit(__doc__.split('usage: ')[1])


if __name__ == '__main__':
    main()
