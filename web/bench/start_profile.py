# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Where a page's start goes until its first frame: Chromium's sampling profiler over the main
thread of the page, from navigation to the first frame (first_frame.py's hook), pages
alternating, each run a fresh Chromium and profile.

usage: python3 start_profile.py RUNS CHROMIUM TOP PAGE...
Give pages linked with --profiling-funcs (web/bench/build.sh NAME --profiling-funcs), so that
the WebAssembly functions have their names. For each page: the median first frame, the
milestones (the time of the first sample in main(), in the window's constructor, in the first
paint), and the median inclusive time of the functions that take the most, by name; then, for
each later page against the first, the functions whose inclusive time differs most.
"""

import functools
import http.server
import os
import re
import statistics
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from first_frame import HOOK, Chromium, Quiet, wait_for  # noqa: E402

SAMPLING_US = 100


def short(name):
    """A function's name without its argument list and return type, so that overloads add up."""
    name = re.sub(r'\(.*\)( const)?$', '', name)
    return name or '(anonymous)'


def one_run(binary, url):
    with tempfile.TemporaryDirectory(prefix='web-profile-') as profile:
        chromium = Chromium(binary, profile)
        try:
            chromium.open_page(HOOK)
            chromium.send('Profiler.enable')
            chromium.send('Profiler.setSamplingInterval', {'interval': SAMPLING_US})
            chromium.send('Profiler.start')
            chromium.send('Page.navigate', {'url': url})
            frame = wait_for(chromium, 'window.__frame', 30)
            profile = chromium.send('Profiler.stop')['profile']
            return frame, profile
        finally:
            chromium.close()


def inclusive(profile, within=None):
    """Milliseconds each function name was on the stack, and the profile's time (ms from its
    start) of the first sample inside each name; with within, only of the samples with that
    name on the stack."""
    nodes = {node['id']: node for node in profile['nodes']}
    parent = {}
    for node in profile['nodes']:
        for child in node.get('children', []):
            parent[child] = node['id']
    stacks = {}

    def stack(node_id):
        if node_id not in stacks:
            names = set()
            walk = node_id
            while walk is not None:
                names.add(short(nodes[walk]['callFrame']['functionName']))
                walk = parent.get(walk)
            stacks[node_id] = names
        return stacks[node_id]

    total, first = {}, {}
    now = 0.0
    for sample, delta in zip(profile['samples'], profile['timeDeltas']):
        now += delta / 1000
        names = stack(sample)
        if within and within not in names:
            continue
        for name in names:
            total[name] = total.get(name, 0) + delta / 1000
            first.setdefault(name, now)
    return total, first


MILESTONES = ('main', 'TForm1::TForm1', 'QWasmIntegration::QWasmIntegration',
              'QWidget::setVisible', 'QWidgetRepaintManager::paintAndFlush', '(idle)',
              '(program)', '(garbage collector)')


def main():
    within = None
    if sys.argv[1].startswith('--within='):
        within = sys.argv.pop(1).removeprefix('--within=')
    runs, binary, top, pages = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4:]
    handler = functools.partial(Quiet, directory=top)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = f'http://127.0.0.1:{server.server_address[1]}/'
    for page in pages:
        one_run(binary, base + page)
    results = {page: [] for page in pages}
    for _ in range(runs):
        for page in pages:
            results[page].append(one_run(binary, base + page))
    medians = {}
    for page in pages:
        frames = [frame for frame, _ in results[page]]
        totals = [inclusive(profile, within) for _, profile in results[page]]
        names = set().union(*(t for t, _ in totals))
        medians[page] = {name: statistics.median(t.get(name, 0) for t, _ in totals) for name in names}
        firsts = {name: statistics.median(f[name] for _, f in totals if name in f)
                  for name in MILESTONES if any(name in f for _, f in totals)}
        print(f'== {page}: first frame median {statistics.median(frames):.1f} ms '
              f'(min {min(frames):.1f}, max {max(frames):.1f}), {runs} runs')
        print('   first sample in (ms from the profile\'s start): '
              + ', '.join(f'{name} {at:.1f}' for name, at in firsts.items()))
        print('   on the stack, median ms:')
        for name, ms in sorted(medians[page].items(), key=lambda item: -item[1])[:70]:
            print(f'   {ms:8.1f}  {name[:110]}')
    for page in pages[1:]:
        print(f'== {pages[0]} against {page}: the largest differences on the stack, median ms')
        names = set(medians[pages[0]]) | set(medians[page])
        diffs = sorted(((medians[pages[0]].get(n, 0) - medians[page].get(n, 0), n) for n in names),
                       key=lambda item: -abs(item[0]))
        for diff, name in diffs[:70]:
            print(f'   {diff:+8.1f}  {name[:110]}')
    server.shutdown()


if __name__ == '__main__':
    main()
