# SPDX-FileCopyrightText: 2027 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A NOTICE.txt read back as its readers get it, for the tests of the Windows and the web
notice, which one writer makes (cross/notices.py, component_entry), and the check both make
of it against the files shipped."""

import re

# What every part of a notice says.
FIELDS = ('Version', 'Files', 'Licence', 'Texts', 'Copyright', 'Source')


def parts(notice):
    """Each part of the notice's text (LF line ends), as its title and its fields, each field
    a list of its lines: the one after its name and those indented under it. Fails on a part
    without one of FIELDS."""
    found = []
    for block in notice.split('-' * 78)[1:]:
        title = block.strip('\n').splitlines()[0]
        fields, field = {}, None
        for line in block.splitlines():
            m = re.match(r'  (\w+):\s+(.*)', line)
            if m:
                field = m.group(1)
                fields.setdefault(field, []).append(m.group(2))
            elif line.startswith('             ') and field:
                fields[field].append(line.strip())
        for key in FIELDS:
            assert key in fields, f'{title}: no {key}'
        found.append((title, fields))
    return found


def files(fields):
    """The files a part names, as its Files field lists them."""
    return {f.strip() for f in ', '.join(fields['Files']).split(',')}


def check_coverage(shipped, claimed, texts):
    """Fails unless every file shipped, but the notice and the licence texts, is named by a
    part (claimed), every licence text a part names (texts) is shipped, and every one shipped
    is named. Paths with forward slashes."""
    own = {f for f in shipped if f == 'NOTICE.txt' or f.startswith('LICENSES/')}
    unclaimed = sorted(set(shipped) - own - claimed)
    assert not unclaimed, f'no part of the notice names {unclaimed}'
    missing = sorted(texts - set(shipped))
    assert not missing, f'the notice names licence texts that are not there: {missing}'
    unused = sorted(f for f in shipped if f.startswith('LICENSES/') and f not in texts)
    assert not unused, f'licence texts that no part names: {unused}'
