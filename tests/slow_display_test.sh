#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A display that answers slowly, as over ssh -X to a distant machine: the program on a virtual
# X display reached over TCP through a proxy that delays every byte each way by 0, 50, 100 and
# 200 ms, all at once, and at 100 ms once more with /proc hidden where root can hide it. As a
# display on another host, the server offers no shared memory (MIT-SHM), which a client there
# could not use. Each window must be drawn as the program draws it on a direct link, and answer:
# 2024 typed with Alt+B gives its sentence. None may say that it waits or gives up.
# usage: slow_display_test.sh PROGRAM
program=$1
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/harness.sh"
need Xvfb xdotool xclip
need_python_module Xlib python3-xlib
# The proxies listen on the loopback network, which a build without network may not have up.
python3 -c 'import socket; s = socket.create_server(("127.0.0.1", 0)); socket.create_connection(s.getsockname(), 5)' \
    2>/dev/null || skip "no loopback network (127.0.0.1) here"

start_xvfb "$work" 1280x1024 -extension MIT-SHM
socket="/tmp/.X11-unix/X${DISPLAY#:}"
xdotool mousemove 1279 1023
# delaying_proxy MILLISECONDS: forwards TCP connections on 127.0.0.1, port 6000 + N for a free
# display number N, to the virtual X server, each chunk delivered that much later; prints N.
delaying_proxy() {
    python3 - "$1" "$socket" <<'PY'
import asyncio, socket, sys, time

delay, target = int(sys.argv[1]) / 1000, sys.argv[2]


async def pump(reader, writer):
    chunks = asyncio.Queue()

    async def deliver():
        while (chunk := await chunks.get())[1]:
            wait = chunk[0] + delay - time.monotonic()
            if wait > 0:
                await asyncio.sleep(wait)
            writer.write(chunk[1])
            await writer.drain()
        writer.close()

    delivering = asyncio.create_task(deliver())
    while True:
        data = await reader.read(65536)
        chunks.put_nowait((time.monotonic(), data))
        if not data:
            break
    await delivering


async def connection(client_reader, client_writer):
    server_reader, server_writer = await asyncio.open_unix_connection(target)
    await asyncio.gather(pump(client_reader, server_writer), pump(server_reader, client_writer),
                         return_exceptions=True)


async def main():
    for number in range(100, 400):
        try:
            server = await asyncio.start_server(connection, "127.0.0.1", 6000 + number)
            break
        except OSError:
            continue
    else:
        sys.exit("no free port")
    print(number, flush=True)
    async with server:
        await server.serve_forever()

asyncio.run(main())
PY
}

# look.py capture WINDOW FILE: saves WINDOW's pixels once it has finished drawing (two looks
# 0.2 s apart are the same); look.py like WINDOW FILE: WINDOW has finished drawing and looks as
# the pixels in FILE, bar a caret's few. It reads the X server's pixels straight, with no grab
# of the server, so that a program that is slow to answer holds nothing up.
cat >"$work/look.py" <<'PY'
import sys, time
from Xlib import X, display, error

what, window_id, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
window = display.Display().create_resource_object("window", window_id)


def pixels():
    geometry = window.get_geometry()
    return geometry.width, geometry.height, window.get_image(
        0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF).data


try:
    first = pixels()
    time.sleep(0.2)
    second = pixels()
except error.XError:
    sys.exit(1)
if first != second:
    sys.exit(1)
width, height, data = second
if what == "capture":
    with open(path, "wb") as out:
        out.write(b"%d %d\n" % (width, height) + data)
    sys.exit(0)
with open(path, "rb") as reference:
    size, _, wanted = reference.read().partition(b"\n")
if size != b"%d %d" % (width, height):
    sys.exit(1)
differing = sum(data[i:i + 4] != wanted[i:i + 4] for i in range(0, len(data), 4))
sys.exit(0 if differing < 100 else 1)
PY
# drawn WINDOW: WINDOW has finished drawing and looks as on a direct link.
drawn() { /usr/bin/python3 "$work/look.py" like "$1" "$work/reference"; }

# The window as the program draws it on a direct link.
env LC_ALL=C.UTF-8 "$program" >"$work/reference.log" 2>&1 &
reference=$!
pids+=("$reference")
# program_window PID: the id of process PID's window, once it shows.
program_window() { xdotool search --all --onlyvisible --pid "$1" --name '^Morvaldi$' 2>/dev/null | head -1 | grep .; }
# On a loaded machine anything may take long: each wait lasts while the program runs, and the
# test's own time limit bounds them all.
wait_until "$reference" program_window "$reference" || fail "no window on a direct link: $(cat "$work/reference.log")"
window=$(program_window "$reference")
wait_until "$reference" /usr/bin/python3 "$work/look.py" capture "$window" "$work/reference" \
    || fail "the window did not finish drawing"
kill "$reference"
wait_exit "$reference" 100

