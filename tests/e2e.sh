#!/usr/bin/env bash
# Starts the real program on a virtual X display under a window manager, types into it
# with real key events, reads the output area through the clipboard and closes it.
# usage: e2e.sh PATH-TO-paaszondag [SCREENSHOT.png]
set -euo pipefail
exe=$1
screenshot=${2:-}
work=$(mktemp -d)
pids=()
source "$(dirname "$0")/../tools/xvfb.sh"
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tries=$1; shift
    for ((i = 0; i < tries; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

start_xvfb "$work"

openbox --sm-disable >"$work/wm.log" 2>&1 &
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for 100 wm_ready || fail "no window manager: $(cat "$work/wm.log")"

# Debian's default LANG with Dutch dates: the short date format is the Dutch one.
env -u LC_ALL LANG=C.UTF-8 LC_TIME=nl_NL.UTF-8 "$exe" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)
window=$(find_window) || fail "no window 'Morvaldi' on $DISPLAY: $(cat "$work/app.log" "$work/xvfb.log")"
xdotool windowactivate --sync "$window"

xdotool type --delay 40 2024
xdotool key --delay 200 alt+b alt+a
sleep 0.5

if [ -n "$screenshot" ]; then
    xdotool mousemove 0 0
    sleep 0.3
    import -window "$window" -frame "$screenshot"
fi

# Into the output area, select all, copy; the clipboard then holds its text.
xdotool mousemove --window "$window" 150 200 click 1
xdotool key --delay 100 ctrl+a ctrl+c
expected="Paaszondag in het jaar 2024 is de 31de Maart.
-----------------------
Aswoensdag: 14-02-2024
Hemelvaartsdag: 09-05-2024
Pinkstermaandag: 20-05-2024
Sacrementsdag: 30-05-2024"
copied() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$expected" ]; }
if ! wait_for 50 copied; then
    echo "expected:"; echo "$expected"
    echo "copied:"; xclip -o -selection clipboard || true
    fail "the output area does not hold the Easter sentence and the feast days"
fi

# Alt+F4, as a person closes a window; the program must end by itself with exit code 0.
xdotool key alt+F4
for ((i = 0; i < 100; i++)); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "the program did not end after Alt+F4"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status; log: $(cat "$work/app.log")"
echo "PASS: typed 2024, Alt+B, Alt+A, read the output area, closed with exit code 0"
