#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a screen reader on Windows would be handed: the program runs under wine, on a virtual
# X display under a window manager, with a recording uiautomationcore.dll in front of wine's
# own (which drops notifications); a client asks the window for its UI Automation root, as a
# screen reader does first; keys are typed as a person would. Each answer must arrive as one
# notification, exactly as the program announces it, and a wrong year must bring none.
# usage: uia_test.sh PAASZONDAG.exe RECORDING-uiautomationcore.dll UIA-CLIENT.exe
set -euo pipefail
program=$1
recorder=$2
client=$3
for tool in wine wineboot wineserver winepath xdotool openbox Xvfb xprop; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed" >&2; exit 77; }
done
# shellcheck source=tools/lib.sh
source "$(dirname "$0")/../../tools/lib.sh"

use_wine_prefix "$work/wine"
locale=nl_NL.UTF-8
wine() { env LC_ALL="$locale" LANG="$locale" wine "$@"; }
trap 'wineserver -k 2>/dev/null || true; cleanup' EXIT

start_desktop
wine wineboot --init >"$work/wineboot.log" 2>&1 || fail "no wine prefix: $(cat "$work/wineboot.log")"
wineserver -w
# Qt loads uiautomationcore by its bare name: wine takes the native one from system32 when told.
cp "$recorder" "$WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll"
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;uiautomationcore=n"
log="$work/uia.log"
PAASZONDAG_UIA_LOG=$(winepath -w "$log" 2>/dev/null)
export PAASZONDAG_UIA_LOG

wine "$program" >"$work/app.log" 2>&1 &
app=$!
pids+=("$app")
window=$(find_window) || fail "no window 'Morvaldi' on $DISPLAY: $(cat "$work/app.log")"
timeout 60 env LC_ALL="$locale" wine "$client" >"$work/client.log" 2>&1 \
    || fail "the client got no answer from the window: $(cat "$work/client.log")"
xdotool windowactivate --sync "$window"

# recorded N: the log holds N notifications or more.
recorded() { [ -f "$log" ] && [ "$(wc -l <"$log")" -ge "$1" ]; }
# expect N LINE: the Nth notification, once it has come, is LINE.
expect() {
    wait_for 100 recorded "$1" || fail "notification $1 did not come; recorded: $(cat "$log" 2>/dev/null); the program said: $(cat "$work/app.log")"
    local got
    got=$(sed -n "$1p" "$log")
    [ "$got" = "$2" ] || fail "notification $1 is '$got', not '$2'"
    printf '    %s\n' "$got"
}
tab=$'\t'
sentence="Other${tab}All${tab}Paaszondag in het jaar 2024 is de 31de Maart."

xdotool type --delay 60 2024
xdotool key alt+b
expect 1 "$sentence"
xdotool key alt+a
# The feast days in one notification, a line each; the separator line is not in it.
expect 2 "Other${tab}All${tab}Aswoensdag: 14-2-2024\nHemelvaartsdag: 9-5-2024\nPinkstermaandag: 20-5-2024\nSacrementsdag: 30-5-2024"

# A wrong year: the error box, and no notification. The year typed after it is announced next,
# so anything the wrong one announced would come before it.
xdotool key ctrl+a
xdotool type --delay 60 5000
xdotool key alt+b
# shellcheck disable=SC2317 # called through wait_for
error_box() { xdotool search --onlyvisible --name '^ERROR!$'; }
wait_for 100 error_box || fail "no error box for the year 5000"
box=$(error_box | head -1)
xdotool windowactivate --sync "$box" key Return
# shellcheck disable=SC2317 # called through wait_for
no_error_box() { ! error_box; }
wait_for 100 no_error_box || fail "the error box did not close"
xdotool windowactivate --sync "$window"
xdotool key ctrl+a
xdotool type --delay 60 2024
xdotool key alt+b
expect 3 "$sentence"
[ "$(wc -l <"$log")" -eq 3 ] || fail "more than three notifications: $(cat "$log")"

xdotool key alt+F4
wait_exit "$app" 150
[ "$status" -eq 0 ] || fail "exit code $status; log: $(cat "$work/app.log")"
echo "PASS: the Easter sentence and the feast days reached UI Automation once each, the year 5000 nothing"
