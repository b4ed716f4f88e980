#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What windows/build leaves for users to download, read as they would get it: every file in
# the zip and in the installer is named in the notice, with licence texts that are there;
# the SPDX lists name every file with its checksum; the sources tarball holds the project at
# this commit and the Debian source packages the toolchain was built from.
# usage: windows_package_test.sh BUILD-WINDOWS-FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/../../tests/harness.sh"
# shellcheck source=cross/tests/notice_checks.sh
source "$(dirname "$0")/../../cross/tests/notice_checks.sh"
root=$(cd "$(dirname "$0")/../.." && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=paaszondag-$version
zip=$build/$name-windows-x64.zip
setup=$build/$name-setup.exe
sources=$build/$name-windows-sources.tar
for file in "$zip" "$setup" "$sources" "$build/$name-windows-x64.spdx.json" "$build/$name-setup.spdx.json"; do
    [ -f "$file" ] || fail "no $(basename "$file")"
done

# The zip, unpacked as a user would; the installer's list read with 7-Zip.
mkdir "$work/zip"
unzip -q "$zip" -d "$work/zip"
folder=$work/zip/Paaszondag
(cd "$folder" && find . -type f -printf '%P\n' | LC_ALL=C sort) >"$work/zip.list"
7z l -slt "$setup" | sed -n 's/^Path = //p' | sed 's|\\|/|g' | grep -v '^[$]PLUGINSDIR' | grep -vxF "$setup" \
    | LC_ALL=C sort >"$work/setup.list"
echo "zip: $(wc -l <"$work/zip.list") files; installer: $(wc -l <"$work/setup.list") files"
# The installer writes the uninstaller too; otherwise it holds what the zip holds.
grep -vx uninstall.exe "$work/setup.list" | diff "$work/zip.list" - || fail "the zip and the installer hold different files"

PYTHONPATH="$root/tests" python3 - "$folder" "$work/zip.list" "$work/setup.list" <<'PY' || fail "the notice does not cover what is shipped"
import os, sys
import notice_parts
folder = sys.argv[1]
shipped = sorted(set(open(sys.argv[2]).read().split()) | set(open(sys.argv[3]).read().split()))
raw = open(os.path.join(folder, 'NOTICE.txt'), 'rb').read()
assert b'\r\n' in raw and b'\n' not in raw.replace(b'\r\n', b''), 'NOTICE.txt is not CRLF throughout'
notice = raw.decode('utf-8').replace('\r\n', '\n')
claimed, texts = set(), set()
for _, fields in notice_parts.parts(notice):
    claimed |= {f.replace('\\', '/') for f in notice_parts.files(fields)}
    texts |= {t.replace('\\', '/') for t in fields['Texts'] if not t.startswith('(')}
notice_parts.check_coverage(shipped, claimed, texts)
for needed in ('This software is based in part on the work of the Independent JPEG Group',
               'LGPL-3.0-only', 'GCC-exception-3.1', 'ZPL-2.1'):
    assert needed in notice, f'the notice lacks {needed!r}'
assert 'MIME-info' not in notice and 'shared-mime' not in notice.lower(), 'the MIME database is still in Qt'
print(f'notice: {len(claimed)} files named, {len(texts)} licence texts, all there')
PY

# What is inside a shipped file, read from the file itself (what it exports, what it holds),
# is named in the notice for that file; what is not inside is not.
python3 - "$folder" <<'PY' || fail "the notice does not name what the shipped files hold"
import os, re, subprocess, sys
folder = sys.argv[1]
notice = open(os.path.join(folder, 'NOTICE.txt'), encoding='utf-8').read().replace('\r\n', '\n')
parts = {}
for block in notice.split('-' * 78)[1:]:
    lines = block.strip('\n').splitlines()
    files = re.search(r'^  Files:\s+(.*)$', block, re.M).group(1)
    parts[lines[0]] = {f.strip().replace('\\', '/') for f in files.split(',')}


def exports(dll):
    out = subprocess.run(['x86_64-w64-mingw32-objdump', '-p', os.path.join(folder, dll)], check=True,
                         capture_output=True, text=True).stdout
    # "[  21] +base[  22]  0015 __addtf3", or without the base in older binutils.
    return set(re.findall(r'^\s*\[\s*\d+\](?:\s+\+base\[\s*\d+\]\s+[0-9a-f]+)?\s+(\S+)$', out, re.M))


def holds(dll, text):
    data = open(os.path.join(folder, dll), 'rb').read()
    return text.encode('utf-16-be') in data or text.encode() in data


# file, evidence that a component is inside, a word its part of the notice is named by
inside = [
    ('Qt6Gui.dll', lambda: '_ZN9QGradientC1ENS_6PresetE' in exports('Qt6Gui.dll'), 'WebGradients'),
    ('Qt6Gui.dll', lambda: holds('Qt6Gui.dll', 'sRGB2014.icc'), 'ICC'),
    ('libstdc++-6.dll', lambda: '__cxa_demangle' in exports('libstdc++-6.dll'), 'demangler'),
    ('libstdc++-6.dll', lambda: '_ZSt8to_charsPcS_d' in exports('libstdc++-6.dll'), 'Ryu'),
    ('libstdc++-6.dll', lambda: '_ZSt10from_charsPKcS0_RdSt12chars_format' in exports('libstdc++-6.dll'),
     'fast_float'),
    ('libgcc_s_seh-1.dll', lambda: '__addtf3' in exports('libgcc_s_seh-1.dll'), 'soft-fp'),
]
for dll, evidence, word in inside:
    assert evidence(), f'{dll}: no sign of {word} inside; the check needs a new sign'
    named = [name for name, files in parts.items() if word.lower() in name.lower() and dll in files]
    assert named, f'{dll} holds {word}, and no part of the notice names it for {dll}'
    print(f'{dll} holds {word}: named in "{named[0]}"')
# Qt's Gui takes these as headers only; FreeType's own zlib copy is never compiled.
for word, dll in (('PCRE2', 'Qt6Gui.dll'), ('zlib', 'Qt6Gui.dll'), ('Unicode', 'Qt6Gui.dll')):
    wrong = [name for name, files in parts.items() if word.lower() in name.lower() and dll in files]
    assert not wrong, f'the notice names {wrong} for {dll}, which does not hold it'
assert 'freetype' not in ' '.join(n.lower() for n in parts if 'zlib' in n.lower()), "FreeType's zlib is named"
PY

/usr/bin/python3 "$root/tests/spdx_check.py" "$build/$name-windows-x64.spdx.json" "$zip" "$folder" \
    Qt libjpeg-turbo winpthreads || fail "the SPDX list does not match the zip"
/usr/bin/python3 "$root/tests/spdx_check.py" "$build/$name-setup.spdx.json" "$setup" "$folder" \
    Qt "NSIS (the installer and the uninstaller)" || fail "the SPDX list does not match the installer"

# The sources: the Debian source packages of the versions in the toolchain's cache key, and
# the project's tree at this commit.
tar -tf "$sources" >"$work/sources.list"
echo "sources tarball: $(du -k "$sources" | cut -f1) KiB, $(wc -l <"$work/sources.list") entries"
prefix=$(sed -n 's/^CMAKE_PREFIX_PATH:[A-Z]*=//p' "$build/CMakeCache.txt")
[[ $(basename "$prefix") =~ ^windows-qt6-base_(.+)-libjpeg-turbo_(.+)-[0-9a-f]{12}$ ]] \
    || fail "cannot read the versions from $prefix"
for dsc in "qt6-base_${BASH_REMATCH[1]}.dsc" "libjpeg-turbo_${BASH_REMATCH[2]}.dsc"; do
    grep -qx "$name-windows-sources/debian-sources/$dsc" "$work/sources.list" || fail "no $dsc in the sources"
done
# The source of each runtime part shipped: in the tarball, or named as not reachable.
runtime=gcc-mingw-w64-x86-64-posix-runtime
sources_check "$sources" "$name-windows-sources" "$folder/NOTICE.txt" \
    < <(dpkg-query -W -f='${source:Package} ${source:Version}\n' "$runtime" mingw-w64-x86-64-dev nsis
        dpkg-query -W -f='${Built-Using}\n' "$runtime" | tr ',' '\n' | sed -nE 's/^ *([^ ]+) \(= ([^)]+)\).*/\1 \2/p')
# Each part's Changed line names Debian's patches as its source package in the tarball holds
# them: the quilt series in order, or no patches where there is none; GCC's from GCC's own
# patches and those the mingw-w64 wrapper adds, all of the wrapper's among them.
python3 - "$folder" "$sources" "$name-windows-sources/debian-sources/" <<'PY' || fail "a Changed line does not name Debian's patches"
import os, re, sys, tarfile
folder, sources, prefix = sys.argv[1:4]
notice = open(os.path.join(folder, 'NOTICE.txt'), encoding='utf-8').read().replace('\r\n', '\n')
outer = tarfile.open(sources)
held = outer.getnames()
# What the mirror did not have whole is not in the tarball; the notice points elsewhere for it.
unreachable = {tuple(line.split()) for line in
               outer.extractfile(prefix + 'unreachable.txt').read().decode().splitlines() if line.strip()}


def patches_folder(package, version):
    """The files in debian/patches of a source package in the tarball, by name, as text."""
    base = prefix + f'{package}_{version.split(":")[-1]}'
    tarballs = [m for m in held if m.startswith(base) and re.search(r'\.tar\.\w+$', m) and '.orig.' not in m]
    assert len(tarballs) == 1, f'{package} {version}: the tarball holds {tarballs or "none"} for its debian/'
    inner = tarfile.open(fileobj=outer.extractfile(tarballs[0]))
    found = {}
    for member in inner.getmembers():
        m = re.match(r'(?:[^/]+/)?debian/patches/([^/]+)$', member.name)
        if m and member.isfile():
            found[m.group(1)] = inner.extractfile(member).read().decode('utf-8', 'replace')
    return found


def series(text):
    return [line.split()[0] for line in (raw.split('#', 1)[0] for raw in text.splitlines()) if line.strip()]


checked = 0
for block in notice.split('-' * 78)[1:]:
    title = block.strip('\n').splitlines()[0]
    version = re.search(r'^  Version:\s+(.*)$', block, re.M).group(1)
    changed = re.search(r'^  Changed:\s+(.*)$', block, re.M).group(1)
    named = re.findall(r'(?<![/\w.-])([\w.+-]+\.(?:patch|diff))\b', changed)
    count = re.match(r"Debian's (\d+) patches", changed)
    if count:
        assert int(count.group(1)) == len(named), f'{title}: says {count.group(1)} patches, names {len(named)}'
    gcc = re.search(r'built from (\S+) (\S+) and (gcc-\S+) (\S+)\)', version)
    debian = re.search(r'\(Debian source package (\S+) (\S+)\)', version)
    if {gcc and gcc.group(1, 2), gcc and gcc.group(3, 4), debian and debian.group(1, 2)} & unreachable:
        continue
    if gcc:
        wrapper, gcc_own = patches_folder(*gcc.group(1, 2)), patches_folder(*gcc.group(3, 4))
        ours = series(wrapper['series1']) + series(wrapper['series2'])
        assert set(ours) <= set(named), f'{title}: leaves out {sorted(set(ours) - set(named))}'
        alien = [p for p in named if p not in wrapper and p not in gcc_own]
        assert not alien, f'{title}: names patches that neither source package holds: {alien}'
    elif debian:
        patches = patches_folder(*debian.group(1, 2))
        wanted = series(patches['series']) if 'series' in patches else []
        assert named == wanted, f'{title}: names {named}, its source package applies {wanted}'
        if not wanted:
            assert changed.startswith('Debian applies no patches'), f'{title}: {changed}'
    else:
        continue
    checked += 1
    print(f'{title}: Changed names {len(named)} of Debian\'s patches')
assert checked >= 6, f'only {checked} parts come from Debian source packages'
PY
commit=$(git -C "$root" rev-parse HEAD)
mkdir "$work/tree" "$work/head"
tar -xf "$sources" -C "$work/tree" "$name-windows-sources/$name"
git -C "$root" archive --prefix="$name/" "$commit" | tar -x -C "$work/head"
diff -r "$work/head/$name" "$work/tree/$name-windows-sources/$name" >/dev/null \
    || fail "the tree in the sources is not the tree at $commit"
grep -q "$(sha256sum "$sources" | cut -d' ' -f1)" "$folder/NOTICE.txt" \
    || fail "the notice does not name the sources tarball by its checksum"
echo "PASS: every file named in the notice with its licence texts; SPDX lists; the sources at $commit"
