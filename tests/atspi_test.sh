#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the program on a virtual X display with its own session bus and accessibility bus,
# and reads it through AT-SPI. usage: atspi_test.sh PROGRAM
set -euo pipefail
# The session bus comes first, before the harness: skipped here, as need would say it.
if ! command -v dbus-run-session >/dev/null 2>&1; then
    echo "skipped: dbus-run-session is not installed" >&2
    exit 77
fi
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ "${1:-}" != --inside ]; then
    exec dbus-run-session -- bash "$0" --inside "$@"
fi
program=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/harness.sh
source "$here/harness.sh"
need Xvfb dbus-send /usr/libexec/at-spi-bus-launcher
need_python_module pyatspi python3-pyatspi

start_xvfb "$work"

start_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
"$program" 2>"$work/program.log" &
pids+=($!)
# Debian's own Python, which has the AT-SPI bindings.
/usr/bin/python3 "$here/atspi_check.py" || { cat "$work/program.log" "$work/xvfb.log" >&2; exit 1; }
