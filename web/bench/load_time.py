# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Time to the first painted window, as a visitor meets it: the page, the empty window and
the floor (the program's window in plain Qt code), each a release (web/release.py) served
alike by nginx with the page's configuration (web/serve.py), at two lines of Chromium's own
throttling. For each: the first visit (a fresh profile), the second with the same line, and
the second with the network off (nginx stopped, so that only what the browser and the service
worker kept is there). Rounds alternate the pages and the lines; medians, min–max and the
page's ratios to the empty window and the floor.

usage: load_time.py RUNS BUILD-WEB-NAME
(with site/, site-bare/ and site-floor/ from web/bench/build.sh)"""

import contextlib
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(HERE, '..', 'tests'), os.path.join(HERE, '..')]
import page  # noqa: E402  (web/tests/page.py)
from first_frame import HOOK  # noqa: E402

LINES = [('1.6 Mbit/s, 562 ms', 1_600_000, 562), ('10 Mbit/s, 40 ms', 10_000_000, 40)]
VISITS = ['first', 'second', 'second, offline']


def painted(p, seconds=180):
    """The page's time from its navigation to the animation frame after Qt first drew a
    window, in seconds."""
    return page.wait_for(lambda: p.js('return window.__frame'), 'the first painted window', seconds) / 1000


def one_round(build, release, line):
    """The three visits of one fresh browser: [first, second, second offline], in seconds."""
    _, bits, latency = line
    throttle = {'offline': False, 'latency': latency, 'downloadThroughput': bits / 8,
                'uploadThroughput': bits / 8}
    times = []
    with contextlib.ExitStack() as host:
        origin, _ = host.enter_context(page.serve(build, os.path.join(build, release)))
        with page.Page(origin, load=False) as p:
            p.cdp('Page.addScriptToEvaluateOnNewDocument', source=HOOK)
            p.cdp('Network.emulateNetworkConditions', **throttle)
            p.driver.get(f'{origin}/')
            times.append(painted(p))
            # Kept for the next visit: the service worker holds the release.
            page.wait_for(lambda: p.js('return !!navigator.serviceWorker.controller'), 'the service worker', 60)
            time.sleep(1)
            p.driver.refresh()
            times.append(painted(p))
            host.close()
            p.driver.refresh()
            times.append(painted(p))
    return times


def main():
    runs, build = int(sys.argv[1]), sys.argv[2]
    releases = [('page', 'site'), ('empty window', 'site-bare'), ('floor', 'site-floor')]
    results = {(r, l[0], v): [] for r, _ in releases for l in LINES for v in VISITS}
    for number in range(runs + 1):
        for line in LINES if number % 2 else reversed(LINES):
            for name, release in releases if number % 2 else reversed(releases):
                times = one_round(build, release, line)
                # The first round warms the machine's caches: not counted.
                if number:
                    for visit, seconds in zip(VISITS, times):
                        results[(name, line[0], visit)].append(seconds)
                print(f'round {number}: {name}, {line[0]}: ' + ', '.join(f'{t:.3f} s' for t in times), flush=True)

    def cell(times):
        return f'{statistics.median(times):.3f} ({min(times):.3f}–{max(times):.3f})'
    print(f'\n{runs} rounds, medians (min–max) in seconds; the page against the empty window and the floor')
    print('| line | visit | page | empty window | floor | page ÷ empty | page ÷ floor |')
    print('|---|---|---|---|---|---|---|')
    for line in LINES:
        for visit in VISITS:
            a, b, c = (results[(name, line[0], visit)] for name, _ in releases)
            print(f'| {line[0]} | {visit} | {cell(a)} | {cell(b)} | {cell(c)} | '
                  f'{statistics.median(a) / statistics.median(b):.3f} | '
                  f'{statistics.median(a) / statistics.median(c):.3f} |')


if __name__ == '__main__':
    main()
