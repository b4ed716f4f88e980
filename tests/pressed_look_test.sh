#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A button pressed by its mnemonic shows itself pressed on the screen, as a click shows it,
# then comes up again: the real program under a window manager, Alt+B typed, and the button's
# place on the X server's screen read every few milliseconds meanwhile.
# usage: pressed_look_test.sh PROGRAM FORM.ui
program=$1
layout=$2
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/harness.sh"
need_desktop_tools
need_python_module Xlib python3-xlib

start_desktop
LC_ALL=C.UTF-8 "$program" >"$work/app.log" 2>&1 &
pids+=($!)
window=$(find_window) || fail "no window: $(cat "$work/app.log")"
xdotool windowactivate --sync "$window"
xdotool type --delay 60 2024
# The first computation draws the output area; the button is watched from the second on.
xdotool key alt+b
screenshot "$window" "$work/before.png"

# Debian's own Python, which has the X library.
/usr/bin/python3 - "$window" "$layout" <<'PY'
import subprocess, sys, time
import xml.etree.ElementTree as ET
from Xlib import X, display

window_id, layout = int(sys.argv[1]), sys.argv[2]
rect = ET.parse(layout).find(".//widget[@name='Button1']/property[@name='geometry']/rect")
x, y, w, h = (int(rect.find(k).text) for k in ("x", "y", "width", "height"))
d = display.Display()
root = d.screen().root
origin = d.create_resource_object("window", window_id).translate_coords(root, 0, 0)
left, top = -origin.x + x, -origin.y + y


def button():
    return root.get_image(left, top, w, h, X.ZPixmap, 0xFFFFFFFF).data


raised = button()
key = subprocess.Popen(["xdotool", "key", "alt+b"])
frames, end = [], time.monotonic() + 1.0
while time.monotonic() < end:
    frames.append(button())
    time.sleep(0.002)
key.wait()
pressed = sum(frame != raised for frame in frames)
print(f"{len(frames)} looks at the button in 1 s after Alt+B: {pressed} pressed, "
      f"{len(frames) - pressed} raised; raised at the end: {frames[-1] == raised}")
if not pressed:
    sys.exit("FAIL: the button never showed itself pressed on the screen")
if frames[-1] != raised:
    sys.exit("FAIL: the button did not come up again")
PY
echo "PASS: Alt+B shows the button pressed on the screen, then raised"
