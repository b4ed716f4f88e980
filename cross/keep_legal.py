# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Keeps what a notice about a cross-built qtbase needs, before its source goes.

usage: ninja -C BUILD -t deps | python3 keep_legal.py SOURCE LEGAL BUILD

Copies every qt_attribution.json of SOURCE with the licence files it names, qtbase's own
LICENSES/ and Debian's copyright file into LEGAL, keeping their paths. Then reads ninja's
record of what each object was compiled from on standard input and writes LEGAL/used.json:
for each attribution, the CMake targets (Core or Gui, say) that compiled one of its files,
with those files (all files in its folder where it names none). An attribution no target
used is not in it.
"""

import json
import os
import re
import shutil
import sys


def attributions(source):
    """Yields (folder, entry) for every entry of every qt_attribution.json under source."""
    for folder, dirs, files in os.walk(source):
        dirs.sort()
        if 'qt_attribution.json' not in files:
            continue
        with open(os.path.join(folder, 'qt_attribution.json'), encoding='utf-8') as f:
            data = json.load(f, strict=False)
        for entry in data if isinstance(data, list) else [data]:
            yield os.path.relpath(folder, source), entry


def licence_files(entry):
    names = entry.get('LicenseFiles') or [entry.get('LicenseFile')]
    return [name for name in names if name]


def keep(source, legal, relative):
    if not os.path.isfile(os.path.join(source, relative)):
        print(f'keep_legal.py: {relative} is named but not in the source', file=sys.stderr)
        return
    target = os.path.join(legal, relative)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    shutil.copyfile(os.path.join(source, relative), target)


def main():
    source, legal, build = sys.argv[1:4]
    entries = list(attributions(source))
    for folder, entry in entries:
        keep(source, legal, os.path.join(folder, 'qt_attribution.json'))
        for name in licence_files(entry):
            keep(source, legal, os.path.normpath(os.path.join(folder, name)))
    if os.path.isdir(os.path.join(source, 'LICENSES')):
        for name in sorted(os.listdir(os.path.join(source, 'LICENSES'))):
            keep(source, legal, os.path.join('LICENSES', name))
    keep(source, legal, 'debian/copyright')
    keep(source, legal, 'debian/changelog')

    # ninja -t deps: "OBJECT: #deps N, ..." then its inputs, indented.
    used_by = {}  # source file, relative to source -> targets
    target = None
    real_source = os.path.realpath(source)
    resolved = {}
    for line in sys.stdin:
        if not line.startswith(' '):
            match = re.search(r'CMakeFiles/([^/]+)\.dir/', line)
            target = match.group(1) if match else None
        elif target and line.strip():
            path = resolved.get(line)
            if path is None:
                path = resolved[line] = os.path.relpath(
                    os.path.realpath(os.path.join(build, line.strip())), real_source)
            if path.startswith('..'):
                continue
            used_by.setdefault(path, set()).add(target)

    used = {}
    for folder, entry in entries:
        files = entry.get('Files')
        if isinstance(files, str):
            files = files.split()
        prefix = '' if folder == '.' else folder + '/'
        hits = {}
        for path, by in used_by.items():
            if not path.startswith(prefix):
                continue
            if files and os.path.basename(path) not in files and path[len(prefix):] not in files:
                continue
            for target in by:
                hits.setdefault(target, []).append(path[len(prefix):])
        if hits:
            key = os.path.join(folder, 'qt_attribution.json') + '#' + entry.get('Id', '')
            used[key] = {target: sorted(paths) for target, paths in sorted(hits.items())}
    with open(os.path.join(legal, 'used.json'), 'w', encoding='utf-8') as f:
        json.dump(used, f, indent=1, sort_keys=True)
        f.write('\n')


if __name__ == '__main__':
    main()
