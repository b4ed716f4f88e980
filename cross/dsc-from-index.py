# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes a source package's .dsc from the archive's own index, for a mirror that lacks it.

usage: apt-cache showsrc --only-source PACKAGE | python3 dsc-from-index.py VERSION OUT.dsc

The index (Sources), which apt has checked against the archive's signed Release file, holds
every field of the .dsc and the checksums of its tarballs; dpkg-source -x checks those
tarballs against it. Only the signature around the original is missing.
"""

import re
import sys

# Fields that the index adds and a .dsc does not have.
INDEX_ONLY = {'Directory', 'Priority', 'Section'}


def stanzas(text):
    for block in re.split(r'\n\s*\n', text):
        fields, order, name = {}, [], None
        for line in block.splitlines():
            if line[:1] in (' ', '\t') and name:
                fields[name] += '\n' + line
            elif ':' in line:
                name, value = line.split(':', 1)
                fields[name] = value.strip() if not value.strip() == '' else ''
                order.append(name)
        if fields:
            yield order, fields


def main():
    version, out = sys.argv[1:3]
    for order, fields in stanzas(sys.stdin.read()):
        if fields.get('Version') != version:
            continue
        dsc = f'{fields["Package"]}_{version.split(":")[-1]}.dsc'
        lines = []
        for name in order:
            if name in INDEX_ONLY:
                continue
            value = fields[name]
            if name in ('Files', 'Checksums-Sha1', 'Checksums-Sha256', 'Checksums-Sha512'):
                value = '\n'.join(line for line in value.split('\n') if not line.endswith(' ' + dsc))
            lines.append(f'{"Source" if name == "Package" else name}: {value}'.replace(': \n', ':\n'))
        with open(out, 'w', encoding='utf-8') as f:
            f.write('\n'.join(lines) + '\n')
        return
    raise SystemExit(f'dsc-from-index.py: version {version} is not in the index')


if __name__ == '__main__':
    main()
