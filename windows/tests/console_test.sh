#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the Windows program says on the command line, under wine, in the user's display
# language: in the command window it was started from, redirected to a file, and piped; "/?"
# answers as --help does, Windows' own way to ask.
# usage: windows_console_test.sh BUILD-WINDOWS-FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
# shellcheck source=tests/harness.sh
source "$(dirname "$0")/../../tests/harness.sh"

use_wine_prefix "$work/wine"
trap 'wineserver -k 2>/dev/null || true; cleanup' EXIT
wine wineboot --init >"$work/wineboot.log" 2>&1 || fail "no wine prefix: $(cat "$work/wineboot.log")"
program=$(winepath -w "$build/stage/Paaszondag/paaszondag.exe" 2>/dev/null)
# The redirected answer goes into the test's own folder.
cd "$work"

# What wine's console draws on a terminal, as text: it moves the cursor over spaces.
as_text() { perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\][^\a]*\a//g; s/\e\[[0-9;?]*[A-Za-z]//g; s/\r//g'; }

# expect CASE WAY CODE LINE TEXT: TEXT, which a run of CASE that ended with CODE wrote, holds LINE.
expect() {
    local case=$1 way=$2 code=$3 line=$4 text=$5
    grep -qxF -- "$line" <<<"$text" || fail "$case, $way: no line \"$line\" in: $text"
    [ "$code" = "$want" ] || fail "$case, $way: exit code $code, not $want"
}

# locale, option, exit code, a line the program writes
cases=0
while read -r locale option want line; do
    case="$locale $option"
    # In a command window on a terminal. Windows gives a program with a window no standard
    # handles there; wine does, unless start runs it, so start runs it.
    code=0
    # script hands its command to a shell: every word quoted, so that "/?" stays itself
    # wherever the test runs, and is not a pattern matching one-letter folders in /.
    printf -v command 'env LC_ALL=%q wine cmd /c start /wait %q %q' "$locale" "$program" "$option"
    shown=$(timeout 60 script -qec "$command" /dev/null </dev/null | as_text) || code=$?
    expect "$case" "in the command window" "$code" "$line" "$shown"
    code=0
    # A file of its own for each case: under wine the last case's program can still hold its
    # file open for a moment after its exit code is known.
    answer=answer-$((++cases)).txt
    timeout 60 env LC_ALL="$locale" wine cmd /c "$program" "$option" '>' "$answer" '2>&1' || code=$?
    expect "$case" redirected "$code" "$line" "$(tr -d '\r' <"$answer")"
    code=0
    piped=$(timeout 60 env LC_ALL="$locale" wine cmd /c "$program" "$option" 2>&1 | tr -d '\r') || code=$?
    expect "$case" piped "$code" "$line" "$piped"
    echo "$case: exit code $want and \"$line\", in the command window, redirected and piped"
done <<'EOF_CASES'
nl_NL.UTF-8 --help 0 Gebruik: paaszondag [--help] [--version]
en_US.UTF-8 --help 0 Usage: paaszondag [--help] [--version]
nl_NL.UTF-8 --version 0 Dit is vrije software: u mag haar veranderen en verder geven.
en_US.UTF-8 --version 0 This is free software: you are free to change and redistribute it.
nl_NL.UTF-8 --version 0 De teksten van de licenties staan in NOTICE.txt en de map LICENSES
en_US.UTF-8 --version 0 The licenses' texts are in NOTICE.txt and the LICENSES folder
nl_NL.UTF-8 --foo 2 paaszondag: onbekende optie "--foo" (paaszondag --help noemt de opties)
en_US.UTF-8 --foo 2 paaszondag: unknown option "--foo" (paaszondag --help lists the options)
nl_NL.UTF-8 /? 0 Gebruik: paaszondag [--help] [--version]
en_US.UTF-8 /? 0 Usage: paaszondag [--help] [--version]
en_US.UTF-8 /help 2 paaszondag: unknown option "/help" (paaszondag --help lists the options)
EOF_CASES
