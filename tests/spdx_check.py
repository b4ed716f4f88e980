# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads an SPDX list against the folder it describes: the same files, each with its
SHA-256, and every licence a valid SPDX expression (known identifiers, or LicenseRef-s the
document defines). Needs python3-license-expression (Debian's python3).

usage: spdx_check.py DOCUMENT FOLDER [--every-file-concluded] [PACKAGE...]
--every-file-concluded: no file's licence is NOASSERTION; PACKAGE: a component that must be listed.
"""

import hashlib
import json
import os
import re
import sys

from license_expression import get_spdx_licensing

document, root, *wanted = sys.argv[1:]
doc = json.load(open(document))
assert doc['spdxVersion'] == 'SPDX-2.3', doc['spdxVersion']
listed = {f['fileName'][2:]: next(c['checksumValue'] for c in f['checksums'] if c['algorithm'] == 'SHA256')
          for f in doc['files']}
present = {os.path.relpath(os.path.join(d, f), root) for d, _, fs in os.walk(root) for f in fs}
assert set(listed) == present, set(listed) ^ present
for name, digest in listed.items():
    assert hashlib.sha256(open(os.path.join(root, name), 'rb').read()).hexdigest() == digest, name
if '--every-file-concluded' in wanted:
    wanted.remove('--every-file-concluded')
    assert all(f['licenseConcluded'] != 'NOASSERTION' for f in doc['files'])
licensing = get_spdx_licensing()
refs = {r['licenseId'] for r in doc.get('hasExtractedLicensingInfos', [])}
for element in doc['packages'] + doc['files']:
    for key in ('licenseConcluded', 'licenseDeclared'):
        value = element.get(key, 'NOASSERTION')
        if value in ('NOASSERTION', 'NONE'):
            continue
        assert not re.search(r' (and|or|with) ', value), f"{value}: operators in lower case"
        info = licensing.validate(value)
        unknown = [k for k in info.invalid_symbols if not k.startswith('LicenseRef-')]
        assert not info.errors or not unknown, f"{value}: {info.errors}"
        missing = {k for k in re.findall(r'LicenseRef-[A-Za-z0-9.-]+', value)} - refs
        assert not missing, f"{value}: undefined {missing}"
names = {p['name'] for p in doc['packages']}
for needed in wanted:
    assert needed in names, f'no package {needed} in the SPDX list'
