#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a blind user hears: the screen reader Orca, with its speech written to a log, reads
# the real program on a virtual X display under a window manager, with its own session and
# accessibility bus, while keys are typed as a person would. Its answers must be spoken once
# each, in order, and an error box as before. With --page, the same of the web page that
# web/build made, in Chromium, served by nginx as a host serves it; in English, so that its
# dates are the program's in the C locale.
# usage: orca_test.sh PROGRAM | orca_test.sh --page BUILD-WEB
set -euo pipefail
# The session bus comes first, before the harness: skipped here, as need would say it.
if ! command -v dbus-run-session >/dev/null 2>&1; then
    echo "skipped: dbus-run-session is not installed" >&2
    exit 77
fi
# Orca will not start while another Orca of the user runs anywhere on the machine: it asks
# pgrep. So the test runs in a process namespace of its own, with its own /proc, where its
# Orca sees no other; and whatever is left running in there ends with it.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ "${1:-}" != --inside ]; then
    if ! command -v unshare >/dev/null 2>&1; then
        echo "skipped: unshare is not installed" >&2
        exit 77
    fi
    namespace=(--pid --fork --mount-proc --kill-child)
    # A user who is not root may make one in a user namespace of their own.
    [ "$(id -u)" -eq 0 ] || namespace=(--user --map-current-user "${namespace[@]}")
    if ! error=$(unshare "${namespace[@]}" true 2>&1); then
        echo "skipped: no process namespace of its own here: $error" >&2
        exit 77
    fi
    # Not exec'd there: bash stays process 1 and takes in the orphans quietly, where
    # dbus-run-session would name each one.
    exec unshare "${namespace[@]}" bash -c 'dbus-run-session -- bash "$@"; exit' bash "$0" --inside "$@"
fi
program=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/harness.sh
source "$here/harness.sh"
need_desktop_tools
need orca /usr/bin/python3 script dbus-send /usr/libexec/at-spi-bus-launcher
chromium=/usr/lib/chromium/chromium
if [ "$program" = --page ]; then
    need "$chromium"
    need_python_module pyatspi python3-pyatspi
    [ -z "$(python3 -c "import sys; sys.path.insert(0, '$here/../web'); import serve; print(*serve.missing())")" ] \
        || skip "not installed: the web server (web/serve.py)"
fi

# Orca's and speech-dispatcher's settings and logs stay in the test's folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_CACHE_HOME="$work/home/.cache" XDG_STATE_HOME="$work/home/.local/state"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
start_desktop

start_accessibility_bus

# Another Orca of the user's still sees ours in its /proc, and looks for processes named orca:
# started with --replace, it would kill ours; started plainly, it would not start. Orca names
# itself so as it starts; ours renames itself as it reads its settings, before it looks for
# others. Started by its interpreter, not as orca, it bears the name only in between.
mkdir -p "$XDG_DATA_HOME/orca"
echo 'open("/proc/self/comm", "w").write("orca-paaszondag")' >"$XDG_DATA_HOME/orca/orca-customizations.py"
log="$work/orca.log"
# Orca writes its log line by line only to a terminal: script gives it one, and copies what
# comes out to the log as it comes.
script --quiet --flush --command "/usr/bin/python3 $(command -v orca) --debug-file=/dev/tty" "$log" \
    </dev/null >/dev/null 2>&1 &
pids+=($!)
# Orca is ready once it has said what it says at start.
wait_for 300 grep -q 'SPEECH OUTPUT' "$log" || fail "Orca did not start: $(tail -n 20 "$log")"

export LC_ALL=C.UTF-8
if [ "$program" = --page ]; then
    python3 "$here/../web/serve.py" "$3" >"$work/app.log" 2>&1 &
    pids+=($!)
    wait_for 100 grep -q 'open http' "$work/app.log" || fail "no server: $(cat "$work/app.log")"
    origin=$(sed -n 's|.*open \(http://[^ ]*\)/ .*|\1|p' "$work/app.log")
    sandbox=()
    [ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)
    "$chromium" "${sandbox[@]}" --no-first-run --disable-gpu --disable-background-networking \
        --disable-component-update --disable-sync --password-store=basic \
        --user-data-dir="$work/chromium" --force-renderer-accessibility --lang=en-US \
        --window-size=1024,768 --app="$origin/" >>"$work/app.log" 2>&1 &
    pids+=($!)
    window=$(find_window) || fail "no browser window: $(cat "$work/app.log")"
    xdotool windowactivate --sync "$window"
    wait_for 300 grep -q "SPEECH OUTPUT: '[^']*Morvaldi" "$log" || fail "Orca did not find the page: $(grep 'SPEECH OUTPUT' "$log")"
    # The program is up once its controls are in the browser's accessibility tree, where a
    # screen reader finds them; the page may take a while on a busy machine.
    # shellcheck disable=SC2317 # called through wait_for
    program_up() {
        /usr/bin/python3 -c '
import sys, pyatspi
def named(node, depth=0):
    return node is not None and depth < 40 and (
        node.name == "Berekenen paaszondag" or any(named(child, depth + 1) for child in node))
sys.exit(0 if any(app is not None and named(app) for app in pyatspi.Registry.getDesktop(0)) else 1)'
    }
    wait_for 600 program_up || fail "the program's window did not come: $(grep 'SPEECH OUTPUT' "$log" | tail -n 5)"
