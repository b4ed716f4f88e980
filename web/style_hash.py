# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints the Content-Security-Policy source that lets Qt's wasm platform add its style sheet.

usage: python3 style_hash.py QTBASE-SOURCE

Qt puts one fixed style sheet into the page (qwasmcssstyle.cpp); the page's policy allows
that one by its hash instead of every inline style.
"""

import base64
import hashlib
import re
import sys


def main():
    path = sys.argv[1] + '/src/plugins/platforms/wasm/qwasmcssstyle.cpp'
    with open(path, encoding='utf-8') as f:
        found = re.findall(r'R"css\((.*?)\)css"', f.read(), re.S)
    if len(found) != 1:
        sys.exit(f'style_hash.py: {len(found)} style sheets in {path}, not one')
    digest = hashlib.sha256(found[0].encode('utf-8')).digest()
    print(f"'sha256-{base64.b64encode(digest).decode()}'")


if __name__ == '__main__':
    main()
