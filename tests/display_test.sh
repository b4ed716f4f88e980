#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# How the program meets its display. usage: display_test.sh PROGRAM CASE, where CASE is
#   unreachable  no display set, or one that is not there: one line on stderr, exit code 1
#   silent       a display that takes the connection but never answers: after a few seconds
#                a line that says the program waits, after a long silence the line above,
#                exit code 1
#   server-gone  the X server goes away under the running program: Qt's message and exit
#                code 1, never death by a signal (ten rounds)
#   terminate    SIGTERM, as a session sends at logout: the window closes, exit code 0, also
#                with a message box open; where the display no longer answers, SIGTERM's
#                own action ends the program after a few seconds, or at once at a second one
#   options      --help and --version answer on stdout with exit code 0, display or not;
#                Qt's own -platform still chooses the platform
#   command-line a table of arguments, with a display and without: exit code and first line
program=$1
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/harness.sh"
case $2 in
    silent) need python3 ;;
    server-gone | terminate | command-line) need Xvfb xdotool ;;
esac

# How long a run may take: the program gives up on a silent display after 30 s.
run_seconds=45

# run_without_display [ENV...] [-- ARGUMENTS...]: runs the program with only these display
# settings and arguments; leaves its exit code in status, what it printed in $work/out and
# $work/err.
run_without_display() {
    local settings=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do settings+=("$1"); shift; done
    [ $# -eq 0 ] || shift
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${settings[@]}" timeout "$run_seconds" "$program" "$@" \
        >"$work/out" 2>"$work/err" || status=$?
}

# start_silent_display: a socket that listens where an X server's would and never answers,
# on a free display number, left in $work/silent. Like an X server it leaves a lock file with
# its process id, so that a virtual X server started meanwhile keeps off that number.
start_silent_display() {
    python3 - >"$work/silent" <<'EOF' &
import os, signal, socket, sys, time

signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
if not os.path.isdir("/tmp/.X11-unix"):
    os.makedirs("/tmp/.X11-unix", exist_ok=True)
    os.chmod("/tmp/.X11-unix", 0o1777)
for number in range(87, 1000):
    lock, path = f"/tmp/.X{number}-lock", f"/tmp/.X11-unix/X{number}"
    if os.path.exists(path):
        continue
    try:
        fd = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
    except FileExistsError:
        continue
    os.write(fd, b"%10d\n" % os.getpid())
    os.close(fd)
    break
else:
    sys.exit("no free display number")
try:
    listener = socket.socket(socket.AF_UNIX)
    listener.bind(path)
    try:
        listener.listen()
        print(number, flush=True)
        time.sleep(120)
    finally:
        os.unlink(path)
finally:
    os.unlink(lock)
EOF
    pids+=("$!")
    wait_for 50 test -s "$work/silent" || fail "the silent display did not start"
}

# start_on_xvfb: the program on a fresh virtual X display, its window up; its id in app.
start_on_xvfb() {
    start_xvfb "$work"
    "$program" 2>"$work/app.log" &
    app=$!
    pids+=("$app")
    find_window >/dev/null || fail "no window: $(cat "$work/app.log" "$work/xvfb.log")"
}

case $2 in
unreachable)
    # A display number nobody serves.
    free=4242
    [ -e "/tmp/.X11-unix/X$free" ] && fail "display :$free is served here"
    for settings in "" "DISPLAY=:$free" "LANG=nl_NL.UTF-8 DISPLAY=:$free"; do
        # shellcheck disable=SC2086 # the settings are words
        run_without_display $settings
        echo "[$settings] exit $status: $(cat "$work/err")"
        [ "$status" -eq 1 ] || fail "exit code $status, not 1"
        [ "$(wc -l <"$work/err")" -eq 1 ] || fail "not one line"
        if ! grep -q 'DISPLAY' "$work/err" || ! grep -q 'WAYLAND_DISPLAY' "$work/err"; then
            fail "the line does not name the display variables"
        fi
        grep -q 'Reinstalling' "$work/err" && fail "Qt's advice to reinstall"
        if [ -n "$settings" ]; then grep -qF ":$free" "$work/err" || fail "the line does not name :$free"; fi
    done
    grep -q 'beeldscherm' "$work/err" || fail "not in Dutch for a Dutch messages locale"
    # A newline or a terminal's escape in the value stays one line, written out.
    run_without_display DISPLAY=$':4242\n\e[2J'
    echo "[DISPLAY with a newline and an escape] exit $status: $(cat "$work/err")"
    [ "$status" -eq 1 ] || fail "exit code $status, not 1"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "not one line"
    grep -qF 'DISPLAY=":4242\n\e[2J"' "$work/err" || fail "the value is not written out"
    ;;
