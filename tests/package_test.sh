#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package twice, in two folders, the second under a umask that lets
# nobody else read, and expects the same bytes both times; then reads what the package
# says of its licences and of its files.
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/harness.sh"
need lintian dpkg-deb python3
# What the check of the SPDX list reads.
need_python_module license_expression python3-license-expression
[ -f /usr/share/nodejs/spdx-license-ids/deprecated.json ] || skip "node-spdx-license-ids is not installed"
package=$(dirname "$0")/../tools/package
# tools/package installs what it lacks; here it only says what that is, and the test skips.
export PAASZONDAG_NO_INSTALL=1
# From a source tarball, without git, the time stamps are the sources' own: the newest one.
source_tree=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && ! git -C "$source_tree" rev-parse --verify -q HEAD >/dev/null 2>&1; then
    SOURCE_DATE_EPOCH=$(find "$source_tree" \( -path "$source_tree/build*" -o -path "$source_tree/obj-*" \) -prune \
        -o -type f -printf '%T@\n' | sort -n | tail -1 | cut -d. -f1)
    export SOURCE_DATE_EPOCH
fi
export DEBFULLNAME="Paaszondag test" DEBEMAIL="test@paaszondag.invalid"
# A published package has a homepage: Debian 13's lintian finds the metainfo incomplete without.
homepage=-DPAASZONDAG_HOMEPAGE=https://paaszondag.invalid
for folder in one two; do
    mask=022
    [ "$folder" = two ] && mask=077
    status=0
    (umask "$mask" && PAASZONDAG_PACKAGE_BUILD="$work/$folder" bash "$package" "$homepage") >"$work/$folder.log" 2>&1 \
        || status=$?
    [ "$status" -ne 77 ] || skip "tools/package lacks what is $(grep '^skipped: ' "$work/$folder.log" | sed 's/^skipped: //')"
    [ "$status" -eq 0 ] || { cat "$work/$folder.log" >&2; fail "the package build in $folder failed"; }
done
one=$(cd "$work/one" && sha256sum paaszondag_*.deb)
two=$(cd "$work/two" && sha256sum paaszondag_*.deb)
echo "$one (one, umask 022)"
echo "$two (two, umask 077)"
[ "$one" = "$two" ] || fail "the two packages differ"
deb=$(ls "$work"/one/paaszondag_*.deb)

lintian --fail-on error,warning "$deb" 2>/dev/null || fail "lintian finds fault with the package"

# Every folder and file readable by all, as installed.
dpkg-deb -c "$deb" | awk '$1 !~ /^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x|lrwxrwxrwx)$/ { print; bad = 1 } END { exit bad }' \
    || fail "entries above are not readable by everyone"

# The copyright file: every licence it names has its text, and its stanzas name files there are.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/paaszondag/copyright >"$work/copyright"
python3 - "$work/copyright" "$(dirname "$0")/.." <<'PY' || fail "the copyright file does not hold"
import fnmatch, os, re, subprocess, sys
text = open(sys.argv[1], encoding='utf-8').read()
paragraphs = [p for p in re.split(r'\n\s*\n', text) if p.strip()]
# The project's files: git's list in a checkout; in a source tarball the tree itself, bar
# the build folders and a distribution's packaging.
top = sys.argv[2]
if os.path.exists(os.path.join(top, '.git')):
    files = subprocess.run(['git', '-C', top, 'ls-files'], capture_output=True, text=True, check=True).stdout.split()
else:
    files = [os.path.relpath(os.path.join(d, f), top) for d, dirs, fs in os.walk(top) for f in fs]
    files = [f for f in files if not re.match(r'(build[^/]*|obj-[^/]*|debian|\.pc)/', f)]
# A licence's text is given in a paragraph of its own, or in the one Files paragraph that
# names it alone; a Files paragraph with several licences points to their own paragraphs.
standalone, uses = set(), []
for p in paragraphs:
    fields = dict(re.findall(r'^(\S+):[ \t]*(.*)$', p, re.M))
    licence = fields.get('License', '')
    has_text = len([l for l in p.splitlines() if l.startswith(' ')]) > 3 if 'License' in fields else False
    names = [n for n in re.split(r'\s+(?:and|or)\s+', licence) if n]
    if 'Files' not in fields:
        if has_text and len(names) == 1:
            standalone.add(names[0])
        continue
    uses.append((fields['Files'], names, has_text and len(names) == 1))
    for pattern in fields['Files'].split():
        if pattern != '*' and not any(fnmatch.fnmatch(f, pattern) for f in files):
            sys.exit(f'no file matches {pattern}')
for where, names, inline in uses:
    missing = [] if inline else [n for n in names if n not in standalone]
    if missing:
        sys.exit(f'no paragraph with the text of {", ".join(missing)}, named for {where}')
PY

# The SPDX list beside it names every file in the package, with its checksum.
spdx="${deb%.deb}.spdx.json"
[ -f "$spdx" ] || fail "no SPDX list beside the package"
mkdir "$work/contents"
dpkg-deb -x "$deb" "$work/contents"
/usr/bin/python3 "$(dirname "$0")/spdx_check.py" "$spdx" "$deb" "$work/contents" --every-file-concluded \
    || fail "the SPDX list does not match the package"
echo "PASS: the same package, byte for byte, from two folders and umasks; lintian-clean; readable by all;"
echo "      every licence in its copyright file has its text; its SPDX list names every file"
