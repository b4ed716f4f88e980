# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The keyboard in a visible browser, with its menus, as a user meets it: real X key events
(xdotool) into Chromium or Firefox ESR on Xvfb with a window manager. Tab into the page lands
on the year field; the keys the program uses do the program's thing and open none of the
browser's menus or windows, also while a box is open. Read back from the screen: what the user
copies (Ctrl+A, Ctrl+C, the X clipboard), the browser's windows and menus as X shows them, and
the screen itself, which a box changes."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import page

SENTENCE = "Paaszondag in het jaar 2024 is de 31de Maart."
FEAST = "Aswoensdag: 14-02-2024"
# What a box covers of the screen, at the least, in pixels (the smallest box is some 200 x 100).
BOX_PIXELS = 8000


def run(*command, timeout=10):
    return subprocess.run(command, capture_output=True, text=True, timeout=timeout).stdout


class Screen:
    """Xvfb with openbox: real key events through xdotool, the X windows, screenshots."""

    def __init__(self, folder):
        self.folder = folder
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                                      "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            display = f.readline().strip()
        page.check(display, "Xvfb gave no display")
        os.environ["DISPLAY"] = f":{display}"
        # openbox keeps its log in the home folder's cache: a scratch one.
        self.home = tempfile.mkdtemp(prefix="paaszondag-openbox-")
        home = {"HOME": self.home, "XDG_CACHE_HOME": f"{self.home}/cache",
                "XDG_CONFIG_HOME": f"{self.home}/config", "XDG_DATA_HOME": f"{self.home}/data"}
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env={**os.environ, **home},
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        page.wait_for(lambda: "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"),
                      "the window manager", 20)

    def close(self):
        for process in (self.wm, self.xvfb):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.home, ignore_errors=True)

    def key(self, *keys):
        for key in keys:
            run("xdotool", "key", "--delay", "60", key)
            time.sleep(0.25)

    def type(self, text):
        run("xdotool", "type", "--delay", "60", text)
        time.sleep(0.25)

    def windows(self):
        """The X windows shown: the browser's own, its menus, any it opens; (id, name)."""
        shown = set(run("xdotool", "search", "--onlyvisible", "--name", ".").split())
        shown |= set(run("xdotool", "search", "--onlyvisible", "--class", ".").split())
        return {(window, run("xdotool", "getwindowname", window).strip()) for window in shown}

    def shot(self, name):
        path = os.path.join(self.folder, f"{name}.png")
        run("import", "-window", "root", path, timeout=30)
        return path

    def changed(self, before, after):
        """How many pixels differ between two screenshots."""
        result = subprocess.run(["compare", "-metric", "AE", "-fuzz", "10%", before, after, "null:"],
                                capture_output=True, text=True, timeout=30)
        return int(float(result.stderr.split()[0]))

    def clipboard(self):
        return run("xclip", "-o", "-selection", "clipboard")

    def activate(self, name):
        window = page.wait_for(lambda: run("xdotool", "search", "--onlyvisible", "--name", name).split(),
                               f"a window named {name!r}", 60)[-1]
        run("xdotool", "windowactivate", "--sync", window, timeout=20)
        time.sleep(0.5)


