#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on Wayland: under weston's headless compositor it shows its window, stays up,
# and ends with exit code 0 when the session asks it to (SIGTERM). usage: wayland_test.sh PROGRAM
program=$1
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/harness.sh"
need weston

# Under LeakSanitizer, stacks unwound in full, so that a leak inside Mesa's libraries, which
# have no frame pointers, shows whose it is (tests/lsan.supp).
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
wait_for 100 test -S "$XDG_RUNTIME_DIR/wayland-test" || fail "weston did not start: $(cat "$work/weston.log")"

# The protocol log shows when the window has its title and has been drawn.
env -u DISPLAY WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    "$program" 2>"$work/app.log" &
app=$!
pids+=("$app")
# libwayland 1.23 writes an object as wl_surface#3, older ones as wl_surface@3.
titled() { grep -q 'set_title("Morvaldi")' "$work/app.log" && grep -q 'wl_surface[@#][0-9]*\.commit' "$work/app.log"; }
wait_for 100 titled || fail "no window on Wayland: $(grep -v '^\[' "$work/app.log" | tail -20)"
sleep 1 # up for a second on screen
kill -0 "$app" 2>/dev/null || fail "the program ended by itself: $(grep -v '^\[' "$work/app.log" | tail -20)"
kill -TERM "$app"
wait_exit "$app" 100
[ "$status" -eq 0 ] || fail "exit code $status, not 0: $(grep -v '^\[' "$work/app.log" | tail -20)"
echo "a window titled Morvaldi on weston, up for a second, closed with exit code 0"

# Without qt6-wayland, as its platform plugins are left out of the platforms folder that the
# program sees in a mount namespace of its own, the one line names the package that is missing.
if [ "$(id -u)" -ne 0 ]; then
    echo "PASS; not tried without qt6-wayland, which needs root to hide its plugins"
    exit 0
fi
status=0
# shellcheck disable=SC2016 # expanded by the shell inside
env -u DISPLAY WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland LC_ALL=C.UTF-8 \
    unshare --mount --propagation private bash -c '
        for platforms in /usr/lib/*/qt6/plugins/platforms; do
            cp -a "$platforms" "$2/platforms"
            rm "$2"/platforms/libqwayland-*.so
            mount --bind "$2/platforms" "$platforms"
        done
        exec "$1"' bash "$program" "$work" >"$work/without.log" 2>&1 || status=$?
echo "without qt6-wayland: exit $status: $(cat "$work/without.log")"
[ "$status" -eq 1 ] || fail "exit code $status, not 1"
[ "$(wc -l <"$work/without.log")" -eq 1 ] || fail "not one line"
grep -q '^paaszondag: cannot reach the display (.*); Qt cannot use Wayland without the package qt6-wayland; Qt: ' \
    "$work/without.log" || fail "the line does not name qt6-wayland"
echo "PASS: on weston, and without qt6-wayland"
