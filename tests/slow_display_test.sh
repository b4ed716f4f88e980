#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A display that answers slowly, as over ssh -X to a distant machine: the program on a virtual
# X display reached through a proxy that delays every byte each way by 0, 50, 100 and 200 ms,
# all four at once. Each must show its window, and never say that it waits or gives up.
# usage: slow_display_test.sh PROGRAM
program=$1
# shellcheck source=tools/lib.sh
source "$(dirname "$0")/../tools/lib.sh"

start_xvfb "$work"
socket="/tmp/.X11-unix/X${DISPLAY#:}"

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

delays=(0 50 100 200)
declare -A started
for delay in "${delays[@]}"; do
    delaying_proxy "$delay" >"$work/proxy-$delay" 2>&1 &
    pids+=($!)
done
for delay in "${delays[@]}"; do
    wait_for 100 test -s "$work/proxy-$delay" || fail "the proxy for $delay ms did not start"
    number=$(cat "$work/proxy-$delay")
    started[$delay]=$(date +%s.%N)
    env LC_ALL=C.UTF-8 DISPLAY="127.0.0.1:$number" "$program" >"$work/app-$delay.log" 2>&1 &
    pids+=($!)
    echo "$!" >"$work/pid-$delay"
done

# Whether the program with process id $1 shows its window.
window_of() { [ -n "$(xdotool search --all --onlyvisible --pid "$1" --name '^Morvaldi$' 2>/dev/null)" ]; }
printf '%-10s %s\n' "delay" "time to the window, or the line printed"
failed=
for delay in "${delays[@]}"; do
    pid=$(cat "$work/pid-$delay")
    # Up to 90 s: at 200 ms each way Qt's connection takes about 35 s.
    if wait_for 900 window_of "$pid"; then
        shown=$(awk -v s="${started[$delay]}" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f s", e - s }')
    else
        shown="no window: $(head -1 "$work/app-$delay.log")"
        failed=1
    fi
    printf '%-10s %s\n' "$delay ms" "$shown"
    if grep -q 'waiting for the display\|cannot reach the display' "$work/app-$delay.log"; then
        echo "  printed: $(cat "$work/app-$delay.log")"
        failed=1
    fi
done
[ -z "$failed" ] || fail "a slow display was not waited for"
echo "PASS: a display that answers slowly is waited for"
