# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page as a user meets it: served by nginx with the page's own configuration from
127.0.0.1 (web/serve.py), opened in a fresh headless Chromium through WebDriver (or in
Firefox or WebKitGTK: engines.py), typed into and clicked with real key and mouse events, and
read back from what the browser shows: its accessibility tree (which Qt fills with elements of the
page once the screen reader is enabled, as a screen reader user does), the title, screenshots.
Every wait is bounded; a test whose tools are missing exits with 77."""

import base64
import contextlib
import http.server
import importlib.util
import os
import re
import shutil
import socket
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import serve as _serve  # noqa: E402  (web/serve.py)

CHROMIUM = "/usr/lib/chromium/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


def skip(reason):
    print(f"skipped: {reason}", file=sys.stderr)
    sys.exit(77)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# The browser engine the test uses: chromium, or, given as --engine=NAME, firefox or webkit.
ENGINE = "chromium"


def main(test):
    """Runs test(), a function of the page's folder and the arguments after it; exits 1 on
    a failure, with its message."""
    global ENGINE
    for argument in [a for a in sys.argv if a.startswith("--engine=")]:
        sys.argv.remove(argument)
        ENGINE = argument.removeprefix("--engine=")
    if ENGINE == "chromium":
        for tool in (CHROMIUM, CHROMEDRIVER):
            if not os.access(tool, os.X_OK):
                skip(f"{tool} is not installed (chromium, chromium-driver)")
        if importlib.util.find_spec("selenium") is None:
            skip("python3-selenium is not installed")
    else:
        import engines
        if engines.missing(ENGINE):
            skip(f"not installed: {' '.join(sorted(set(engines.missing(ENGINE))))}")
    if _serve.missing():
        skip(f"not installed: {' '.join(_serve.missing())}")
    try:
        test(*sys.argv[1:])
    except Failure as failure:
        print(f"FAIL{'' if ENGINE == 'chromium' else f' ({ENGINE})'}: {failure}", file=sys.stderr)
        sys.exit(1)


def wait_for(condition, what, seconds=30):
    """condition()'s first true value within seconds; fails saying what did not come."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"{what}: not within {seconds} s")
        time.sleep(0.05)


def short_date(date, pattern):
    """date in a short date pattern of Qt's (d, dd, M, MM, yy, yyyy, separators)."""
    fields = {"dd": f"{date.day:02}", "d": str(date.day), "MM": f"{date.month:02}",
              "M": str(date.month), "yyyy": f"{date.year:04}", "yy": f"{date.year % 100:02}"}
    return re.sub("dd?|MM?|yyyy|yy", lambda field: fields[field.group()], pattern)


class _Log:
    """The (client, method, path) of each request nginx answered: as it stands while it
    serves, as it ended after."""

    def __init__(self, server):
        self._server, self._kept = server, None

    def __iter__(self):
        requests = self._kept if self._kept is not None else self._server.requests()
        return iter([request[:3] for request in requests])

    def keep(self):
        self._kept = self._server.requests()


@contextlib.contextmanager
def serve(build_web, site=None, port=None):
    """build-web/site/ (or site) served by nginx with the page's configuration on a free port
    of 127.0.0.1 (or port): yields (origin, the log of every request it answered)."""
    with _serve.nginx(build_web, site, port=port) as server:
        log = _Log(server)
        try:
            yield server.origin, log
        finally:
            log.keep()


@contextlib.contextmanager
def foreign_site(html):
    """Another site, on another port of 127.0.0.1 (so another origin), whose one page is html:
    yields its address."""
    folder = tempfile.mkdtemp(prefix="paaszondag-foreign-")
    with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
        f.write(html)

    class Quiet(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=folder, **kwargs)

        def log_message(self, *_):
            pass
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Quiet)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/"
    finally:
        server.shutdown()
        server.server_close()
        shutil.rmtree(folder, ignore_errors=True)


