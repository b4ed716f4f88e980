#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installer keeps its word under wine: it changes nothing while Paaszondag runs from the
# folder it would write, nor does the uninstaller; a second install elsewhere takes the
# first one's place; and the silent uninstall the Apps & features entry names returns only
# when everything is gone. Prints one line a case.
# usage: windows_installer_test.sh SETUP.exe
set -euo pipefail
setup=$1
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/../../tests/harness.sh"

use_wine_prefix "$work/wine"
trap 'wineserver -k 2>/dev/null || true; cleanup' EXIT
start_xvfb "$work"
wine wineboot --init >"$work/wineboot.log" 2>&1 || fail "no wine prefix: $(cat "$work/wineboot.log")"
wineserver -w
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Paaszondag'
programs=$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')\\Programs
first="$programs\\Paaszondag"
# A folder with cmd's special characters, which the quiet uninstall command must survive.
second='C:\Tom & Jerry ^ (x86)\Paaszondag'
unix() { winepath -u "$1" 2>/dev/null; }
entry() { wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_SZ *//p"; }
# A folder's files with their checksums, to see that nothing changed.
contents() { (cd "$(unix "$1")" 2>/dev/null && find . -type f -exec sha256sum {} + | LC_ALL=C sort) || true; }
files() { contents "$1" | wc -l; }
row() { printf '%-52s exit %-3s %s\n' "$1" "$2" "$3"; }
run() { status=0; wine "$@" >/dev/null 2>&1 || status=$?; }

run "$setup" /S
[ "$status" -eq 0 ] || fail "the silent install failed with exit code $status"
installed=$(files "$first")
row "install into $first" "$status" "$installed files"

# Paaszondag running from the folder.
wine "$(unix "$first")/paaszondag.exe" >"$work/app.log" 2>&1 &
app=$!
pids+=("$app")
wait_for 3 find_window || fail "the program did not start: $(cat "$work/app.log")"
before=$(contents "$first")
run "$setup" /S
row "install again while it runs" "$status" "$(files "$first") files, changed: $([ "$(contents "$first")" = "$before" ] && echo no || echo yes)"
[ "$status" -ne 0 ] || fail "the install reported success while the program ran"
[ "$(contents "$first")" = "$before" ] || fail "the install changed files while the program ran"
# A package manager's part: run the quiet uninstall command from the entry as it stands
# (CreateProcess, no shell between) and wait for it, ending with its exit code.
cat >"$work/quiet.nsi" <<'EOF'
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SilentInstall silent
OutFile quiet.exe
Section
    ReadRegStr $0 HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall\Paaszondag" "QuietUninstallString"
    ExecWait $0 $1
    SetErrorLevel $1
SectionEnd
EOF
(cd "$work" && makensis -V1 quiet.nsi) || fail "cannot make the helper that runs the quiet uninstall"
quiet() { run "$work/quiet.exe"; }
quiet
row "silent uninstall while it runs" "$status" "$(files "$first") files, entry: $(entry InstallLocation)"
[ "$status" -ne 0 ] || fail "the uninstall reported success while the program ran"
[ "$(contents "$first")" = "$before" ] || fail "the uninstall changed files while the program ran"
[ -n "$(entry InstallLocation)" ] || fail "the uninstall removed the entry while the program ran"
kill "$app"
wait_exit "$app" 100

# Into a second folder: the first copy goes, the entry points at the second.
# /D= takes no quotes, so it goes through cmd, with its & and ^ escaped.
escaped=${second//^/^^}
printf '@"%s" /S /D=%s\r\n' "$(winepath -w "$setup" 2>/dev/null)" "${escaped//&/^&}" >"$WINEPREFIX/drive_c/second.bat"
run cmd /c 'C:\second.bat'
row "install into $second" "$status" "first: $(files "$first") files; second: $(files "$second") files; entry: $(entry InstallLocation)"
[ "$status" -eq 0 ] || fail "the install into a second folder failed"
[ ! -e "$(unix "$first")" ] || fail "the first copy stayed: $(find "$(unix "$first")")"
[ "$(files "$second")" -eq "$installed" ] || fail "the second copy has $(files "$second") files, not $installed"
[ "$(entry InstallLocation)" = "$second" ] || fail "the entry points at '$(entry InstallLocation)'"

# The silent uninstall as a package manager runs it, waiting for it: nothing is left once it
# returns.
quiet
left=$(files "$second")
row "QuietUninstallString, waited on" "$status" "right after: $left files, folder $([ -e "$(unix "$second")" ] && echo there || echo gone)"
[ "$status" -eq 0 ] || fail "the silent uninstall failed with exit code $status"
[ ! -e "$(unix "$second")" ] || fail "right after the silent uninstall returned: $(find "$(unix "$second")")"
! wine reg query "$key" >/dev/null 2>&1 || fail "the Apps & features entry is still there"
echo "PASS: nothing changed while the program ran; one copy only; the silent uninstall done on return"
