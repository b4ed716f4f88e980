# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""An SPDX 2.3 document of one download (the .deb, the zip or the installer): every file
with its checksums, the components they come from, and which file holds which component.
A component is a dict with the keys name, version, files, licence (an SPDX expression),
copyright (lines), homepage, source and spdx_id."""

import hashlib
import json
import os
import re
import time


def spdx_id(text):
    return 'SPDXRef-' + re.sub(r'[^A-Za-z0-9.-]', '-', text)


def expression(licence):
    """A licence as written in a notice ("FTL or GPL-2.0", "Public Domain") as an SPDX
    licence expression: operators in capitals, a name that is no identifier a LicenseRef."""
    parts = re.split(r'\s+(and|or|with|AND|OR|WITH)\s+', licence.strip())
    terms = [part.upper() if i % 2 else
             part if re.fullmatch(r'[A-Za-z0-9.+-]+', part) and not part.startswith('LicenseRef-') or
             re.fullmatch(r'LicenseRef-[A-Za-z0-9.-]+', part)
             else 'LicenseRef-' + re.sub(r'[^A-Za-z0-9.-]+', '-', part).strip('-')
             for i, part in enumerate(parts)]
    return ' '.join(terms)


def checksums(path):
    with open(path, 'rb') as f:
        data = f.read()
    return [{'algorithm': 'SHA1', 'checksumValue': hashlib.sha1(data).hexdigest()},
            {'algorithm': 'SHA256', 'checksumValue': hashlib.sha256(data).hexdigest()}]


def write_spdx(out, folder, all_components, package_name, version, files, extra_components=()):
    """An SPDX 2.3 document of one download: its files with checksums, the components they
    come from, and which file holds which component."""
    epoch = int(os.environ.get('SOURCE_DATE_EPOCH', '0'))
    licence_refs = set()
    packages = [{
        'SPDXID': spdx_id('Package-' + package_name), 'name': package_name, 'versionInfo': version,
        'downloadLocation': 'NOASSERTION', 'filesAnalyzed': False,
        'licenseConcluded': 'NOASSERTION', 'licenseDeclared': 'NOASSERTION', 'copyrightText': 'NOASSERTION',
        'supplier': 'Organization: The Paaszondag developers',
    }]
    relationships = [{'spdxElementId': 'SPDXRef-DOCUMENT', 'relationshipType': 'DESCRIBES',
                      'relatedSpdxElement': packages[0]['SPDXID']}]
    components = [c for c in all_components if set(c['files']) & set(files) or c in extra_components]
    for c in components:
        licence = expression(c['licence'])
        licence_refs |= set(re.findall(r'LicenseRef-[A-Za-z0-9.-]+', licence))
        packages.append({
            'SPDXID': spdx_id('Package-' + c['spdx_id']), 'name': c['name'],
            'versionInfo': c['version'],
            'downloadLocation': c['homepage'] or 'NOASSERTION', 'filesAnalyzed': False,
            'licenseConcluded': licence, 'licenseDeclared': licence,
            'copyrightText': '\n'.join(c['copyright']) or 'NOASSERTION',
            'sourceInfo': c['source'],
        })
        relationships.append({'spdxElementId': packages[0]['SPDXID'], 'relationshipType': 'CONTAINS',
                              'relatedSpdxElement': packages[-1]['SPDXID']})
    spdx_files = []
    for name in files:
        holders = [c for c in components if name in c['files']]
        spdx_files.append({
            'SPDXID': spdx_id('File-' + name), 'fileName': './' + name,
            'checksums': checksums(os.path.join(folder, name)),
            'licenseConcluded': ' AND '.join(f'({expression(c["licence"])})' if ' ' in c['licence']
                                             else expression(c['licence']) for c in holders)
                                if holders else 'NOASSERTION',
            'copyrightText': 'NOASSERTION',
        })
        relationships.append({'spdxElementId': packages[0]['SPDXID'], 'relationshipType': 'CONTAINS',
                              'relatedSpdxElement': spdx_files[-1]['SPDXID']})
        for c in holders:
            relationships.append({'spdxElementId': spdx_files[-1]['SPDXID'], 'relationshipType': 'GENERATED_FROM',
                                  'relatedSpdxElement': spdx_id('Package-' + c['spdx_id'])})
    digest = hashlib.sha256(json.dumps([f['checksums'] for f in spdx_files]).encode()).hexdigest()
    document = {
        'spdxVersion': 'SPDX-2.3', 'dataLicense': 'CC0-1.0', 'SPDXID': 'SPDXRef-DOCUMENT',
        'name': package_name,
        'documentNamespace': f'https://spdx.org/spdxdocs/{package_name}-{digest}',
        'creationInfo': {'created': time.strftime('%Y-%m-%dT%H:%M:%SZ', time.gmtime(epoch)),
                         'creators': ['Tool: paaszondag-spdx.py',
                                      'Organization: The Paaszondag developers']},
        'packages': packages, 'files': spdx_files, 'relationships': relationships,
    }
    if licence_refs:
        document['hasExtractedLicensingInfos'] = [
            {'licenseId': ref, 'name': ref[len('LicenseRef-'):],
             'extractedText': 'See the texts named in the notice beside the files.'} for ref in sorted(licence_refs)]
    with open(out, 'w', encoding='utf-8') as f:
        json.dump(document, f, indent=1)
        f.write('\n')


def main():
    """spdx.py OUT NAME VERSION FOLDER: a document of every file under FOLDER, all of them
    Paaszondag's own (the Debian package)."""
    import sys
    out, name, version, folder = sys.argv[1:5]
    files = sorted(os.path.relpath(os.path.join(d, f), folder)
                   for d, _, fs in os.walk(folder) for f in fs)
    program = {'name': 'Paaszondag', 'version': version, 'files': files,
               'licence': 'GPL-3.0-or-later AND Bitstream-Vera',
               'copyright': ['2026 The Paaszondag developers', '2003 Bitstream, Inc. (the icon\'s digits)'],
               'homepage': '', 'source': 'the Paaszondag repository at the commit the package was built from',
               'spdx_id': 'Paaszondag'}
    write_spdx(out, folder, [program], name, version, files)


if __name__ == '__main__':
    main()