silent)
    start_silent_display
    display=":$(cat "$work/silent")"
    started=$SECONDS
    run_without_display LC_ALL=C.UTF-8 DISPLAY="$display"
    echo "[DISPLAY=$display] exit $status after $((SECONDS - started)) s:"
    cat "$work/err"
    [ "$status" -ne 124 ] || fail "still waiting for the display after $run_seconds s"
    [ "$status" -eq 1 ] || fail "exit code $status, not 1"
    settings="DISPLAY=\"$display\", WAYLAND_DISPLAY is not set, QT_QPA_PLATFORM is not set"
    expected="paaszondag: still waiting for the display ($settings); Ctrl+C stops
paaszondag: cannot reach the display ($settings)"
    [ "$(cat "$work/err")" = "$expected" ] || fail "not the lines: $expected"
    ;;
server-gone)
    for round in $(seq 10); do
        start_on_xvfb
        stop_xvfb
        wait_exit "$app" 100
        [ "$status" -eq 1 ] || fail "round $round: exit code $status, not 1: $(cat "$work/app.log")"
    done
    echo "ten rounds, exit code 1 each: $(tail -1 "$work/app.log")"
    ;;
terminate)
    # terminated STATE EXIT MOST-TENTHS [SIGNALS]: sends SIGTERM (SIGNALS times, 1 by default) to
    # the running program and checks that it ends with EXIT within MOST-TENTHS tenths of a second;
    # prints its row. The display is thawed afterwards, so that the next round starts afresh.
    terminated() {
        local state=$1 expected=$2 most=$3 signals=${4:-1} sent i
        sent=$(date +%s%N)
        # A second one a moment later, as a person or a service manager sends it.
        for ((i = 0; i < signals; i++)); do kill -TERM "$app"; [ $((i + 1)) -eq "$signals" ] || sleep 0.5; done
        wait_exit "$app" 150
        local tenths=$((($(date +%s%N) - sent) / 100000000))
        kill -CONT "$xvfb_pid"
        printf '%-34s exit %3s  ended after %d.%d s\n' "$state" "$status" $((tenths / 10)) $((tenths % 10))
        [ "$status" -eq "$expected" ] || fail "$state: exit code $status, not $expected"
        [ "$tenths" -le "$most" ] || fail "$state: it took $tenths tenths of a second, more than $most"
        stop_xvfb
    }
    # SIGTERM's own exit code: 128 + 15.
    killed=143
    start_on_xvfb
    terminated "idle" 0 20
    start_on_xvfb
    window=$(find_window)
    xdotool windowfocus --sync "$window" key F1
    box() { xdotool search --onlyvisible --name '^Informatie over het programma$'; }
    wait_for 50 box || fail "F1 opened no box"
    terminated "a message box open" 0 20
    # The X server stops answering, as a display over a broken link does: the loop cannot
    # close the window, and after a few seconds the signal's own action ends the program.
    start_on_xvfb
    kill -STOP "$xvfb_pid"
    terminated "display frozen" "$killed" 60
    start_on_xvfb
    kill -STOP "$xvfb_pid"
    terminated "display frozen, SIGTERM twice" "$killed" 15 2
    ;;
options)
    # answer ENV... -- ARGUMENTS...: run_without_display, saying what came of it.
    answer() {
        run_without_display "$@"
        echo "[$*] exit $status: $(head -1 "$work/out")$(cat "$work/err")"
    }
    for settings in LC_ALL=C.UTF-8 DISPLAY=:4242; do
        answer "$settings" -- --version
        [ "$status" -eq 0 ] || fail "exit code $status, not 0"
        head -1 "$work/out" | grep -qxE 'paaszondag [0-9]+\.[0-9]+' || fail "no version line first"
        grep -qx 'Copyright (C) 2026 The Paaszondag developers' "$work/out" || fail "no copyright line"
        grep -q '^License GPL-3.0-or-later ' "$work/out" || fail "no licence line"
        [ -s "$work/err" ] && fail "something on stderr"
        answer "$settings" -- --ignored --help
        [ "$status" -eq 0 ] || fail "exit code $status, not 0"
        grep -q '^Usage: paaszondag' "$work/out" || fail "no usage"
        grep -q -- '--version' "$work/out" || fail "the help does not name --version"
        [ -s "$work/err" ] && fail "something on stderr"
    done
    answer LC_MESSAGES=nl_NL.UTF-8 -- --help
    grep -q '^Gebruik: paaszondag' "$work/out" || fail "the help is not Dutch for a Dutch messages locale"
    answer LC_MESSAGES=nl_NL.UTF-8 -- --version
    grep -q '^Licentie GPL-3.0-or-later ' "$work/out" || fail "the licence line is not Dutch for a Dutch messages locale"
    # After "--" nothing is an option; without a display, that comes first.
    for arguments in "-- --help" "--bogus"; do
        # shellcheck disable=SC2086 # the arguments are words
        answer -- $arguments
        [ "$status" -eq 1 ] || fail "exit code $status, not 1"
        grep -q 'no display' "$work/err" || fail "not the line about the display"
    done
    # Qt's option chooses the platform: the window opens on none at all and stays.
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 3 "$program" -platform offscreen \
        2>"$work/err" || status=$?
    [ "$status" -eq 124 ] || fail "-platform offscreen: exit code $status, not still running: $(cat "$work/err")"
    ;;
