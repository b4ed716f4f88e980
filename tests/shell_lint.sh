#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every shell script of the project through shellcheck, found by itself: a file named *.sh,
# or one whose first line runs bash or sh, or that tells shellcheck its shell. A new script
# is checked without being listed anywhere.
# usage: shell_lint.sh [SOURCE-FOLDER]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "${1:-$here/..}"
command -v shellcheck >/dev/null || { echo "skipped: shellcheck is not installed" >&2; exit 77; }
# shellcheck source=tests/project_files.sh
source "$here/project_files.sh"
project_files
scripts=()
for file in "${files[@]}"; do
    [ -f "$file" ] || continue
    if [[ $file == *.sh ]] || head -n1 "$file" | grep -qE '^#!(/usr)?/bin/(env )?(ba)?sh\b' \
        || grep -qm1 '^# shellcheck shell=' "$file"; then
        scripts+=("$file")
    fi
done
[ ${#scripts[@]} -gt 0 ] || { echo "FAIL: no shell scripts found" >&2; exit 1; }
shellcheck -x "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts, no findings"
