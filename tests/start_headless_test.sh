#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The start command's no-display path: it names a screenshot, and the screenshot is the window.
# usage: start_headless_test.sh START-HEADLESS PROGRAM
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/harness.sh"
need Xvfb xdotool import identify convert
out=$work

said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR bash "$1" "$2" "$out/shot.png" 2>"$out/err")
echo "$said"
# A newcomer's first run shows no warnings, from Qt or anyone else.
[ -s "$out/err" ] && fail "something on stderr: $(cat "$out/err")"
grep -qF "$out/shot.png" <<<"$said" || fail "the screenshot's path is not printed"
[ "$(identify -format '%wx%h' "$out/shot.png")" = "399x318" ] || fail "the screenshot is not the 399x318 window"
# The year label's navy box.
[ "$(convert "$out/shot.png" -format '%[pixel:p{17,17}]' info:)" = "srgb(0,0,128)" ] \
    || fail "the screenshot does not show the window"
echo "PASS: no display, a screenshot of the window at the printed path"
