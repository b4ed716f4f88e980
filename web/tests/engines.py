# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page in the other two engines, as page.Page has it in Chromium: Firefox ESR through
its own WebDriver BiDi agent, WebKitGTK (its MiniBrowser, on a virtual display) through
WebKitWebDriver. Keys and clicks are the engine's own input events; what the page shows is
read from the elements Qt puts into the page for the screen reader (their roles, names and
values), and the output area and the year field through the clipboard, as a user copies them."""

import contextlib
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

import page

FIREFOX = "/usr/bin/firefox-esr"
WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
XVFB = "/usr/bin/Xvfb"
XCLIP = "/usr/bin/xclip"
LOCALEDEF = "/usr/bin/localedef"
LOCALES = "/usr/share/i18n/locales"

# What each engine needs, and the packages that bring it.
NEEDS = {
    "firefox": [(FIREFOX, "firefox-esr"), ("websocket", "python3-websocket")],
    "webkit": [(WEBKIT_DRIVER, "webkitgtk-webdriver"), (MINIBROWSER, "webkitgtk-webdriver"),
               ("selenium", "python3-selenium"), (XVFB, "xvfb"), (XCLIP, "xclip"),
               (LOCALEDEF, "libc-bin"), (f"{LOCALES}/nl_NL", "locales")],
}

# WebDriver's code points for the keys the tests name.
KEYS = {"ALT": "\ue00a", "CONTROL": "\ue009", "TAB": "\ue004", "ENTER": "\ue007", "SPACE": "\ue00d",
        "BACKSPACE": "\ue003", "UP": "\ue013", "DOWN": "\ue015", "ESCAPE": "\ue00c", "F1": "\ue031"}

# A window as the page's elements for the screen reader show it: the title bar's text, the
# values of the text fields (Qt's read-only ones hold the boxes' texts), the buttons' names.
WINDOWS = page.SCREEN + """
    return [...(screen()?.querySelectorAll('.qt-window') ?? [])].map(win => {
        const shown = [...win.querySelectorAll('input, textarea, button, [role]')];
        return [win.querySelector('.window-name')?.textContent ?? '',
                shown.filter(e => (e.tagName === 'TEXTAREA' || e.type === 'text') && e.value).map(e => e.value),
                shown.filter(e => e.tagName === 'BUTTON' || e.getAttribute('role') === 'button')
                     .filter(e => !e.closest('.title-bar')).map(e => e.getAttribute('aria-label') || e.textContent)];
    });"""


def missing(engine):
    import importlib.util
    return [package for thing, package in NEEDS[engine]
            if not (os.path.exists(thing) if thing.startswith("/") else importlib.util.find_spec(thing))]


def _end_with_parent():
    import ctypes
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)


def _start(command, log, env, pass_fds=()):
    return subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT, env=env,
                            start_new_session=True, preexec_fn=_end_with_parent, pass_fds=pass_fds)


def _stop(process):
    page._serve.stop(process, 10)


class _Window(page.Window):
    def __init__(self, caption, texts, buttons):
        self.caption, self.texts, self.buttons = caption, texts, buttons


class _Engine(page.Page):
    """What page.Page does that does not depend on the engine, on the engine's own parts."""

    def __init__(self, origin, lang, size, name):
        self.origin, self.lang, self.size = origin, lang, size
        self.profile = tempfile.mkdtemp(prefix=f"paaszondag-{name}-")
        self.processes = []
        # The browser's own files in the fresh profile's folder, not the user's home folder.
        self.env = {**os.environ, "HOME": self.profile, "XDG_CONFIG_HOME": f"{self.profile}/config",
                    "XDG_CACHE_HOME": f"{self.profile}/cache", "XDG_DATA_HOME": f"{self.profile}/data",
                    "XDG_RUNTIME_DIR": f"{self.profile}/run", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}
        os.makedirs(f"{self.profile}/run", mode=0o700)
        self.log = open(os.path.join(self.profile, "browser.log"), "w")

    def start(self, command, env=None):
        process = _start(command, self.log, env or self.env)
        self.processes.append(process)
        return process

    def close(self):
        self.end_session()
        for process in reversed(self.processes):
            _stop(process)
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def windows(self):
        return [_Window(*window) for window in self.js(WINDOWS)]

    def keys(self, *keys, alt=False, ctrl=False):
        held = [KEYS[name] for name, on in (("ALT", alt), ("CONTROL", ctrl)) if on]
        codes = [KEYS[key] if len(key) > 1 else key for key in keys]
        self.key_actions([*(("keyDown", k) for k in held),
                          *(action for code in codes for action in (("keyDown", code), ("keyUp", code))),
                          *(("keyUp", k) for k in reversed(held))])

    def type(self, text):
        self.key_actions([action for c in text for action in (("keyDown", c), ("keyUp", c))])


