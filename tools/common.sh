# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Shared by the commands in tools/: install what is missing, then build incrementally.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The commands that source this use these.
# shellcheck disable=SC2034
build="$root/build"
build_sanitize="$root/build-sanitize"

# The Debian 13 root that tools/debian13 makes and enters; the project's copy is in its /src.
# shellcheck disable=SC2034
debian13_root=${XDG_CACHE_HOME:-$HOME/.cache}/paaszondag/debian-13

# Whether this is Debian 13 (trixie), whose Qt 6.8 and compilers the Windows build is made
# with. The one place that tells the releases apart: the commands ask the two below.
on_debian_13() {
    [ "$(. /etc/os-release && echo "${ID:-}-${VERSION_ID:-}")" = debian-13 ]
}

# needs_debian_13 FOLDER COMMAND [ARGUMENT...]: at the top of a command that builds on Debian
# 13 only. On Debian 13 it returns and the command goes on; elsewhere it runs the same command
# (COMMAND, its path from the project's top) in the Debian 13 root, brings the downloads it
# left in FOLDER (paaszondag-*, or the patterns in debian13_downloads) here, and ends with
# its status.
needs_debian_13() {
    local folder=$1 status=0 pattern
    shift
    on_debian_13 && return 0
    bash "$root/tools/debian13" bash "$@" || status=$?
    for pattern in "${debian13_downloads[@]:-paaszondag-*}"; do
        if [ "$status" -eq 0 ] && compgen -G "$debian13_root/src/$folder/$pattern" >/dev/null; then
            mkdir -p "$root/$folder"
            # shellcheck disable=SC2086 # the pattern is meant to match; a folder comes whole
            rm -rf "${root:?}/$folder"/$pattern
            # shellcheck disable=SC2086
            cp -pR "$debian13_root/src/$folder"/$pattern "$root/$folder/"
        fi
    done
    exit "$status"
}

# also_on_debian_13 COMMAND [ARGUMENT...]: on any release but Debian 13, runs the command in
# the Debian 13 root as well, so that both releases are tried; on Debian 13, nothing.
also_on_debian_13() {
    on_debian_13 || bash "$root/tools/debian13" "$@"
}

# How long to wait for another program that is using the package manager (a desktop doing
# its updates at boot, say) before apt-get gives up.
apt_lock_seconds=300

# wait_for_package_manager [sudo]: while another program holds one of apt's locks (dpkg's,
# the package lists', the downloads'), says so once and waits, up to apt_lock_seconds.
# apt-get itself can wait for dpkg's lock (DPkg::Lock::Timeout) but not for the others, and
# with -qq it does not say that it waits.
wait_for_package_manager() {
    local deadline=$((SECONDS + apt_lock_seconds)) held said=
    while [ $SECONDS -lt $deadline ]; do
        # apt's locks are fcntl locks; only root sees which files they are on.
        held=$("$@" lslocks --noheadings --raw --output PATH) || return 0
        grep -qxF -e /var/lib/dpkg/lock-frontend -e /var/lib/dpkg/lock -e /var/lib/apt/lists/lock \
            -e /var/cache/apt/archives/lock <<<"$held" || return 0
        if [ -z "$said" ]; then
            echo "Waiting up to $((apt_lock_seconds / 60)) minutes for another program to finish with the package manager"
            said=1
        fi
        sleep 2
    done
}

# apt and dpkg run as root: as we are, or through sudo.
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# with_apt COMMAND...: runs COMMAND, which uses apt, while none of our other commands does,
# once no other program holds apt's locks, and returns its status. Our commands take turns
# also from namespaces that cannot see each other's processes (in tools/debian13's root the
# toolchain's build and the tests each use apt), where apt's own locks cannot be waited for:
# apt-get update gives up at once on a held lock.
with_apt() {
    local cache=${XDG_CACHE_HOME:-$HOME/.cache}/paaszondag lock status=0
    mkdir -p "$cache"
    exec {lock}>"$cache/apt.lock"
    flock "$lock"
    wait_for_package_manager "${as_root[@]}"
    "$@" || status=$?
    exec {lock}>&-
    return "$status"
}

