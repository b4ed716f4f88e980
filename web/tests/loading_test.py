# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the page says while the program loads and where it cannot start, as the user reads it:
on a slow line (1.6 Mbit/s, 562 ms, Chromium's own throttling) a progress bar and figure that
move, in the page's font, then the window; a download cut off on the way, a browser without
WebAssembly, one too old: a Dutch sentence of what is wrong and what to do, and a button to
try again, which starts the program once the line is whole; without JavaScript the noscript
text alone; the window closed, and started again.
usage: loading_test.py BUILD-WEB CASE SHOTS   (CASE: slow, cut, no-webassembly, old-browser,
       no-javascript, closed)"""

import base64
import os
import re
import time

import page

DOWNLOAD = ("Het programma kon niet helemaal worden geladen: de verbinding viel weg. "
            "Controleer de internetverbinding en probeer het opnieuw.")
NO_WEBASSEMBLY = ("Deze browser kan het programma niet uitvoeren: WebAssembly ontbreekt of staat uit. "
                  "Zet WebAssembly aan, of open deze pagina in een recente versie van Firefox, Chrome, "
                  "Edge of Safari.")
OLD_BROWSER = ("Deze browser is te oud voor het programma. Werk de browser bij, of open deze pagina in "
               "een recente versie van Firefox, Chrome, Edge of Safari.")
NOSCRIPT = "Dit programma draait alleen met JavaScript aan. Zet JavaScript aan en laad de pagina opnieuw."
# A slow line: 1.6 Mbit/s down, 768 kbit/s up, 562 ms.
SLOW = {"offline": False, "latency": 562, "downloadThroughput": 1_600_000 / 8, "uploadThroughput": 768_000 / 8}


def shot(p, path):
    with open(path, "wb") as f:
        f.write(base64.b64decode(p.cdp("Page.captureScreenshot")["data"]))


def visible_texts(p):
    """The page's texts as the accessibility tree has them: what is shown, not what is hidden."""
    return [str(node.get("name", {}).get("value", "")) for node in p.cdp("Accessibility.getFullAXTree")["nodes"]
            if not node.get("ignored") and node.get("role", {}).get("value") == "StaticText"]


def status_font(p):
    """The fonts the browser drew the status line in: (family, whether the page or its
    program brought it)."""
    p.cdp("DOM.enable")
    p.cdp("CSS.enable")
    p.cdp("DOM.getDocument", depth=-1)
    text = p.cdp("Runtime.evaluate", expression="document.getElementById('status-text')")["result"]
    node = p.cdp("DOM.requestNode", objectId=text["objectId"])["nodeId"]
    # The figure's text is new at each change: asked again where it changed in between.
    return page.wait_for(lambda: [(font["familyName"], font["isCustomFont"])
                                  for font in p.cdp("CSS.getPlatformFontsForNode", nodeId=node)["fonts"]],
                         "the status line's fonts", 10)


def says(p, sentence, button):
    """The page says sentence, with button, and shows no window; then nothing else but that."""
    # Until the page has come to an end of it: a button to press, or the window.
    try:
        page.wait_for(lambda: p.status()[1] or p.window_shown(), f"the page saying {sentence!r}", 60)
    except page.Failure as failure:
        raise page.Failure(f"{failure}; it says {p.status()}; the console: "
                           f"{[e['message'] for e in p.driver.get_log('browser')][-3:]}") from None
    page.check(p.status() == [sentence, button],
               f"the page says {p.status()}, not {sentence!r} with {button!r}; the console: "
               f"{[e['message'] for e in p.driver.get_log('browser')][-3:]}")
    page.check(not p.window_shown(), "a window is shown beside the message")
    texts = [t.strip() for t in visible_texts(p) if t.strip()]
    other = [t for t in texts if t not in (sentence, button, "Bronvermelding", "Licenties", "Broncode", "·")]
    page.check(not other, f"the page also shows {other}")


def again(p, button="Opnieuw proberen"):
    """The button pressed, as a user does, and the program's window then."""
    p.driver.find_element("id", "again").click()
    page.wait_for(p.window_shown, f"the window after {button!r}", 60)


def status_read_out(p):
    """The texts of the page's status region as Chromium gives them to a screen reader."""
    nodes = p.cdp("Accessibility.getFullAXTree")["nodes"]
    by_id = {node["nodeId"]: node for node in nodes}

    def texts(node):
        for child in filter(None, map(by_id.get, node.get("childIds", []))):
            if child.get("role", {}).get("value") == "StaticText" and not child.get("ignored"):
                yield child.get("name", {}).get("value", "")
            else:
                yield from texts(child)
    status = [node for node in nodes if node.get("role", {}).get("value") == "status" and not node.get("ignored")
              and "geladen" in "".join(texts(node))]
    return [text for node in status for text in texts(node)]


def slow(build, shots):
    with page.serve(build) as (origin, _), page.Page(origin, load=False) as p:
        p.cdp("Network.emulateNetworkConditions", **SLOW)
        started = time.monotonic()
        p.driver.get(f"{origin}/")
        seen, taken, read_out = [], set(), []
        while not p.window_shown():
            elapsed = time.monotonic() - started
            page.check(elapsed < 90, f"no window within 90 s on a slow line; the page said {seen[-3:]}")
            text, _ = p.status()
            if text and (not seen or seen[-1][1] != text):
                seen.append((round(elapsed, 1), text))
            for second in (1, 5, 15):
                if elapsed >= second and second not in taken:
                    taken.add(second)
                    shot(p, os.path.join(shots, f"slow-{second}s.png"))
                    read_out.append(status_read_out(p))
            time.sleep(0.1)
        took = time.monotonic() - started
        shot(p, os.path.join(shots, "slow-window.png"))
    print(f"on a slow line the window came after {took:.1f} s; the page said, at each change: {seen}")
    # The status is a live region: a screen reader would read each new figure out.
    page.check(read_out and all(texts == ["Het programma wordt geladen…"] for texts in read_out),
               f"a screen reader has the loading status as {read_out}, not without its figure")
    figures = [int(m.group(1)) for _, text in seen if (m := re.search(r"(\d+)\u00a0%$", text))]
    page.check(all(text.startswith("Het programma wordt geladen…") for _, text in seen),
               f"while loading the page said {[t for _, t in seen]}")
    page.check(len(figures) >= 10 and figures == sorted(figures) and figures[-1] >= 90,
               f"the progress figures went {figures}: not a progress that moves up to the end")
    print(f"screenshots: {', '.join(os.path.join(shots, f'slow-{s}s.png') for s in (1, 5, 15))}")


def slow_font(build, shots):
    """The status line in the page's own font, not the browser's serif: on a line so slow
    that its figure stays a while."""
    with page.serve(build) as (origin, _), page.Page(origin, load=False) as p:
        p.cdp("Network.emulateNetworkConditions", **{**SLOW, "downloadThroughput": 20000})
        p.driver.get(f"{origin}/")
        page.wait_for(lambda: p.status()[0].endswith("\u00a0%"), "the progress figure", 30)
        fonts = status_font(p)
    page.check(fonts and all(family == "Liberation Sans" for family, _ in fonts),
               f"the status line is drawn in {fonts}")
    return fonts


def cut(build, shots):
    with page.serve(build) as (origin, _), page.cut_after(origin, 1 << 20) as (line, mend), \
            page.Page(line, load=False) as p:
        p.driver.get(f"{line}/")
        says(p, DOWNLOAD, "Opnieuw proberen")
        shot(p, os.path.join(shots, "cut.png"))
        english = [entry["message"] for entry in p.driver.get_log("browser") if "Paaszondag" in entry["message"]]
        mend()
        again(p)
    print(f"cut after 1 MiB: {DOWNLOAD!r}, then the window after the button; the console has {english[:1]}; "
          f"{os.path.join(shots, 'cut.png')}")


def no_webassembly(build, shots):
    # As a browser that has it turned off (Safari's Lockdown Mode, for one) shows itself.
    with page.serve(build) as (origin, _), page.Page(origin, load=False) as p:
        p.cdp("Page.addScriptToEvaluateOnNewDocument", source="delete window.WebAssembly;")
        p.driver.get(f"{origin}/")
        says(p, NO_WEBASSEMBLY, "Opnieuw proberen")
        shot(p, os.path.join(shots, "no-webassembly.png"))


def old_browser(build, shots):
    # What an old browser lacks that the program needs: a stream of the download's bytes.
    with page.serve(build) as (origin, _), page.Page(origin, load=False) as p:
        p.cdp("Page.addScriptToEvaluateOnNewDocument", source="delete window.ReadableStream;")
        p.driver.get(f"{origin}/")
        says(p, OLD_BROWSER, "Opnieuw proberen")


def no_javascript(build, shots):
    with page.serve(build) as (origin, served), page.Page(origin, load=False) as p:
        p.cdp("Emulation.setScriptExecutionDisabled", value=True)
        p.driver.get(f"{origin}/")
        page.wait_for(lambda: NOSCRIPT in visible_texts(p), "the noscript text", 10)
        texts = [t for t in visible_texts(p) if t.strip()]
        asked = [path for _, _, path in served]
        shot(p, os.path.join(shots, "no-javascript.png"))
    page.check(texts == [NOSCRIPT], f"without JavaScript the page shows {texts}")
    print(f"without JavaScript: {texts}; asked of the host: {asked}")


def closed(build, shots):
    with page.serve(build) as (origin, _), page.Page(origin) as p:
        # The window's close button, the last of its title bar's.
        close = p.js(page.SCREEN + """const b = [...screen().querySelector('.qt-window')
            .querySelectorAll('.title-bar .image-button')].filter(b => b.offsetParent).at(-1).getBoundingClientRect();
            return [b.left + b.width / 2, b.top + b.height / 2];""")
        p.click_page(*close)
        says(p, "Het programma is afgesloten.", "Opnieuw starten")
        again(p, "Opnieuw starten")
        p.type("2024")
        p.keys("b", alt=True)
        page.wait_for(lambda: p.memo() == ["Paaszondag in het jaar 2024 is de 31de Maart."], "2024 after starting again")
    print("closed: 'Het programma is afgesloten.' and 'Opnieuw starten', which starts it again")


def test(build, case, shots):
    os.makedirs(shots, exist_ok=True)
    if case == "slow":
        slow(build, shots)
        print(f"the status line in {slow_font(build, shots)}")
    else:
        {"cut": cut, "no-webassembly": no_webassembly, "old-browser": old_browser,
         "no-javascript": no_javascript, "closed": closed}[case](build, shots)


page.main(test)
