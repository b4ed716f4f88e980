#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# CPU the program uses while nobody touches it, with the focused year field full (a 1 MB
# paste, of which it keeps 32,767 characters): in the first seconds (the caret still blinks)
# and after the blink timeout.
# usage: idle_cpu.sh PROGRAM
program=$1
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/../tests/harness.sh"

start_desktop
"$program" 2>"$work/app.log" &
app=$!
pids+=("$app")
window=$(find_window) || fail "no window"
xdotool windowactivate --sync "$window"

head -c 1000000 /dev/zero | tr '\0' 9 | xclip -quiet -selection clipboard >/dev/null 2>&1 &
pids+=($!) # -quiet keeps xclip in the foreground, so this is the one to stop
offered() { [ "$(xclip -o -selection clipboard | head -c 3)" = 999 ]; }
wait_for 50 offered || fail "the text is not on the clipboard"
xdotool key ctrl+v

ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
# cpu_percent SECONDS: the share of one core the program used over the next SECONDS.
cpu_percent() {
    local before after hz
    hz=$(getconf CLK_TCK)
    before=$(ticks)
    sleep "$1"
    after=$(ticks)
    awk -v t=$((after - before)) -v s="$1" -v hz="$hz" 'BEGIN { printf "%.1f %%", 100 * t / hz / s }'
}
sleep 1 # the paste itself is done
echo "full year field, idle, seconds 1 to 6 (blinking):        $(cpu_percent 5)"
sleep 6
echo "full year field, idle, seconds 12 to 22 (blink stopped): $(cpu_percent 10)"
