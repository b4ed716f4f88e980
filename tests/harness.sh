# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the scripts that start the program: a scratch folder that goes away at the end,
# together with the processes the script started (add their ids to pids) and its virtual
# X server; failing with a message, or skipping when a tool is missing; waiting for a
# condition instead of sleeping.
set -euo pipefail
# shellcheck source=tests/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    # Gone before their X server goes, so that none of them complains of losing it.
    for pid in "${pids[@]}"; do
        gone_within "$pid" 20 || kill -KILL "$pid" 2>/dev/null || true
    done
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# skip REASON: this machine lacks what the test needs; CTest counts exit code 77 as skipped.
skip() {
    echo "skipped: $*" >&2
    exit 77
}

# need COMMAND...: skips unless every COMMAND is installed.
need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
    done
}

# need_python_module MODULE PACKAGE: skips unless Debian's own Python has MODULE.
need_python_module() {
    need /usr/bin/python3
    /usr/bin/python3 -c "import $1" 2>/dev/null || skip "$2 is not installed (no Python module $1)"
}

# need_desktop_tools: what start_desktop and the scripts that type into a window use.
need_desktop_tools() {
    need Xvfb openbox xdotool xprop xclip import
}

# A build as a distribution makes it may have no home folder (HOME=/nonexistent): the tools
# that write settings or caches there get one in the scratch folder.
if ! { [ -d "${HOME:-}" ] && [ -w "${HOME:-}" ]; }; then
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" \
        XDG_DATA_HOME="$work/home/.local/share" XDG_STATE_HOME="$work/home/.local/state"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME"
fi

# wait_for TENTHS COMMAND...: waits up to TENTHS tenths of a second for COMMAND to succeed.
wait_for() {
    local tries=$1 i
    shift
    for ((i = 0; i < tries; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# wait_until PID COMMAND...: waits for COMMAND to succeed for as long as process PID runs, for
# what a loaded machine may make slow without a bound known beforehand; the test's own time
# limit bounds it. Fails once PID has ended and COMMAND still does not succeed.
wait_until() {
    local pid=$1
    shift
    until "$@" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then
            "$@" >/dev/null 2>&1
            return
        fi
        sleep 0.1
    done
}

# start_desktop: a virtual X display under a window manager, as a user's session has; the
# clean-up stops both.
start_desktop() {
    start_xvfb "$work"
    # Its log goes to the scratch folder, not the user's cache.
    XDG_CACHE_HOME="$work/cache" openbox --sm-disable >"$work/wm.log" 2>&1 &
    pids+=($!)
    # shellcheck disable=SC2317 # called through wait_for
    wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
    wait_for 100 wm_ready || fail "no window manager: $(cat "$work/wm.log")"
}

# wait_exit PID TENTHS: waits up to TENTHS tenths of a second for child PID to end and
# leaves its exit code in status; fails if it is still running.
wait_exit() {
    local pid=$1
    gone_within "$pid" "$2" || fail "process $pid did not end"
    status=0
    # shellcheck disable=SC2034 # read by the caller
    wait "$pid" || status=$?
}

# screenshot WINDOW FILE [import options]: saves a picture of WINDOW once it has finished
# drawing, that is when two pictures taken a moment apart are the same.
screenshot() {
    local window=$1 file=$2
    shift 2
    # shellcheck disable=SC2317 # called through wait_for
    same_twice() {
        import -window "$window" "$@" "$work/before.png" && sleep 0.2 \
            && import -window "$window" "$@" "$file" && cmp -s "$work/before.png" "$file"
    }
    wait_for 50 same_twice "$@" || fail "the window did not finish drawing"
}

# compute_2024_and_copy WINDOW [SCREENSHOT]: types 2024 into the focused year field and presses
# Alt+B and Alt+A, as a person would; saves a screenshot of WINDOW if asked; then copies the
# output area's text, so that the clipboard holds it.
compute_2024_and_copy() {
    local window=$1 shot=${2:-}
    xdotool type --delay 60 2024
    xdotool key --delay 300 alt+b alt+a
    if [ -n "$shot" ]; then
        xdotool mousemove 0 0
        screenshot "$window" "$shot" -frame
    fi
    # Into the output area, select all, copy.
    xdotool mousemove --window "$window" 150 200 click 1
    xdotool key --delay 150 ctrl+a ctrl+c
}

# start_accessibility_bus: the accessibility bus on the session bus (the caller runs under
# dbus-run-session), up before any program starts, as in a desktop session. Settings stay in
# memory, and what the bus starts on demand (dconf's writer) gets the caller's environment:
# nothing is written into the user's home folder.
start_accessibility_bus() {
    export GSETTINGS_BACKEND=memory
    dbus-update-activation-environment GSETTINGS_BACKEND HOME XDG_CONFIG_HOME XDG_DATA_HOME \
        XDG_CACHE_HOME XDG_STATE_HOME 2>/dev/null || true
    /usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$work/bus.log" &
    pids+=($!)
    # shellcheck disable=SC2317 # called through wait_for
    bus_ready() {
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
    }
    wait_for 100 bus_ready || fail "no accessibility bus: $(cat "$work/bus.log")"
}

# use_wine_prefix FOLDER: wine runs in a prefix of its own in FOLDER, without its chatter, the
# downloads of Mono and Gecko, or the menu entries, icons and file types that its menu builder
# would write into the user's home folder; its caches (Mesa's shaders) go into FOLDER too.
use_wine_prefix() {
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" \
        XDG_CACHE_HOME=$1/cache
}