class Firefox:
    """Firefox ESR on the page, in a fresh profile of its own."""

    def __init__(self, origin, screen):
        self.profile = tempfile.mkdtemp(prefix="paaszondag-firefox-")
        prefs = {"browser.shell.checkDefaultBrowser": "false",
                 "datareporting.policy.dataSubmissionEnabled": "false",
                 "browser.aboutwelcome.enabled": "false", "browser.startup.homepage_override.mstone": '"ignore"',
                 "intl.accept_languages": '"nl-NL"', "app.update.enabled": "false",
                 "browser.tabs.warnOnClose": "false", "browser.sessionstore.resume_from_crash": "false"}
        with open(os.path.join(self.profile, "user.js"), "w", encoding="utf-8") as f:
            f.writelines(f'user_pref("{name}", {value});\n' for name, value in prefs.items())
        home = {"HOME": self.profile, "XDG_CONFIG_HOME": f"{self.profile}/config",
                "XDG_CACHE_HOME": f"{self.profile}/cache", "XDG_DATA_HOME": f"{self.profile}/data"}
        self.process = subprocess.Popen(
            ["firefox-esr", "--no-remote", "--profile", self.profile, "--width", "1024", "--height", "768",
             f"{origin}/"], env={**os.environ, **home}, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        screen.activate("Morvaldi")

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(15)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


class Chromium:
    """Chromium through chromedriver, in its visible window."""

    def __init__(self, origin, screen):
        self.page = page.Page(origin, load=False, headless=False, excludes=True,
                              arguments=("--window-position=0,0",))
        self.page.driver.get(f"{origin}/")
        screen.activate("Morvaldi")

    def focused(self):
        """The text of the page's element that has the keyboard."""
        return self.page.js("return document.activeElement ? document.activeElement.textContent : ''")

    def in_the_window(self):
        """Whether the page's keyboard is in the program's window."""
        return self.page.js("return document.hasFocus() && document.getElementById('screen')"
                            ".contains(document.activeElement)")

    def close(self):
        self.page.close()


def memo(screen):
    """The output area's text, as the user copies it: from the year field, Tab to it (Gregoriaans,
    Berekenen paaszondag, the output area), Ctrl+A, Ctrl+C; back to the year field."""
    # Emptied first; xclip stays in the background, holding the selection.
    subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"], stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)
    screen.key("Tab", "Tab", "Tab", "ctrl+a", "ctrl+c")
    text = screen.clipboard()
    screen.key("shift+Tab", "shift+Tab", "shift+Tab")
    return text.split("\n")


def year(screen, text):
    """The year field's text replaced by text, typed."""
    screen.key("ctrl+a", "BackSpace")
    screen.type(text)


def changes(screen, key, name, seconds=15):
    """Presses key; whether the screen then changes as a box opening or closing does, within
    seconds."""
    before = screen.shot(f"{name}-before")
    screen.key(key)
    try:
        return page.wait_for(lambda: screen.changed(before, screen.shot(name)) > BOX_PIXELS,
                             f"the screen changed after {key}", seconds)
    except page.Failure:
        return False


def answers(screen, wanted, what):
    """The output area's lines once wanted(lines) holds them; fails with what it says."""
    seen = []

    def shown():
        seen[:] = memo(screen)
        return wanted(seen)
    try:
        page.wait_for(shown, what, 20)
    except page.Failure as failure:
        raise page.Failure(f"{failure}; the output area says {seen}") from None


def wait_for_window(browser_name, screen):
    """The window in the page, drawn: the screen stops changing."""
    shots = [screen.shot("loading")]

    def still():
        time.sleep(1)
        shots.append(screen.shot("loading"))
        return len(shots) > 3 and screen.changed(shots[-2], shots[-1]) < 50
    page.wait_for(still, f"the program's window drawn in {browser_name}", 90)


def test(build_web, browser_name, folder):
    os.makedirs(folder, exist_ok=True)
    if not shutil.which("firefox-esr" if browser_name == "firefox" else "chromium"):
        page.skip(f"{browser_name} is not installed")
    if browser_name == "chromium" and not os.access(page.CHROMEDRIVER, os.X_OK):
        page.skip("chromium-driver is not installed")
    if page._serve.missing():
        page.skip(f"not installed: {' '.join(page._serve.missing())}")
    for tool in ("Xvfb", "openbox", "xdotool", "xclip", "import", "compare"):
        if not shutil.which(tool):
            page.skip(f"{tool} is not installed (xvfb, openbox, xdotool, xclip, imagemagick)")
    screen = Screen(folder)
    try:
        with page.serve(build_web) as (origin, _):
            opened = (Firefox if browser_name == "firefox" else Chromium)(origin, screen)
            try:
                check_keys(screen, browser_name, getattr(opened, "focused", None),
                           getattr(opened, "in_the_window", None))
            finally:
                opened.close()
    finally:
        screen.close()


def check_keys(screen, name, on_the_page=None, in_the_window=None):
    """on_the_page(): where the browser says the page's keyboard is, where it can tell;
    in_the_window(): whether it is in the program's window."""
    wait_for_window(name, screen)
    # The browser's own windows as the program starts: any other is one the browser opened.
    own = screen.windows()

    def nothing_of_the_browsers(after):
        opened = screen.windows() - own
        page.check(not opened, f"{name}: after {after} the browser showed {sorted(opened)}")

    # Into the page with Tab, as a keyboard user does: onto the year field.
    screen.key("Tab")
    screen.type("2024")
    screen.key("alt+b")
    answers(screen, lambda lines: lines[:1] == [SENTENCE], f"{name}: Tab into the page, 2024, Alt+B: the sentence")
    nothing_of_the_browsers("Alt+B")
    screen.key("alt+a")
    answers(screen, lambda lines: FEAST in lines, f"{name}: Alt+A: the feast days")
    nothing_of_the_browsers("Alt+A")

    # Out of the window and back: Tab from its last control (Gregoriaans, Berekenen paaszondag,
    # the output area, Aan pasen) leaves it for the page's first link, where typing does
    # nothing; Shift+Tab comes back onto the year field.
    screen.key("Tab", "Tab", "Tab", "Tab", "Tab")
    if on_the_page:
        page.check(on_the_page() == "Bronvermelding", f"{name}: Tab from the last control: on {on_the_page()!r}")
    screen.type("7")
    screen.key("shift+Tab")
    year(screen, "2000")
    screen.key("alt+b")
    answers(screen, lambda lines: lines[0].startswith("Paaszondag in het jaar 2000 "),
            f"{name}: Tab out of the window, Shift+Tab back, 2000, Alt+B: the sentence for 2000")
    nothing_of_the_browsers("Tab out and back")
    # Shift+Tab from the year field leaves the window too, for the browser; Tab comes back.
    if in_the_window:
        screen.key("shift+Tab")
        page.check(not in_the_window(), f"{name}: Shift+Tab from the year field stayed in the window")
        screen.key("Tab")
        page.wait_for(in_the_window, f"{name}: Tab back into the window", 10)

    # Each box, and the keys that close it; with a box open, Alt+B, Alt+A and F1 do nothing.
    # year text, the key that opens the box, the keys then pressed (the last closes it), the year
    # answered after it.
    cases = [("abc", "alt+b", ["alt+b", "Return"], 2025), ("abc", "alt+b", ["alt+a", "space"], 1981),
             ("4001", "alt+b", ["alt+b", "KP_Enter"], 1954), ("2024", "F1", ["F1", "Escape"], 2285)]
    for text, opener, closers, after in cases:
        year(screen, text)
        page.check(changes(screen, opener, "box"), f"{name}: {text!r} and {opener}: no box came")
        nothing_of_the_browsers(f"{opener} opened a box")
        for key in closers[:-1]:
            # Nothing to wait for: what comes, comes within the time given.
            page.check(not changes(screen, key, "box-again", 2),
                       f"{name}: {key} with the box open changed the screen")
            nothing_of_the_browsers(f"{key} with a box open")
        page.check(changes(screen, closers[-1], "box-closed"), f"{name}: {closers[-1]} did not close the box")
        nothing_of_the_browsers(f"{closers[-1]} on the box")
        # The window has the keyboard again, on the year field.
        year(screen, str(after))
        screen.key("alt+b")
        answers(screen, lambda lines, after=after: lines[0].startswith(f"Paaszondag in het jaar {after} "),
                f"{name}: after the box of {text!r}: the sentence for {after}")
    nothing_of_the_browsers("the boxes")
    page.check(not run("xdotool", "search", "--name", "Library").split(), f"{name}: a Library window opened")
    screen.shot(f"{name}-end")


if __name__ == "__main__":
    if "DISPLAY" in os.environ:
        del os.environ["DISPLAY"]
    try:
        test(*sys.argv[1:])
    except page.Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
