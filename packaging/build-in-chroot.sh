#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian source and binary packages as a distribution's maintainer would, in a
# Debian root of your own (made with debootstrap; see make_root in tools/root.sh): the orig
# tarball from git archive (or tools/release's in build-release/), packaging/debian put in,
# the build dependencies installed, then dpkg-buildpackage as a user who is not root, with no
# network but the loopback and no home folder, running the tests; then lintian.
# usage: bash packaging/build-in-chroot.sh ROOT [OUT-FOLDER]
# Run as root. The packages, the build log and lintian's output land in OUT-FOLDER
# (build-debian/ by default). DEBFULLNAME and DEBEMAIL, if set, go in as a maintainer has
# them; they must not change a byte of the package. DEB_BUILD_OPTIONS goes in too
# (parallel=6 by default), and DEB_BUILD_PROFILES (nocheck, say), which the build dependencies
# follow; PAASZONDAG_NO_LOOPBACK=1 leaves even the loopback down.
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: bash packaging/build-in-chroot.sh ROOT [OUT-FOLDER]" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
root=$(cd "$1" && pwd)
out=$(mkdir -p "${2:-$top/build-debian}" && cd "${2:-$top/build-debian}" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "run as root: the root is entered with chroot" >&2; exit 2; }
[ -x "$root/usr/bin/apt-get" ] || { echo "$root is not a Debian root" >&2; exit 2; }

version=$(dpkg-parsechangelog -l "$here/debian/changelog" -S Version)
upstream=${version%-*}
source_name=$(dpkg-parsechangelog -l "$here/debian/changelog" -S Source)
orig="${source_name}_$upstream.orig.tar.xz"
builder=builder

# in_root NETWORK COMMAND...: COMMAND in the root, in mount and process namespaces of its own,
# so that nothing stays mounted or running when it ends; with NETWORK "none", in a network
# namespace of its own as well, with only the loopback up (none at all with
# PAASZONDAG_NO_LOOPBACK).
in_root() {
    local network=$1
    shift
    local spaces=(--mount --propagation private --fork --pid --kill-child)
    [ "$network" = host ] || spaces+=(--net)
    # shellcheck disable=SC2016 # expanded by the shell inside
    unshare "${spaces[@]}" bash -euc '
        dir=$1 loopback=$2
        shift 2
        [ "$loopback" != up ] || ip link set lo up
        mount --bind "$dir" "$dir"
        mount -t proc proc "$dir/proc"
        mount --rbind /sys "$dir/sys"
        mount --rbind /dev "$dir/dev"
        mount -t tmpfs -o mode=1777,nosuid,nodev shm "$dir/dev/shm"
        mount -t tmpfs -o mode=1777,nosuid,nodev tmp "$dir/tmp"
        mount -t tmpfs -o mode=755,nosuid,nodev run "$dir/run"
        exec chroot "$dir" "$@"
    ' bash "$root" "$([ "$network" = host ] || [ -n "${PAASZONDAG_NO_LOOPBACK:-}" ] || echo up)" "$@"
}

echo "== The orig tarball"
release=
[ ! -d "$top/build-release" ] \
    || release=$(find "$top/build-release" -maxdepth 1 -name "$source_name-$upstream.tar.*" | sort | head -1)
rm -rf "$root/build"
mkdir -p "$root/build"
if [ -n "$release" ]; then
    echo "tools/release's $release"
    case $release in
        *.tar.xz) cp "$release" "$root/build/$orig" ;;
        *) orig="${source_name}_$upstream.orig.tar.${release##*.tar.}"; cp "$release" "$root/build/$orig" ;;
    esac
else
    echo "git archive of $(git -C "$top" rev-parse --short HEAD) (what is not committed is left out)"
    git -C "$top" archive --format=tar --prefix="$source_name-$upstream/" HEAD | xz -6 -T1 >"$root/build/$orig"
fi
tar -C "$root/build" -xf "$root/build/$orig"
unpacked=$(tar -tf "$root/build/$orig" | sed -n "1s|/.*||p")
[ "$unpacked" = "$source_name-$upstream" ] || mv "$root/build/$unpacked" "$root/build/$source_name-$upstream"
[ ! -e "$root/build/$source_name-$upstream/packaging" ] \
    || { echo "FAIL: the orig tarball holds packaging/; .gitattributes should leave it out" >&2; exit 1; }
cp -r "$here/debian" "$root/build/$source_name-$upstream/debian"

echo "== The build dependencies, as root with the network"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# shellcheck disable=SC2016 # expanded by the shell inside
in_root host /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive bash -euc '
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends build-essential dpkg-dev debhelper lintian >/dev/null
    apt-get build-dep -y -qq --no-install-recommends ${3:+-P "$3"} "/build/$1" >/dev/null
    id -u "$2" >/dev/null 2>&1 || useradd --no-create-home --home-dir /nonexistent --shell /bin/bash "$2"
    chown -R "$2:" /build
' bash "$source_name-$upstream" "$builder" "${DEB_BUILD_PROFILES:-}"

echo "== dpkg-buildpackage as $builder, without network or home folder"
vars=(PATH=/usr/local/bin:/usr/bin:/bin HOME=/nonexistent LANG=C.UTF-8 "DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=6}")
for name in DEBFULLNAME DEBEMAIL DEB_BUILD_PROFILES; do
    [ -z "${!name:-}" ] || vars+=("$name=${!name}")
done
echo "environment: ${vars[*]:1}"
status=0
# shellcheck disable=SC2016 # expanded by the shell inside
in_root none runuser -u "$builder" -- /usr/bin/env -i "${vars[@]}" bash -c '
    cd "/build/$1" && dpkg-buildpackage -us -uc
' bash "$source_name-$upstream" >"$out/build.log" 2>&1 || status=$?
grep -E '^(Test project|[0-9]+% tests passed|The following tests|[[:space:]]+[0-9]+ - |Total Test time)' "$out/build.log" || true
if [ "$status" -ne 0 ]; then
    tail -n 40 "$out/build.log" >&2
    echo "FAIL: dpkg-buildpackage, exit code $status; the whole log is $out/build.log" >&2
    exit 1
fi

echo "== lintian"
changes=$(cd "$root/build" && ls "${source_name}_${version}"_*.changes)
# shellcheck disable=SC2016 # expanded by the shell inside
in_root none runuser -u "$builder" -- /usr/bin/env -i "${vars[@]}" bash -c '
    cd /build && lintian --display-info --pedantic "$1"
' bash "$changes" 2>&1 | tee "$out/lintian.log" || true

rm -f "$out"/*.deb "$out"/*.dsc "$out"/*.tar.* "$out"/*.changes "$out"/*.buildinfo
find "$root/build" -maxdepth 1 -type f -exec cp {} "$out/" \;
(cd "$out" && sha256sum ./*.deb)