sentence="Paaszondag in het jaar 2024 is de 31de Maart."
runs=(0 50 100 200)
[ "$(id -u)" -ne 0 ] || runs+=(100-hidden-proc)
declare -A started proxy
for run in "${runs[@]}"; do
    delaying_proxy "${run%%-*}" >"$work/proxy-$run" 2>&1 &
    proxy[$run]=$!
    pids+=($!)
done
for run in "${runs[@]}"; do
    wait_until "${proxy[$run]}" test -s "$work/proxy-$run" \
        || fail "the proxy for $run did not start: $(cat "$work/proxy-$run")"
    number=$(cat "$work/proxy-$run")
    started[$run]=$(date +%s.%N)
    hide=()
    # An empty /proc, as in a container that does not mount one: the program cannot read it.
    # unshare and bash exec the program, which keeps the process id.
    # shellcheck disable=SC2016 # expanded by the shell inside
    [ "$run" = "${run%-hidden-proc}" ] \
        || hide=(unshare --mount --propagation private bash -c 'mount -t tmpfs none /proc && exec "$@"' bash)
    env LC_ALL=C.UTF-8 DISPLAY="127.0.0.1:$number" "${hide[@]}" "$program" >"$work/app-$run.log" 2>&1 &
    pids+=($!)
    echo "$!" >"$work/pid-$run"
done

# since RUN: seconds since RUN's program started.
since() { awk -v s="${started[$1]}" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f s", e - s }'; }
# gave_up RUN: RUN's program has ended, or says that it waits or gives up: its window will not
# come. (The program gives up by itself after 30 s of silence from the display.)
gave_up() {
    ! kill -0 "$(cat "$work/pid-$1")" 2>/dev/null \
        || grep -q 'waiting for the display\|cannot reach the display' "$work/app-$1.log"
}
# At 200 ms each way Qt's connection takes about 30 s, longer on a loaded machine: each program
# is watched until its window is drawn or it gives up, whatever the time. Each window, once
# mapped, is moved beside the others, so that every one shows whole.
declare -A window shown lost
placed=0
while :; do
    waiting=
    for run in "${runs[@]}"; do
        if [ -n "${shown[$run]:-}" ] || [ -n "${lost[$run]:-}" ]; then continue; fi
        waiting=1
        if [ -z "${window[$run]:-}" ]; then
            window[$run]=$(program_window "$(cat "$work/pid-$run")") || true
            if [ -z "${window[$run]}" ]; then
                ! gave_up "$run" || lost[$run]=1
                continue
            fi
            row=$((placed / 3))
            xdotool windowmove "${window[$run]}" $((placed % 3 * 420)) $((row * 340))
            placed=$((placed + 1))
        fi
        if drawn "${window[$run]}"; then
            shown[$run]=$(since "$run")
        elif gave_up "$run"; then
            lost[$run]=1
        fi
    done
    [ -n "$waiting" ] || break
    sleep 0.2
done

# answered RUN: the output area of RUN's window holds the Easter sentence, read through the
# clipboard as a user copies it. A marker holds the clipboard first, so that what is read is
# what this window copied, not what an earlier one did: the marker's xclip ends once the
# program has taken the clipboard over.
answered() {
    printf 'not copied' | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
    local marker=$! copied
    # shellcheck disable=SC2317 # called through wait_until
    marker_held() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = 'not copied' ]; }
    wait_until "$marker" marker_held || return 1
    xdotool mousemove --window "${window[$1]}" 150 200 click 1 key --delay 150 ctrl+a ctrl+c
    # shellcheck disable=SC2317 # called through wait_until
    marker_gone() { ! kill -0 "$marker" 2>/dev/null; }
    wait_until "$(cat "$work/pid-$1")" marker_gone || { kill "$marker" 2>/dev/null; wait "$marker"; return 1; }
    wait "$marker" || true
    # Read over the slow link, as long as it takes.
    copied=$(xclip -o -selection clipboard 2>/dev/null) || return 1
    [ "$copied" = "$sentence" ]
}
printf '%-20s %-14s %-16s %s\n' "delay" "drawn after" "answered after" "printed"
failed=
for run in "${runs[@]}"; do
    result=no
    # Each window is given as long as it takes to answer, while its program runs and does
    # not give up.
    if [ -n "${shown[$run]:-}" ] && timeout 10 xdotool windowfocus --sync "${window[$run]}"; then
        xdotool type --delay 60 2024
        xdotool key alt+b
        until gave_up "$run"; do
            answered "$run" && { result=$(since "$run"); break; }
        done
    fi
    label="$run ms"
    [ "$run" = "${run%-hidden-proc}" ] || label="${run%%-*} ms, /proc hidden"
    printf '%-20s %-14s %-16s %s\n' "$label" "${shown[$run]:-no}" "$result" "$(head -c 200 "$work/app-$run.log")"
    [ -n "${shown[$run]:-}" ] && [ "$result" != no ] || failed=1
    grep -q 'waiting for the display\|cannot reach the display' "$work/app-$run.log" && failed=1
done
[ -z "$failed" ] || fail "a slow display was not waited for, or its window was not drawn or did not answer"
echo "PASS: on a slow display every window was drawn and answered"
