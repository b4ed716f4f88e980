# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the lints, in the project's top folder: project_files fills the array files with
# the project's files, sorted: git's list in a checkout, else the tree less its build folders.
# shellcheck disable=SC2034 # files is the caller's
project_files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        mapfile -t files < <(git ls-files | LC_ALL=C sort -u)
    else
        mapfile -t files < <(find . -path './build*' -prune -o -path ./.git -prune -o -type f -printf '%P\n' | LC_ALL=C sort)
    fi
}