else
    "$program" >"$work/app.log" 2>&1 &
    pids+=($!)
    window=$(find_window) || fail "no window: $(cat "$work/app.log")"
    xdotool windowactivate --sync "$window"
    wait_for 100 grep -q "SPEECH OUTPUT: 'Morvaldi frame" "$log" || fail "Orca did not find the window: $(grep 'SPEECH OUTPUT' "$log")"
fi

# spoken FROM: what Orca spoke after line FROM of its log, one line of text a line; a text of
# several lines is logged over as many lines, up to its closing quote and its voice, if any.
# Spaces at the end are not heard.
spoken() {
    tail -n +"$(($1 + 1))" "$log" | tr -d '\r' | awk '
        / - SPEECH OUTPUT: \x27/ { text = $0; sub(/^.* - SPEECH OUTPUT: \x27/, "", text); inside = 1 }
        inside && !/ - SPEECH OUTPUT: \x27/ { line = $0; sub(/^ +/, "", line); text = text "\n" line }
        inside && text ~ /\x27( ?\{.*\})?$/ { sub(/\x27( ?\{.*\})?$/, "", text); sub(/ +$/, "", text); print text; inside = 0 }'
}
# after KEYS...: types the keys, gives Orca two seconds to speak and leaves what it spoke
# meanwhile in said.
after() {
    local from
    from=$(wc -l <"$log")
    xdotool key --delay 100 "$@"
    sleep 2
    said=$(spoken "$from")
    printf '%s\n' "== $*" "$said"
}
# heard_once TEXT: TEXT was spoken exactly once.
heard_once() {
    local count
    count=$(grep -cxF -- "$1" <<<"$said" || true)
    [ "$count" -eq 1 ] || fail "'$1' was spoken $count times, not once; Orca said: $said; the program said: $(cat "$work/app.log")"
}

# in_order LINES: the lines were spoken in this order.
in_order() {
    [ "$(grep -xF -f <(printf '%s\n' "$1") <<<"$said")" = "$1" ] || fail "not spoken in order: $1; Orca said: $said"
}

sentence2024='Paaszondag in het jaar 2024 is de 31de Maart.'
feast2024='Aswoensdag: 2/14/24
Hemelvaartsdag: 5/9/24
Pinkstermaandag: 5/20/24
Sacrementsdag: 5/30/24'

# Into the page from the browser, as a keyboard user comes to it: the year typed next goes
# into the year field.
[ "$program" != --page ] || after Tab
xdotool type --delay 60 2024
after alt+b
heard_once "$sentence2024"
for _ in 1 2; do
    after alt+a
    while IFS= read -r line; do heard_once "$line"; done <<<"$feast2024"
    in_order "$feast2024"
done

# The Julian calendar, chosen with the keys: 1900 falls on 9 April there, and its feast days
# are counted in that calendar too.
xdotool key --delay 150 Tab Down shift+Tab ctrl+a
xdotool type --delay 60 1900
after alt+b
heard_once 'Paaszondag in het jaar 1900 is de 9de April.'
feast1900='Aswoensdag: 2/23/00
Hemelvaartsdag: 5/18/00
Pinkstermaandag: 5/29/00
Sacrementsdag: 6/8/00'
after alt+a
while IFS= read -r line; do heard_once "$line"; done <<<"$feast1900"
in_order "$feast1900"

# A wrong year: the error box speaks, as it always did, and the box closes with Enter.
xdotool key ctrl+a
xdotool type --delay 60 5000
after alt+b
heard_once 'Over dit jaar kan geen voorspelling worden gemaakt!'
after Return
xdotool key ctrl+a
xdotool type --delay 60 abc
after alt+b
heard_once 'De invoer moet een jaartal zijn!'
after Return
xdotool key ctrl+a
xdotool type --delay 60 2025 # still in the Julian calendar
after alt+b
heard_once 'Paaszondag in het jaar 2025 is de 7de April.'

# Tab and the arrow keys name each control as they come to it, with its role: from the year
# field through the window, and on out of it, back to the page's own links or round to the
# year field.
steps=('Tab Juliaanse kalender' 'Up Gregoriaanse kalender' 'Down Juliaanse kalender' 'Tab Berekenen paaszondag'
    'Tab Uitkomst' 'Tab Aan pasen gerelateerde feestdagen')
if [ "$program" = --page ]; then steps+=('Tab Bronvermelding'); else steps+=('Tab Jaar'); fi
for step in "${steps[@]}"; do
    after "${step%% *}"
    name=${step#* }
    grep -q "^${name}[ :.]" <<<"$said" || fail "${step%% *} did not name '$name'; Orca said: $said"
done
echo "PASS: Orca spoke each answer once, the error boxes, and the name of each control on Tab and the arrows"
