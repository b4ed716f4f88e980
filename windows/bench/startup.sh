#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Two Windows builds under the same wine, in one run: the time from starting paaszondag.exe
# to its window on the screen, alternately, RUNS times each (median, min, max), and a
# screenshot of each window at 96 and at 144 DPI.
# usage: startup.sh BEFORE.zip AFTER.zip OUT-FOLDER [RUNS]
set -euo pipefail
declare -A zip=([before]=$(realpath "$1") [after]=$(realpath "$2"))
out=$(realpath "$3")
runs=${4:-11}
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/../../tests/harness.sh"
mkdir -p "$out"
use_wine_prefix "$work/wine"
stop_wine() { wineserver -k 2>/dev/null || true; }
trap 'stop_wine; cleanup' EXIT
start_desktop
wine wineboot --init >"$work/wineboot.log" 2>&1
wineserver -w
for build in before after; do
    mkdir -p "$work/$build"
    unzip -q "${zip[$build]}" -d "$work/$build"
done

# Seconds from now until a visible top-level window named Morvaldi, polled every 5 ms.
cat >"$work/shown.py" <<'PY'
import sys, time
from Xlib import X, display
d = display.Display()
start, deadline = float(sys.argv[1]), time.monotonic() + 60
def shown(w):
    try:
        if w.get_wm_name() == 'Morvaldi' and w.get_attributes().map_state == X.IsViewable:
            return True
        return any(shown(c) for c in w.query_tree().children)
    except Exception:
        return False
while time.monotonic() < deadline:
    if shown(d.screen().root):
        print(f'{time.monotonic() - start:.3f}')
        sys.exit(0)
    time.sleep(0.005)
sys.exit(1)
PY

dpi() { wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1; wineserver -w; }
declare -A times
dpi 96
for _ in $(seq "$runs"); do
    for build in before after; do
        start=$(/usr/bin/python3 -c 'import time; print(time.monotonic())')
        wine "$work/$build/Paaszondag/paaszondag.exe" >/dev/null 2>&1 &
        app=$!
        seconds=$(/usr/bin/python3 "$work/shown.py" "$start") || fail "$build: no window"
        times[$build]+="$seconds "
        kill "$app" 2>/dev/null || true
        wineserver -k 2>/dev/null || true
        wait "$app" 2>/dev/null || true
    done
done
for build in before after; do
    # shellcheck disable=SC2086 # a list of numbers
    printf '%s\n' ${times[$build]} | sort -n | awk -v b="$build" '{t[NR] = $1} END {
        printf "%-6s runs %d  window shown: median %6.0f ms (min %6.0f, max %6.0f)\n", b, NR, 1000 * t[int((NR + 1) / 2)], 1000 * t[1], 1000 * t[NR] }'
done
for d in 96 144; do
    dpi "$d"
    for build in before after; do
        wine "$work/$build/Paaszondag/paaszondag.exe" >/dev/null 2>&1 &
        app=$!
        window=$(find_window) || fail "$build at $d DPI: no window"
        sleep 2
        screenshot "$window" "$out/$build-$d-dpi.png"
        echo "$out/$build-$d-dpi.png: $(identify -format '%w x %h' "$out/$build-$d-dpi.png")"
        kill "$app" 2>/dev/null || true
        wineserver -k 2>/dev/null || true
        wait "$app" 2>/dev/null || true
    done
done
