# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page as a web host serves it: the folder SITE, made from what the build left in BUILD.

usage: release.py BUILD SITE SERVED-AS.json [PROGRAM]
       release.py licences SITE

Every file but the page itself (index.html, so that the folder's own address opens it) and
its service worker (sw.js, whose address must stay) is named after its contents,
NAME.HASH.EXT: a host may let browsers keep those a year, and a new release, whose page
names new files, reaches a returning visitor at once. Beside each text and program file its
precompressed copies, FILE.br (Debian's brotli) and FILE.gz (gzip -n), which a host sends
where the browser takes them. All the same bytes on any day and in any folder. SERVED-AS.json
tells the notice, {built file: [its files in SITE]}. PROGRAM (paaszondag) names the program's
.wasm, .js and .html in BUILD: the benchmarks' empty window makes a release alike. The second
form writes
SITE/LICENSES/index.html, the list of the licence texts, linked from the page.
"""

import hashlib
import html
import json
import os
import re
import shutil
import subprocess
import sys

# The built files named after their contents, as NAME.HASH.EXT.
FIXED = ['paaszondag.wasm', 'paaszondag.js', 'qtloader.js', 'start.js', 'paaszondag.png',
         'paaszondag-192.png', 'paaszondag-512.png']
# Each made from a template of the build, in this order: each names those before it.
MADE = ['paaszondag.webmanifest', 'index.html', 'sw.js']
TEMPLATE_OF = {'index.html': 'paaszondag.html'}
# What gets precompressed: what is not compressed already.
COMPRESSED = ('.html', '.js', '.wasm', '.webmanifest')


def digest(data):
    return hashlib.sha256(data).hexdigest()


def hashed(name, data):
    stem, ext = os.path.splitext(name)
    return f'{stem}.{digest(data)[:10]}{ext}'


def fill(text, names, sizes, template):
    """{{NAME}} becomes the served name of NAME, {{size:NAME}} its size in bytes."""
    def one(match):
        key = match.group(1)
        if key.startswith('size:'):
            return str(sizes[key[5:]])
        if key not in names:
            raise SystemExit(f'release.py: {template} names {key}, which is not made before it')
        return names[key]
    return re.sub(r'\{\{([^{}]+)\}\}', one, text)


def write(path, data, epoch):
    with open(path, 'wb') as f:
        f.write(data)
    os.chmod(path, 0o644)
    os.utime(path, (epoch, epoch))


def precompress(path, epoch):
    """path.gz and path.br beside path, the same bytes on every run."""
    with open(path, 'rb') as f:
        data = f.read()
    made = []
    for ext, command in (('.gz', ['gzip', '-9', '-n', '-c']), ('.br', ['brotli', '-q', '11', '-w', '24', '-c'])):
        packed = subprocess.run(command, input=data, capture_output=True, check=True).stdout
        write(path + ext, packed, epoch)
        made.append(os.path.basename(path) + ext)
    return made


def main_site(build, site, served_as, program='paaszondag'):
    epoch = int(os.environ.get('SOURCE_DATE_EPOCH', '315532800'))
    shutil.rmtree(site, ignore_errors=True)
    os.makedirs(site)
    os.chmod(site, 0o755)
    names, sizes, served, page = {}, {}, {}, b''
    built = {f'paaszondag{ext}': f'{program}{ext}' for ext in ('.wasm', '.js', '.html')}
    for name in FIXED:
        with open(os.path.join(build, built.get(name, name)), 'rb') as f:
            data = f.read()
        names[name] = hashed(name, data)
        sizes[name] = len(data)
        write(os.path.join(site, names[name]), data, epoch)
    # The release: every file the page names, and so the page itself.
    for name in MADE:
        template = TEMPLATE_OF.get(name, name)
        with open(os.path.join(build, built.get(template, template)), encoding='utf-8') as f:
            text = f.read()
        if name == 'sw.js':
            # The release is its page, which names every other file of it.
            text = text.replace('{{release}}', digest(page)[:10])
            text = text.replace('{{files}}', json.dumps([names[n] for n in FIXED + MADE[:1]]))
        data = fill(text, names, sizes, template).encode('utf-8')
        if name == 'index.html':
            page = data
        names[name] = hashed(name, data) if name.endswith('.webmanifest') else name
        write(os.path.join(site, names[name]), data, epoch)
    for built, name in names.items():
        files = [name]
        if name.endswith(COMPRESSED):
            files += precompress(os.path.join(site, name), epoch)
        served[TEMPLATE_OF.get(built, built)] = files
    with open(served_as, 'w', encoding='utf-8') as f:
        json.dump(served, f, indent=1, sort_keys=True)
        f.write('\n')


def main_licences(site):
    """LICENSES/index.html: each licence text of the notice, by its file name."""
    folder = os.path.join(site, 'LICENSES')
    texts = sorted(os.path.relpath(os.path.join(d, f), folder)
                   for d, _, fs in os.walk(folder) for f in fs if f != 'index.html')
    items = '\n'.join(f'<li><a href="{html.escape(t)}">{html.escape(t)}</a></li>' for t in texts)
    page = f"""<!doctype html>
<html lang="nl">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>Licenties van Paaszondag in de browser</title>
</head>
<body>
<h1>Licenties</h1>
<p>De volledige tekst van elke licentie die <a href="../NOTICE.txt">NOTICE.txt</a> noemt.</p>
<ul>
{items}
</ul>
</body>
</html>
"""
    path = os.path.join(folder, 'index.html')
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write(page)
    os.chmod(path, 0o644)


if __name__ == '__main__':
    if sys.argv[1] == 'licences':
        main_licences(sys.argv[2])
    else:
        main_site(*sys.argv[1:5])
