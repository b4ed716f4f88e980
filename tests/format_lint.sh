#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every C++ file of the project as clang-format lays it out by the .clang-format at the top,
# found by itself: a new file is checked without being listed anywhere. Names the files that
# differ; `clang-format -i FILE...` puts them right.
# usage: format_lint.sh [SOURCE-FOLDER]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "${1:-$here/..}"
command -v clang-format >/dev/null || { echo "skipped: clang-format is not installed" >&2; exit 77; }
# Without it clang-format would quietly lay the files out in a style of its own.
[ -f .clang-format ] || { echo "FAIL: no .clang-format in $PWD" >&2; exit 1; }
# shellcheck source=tests/project_files.sh
source "$here/project_files.sh"
project_files
sources=()
for file in "${files[@]}"; do
    [ -f "$file" ] || continue
    case $file in
        *.c | *.cc | *.cpp | *.cxx | *.h | *.hh | *.hpp) sources+=("$file") ;;
    esac
done
[ ${#sources[@]} -gt 0 ] || { echo "FAIL: no C++ files found" >&2; exit 1; }
version=$(clang-format --version)
status=0
report=$(clang-format --style=file --dry-run --Werror "${sources[@]}" 2>&1) || status=$?
if [ "$status" -ne 0 ]; then
    # Each difference is reported as FILE:LINE:COLUMN: error: ...
    mapfile -t differ < <(sed -n 's/^\(.*\):[0-9][0-9]*:[0-9][0-9]*: error: .*\[-Wclang-format-violations\]$/\1/p' \
        <<<"$report" | LC_ALL=C sort -u)
    # Anything else, a .clang-format this clang-format cannot read say, is shown as it is.
    [ ${#differ[@]} -gt 0 ] || { printf '%s\n' "$report" >&2; echo "FAIL: $version ended with code $status" >&2; exit 1; }
    sed -n '1,40p' <<<"$report" >&2
    echo "FAIL: ${#differ[@]} of ${#sources[@]} C++ files are not as $version lays them out:" >&2
    printf '  %s\n' "${differ[@]}" >&2
    exit 1
fi
echo "$version: ${#sources[@]} C++ files as .clang-format lays them out"