command-line)
    start_xvfb "$work"
    # [out_to=FILE] row EXPECTED-EXIT EXPECTED-FIRST-LINE (a regular expression) ENV... --
    # ARGUMENTS...: runs the program for up to 3 s (exit 124: the window came up and stayed),
    # its standard output into FILE if given, and prints its row.
    row() {
        local expected_status=$1 pattern=$2 settings=()
        shift 2
        while [ "$1" != -- ]; do settings+=("$1"); shift; done
        shift
        status=0
        env -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "${settings[@]}" timeout 3 "$program" "$@" \
            >"${out_to:-$work/out}" 2>"$work/err" || status=$?
        local first shown
        first=$(grep -v '^QStandardPaths' "$work/err" | head -1 || true)
        shown=$first
        [ -n "$shown" ] || shown=$(head -1 "$work/out")
        printf '%-28s %-24s exit %3s  %s\n' "$(printf '%q ' "$@")" "${settings[*]}" "$status" "${shown:0:150}"
        [ "$status" -eq "$expected_status" ] || fail "$*: exit code $status, not $expected_status"
        [[ $first =~ $pattern ]] || fail "$*: the first line on stderr is not /$pattern/ but: $(cat "$work/err")"
        if [ "$status" -ne 124 ] && [ "$status" -ne 0 ]; then
            [ "$(grep -vc '^QStandardPaths' "$work/err")" -eq 1 ] || fail "$*: not one line"
        fi
    }
    unknown='^paaszondag: unknown option "%s" \(paaszondag --help lists the options\)$'
    echo "with a display ($DISPLAY):"
    # shellcheck disable=SC2059 # the pattern is the format
    for option in --foo --versio -v --help=x -platformx; do
        row 2 "$(printf "$unknown" "$option")" -- "$option"
    done
    row 2 '^paaszondag: onbekende optie "--foo" \(paaszondag --help noemt de opties\)$' LC_MESSAGES=nl_NL.UTF-8 -- --foo
    row 2 '^paaszondag: unknown option "-\\e\[2J"' -- $'-\e[2J'
    # What is not an option, Qt's own options, and anything after "--", open the window.
    for arguments in "" "-" "paasdatum.txt" "-- --foo" "-reverse" "-style fusion" "-display $DISPLAY"; do
        # shellcheck disable=SC2086 # the arguments are words
        row 124 '^$' -- $arguments
    done
    row 1 '^paaszondag: the platform "nosuch" did not come up; Qt: Could not find the Qt platform plugin "nosuch".*Available platform plugins are: .*xcb' \
        -- -platform nosuch
    row 1 '^paaszondag: the platform "linuxfb" did not come up; Qt: .*' QT_QPA_PLATFORM=linuxfb --
    row 1 '^paaszondag: het platform "nosuch" komt niet op; Qt: ' LC_MESSAGES=nl_NL.UTF-8 -- -platform nosuch
    out_to=/dev/full row 1 '^paaszondag: write error: No space left on device$' -- --version
    out_to=/dev/full row 1 '^paaszondag: kan niet schrijven: ' LC_MESSAGES=nl_NL.UTF-8 -- --help
    echo "without a display:"
    unset DISPLAY
    row 1 '^paaszondag: no display to show the window on' -- --foo
    row 1 '^paaszondag: cannot reach the display \(DISPLAY=":4242".*; Qt: could not connect to display :4242' DISPLAY=:4242 --
    row 0 '^$' -- --version
    row 1 '^paaszondag: the platform "nosuch" did not come up' -- -platform nosuch
    ;;
*)
    fail "no case '$2'"
    ;;
esac
echo "PASS: $2"