# Installs the Debian packages among "$@" that are not installed yet.
ensure_packages() {
    local missing=()
    local provided
    # What the installed packages provide counts as installed: on Debian 13 pkgconf is pkg-config.
    provided=$(dpkg-query -W -f='${db:Status-Abbrev} ${Provides}\n' 2>/dev/null \
                   | sed -n 's/^ii *//p' | tr ',' '\n' | sed 's/^ *//; s/ .*//')
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q '^install ok installed$' \
            || grep -qxF "$pkg" <<<"$provided" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    # Set by the tests that run these commands: they install nothing, they skip (exit 77).
    if [ -n "${PAASZONDAG_NO_INSTALL:-}" ]; then
        echo "skipped: not installed: ${missing[*]}" >&2
        return 77
    fi
    echo "Installing: ${missing[*]}"
    with_apt install_packages "${missing[@]}"
}

# ensure_packages' part that holds apt. (Run by with_apt, where a failure does not end the
# script by itself.) No service that a package brings is started while it installs (the
# tests start their own nginx, on loopback, not one on port 80 of this machine), unless this
# system already says which may start.
install_packages() {
    local policy=/usr/sbin/policy-rc.d mark="# Made by Paaszondag's ensure_packages while it installs."
    local made='' status=0
    # One that an interrupted install left behind is ours: it would keep every service of the
    # system from starting.
    if [ ! -e "$policy" ] || grep -qxF "$mark" "$policy" 2>/dev/null; then
        printf '#!/bin/sh\n%s\nexit 101\n' "$mark" \
            | "${as_root[@]}" tee "$policy" >/dev/null && "${as_root[@]}" chmod 0755 "$policy" && made=1
    fi
    "${as_root[@]}" apt-get update -qq \
        && wait_for_package_manager "${as_root[@]}" \
        && DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
               -o DPkg::Lock::Timeout="$apt_lock_seconds" "$@" >/dev/null || status=$?
    [ -z "$made" ] || "${as_root[@]}" rm -f "$policy"
    return "$status"
}

# What the program alone needs to build; the tests and benchmarks need more.
minimal_packages=(cmake ninja-build g++ pkg-config qt6-base-dev libjpeg-dev)
# shellcheck disable=SC2034
build_packages=("${minimal_packages[@]}" libgtest-dev libbenchmark-dev libxdamage-dev
                fonts-dejavu-core fonts-liberation2)
# The web page's tests: Chromium through WebDriver, nginx serving the page, and the Linux
# program to set beside it; Firefox ESR through its own WebDriver BiDi agent and WebKitGTK
# through its driver (webkit2gtk-driver is now a dummy that brings this one), the latter on a
# display of its own whose clipboard xclip reads, in a locale that localedef makes; Xvfb, a
# window manager and xdotool for the tests that type real keys into a browser's visible
# window, where its own menus see them; Orca, with the accessibility bus, reading the page.
# shellcheck disable=SC2034
web_test_packages=(chromium chromium-driver python3-selenium "${minimal_packages[@]}"
                   firefox-esr python3-websocket webkitgtk-webdriver locales
                   fonts-dejavu-core fonts-liberation2 xvfb xdotool xclip x11-utils openbox imagemagick
                   nginx libnginx-mod-http-brotli-static brotli python3-license-expression node-spdx-license-ids
                   dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 orca speech-dispatcher util-linux)
# The sanitizer build and the fuzz targets use clang and its runtimes.
# shellcheck disable=SC2034
sanitize_packages=(clang libclang-rt-dev llvm)

# Configures build folder $1 the first time, and again when CMake settings follow it.
configure() {
    local dir=$1
    shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    elif [ $# -gt 0 ]; then
        cmake "$dir" "$@" >/dev/null
    fi
}

# Time stamps in what is built are the last commit's, unless SOURCE_DATE_EPOCH says otherwise,
# so that the same commit gives the same bytes.
stamp_with_last_commit() {
    if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git -C "$root" rev-parse --verify -q HEAD >/dev/null 2>&1; then
        SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
        export SOURCE_DATE_EPOCH
    fi
}

# Configures build folder $1 as configure does, then builds it.
configure_and_build() {
    configure "$@"
    cmake --build "$1"
}

configure_and_build_sanitize() {
    configure_and_build "$build_sanitize" -DCMAKE_CXX_COMPILER=clang++ -DPAASZONDAG_SANITIZE=ON
}

# The tests' build; it builds the benchmarks too, so that they keep compiling.
configure_and_build_tests() {
    configure_and_build "$build" -DPAASZONDAG_BENCHMARKS=ON
}

# Sanitizer settings for running anything from the sanitizer build.
# The count of matched suppressions that LeakSanitizer prints at exit would be taken for the
# program's own output by the tests that read its standard error.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