class Firefox(_Engine):
    """A fresh headless Firefox ESR on the page, driven through its WebDriver BiDi agent, with
    lang as its language."""

    def __init__(self, origin, lang="nl-NL", size=(1024, 768), load=True):
        import bidi
        super().__init__(origin, lang, size, "firefox")
        self.session = None
        prefs = {"intl.accept_languages": lang, "intl.locale.requested": lang,
                 # Reads the clipboard without the paste menu that asks the user first.
                 "dom.events.testing.asyncClipboard": True,
                 "browser.shell.checkDefaultBrowser": False, "datareporting.policy.dataSubmissionEnabled": False,
                 "toolkit.telemetry.reportingpolicy.firstRun": False, "browser.startup.homepage_override.mstone": "ignore",
                 "app.update.disabledForTesting": True, "browser.aboutwelcome.enabled": False}
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            f.writelines(f'user_pref("{k}", {str(v).lower() if isinstance(v, bool) else repr(v)});\n'.replace("'", '"')
                         for k, v in prefs.items())
        try:
            for _ in range(3):
                port = page._serve.free_port()
                process = self.start([FIREFOX, "--headless", "--no-remote", f"--remote-debugging-port={port}",
                                      "--profile", self.profile, f"--width={size[0]}", f"--height={size[1]}",
                                      "about:blank"], {**self.env, "MOZ_HEADLESS": "1"})
                try:
                    self.session = bidi.Session(port)
                    break
                except OSError:
                    # Another program took the port in between: once more, on another.
                    _stop(process)
                    self.processes.remove(process)
            if self.session is None:
                raise page.Failure("Firefox's WebDriver BiDi agent did not answer")
            self.session.send("browsingContext.setViewport", context=self.session.context,
                              viewport={"width": size[0], "height": size[1]})
            if load:
                self.load()
        except BaseException:
            self.close()
            raise

    def end_session(self):
        if self.session:
            with contextlib.suppress(Exception):
                self.session.close()

    def js(self, script, *args):
        return self.session.call(f"function() {{ {script} }}", *args)

    def open(self, reload=False):
        if reload:
            self.session.send("browsingContext.reload", context=self.session.context, wait="complete")
        else:
            self.session.send("browsingContext.navigate", context=self.session.context,
                              url=f"{self.origin}/", wait="complete")

    def key_actions(self, actions):
        self.session.perform({"type": "key", "id": "keyboard",
                              "actions": [{"type": kind, "value": code} for kind, code in actions]})

    def click_page(self, x, y):
        self.session.perform({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                              "actions": [{"type": "pointerMove", "x": int(x), "y": int(y), "origin": "viewport"},
                                          {"type": "pointerDown", "button": 0},
                                          {"type": "pointerUp", "button": 0}]})

    def clipboard(self):
        return self.js("return navigator.clipboard.readText().catch(e => '! ' + e)")

    def set_clipboard(self, text):
        self.js("return navigator.clipboard.writeText(arguments[0]).catch(() => null)", text)


