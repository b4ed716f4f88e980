# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by tools/debian13 and bench/ci_cold.sh: a Debian root made by debootstrap from the
# archive this machine's apt uses, and a command run inside it in a mount and process
# namespace of its own, so that nothing stays mounted or running here when it ends.

# The archive this machine's apt uses, so that the root comes from the same mirror.
archive_uri() {
    local uri
    uri=$(sed -n 's|^URIs:[[:space:]]*\([^[:space:]]*/debian\)/\{0,1\}$|\1|p' \
              /etc/apt/sources.list.d/*.sources 2>/dev/null | head -1)
    [ -n "$uri" ] || uri=$(sed -En 's|^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^[:space:]]*/debian)/?[[:space:]].*|\2|p' \
              /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | head -1)
    echo "${uri:-http://deb.debian.org/debian}"
}

# The security archive beside the mirror in use: debian-security next to debian.
security_uri() {
    case $1 in
        */debian) echo "${1%/debian}/debian-security" ;;
        *) echo "http://deb.debian.org/debian-security" ;;
    esac
}

# root_sources RELEASE: what a root's apt reads: the release with its updates and its
# security fixes, as a user's system of that release has them.
root_sources() {
    local uri
    uri=$(archive_uri)
    cat <<EOS
Types: deb
URIs: $uri
Suites: $1 $1-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $(security_uri "$uri")
Suites: $1-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOS
}

# make_root RELEASE DIR: makes a root of RELEASE beside DIR and puts it in DIR's place only
# once it is whole. The caller keeps others away from DIR meanwhile.
make_root() {
    local release=$1 dir=$2 uri new
    uri=$(archive_uri)
    echo "== Making a Debian $release root from $uri in $dir"
    rm -rf "$dir".new.* "$dir".old.*
    new=$(mktemp -d "$dir.new.XXXXXX")
    # Its / as any system's: mktemp's folder lets only us in, and apt downloads as _apt.
    chmod 755 "$new"
    # debootstrap mounts /proc and /sys in the new root itself: in a namespace of our own,
    # an interrupted run leaves nothing mounted here.
    if ! unshare --mount --propagation private \
        debootstrap --variant=minbase --include=ca-certificates "$release" "$new" "$uri" \
        >"$new.log" 2>&1; then
        tail -n 30 "$new.log" >&2
        echo "FAIL: debootstrap; the whole log is $new.log" >&2
        return 1
    fi
    rm -f "$new.log"
    # Its own archives for its own updates, and no recommends, as ensure_packages installs.
    rm -f "$new/etc/apt/sources.list"
    root_sources "$release" >"$new/etc/apt/sources.list.d/debian.sources"
    echo 'APT::Install-Recommends "false";' >"$new/etc/apt/apt.conf.d/90paaszondag"
    date -u +%FT%TZ >"$new/etc/paaszondag-made"
    if [ -d "$dir" ]; then
        mv "$dir" "$dir.old.$$"
    fi
    mv "$new" "$dir"
    rm -rf "$dir.old.$$"
}

# The settings that go into a root with the command: as they are, or, for those that name a
# file, with the file, copied into the root's /run (a memory file system that goes with it)
# and named there. None travels on a command line, where other users could read a password.
root_settings=(CI DEBFULLNAME DEBEMAIL SOURCE_DATE_EPOCH CMAKE_BUILD_PARALLEL_LEVEL
               PAASZONDAG_FUZZ_SECONDS PAASZONDAG_SIGN_PASSWORD PAASZONDAG_SIGN_TIMESTAMP_URL)
root_file_settings=(PAASZONDAG_SIGN_CERT PAASZONDAG_SIGN_KEY)

