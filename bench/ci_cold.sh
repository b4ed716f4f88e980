#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Times CI as a fresh machine runs it: `bash .ci/run`, with CI=true and no input, on a clone of
# this checkout's last commit, in a Debian root of RELEASE that debootstrap makes anew (its
# minimal base only, so the run must install all it needs), with an empty cache, on the cores
# given (taskset's list; nproc inside counts only those). Prints the time and the run's own
# headings and summary lines; the whole log stays in the scratch folder. Not a test: it takes a
# whole cold run, the Windows toolchain included (under an hour on two cores).
# usage: bash bench/ci_cold.sh RELEASE [CORES] [SCRATCH-FOLDER]   e.g. bookworm 0,1
set -euo pipefail
(: 3<&0) 2>/dev/null || exec </dev/null
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/common.sh
source "$root/tools/common.sh"
# shellcheck source=tools/root.sh
source "$root/tools/root.sh"
[ $# -ge 1 ] || { echo "usage: bash bench/ci_cold.sh RELEASE [CORES] [SCRATCH-FOLDER]" >&2; exit 2; }
release=$1
cores=${2:-0,1}
scratch=${3:-$(mktemp -d /var/tmp/paaszondag-ci-cold.XXXXXX)}
mkdir -p "$scratch"
ensure_packages debootstrap debian-archive-keyring util-linux git

dir="$scratch/root"
commit=$(git -C "$root" rev-parse HEAD)
made=$SECONDS
make_root "$release" "$dir"
echo "== The root took $((SECONDS - made)) s to make"
git clone -q --no-local "$root" "$dir/src"
git -C "$dir/src" checkout -q "$commit"
# From here on this script and all it starts run on those cores alone.
taskset -pc "$cores" $$ >/dev/null
echo "== bash .ci/run at $commit on $(nproc) of $(nproc --all) cores ($cores), log in $scratch/ci.log"
started=$SECONDS
status=0
CI=true enter "$dir" bash .ci/run >"$scratch/ci.log" 2>&1 || status=$?
elapsed=$((SECONDS - started))
grep -E '^(==|The home folder|FAIL|[0-9]+% tests passed)|tests passed, .* failed out of' "$scratch/ci.log" || true
printf '== Debian %s, cold, cores %s: bash .ci/run ended with code %d after %dm%02ds\n' \
    "$release" "$cores" "$status" $((elapsed / 60)) $((elapsed % 60))
exit "$status"
