# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads an SPDX list against the download and the folder it describes, and holds it to
SPDX 2.3: the download by its checksum; the same files, each with its SHA-256; a package
whose files were analysed lists them and carries their verification code, one whose files
were not contains none; every licence a valid SPDX expression of current identifiers (known
identifiers, none deprecated, or LicenseRef-s the document defines with their text, no two
alike but for case). Needs python3-license-expression and node-spdx-license-ids (Debian's).

usage: spdx_check.py DOCUMENT DOWNLOAD FOLDER [--every-file-concluded] [PACKAGE...]
--every-file-concluded: no file's licence is NOASSERTION; PACKAGE: a component that must be listed.
"""

import hashlib
import json
import os
import re
import sys

from license_expression import get_spdx_licensing

document, download, root, *wanted = sys.argv[1:]
doc = json.load(open(document))
assert doc['spdxVersion'] == 'SPDX-2.3', doc['spdxVersion']


def sha(path, algorithm):
    with open(path, 'rb') as f:
        return hashlib.new(algorithm, f.read()).hexdigest()


described = [r['relatedSpdxElement'] for r in doc['relationships']
             if r['spdxElementId'] == 'SPDXRef-DOCUMENT' and r['relationshipType'] == 'DESCRIBES']
top = next(p for p in doc['packages'] if p['SPDXID'] in described)
assert top.get('packageFileName') == os.path.basename(download), top.get('packageFileName')
assert {'algorithm': 'SHA256', 'checksumValue': sha(download, 'sha256')} in top.get('checksums', []), \
    'the document does not name its download by its SHA-256'

# SPDX 2.3, 7.8: files belong only to a package whose files were analysed, with their code.
file_ids = {f['SPDXID'] for f in doc['files']}
for package in doc['packages']:
    contained = {r['relatedSpdxElement'] for r in doc['relationships']
                 if r['spdxElementId'] == package['SPDXID'] and r['relationshipType'] == 'CONTAINS'} & file_ids
    contained |= set(package.get('hasFiles', []))
    if not package.get('filesAnalyzed', True):
        assert not contained, f"{package['name']}: filesAnalyzed is false, yet it contains files"
        continue
    sha1s = sorted(next(c['checksumValue'] for c in f['checksums'] if c['algorithm'] == 'SHA1')
                   for f in doc['files'] if f['SPDXID'] in contained)
    code = package.get('packageVerificationCode', {}).get('packageVerificationCodeValue')
    assert code == hashlib.sha1(''.join(sha1s).encode()).hexdigest(), \
        f"{package['name']}: no or a wrong verification code"

# What the folder holds, and for an installer what it writes besides (listed as extras).
listed = {f['fileName'][2:]: next(c['checksumValue'] for c in f['checksums'] if c['algorithm'] == 'SHA256')
          for f in doc['files']}
present = {os.path.relpath(os.path.join(d, f), root) for d, _, fs in os.walk(root) for f in fs}
assert set(listed) >= present, present - set(listed)
extras = set(listed) - present
for name, digest in listed.items():
    if name not in extras:
        assert sha(os.path.join(root, name), 'sha256') == digest, name
if '--every-file-concluded' in wanted:
    wanted.remove('--every-file-concluded')
    assert all(f['licenseConcluded'] != 'NOASSERTION' for f in doc['files'])
licensing = get_spdx_licensing()
with open('/usr/share/nodejs/spdx-license-ids/deprecated.json') as f:
    deprecated = set(json.load(f))
infos = doc.get('hasExtractedLicensingInfos', [])
refs = {r['licenseId'] for r in infos}
assert len({r.lower() for r in refs}) == len(refs), f'LicenseRef-s alike but for case: {sorted(refs)}'
for info in infos:
    text = info.get('extractedText', '')
    assert len(text) > 40 and 'See the texts' not in text, f"{info['licenseId']}: no licence text"
for element in doc['packages'] + doc['files']:
    for key in ('licenseConcluded', 'licenseDeclared'):
        value = element.get(key, 'NOASSERTION')
        if value in ('NOASSERTION', 'NONE'):
            continue
        assert not re.search(r' (and|or|with) ', value), f"{value}: operators in lower case"
        old = set(re.findall(r'[A-Za-z0-9.+-]+', value)) & deprecated
        assert not old, f"{value}: deprecated identifiers {old}"
        info = licensing.validate(value)
        unknown = [k for k in info.invalid_symbols if not k.startswith('LicenseRef-')]
        assert not info.errors or not unknown, f"{value}: {info.errors}"
        missing = {k for k in re.findall(r'LicenseRef-[A-Za-z0-9.-]+', value)} - refs
        assert not missing, f"{value}: undefined {missing}"
names = {p['name'] for p in doc['packages']}
for needed in wanted:
    assert needed in names, f'no package {needed} in the SPDX list'