# root_settings_check: stops, saying why, where a setting given here cannot reach the root.
root_settings_check() {
    local name
    if [ -n "${PAASZONDAG_SIGN_PKCS11_MODULE:-}" ]; then
        echo "PAASZONDAG_SIGN_PKCS11_MODULE: a token's module and its device cannot be used from the Debian 13 root, where this command runs on this machine; sign on Debian 13" >&2
        return 1
    fi
    if [ -n "${PAASZONDAG_DEBIAN_SOURCES:-}" ]; then
        echo "PAASZONDAG_DEBIAN_SOURCES: an unpacked sources tarball builds on Debian 13, not through the Debian 13 root" >&2
        return 1
    fi
    for name in "${root_file_settings[@]}"; do
        if [ -n "${!name:-}" ] && { [ ! -f "${!name}" ] || [ ! -r "${!name}" ]; }; then
            echo "$name: cannot read ${!name}" >&2
            return 1
        fi
    done
}

# enter DIR COMMAND...: runs COMMAND in root DIR, in its /src, in a mount and process namespace
# of its own: when it ends, the kernel takes away every mount and ends every process left
# behind. Of this machine's environment only what the builds and the package read goes in
# (root_settings). What the builds keep in their cache there (the Windows toolchain) is
# DIR.cache, which outlives the root.
enter() {
    local dir=$1 vars=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root
                       LANG=C.UTF-8 "TERM=${TERM:-dumb}") name files=()
    shift
    root_settings_check || return 1
    for name in "${root_file_settings[@]}"; do
        [ -z "${!name:-}" ] || files+=("$name" "$(realpath "${!name}")")
    done
    mkdir -p "$dir.cache"
    cp /etc/resolv.conf "$dir/etc/resolv.conf"
    # In the background, so that a signal to this script can end it, with the caller's input;
    # the settings come on descriptor 3, a pipe.
    # shellcheck disable=SC2016 # expanded by the shell inside
    unshare --mount --propagation private --fork --pid --kill-child bash -euc '
        dir=$1 count=$2
        shift 2
        # The root is a mount point, as / is on any system, so that unshare works inside it.
        mount --bind "$dir" "$dir"
        mount -t proc proc "$dir/proc"
        mount --rbind /sys "$dir/sys"
        mount --rbind /dev "$dir/dev"
        mount -t tmpfs -o mode=1777,nosuid,nodev shm "$dir/dev/shm"
        mount -t tmpfs -o mode=1777,nosuid,nodev tmp "$dir/tmp"
        mount -t tmpfs -o mode=755,nosuid,nodev run "$dir/run"
        mkdir -p "$dir/root/.cache/paaszondag"
        mount --bind "$dir.cache" "$dir/root/.cache/paaszondag"
        (umask 077 && mkdir "$dir/run/paaszondag" && cat <&3 >"$dir/run/paaszondag/settings")
        while [ "$count" -gt 0 ]; do
            # Under its own name, whose ending (.p12) can say what it holds.
            mkdir "$dir/run/paaszondag/$1"
            cp -- "$2" "$dir/run/paaszondag/$1/"
            printf "export %s=%q\n" "$1" "/run/paaszondag/$1/${2##*/}" >>"$dir/run/paaszondag/settings"
            shift 2
            count=$((count - 1))
        done
        exec 3<&-
        # Not exec: this shell stays process 1 and the command gets signals as usual.
        chroot "$dir" "$@"
    ' bash "$dir" $((${#files[@]} / 2)) "${files[@]}" /usr/bin/env -i "${vars[@]}" \
        bash -c 'set -a; . /run/paaszondag/settings; set +a; rm /run/paaszondag/settings; cd /src && exec "$@"' \
        bash "$@" <&0 3< <(for name in "${root_settings[@]}"; do
                              [ -z "${!name:-}" ] || printf 'export %s=%q\n' "$name" "${!name}"
                          done) &
    inside=$!
    # unshare ignores SIGTERM and SIGINT while it waits, and process 1 of the namespace takes
    # none from outside; killed, unshare takes process 1 with it, and the kernel the rest.
    trap 'kill -KILL "$inside" 2>/dev/null' TERM INT HUP
    local status=0
    wait "$inside" || status=$?
    while kill -0 "$inside" 2>/dev/null; do wait "$inside" || status=$?; done
    trap - TERM INT HUP
    return "$status"
}