@contextlib.contextmanager
def cut_after(origin, count):
    """A way to origin through a connection that breaks off a program download (a request for a
    .wasm) after count bytes of its answer, as a failing line does; yields (its origin, a
    function that lets every answer through whole from then on)."""
    host, port = origin.rsplit("/", 1)[1].split(":")
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    listener.settimeout(0.2)
    cutting = [True]
    done = threading.Event()

    def pipe(source, sink, limit):
        sent = 0
        try:
            while True:
                data = source.recv(65536)
                if not data:
                    break
                if limit[0] is not None and cutting[0]:
                    data = data[:max(0, limit[0] - sent)]
                sink.sendall(data)
                sent += len(data)
                if limit[0] is not None and cutting[0] and sent >= limit[0]:
                    break
        except OSError:
            pass
        finally:
            for end in (source, sink):
                with contextlib.suppress(OSError):
                    end.shutdown(socket.SHUT_RDWR)
                end.close()

    def upstream(client, server, limit):
        # What the browser asks for: a download of the program gets cut.
        try:
            while True:
                data = client.recv(65536)
                if not data:
                    break
                if re.search(rb"^GET \S+\.wasm[ ?]", data, re.M):
                    limit[0] = count
                server.sendall(data)
        except OSError:
            pass

    def accept():
        while not done.is_set():
            try:
                client, _ = listener.accept()
            except (TimeoutError, socket.timeout):
                continue
            except OSError:
                break
            server = socket.create_connection((host, int(port)))
            limit = [None]
            threading.Thread(target=upstream, args=(client, server, limit), daemon=True).start()
            threading.Thread(target=pipe, args=(server, client, limit), daemon=True).start()

    thread = threading.Thread(target=accept, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{listener.getsockname()[1]}", lambda: cutting.__setitem__(0, False)
    finally:
        done.set()
        thread.join(5)
        listener.close()


def browser(origin, lang="nl-NL"):
    """A fresh browser of the test's engine on the page at origin, with lang as its language."""
    if ENGINE == "chromium":
        return Page(origin, lang)
    import engines
    return engines.ENGINES[ENGINE](origin, lang)


# Places in the window's client area, at the middle of a control.
EDIT1 = (64, 48)
GREGORIAANS = (160, 32)
JULIAANS = (160, 56)
BUTTON1 = (73, 100)
BUTTON2 = (264, 100)
MEMO = (180, 204)
IMAGE2 = (24, 296)


class Window:
    """A window as the accessibility tree shows it: its caption (the title bar's text comes
    first), the texts of its read-only text fields, the names of its buttons."""

    def __init__(self, nodes):
        def text(node, key):
            return str(node.get(key, {}).get("value", ""))
        captions = [text(node, "name") for node in nodes if text(node, "role") == "StaticText"]
        self.caption = captions[0] if captions else ""
        self.texts = [text(node, "value") for node in nodes
                      if text(node, "role") == "textbox" and text(node, "value")]
        self.buttons = [text(node, "name") for node in nodes if text(node, "role") == "button"]

    def __repr__(self):
        return f"the window {self.caption!r} with {self.texts} and {self.buttons}"


# Qt draws the windows in a shadow tree of the page's screen element.
SCREEN = ("const screen = () => document.querySelector('#screen #qt-shadow-container')"
          "?.shadowRoot ?? null;")


class Page:
    """A fresh Chromium on the page at origin, with lang as the browser's language."""

    def __init__(self, origin, lang="nl-NL", size=(1024, 768), mobile=False, load=True, arguments=(),
                 headless=True, excludes=False):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        self.origin = origin
        self.profile = tempfile.mkdtemp(prefix="paaszondag-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in (*(["--headless"] if headless else []), "--disable-gpu", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update",
                         "--disable-sync", f"--user-data-dir={self.profile}", f"--lang={lang}",
                         f"--window-size={size[0]},{size[1]}", *arguments):
            options.add_argument(argument)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.add_experimental_option("prefs", {"intl.accept_languages": lang})
        if excludes:
            options.add_experimental_option("excludeSwitches", ["enable-automation"])
        options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
        # Chromium's own files (its certificate store, font caches) in the fresh profile's
        # folder, not the user's home folder.
        home = {"HOME": self.profile, "XDG_CONFIG_HOME": f"{self.profile}/config",
                "XDG_CACHE_HOME": f"{self.profile}/cache", "XDG_DATA_HOME": f"{self.profile}/data"}
        service = Service(CHROMEDRIVER, env={**os.environ, **home})
        try:
            self.driver = webdriver.Chrome(options=options, service=service)
        except Exception:
            shutil.rmtree(self.profile, ignore_errors=True)
            raise
        try:
            self.driver.set_page_load_timeout(60)
            self.driver.set_script_timeout(30)
            self.cdp("Network.enable")
            # The clipboard, as a user's paste reads it.
            self.cdp("Browser.grantPermissions", origin=origin,
                     permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
            if mobile:
                self.cdp("Emulation.setDeviceMetricsOverride", width=size[0], height=size[1],
                         deviceScaleFactor=3, mobile=True)
                self.cdp("Emulation.setTouchEmulationEnabled", enabled=True)
            if load:
                self.load()
        except BaseException:
            self.close()
            raise

    def close(self):
        with contextlib.suppress(Exception):
            self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def window_shown(self):
        """Whether the program's window is in the page."""
        return self.js(SCREEN + "const s = document.getElementById('screen'); return !!s && !s.hidden"
                       " && screen() !== null && screen().querySelector('.qt-window') !== null")

    def status(self):
        """What the page says where the program is not (yet) shown, and its button: the text
        as the user sees it (innerText, empty where hidden)."""
        return self.js("""const s = document.getElementById('status');
            const b = document.getElementById('again');
            return [s.hidden ? '' : document.getElementById('status-text').innerText,
                    s.hidden || b.hidden ? '' : b.innerText];""")

    def load(self, reload=False):
        """Opens the page (again) and waits for the program's window, which a screen reader
        finds there, named, with nothing to press first."""
        self.open(reload)
        try:
            wait_for(self.window_shown, "the program's window in the page", 60)
        except Failure as failure:
            shown = self.js("return document.body ? document.body.innerText.slice(0, 200) : ''")
            raise Failure(f"{failure}; the browser shows {self.js('return location.href')}: {shown!r}") from None
        wait_for(lambda: any("Berekenen paaszondag" in w.buttons for w in self.windows()),
                 "the window in the accessibility tree")

    def open(self, reload=False):
        if reload:
            self.driver.refresh()
        else:
            self.driver.get(f"{self.origin}/")

    # What the user sees.
    def windows(self):
        """The windows in the page, in their order there, each as its accessibility tree
        shows it: a Window of its caption, its texts, its buttons."""
        count = self.js(SCREEN + "return screen().querySelectorAll('.qt-window').length")
        found = []
        for index in range(count):
            element = self.cdp("Runtime.evaluate", expression=(
                "document.querySelector('#screen #qt-shadow-container').shadowRoot"
                f".querySelectorAll('.qt-window')[{index}]"))["result"].get("objectId")
            if element:
                nodes = [node for node in self.cdp("Accessibility.queryAXTree", objectId=element)["nodes"]
                         if not node.get("ignored")]
                found.append(Window(nodes))
        return found

    def box_size(self, caption):
        """The size of the client area of the newest window with that caption."""
        return tuple(self.js(SCREEN + """
            const win = [...screen().querySelectorAll('.qt-window')]
                .findLast(w => w.querySelector('.window-name')?.textContent === arguments[0]);
            const box = win.querySelector('.qt-window-contents').getBoundingClientRect();
            return [box.width, box.height];""", caption))

    def boxes(self):
        """The open windows other than the program's own."""
        return [window for window in self.windows() if window.caption != "Morvaldi"]

    def wait_for_box(self, caption, text):
        """The one box open, with that caption and text, and no other."""
        seen = []

        # Qt fills in a box's elements one by one: its caption may come before its text.
        def shown():
            seen[:] = self.boxes()
            return seen if any(box.caption == caption and text in box.texts for box in seen) else None
        try:
            boxes = wait_for(shown, f"a box {caption!r} that says {text[:60]!r}")
        except Failure as failure:
            raise Failure(f"{failure}; open: {[(box.caption, box.texts) for box in seen]}") from None
        check(len(boxes) == 1, f"{len(boxes)} boxes open: {[b.caption for b in boxes]}")
        check(text in boxes[0].texts, f"the box {caption!r} says {boxes[0].texts}, not {text!r}")
        check(boxes[0].buttons == ["OK"], f"the box's buttons are {boxes[0].buttons}")
        return boxes[0]

    def close_box(self, how="click"):
        """Presses the open box's OK: a mouse click on it, or a key (Enter, Space)."""
        (box,) = self.boxes()
        if how == "click":
            # OK, 80 x 27 pixels in Qt's style, ends the button row along the bottom and right
            # margins of the box, 11 pixels. (Qt's elements for the screen reader stand where
            # the box was laid out before it was moved, and are missing now and then.)
            right, bottom = self.js(SCREEN + """
                const win = [...screen().querySelectorAll('.qt-window')]
                    .findLast(w => w.querySelector('.window-name')?.textContent === arguments[0]);
                const box = win.querySelector('.qt-window-contents').getBoundingClientRect();
                return [box.right, box.bottom];""", box.caption)
            self.click_page(right - 11 - 40, bottom - 11 - 13)
        else:
            self.keys(how)
        wait_for(lambda: not self.boxes(), f"the box {box.caption!r} closed")

    def clipboard(self):
        return self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], e => arguments[0]('! ' + e))")

    def set_clipboard(self, text):
        self.driver.execute_async_script(
            "navigator.clipboard.writeText(arguments[0]).then(arguments[1], arguments[1])", text)

    def copy(self, x, y):
        """What a user copies from the control at (x, y) of the window: a click into it,
        Ctrl+A, Ctrl+C; the text, as the clipboard has it, or "" when nothing comes (an empty
        control copies nothing)."""
        marker = "(nothing copied)"
        self.set_clipboard(marker)
        self.click(x, y)
        self.keys("a", ctrl=True)
        self.keys("c", ctrl=True)
        try:
            return wait_for(lambda: (text := self.clipboard()) != marker and text, "a copy", 5)
        except Failure:
            return ""

    def memo(self):
        """The output area's lines."""
        return self.copy(*MEMO).split("\n")

    def year_field(self):
        return self.copy(*EDIT1)

    def set_year(self, text):
        """The year field's text replaced by text, typed."""
        self.click(*EDIT1)
        self.keys("a", ctrl=True)
        self.keys("BACKSPACE")
        if text:
            self.type(text)

    # What the user does.
    def keys(self, *keys, alt=False, ctrl=False, shift=False):
        """Presses each key in turn (a character, or a name of selenium's Keys: 'F1'),
        with Alt, Ctrl or Shift held."""
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        chain = ActionChains(self.driver, duration=0)
        held = [key for key, on in ((Keys.ALT, alt), (Keys.CONTROL, ctrl), (Keys.SHIFT, shift)) if on]
        for key in held:
            chain.key_down(key)
        for key in keys:
            chain.send_keys(getattr(Keys, key) if len(key) > 1 else key)
        for key in reversed(held):
            chain.key_up(key)
        chain.perform()

    def type(self, text):
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.driver, duration=0).send_keys(text).perform()

    def client_area(self, title="Morvaldi"):
        """Where the client area of the window with that title lies in what the browser shows
        of the page: [left, top, width, height]."""
        rect = self.js(SCREEN + """
            const win = [...screen().querySelectorAll('.qt-window')]
                .find(w => w.querySelector('.window-name')?.textContent === arguments[0]);
            const r = win?.querySelector('.qt-window-contents')?.getBoundingClientRect();
            return r ? [r.left, r.top, r.width, r.height] : null;""", title)
        check(rect, f"no window titled {title!r} in the page")
        return rect

    def client_origin(self, title="Morvaldi"):
        """Where the client area of the window with that title lies in the page."""
        return self.client_area(title)[:2]

    def save_client_area(self, path, title="Morvaldi"):
        """The client area of the window with that title, as the browser draws it, saved to
        path (from the whole page, so that a scaled or scrolled page gives it whole)."""
        left, top, width, height = self.client_area(title)
        scroll_x, scroll_y = self.js("return [scrollX, scrollY]")
        shot = self.cdp("Page.captureScreenshot", clip={"x": left + scroll_x, "y": top + scroll_y,
                                                         "width": width, "height": height, "scale": 1})
        with open(path, "wb") as f:
            f.write(base64.b64decode(shot["data"]))

    def click(self, x, y, title="Morvaldi"):
        """A mouse click at (x, y) of the client area of the window with that title."""
        left, top = self.client_origin(title)
        self.click_page(left + x, top + y)

    def click_page(self, x, y):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        action = ActionBuilder(self.driver, duration=0)
        action.pointer_action.move_to_location(int(x), int(y)).click()
        action.perform()
