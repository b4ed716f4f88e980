#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows installer under wine, as a user meets it: installed silently into a fresh wine
# prefix, the program started from where it went, under a window manager on a virtual X
# display, typed into with real keys, its output read back through the clipboard, closed,
# then uninstalled silently.
# usage: e2e.sh SETUP.exe LOCALE SHORT-DATE-OF-14-FEBRUARY-2024 [SCREENSHOT.png]
# e.g.   e2e.sh build-windows/paaszondag-1.0-setup.exe nl_NL.UTF-8 14-2-2024
set -euo pipefail
setup=$1
locale=$2
ash_wednesday=$3
screenshot=${4:-}
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/../../tests/harness.sh"

use_wine_prefix "$work/wine"
# wine takes the Windows regional setting from the Unix locale it starts in; this shell and
# the X tools keep their own.
wine() { env LC_ALL="$locale" LANG="$locale" wine "$@"; }
stop_wine() { wineserver -k 2>/dev/null || true; }
trap 'stop_wine; cleanup' EXIT

start_desktop

wine wineboot --init >"$work/wineboot.log" 2>&1 || fail "no wine prefix: $(cat "$work/wineboot.log")"
wineserver -w
wine "$setup" /S >"$work/setup.log" 2>&1 || fail "the silent install failed: $(cat "$work/setup.log")"
wineserver -w
local_appdata=$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')
folder=$(winepath -u "$local_appdata\\Programs\\Paaszondag" 2>/dev/null)
[ -f "$folder/paaszondag.exe" ] || fail "nothing installed in $folder"
echo "installed: $(du -sk "$folder" | cut -f1) KiB in $local_appdata\Programs\Paaszondag"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Paaszondag'
wine reg query "$key" | tr -d '\r' | tee "$work/entry" | sed -n 's/^ \+/    /p'
for value in DisplayName DisplayVersion Publisher DisplayIcon EstimatedSize UninstallString \
             QuietUninstallString; do
    grep -q "^ *$value " "$work/entry" || fail "the Apps & features entry has no $value"
done
ls "$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs")/Paaszondag.lnk" \
    >/dev/null || fail "no Start-menu shortcut"
# The options answer on standard output, as on Linux.
version=$(wine "$folder/paaszondag.exe" --version 2>"$work/version.err" | tr -d '\r') \
    || fail "--version failed: '$version'; wine said: $(cat "$work/version.err")"
echo "--version: ${version%%$'\n'*}"
[[ ${version%%$'\n'*} =~ ^paaszondag\ [0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"
grep -q 'GPL-3.0-or-later' <<<"$version" || fail "--version names no licence: '$version'"

wine "$folder/paaszondag.exe" >"$work/app.log" 2>&1 &
app=$!
pids+=("$app")
window=$(find_window) || fail "no window 'Morvaldi' on $DISPLAY: $(cat "$work/app.log")"
xdotool windowactivate --sync "$window"
read -r width height < <(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
[ "$width x $height" = "399 x 318" ] || fail "the client area is $width x $height, not 399 x 318"

compute_2024_and_copy "$window" "$screenshot"
# The four feast days of 2024 lie 0, 84, 95 and 105 days after Ash Wednesday; only their
# form is the locale's, so the other three follow the first one's order of day and month.
format_like() { # DAY MONTH: the date 2024-MONTH-DAY written as Ash Wednesday is
    local day=$1 month=$2
    sed "s/14/@D@/; s/2/@M@/; s/@D@/$day/; s/@M@/$month/" <<<"$ash_wednesday"
}
expected="Paaszondag in het jaar 2024 is de 31de Maart.
-----------------------
Aswoensdag: $ash_wednesday
Hemelvaartsdag: $(format_like 9 5)
Pinkstermaandag: $(format_like 20 5)
Sacrementsdag: $(format_like 30 5)"
copied() { [ "$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r')" = "$expected" ]; }
if ! wait_for 100 copied; then
    echo "expected:"; echo "$expected"
    echo "copied:"; xclip -o -selection clipboard || true
    fail "the output area does not hold the Easter sentence and the feast days"
fi
xclip -o -selection clipboard | tr -d '\r' | sed 's/^/    /'
echo

xdotool key alt+F4
wait_exit "$app" 150
[ "$status" -eq 0 ] || fail "exit code $status; log: $(cat "$work/app.log")"
echo "closed with exit code $status"

wine "$folder/uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the silent uninstall failed"
wineserver -w
[ ! -e "$folder" ] || fail "left behind: $(find "$folder")"
! wine reg query "$key" >/dev/null 2>&1 || fail "the Apps & features entry is still there"
echo "uninstalled: $(find "$(dirname "$folder")" -maxdepth 1 -name Paaszondag | wc -l) folders named Paaszondag left in Programs; no Apps & features entry"
echo "PASS ($locale): installed silently, typed 2024, Alt+B, Alt+A, read the output area, closed with exit code 0, uninstalled silently without a trace"
