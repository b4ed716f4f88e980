# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the scripts that need a virtual X display.
#
# Two X servers that start or stop at the same moment can take each other's socket: one
# that is leaving unlinks /tmp/.X11-unix/X<n> after another has just bound it, and clients
# that cannot use the abstract socket then find no server there. So our servers start and
# stop one at a time, under a lock on this file, and a server is gone before the lock is let go.

# start_xvfb FOLDER [WIDTHxHEIGHT [OPTION...]]: starts Xvfb on a free display number, with
# those options, exports DISPLAY and a runtime folder in FOLDER, and keeps the server's process
# id in xvfb_pid. The caller's clean-up calls stop_xvfb.
start_xvfb() {
    local folder=$1 size=${2:-1024x768} lock
    shift $(($# < 2 ? $# : 2))
    exec {lock}<"${BASH_SOURCE[0]}"
    flock "$lock"
    # Emptied here, not by the redirection below: that happens in the background, and until
    # it does the number a server started earlier left in the file would look like this one's.
    : >"$folder/display"
    # -noreset: a server whose last client leaves starts itself over, and a client connecting
    # at that moment is turned away; the scripts' short-lived xdotool calls come and go while
    # the program is still connecting.
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${size}x24" "$@" 3>"$folder/display" 2>"$folder/xvfb.log" {lock}<&- &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$folder/display" ] && break
        sleep 0.1
    done
    exec {lock}<&-
    if [ ! -s "$folder/display" ]; then
        echo "Xvfb did not start: $(cat "$folder/xvfb.log")" >&2
        return 1
    fi
    DISPLAY=":$(cat "$folder/display")"
    # A session of its own, as on a desktop: its own runtime folder, private to the user.
    XDG_RUNTIME_DIR="$folder/runtime"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    export DISPLAY XDG_RUNTIME_DIR
}

# gone_within PID TENTHS: waits up to TENTHS tenths of a second for process PID to end;
# fails if it is still there.
gone_within() {
    local pid=$1 tries=$2 i
    for ((i = 0; i < tries; i++)); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    ! kill -0 "$pid" 2>/dev/null
}

# stop_xvfb: stops the server start_xvfb started, if any, and waits until it has cleaned up.
stop_xvfb() {
    [ -n "${xvfb_pid:-}" ] || return 0
    local lock
    exec {lock}<"${BASH_SOURCE[0]}"
    flock "$lock"
    kill "$xvfb_pid" 2>/dev/null || true
    gone_within "$xvfb_pid" 50 || kill -KILL "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
    exec {lock}<&-
}

# find_window: prints the id of the program's visible window "Morvaldi", waiting up to ten
# seconds for it to appear; fails if it does not.
find_window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name '^Morvaldi$' 2>/dev/null | head -1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