class WebKit(_Engine):
    """A fresh WebKitGTK MiniBrowser on the page, on a virtual display of its own, driven
    through WebKitWebDriver, with lang as its language. The clipboard is the display's, as
    a user's paste elsewhere reads it."""

    def __init__(self, origin, lang="nl-NL", size=(1024, 768), load=True):
        from selenium import webdriver
        from selenium.webdriver.webkitgtk.options import Options
        from selenium.webdriver.webkitgtk.service import Service
        super().__init__(origin, lang, size, "webkit")
        self.driver = None
        try:
            self.system_language(lang)
            self.display = self.virtual_display()
            self.env["DISPLAY"] = self.display
            options = Options()
            options.binary_location = MINIBROWSER
            for argument in ("--automation", f"--geometry={size[0]}x{size[1]}"):
                options.add_argument(argument)
            service = Service(WEBKIT_DRIVER, env=self.env, log_output=self.log)
            self.driver = webdriver.WebKitGTK(options=options, service=service)
            self.driver.set_page_load_timeout(60)
            self.driver.set_script_timeout(30)
            self.driver.set_window_rect(0, 0, size[0], size[1])
            if load:
                self.load()
        except BaseException:
            self.close()
            raise

    def system_language(self, lang):
        """WebKitGTK's language is the system's, its locale's name: one made from Debian's
        locale sources for lang, in the profile; a language glibc has none for, from C's."""
        name = lang.replace("-", "_")
        folder = os.path.join(self.profile, "locale")
        os.makedirs(folder)
        source = name if os.path.exists(f"{LOCALES}/{name}") else "C"
        made = subprocess.run([LOCALEDEF, "--no-archive", "-i", source, "-f", "UTF-8", f"{folder}/{name}.UTF-8"],
                              capture_output=True, text=True, timeout=60, env={**os.environ, "LC_ALL": "C.UTF-8"})
        page.check(os.path.isdir(f"{folder}/{name}.UTF-8"), f"localedef made no {name}: {made.stderr[-300:]}")
        self.env.update(LOCPATH=folder, LANG=f"{name}.UTF-8", LC_ALL=f"{name}.UTF-8", LANGUAGE=name)

    def virtual_display(self):
        """Xvfb on a display number it finds free itself, so that tests side by side each have
        a display, and a clipboard, of their own: its name."""
        read, write = os.pipe()
        try:
            process = _start([XVFB, "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                             self.log, self.env, pass_fds=(write,))
            self.processes.append(process)
            os.close(write)
            write = None
            number = b""
            deadline = time.monotonic() + 20
            while not number.endswith(b"\n"):
                ready, _, _ = select.select([read], [], [], max(0, deadline - time.monotonic()))
                chunk = os.read(read, 16) if ready else b""
                if not chunk:
                    raise page.Failure("Xvfb gave no display within 20 s")
                number += chunk
            return f":{number.decode().strip()}"
        finally:
            os.close(read)
            if write is not None:
                os.close(write)

    def end_session(self):
        if self.driver:
            with contextlib.suppress(Exception):
                self.driver.quit()

    def js(self, script, *args):
        from selenium.common.exceptions import WebDriverException
        for attempt in range(3):
            try:
                return self.driver.execute_script(script, *args)
            except WebDriverException as error:
                # Now and then, while the page loads, the driver loses a script's answer.
                if "Could not parse script result" not in str(error) or attempt == 2:
                    raise
                time.sleep(0.2)

    def key_actions(self, actions):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        builder = ActionBuilder(self.driver, duration=0)
        for kind, code in actions:
            (builder.key_action.key_down if kind == "keyDown" else builder.key_action.key_up)(code)
        builder.perform()

    def clipboard(self):
        result = subprocess.run([XCLIP, "-o", "-selection", "clipboard"], env=self.env, capture_output=True,
                                text=True, timeout=10)
        return result.stdout if result.returncode == 0 else ""

    def set_clipboard(self, text):
        subprocess.run([XCLIP, "-i", "-selection", "clipboard"], env=self.env, input=text, text=True,
                       timeout=10, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


ENGINES = {"firefox": Firefox, "webkit": WebKit}
