# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""First frame and peak memory of web pages in headless Chromium, pages alternating.

usage: python3 first_frame.py RUNS CHROMIUM TOP PAGE...
PAGE is a path under TOP, which is served on 127.0.0.1; pages come in threes, each build's
program, empty window and floor. Each run is a fresh Chromium with a fresh profile, driven
over its DevTools pipe. First frame: from navigation (the page's time origin) to the first
animation frame after Qt first draws into a window's canvas. Peak memory: the renderer's peak
resident set (VmHWM) and the JS heap (Performance.getMetrics), read once the window has been
drawn and the page has idled for a second. After the last run of each page it presses F1, then
Escape, then types 0 into the year field and presses Alt+B, and reports which of Qt's windows
the page shows (the information box is modal, in exec()), with screenshots beside the page,
PAGE-start.png PAGE-f1.png and PAGE-year0.png.
"""

import base64
import fcntl
import functools
import http.server
import json
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import threading
import time

# Before any of the page's scripts: the time of the first drawing into a canvas, and of the
# animation frame after it, in which the drawn frame has been shown.
HOOK = r"""
(() => {
    const mark = () => {
        if (window.__drawn !== undefined) return;
        window.__drawn = performance.now();
        requestAnimationFrame(() => { window.__frame = performance.now(); });
    };
    for (const [proto, names] of [[CanvasRenderingContext2D.prototype, ['putImageData', 'drawImage']]]) {
        for (const name of names) {
            const original = proto[name];
            proto[name] = function (...args) { mark(); return original.apply(this, args); };
        }
    }
})();
"""

# Qt's windows, in the shadow root it draws the screen in: title, size, and whether a modal
# box blocks it.
WINDOWS = r"""
JSON.stringify([...(document.getElementById('qt-shadow-container')?.shadowRoot
                    ?.querySelectorAll('.qt-window') ?? [])].map(w => ({
    title: w.querySelector('.window-name')?.textContent ?? '',
    width: w.offsetWidth, height: w.offsetHeight, blocked: w.classList.contains('blocked')})))
"""

# The middle of the first window's title bar, where a click only activates the window.
TITLE_BAR = r"""
(() => {
    const bar = document.getElementById('qt-shadow-container').shadowRoot.querySelector('.title-bar');
    const box = bar.getBoundingClientRect();
    return [box.x + box.width / 2, box.y + box.height / 2];
})()
"""


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Chromium:
    def __init__(self, binary, profile, log=subprocess.DEVNULL):
        read_end, self.to_browser = os.pipe()
        self.from_browser, write_end = os.pipe()
        # Above 4, so that putting them at 3 and 4 in the child clobbers neither.
        read_end, write_end = (self.above_four(fd) for fd in (read_end, write_end))
        args = ['--headless', '--disable-gpu', '--no-first-run',
                '--disable-background-networking', '--disable-component-update',
                '--disable-sync', f'--user-data-dir={profile}', '--remote-debugging-pipe',
                '--window-size=1280,800', 'about:blank']
        if os.geteuid() == 0:
            args.insert(0, '--no-sandbox')
        # The pipe is descriptors 3 and 4 in Chromium.
        shell = f'exec "$0" "$@" 3<&{read_end} 4>&{write_end} {read_end}<&- {write_end}>&-'
        self.process = subprocess.Popen(['bash', '-c', shell, binary, *args],
                                        pass_fds=(read_end, write_end),
                                        stdout=subprocess.DEVNULL, stderr=log)
        os.close(read_end)
        os.close(write_end)
        self.buffer = b''
        self.next_id = 0
        self.session = None
        self.console = []

    @staticmethod
    def above_four(fd):
        moved = fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 10)
        os.close(fd)
        return moved

    def send(self, method, params=None, session=True):
        self.next_id += 1
        message = {'id': self.next_id, 'method': method, 'params': params or {}}
        if session and self.session:
            message['sessionId'] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b'\0')
        while True:
            reply = self.read()
            if reply.get('id') == self.next_id:
                if 'error' in reply:
                    raise RuntimeError(f'{method}: {reply["error"]}')
                return reply['result']

    def read(self):
        while b'\0' not in self.buffer:
            chunk = os.read(self.from_browser, 1 << 16)
            if not chunk:
                raise RuntimeError('Chromium closed its pipe')
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b'\0', 1)
        message = json.loads(message)
        if message.get('method') == 'Runtime.consoleAPICalled':
            self.console.append(' '.join(str(a.get('value', a.get('description', '')))
                                         for a in message['params']['args']))
        elif message.get('method') == 'Runtime.exceptionThrown':
            details = message['params']['exceptionDetails']
            self.console.append(details.get('exception', {}).get('description', details['text']))
        return message

    def open_page(self, hook):
        """Attaches to the browser's page, with hook to run before any of its scripts."""
        targets = self.send('Target.getTargets', session=False)['targetInfos']
        page = next(t for t in targets if t['type'] == 'page')
        self.session = self.send('Target.attachToTarget', {
            'targetId': page['targetId'], 'flatten': True}, session=False)['sessionId']
        self.send('Page.enable')
        self.send('Runtime.enable')
        self.send('Emulation.setFocusEmulationEnabled', {'enabled': True})
        self.send('Page.addScriptToEvaluateOnNewDocument', {'source': hook})

    def evaluate(self, expression):
        result = self.send('Runtime.evaluate', {'expression': expression, 'returnByValue': True})
        return result['result'].get('value')

    def close(self):
        try:
            self.send('Browser.close', session=False)
        except (RuntimeError, OSError):
            pass
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.to_browser)
        os.close(self.from_browser)


