#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real program on a virtual X display under a window manager, types into it
# with real key events, reads the output area through the clipboard and closes it.
# usage: e2e.sh PATH-TO-paaszondag [SCREENSHOT.png]
set -euo pipefail
exe=$1
screenshot=${2:-}
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/harness.sh"
need_desktop_tools

start_desktop

# Debian's default LANG with Dutch dates: the short date format is the Dutch one.
env -u LC_ALL LANG=C.UTF-8 LC_TIME=nl_NL.UTF-8 "$exe" >"$work/app.log" 2>&1 &
app=$!
pids+=("$app")
window=$(find_window) || fail "no window 'Morvaldi' on $DISPLAY: $(cat "$work/app.log" "$work/xvfb.log")"
xdotool windowactivate --sync "$window"

compute_2024_and_copy "$window" "$screenshot"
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

# Ten presses of Alt+A, 40 ms apart: ten more listings, none lost.
xdotool key --delay 40 alt+a alt+a alt+a alt+a alt+a alt+a alt+a alt+a alt+a alt+a
listings() { xdotool key ctrl+a ctrl+c && xclip -o -selection clipboard | grep -c '^Aswoensdag: '; }
eleven() { [ "$(listings)" = 11 ]; }
wait_for 50 eleven || fail "after ten quick Alt+A presses there are $(($(listings) - 1)) listings, not 10"
echo "10 Alt+A presses 40 ms apart: $(($(listings) - 1)) listings"

# Alt+F4, as a person closes a window; the program must end by itself with exit code 0.
xdotool key alt+F4
wait_exit "$app" 100
[ "$status" -eq 0 ] || fail "exit code $status; log: $(cat "$work/app.log")"
echo "PASS: typed 2024, Alt+B, Alt+A, read the output area, ten quick Alt+A, closed with exit code 0"