def descendants(pid):
    children = {}
    for entry in pathlib.Path('/proc').iterdir():
        if entry.name.isdigit():
            try:
                fields = (entry / 'stat').read_text().rsplit(')', 1)[1].split()
                children.setdefault(int(fields[1]), []).append(int(entry.name))
            except OSError:
                continue
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def renderer_peak_kib(pid):
    peak = 0
    for child in descendants(pid):
        try:
            if b'--type=renderer' not in pathlib.Path(f'/proc/{child}/cmdline').read_bytes():
                continue
            for line in pathlib.Path(f'/proc/{child}/status').read_text().splitlines():
                if line.startswith('VmHWM:'):
                    peak = max(peak, int(line.split()[1]))
        except OSError:
            continue
    return peak


def wait_for(chromium, expression, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = chromium.evaluate(expression)
        if value is not None:
            return value
        time.sleep(0.02)
    raise RuntimeError(f'timed out waiting for {expression}')


def key(chromium, name, code, virtual, modifiers=0, text=None):
    down = {'type': 'keyDown', 'text': text} if text else {'type': 'rawKeyDown'}
    for event in (down, {'type': 'keyUp'}):
        chromium.send('Input.dispatchKeyEvent', {**event, 'key': name, 'code': code,
                                                 'windowsVirtualKeyCode': virtual,
                                                 'modifiers': modifiers})


def screenshot(chromium, path):
    data = chromium.send('Page.captureScreenshot', {'format': 'png'})['data']
    pathlib.Path(path).write_bytes(base64.b64decode(data))


def one_run(binary, url, check):
    with tempfile.TemporaryDirectory(prefix='web-bench-') as profile:
        chromium = Chromium(binary, profile)
        try:
            chromium.open_page(HOOK)
            chromium.send('Performance.enable')
            chromium.send('Page.navigate', {'url': url})
            try:
                frame = wait_for(chromium, 'window.__frame', 30)
            except RuntimeError:
                status = chromium.evaluate("document.getElementById('status')?.textContent")
                raise RuntimeError(f'{url}: no window drawn in 30 s; the page says "{status}"; '
                                   'its console: ' + ' / '.join(chromium.console[-5:]))
            time.sleep(1)
            metrics = {m['name']: m['value']
                       for m in chromium.send('Performance.getMetrics')['metrics']}
            result = {'frame': frame, 'rss': renderer_peak_kib(chromium.process.pid),
                      'heap': metrics.get('JSHeapUsedSize', 0) / 1024}
            if check:
                seen = [json.loads(chromium.evaluate(WINDOWS))]
                screenshot(chromium, check + '-start.png')
                x, y = chromium.evaluate(TITLE_BAR)
                for kind in ('mousePressed', 'mouseReleased'):
                    chromium.send('Input.dispatchMouseEvent', {'type': kind, 'x': x, 'y': y,
                                                               'button': 'left', 'clickCount': 1})
                key(chromium, 'F1', 'F1', 112)
                time.sleep(1)
                screenshot(chromium, check + '-f1.png')
                seen.append(json.loads(chromium.evaluate(WINDOWS)))
                key(chromium, 'Escape', 'Escape', 27)
                time.sleep(1)
                seen.append(json.loads(chromium.evaluate(WINDOWS)))
                # Year 0 in the focused year field, then Alt+B: the error box.
                key(chromium, 'a', 'KeyA', 65, modifiers=2)
                key(chromium, '0', 'Digit0', 48, text='0')
                key(chromium, 'b', 'KeyB', 66, modifiers=1)
                time.sleep(1)
                seen.append(json.loads(chromium.evaluate(WINDOWS)))
                screenshot(chromium, check + '-year0.png')
                result['windows'] = seen
            return result
        finally:
            chromium.close()


def main():
    runs, binary, top, pages = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4:]
    handler = functools.partial(Quiet, directory=top)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = f'http://127.0.0.1:{server.server_address[1]}/'
    results = {page: [] for page in pages}
    # One warm-up of each, not counted: the system's caches for Chromium's own files.
    for page in pages:
        one_run(binary, base + page, None)
    for run in range(runs):
        for page in pages:
            last = run == runs - 1
            results[page].append(one_run(binary, base + page,
                                         os.path.join(top, page.removesuffix('.html')) if last else None))
    width = max(len(page) for page in pages)
    medians = {}
    for page in pages:
        rows = results[page]
        medians[page] = {k: statistics.median(r[k] for r in rows) for k in ('frame', 'rss', 'heap')}
        m = medians[page]
        frames = [r['frame'] for r in rows]
        print(f'{page:{width}}  runs {runs}  first frame: median {m["frame"]:7.1f} ms '
              f'(min {min(frames):7.1f}, max {max(frames):7.1f})  renderer peak RSS: median '
              f'{m["rss"]:7.0f} KiB  JS heap: median {m["heap"]:6.0f} KiB')

    def ratio(a, b):
        print(f'ratio {a}/{b}  first frame {medians[a]["frame"] / medians[b]["frame"]:.3f}'
              f'  peak RSS {medians[a]["rss"] / medians[b]["rss"]:.3f}'
              f'  JS heap {medians[a]["heap"] / medians[b]["heap"]:.3f}')
    # Pages come in threes, the program's, the empty window's, the floor's; the program against
    # both, the floor against the empty window; then each build's against the first's.
    for i in range(0, len(pages) - 2, 3):
        program, empty, floor = pages[i:i + 3]
        ratio(program, empty)
        ratio(program, floor)
        ratio(floor, empty)
    for i in range(3, len(pages)):
        ratio(pages[i], pages[i % 3])
    for page in pages:
        windows = results[page][-1]['windows']
        print(f'{page:{width}}  windows at start, after F1, after Escape, after year 0 and Alt+B: '
              + ' | '.join(', '.join(f'"{w["title"]}" {w["width"]}x{w["height"]}'
                                     + (' blocked' if w['blocked'] else '') for w in step)
                           or 'none' for step in windows))
    server.shutdown()


if __name__ == '__main__':
    main()
