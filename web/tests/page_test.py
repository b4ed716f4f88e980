# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page itself: its title, every request it makes going to the origin it came from
(none to another, whatever the user does), the Content-Security-Policy it holds to with no
refusal, the title bars in the font the page brought, letters that font lacks drawn in Qt's
fallback font, and screenshots of the window on a desktop-sized page, at one CSS pixel to
Qt's, and on a telephone, scaled to fit it, where the user may zoom.
usage: page_test.py PAGE FOLDER-FOR-THE-SCREENSHOTS"""

import json
import os
import shutil
import subprocess

import page


def title_fonts(p):
    """The title bars' texts, each with the fonts the browser draws it in: (family, whether
    the page brought it) for each, from Chromium's own record of what it rendered."""
    p.cdp("DOM.enable")
    p.cdp("CSS.enable")
    p.cdp("DOM.getDocument", depth=-1, pierce=True)
    count = p.js(page.SCREEN + "return screen().querySelectorAll('.window-name').length")
    titles = {}
    for index in range(count):
        title = p.cdp("Runtime.evaluate", expression=(
            "document.querySelector('#screen #qt-shadow-container').shadowRoot"
            f".querySelectorAll('.window-name')[{index}]"))["result"]
        node = p.cdp("DOM.requestNode", objectId=title["objectId"])["nodeId"]
        text = p.js(page.SCREEN + "return screen().querySelectorAll('.window-name')[arguments[0]].textContent", index)
        titles[text] = [(font["familyName"], font["isCustomFont"])
                        for font in p.cdp("CSS.getPlatformFontsForNode", nodeId=node)["fonts"]]
    return titles


def use(p):
    """Everything the page offers a user: an answer, the feast days, each box; the title bars
    in Liberation Sans, the font the page brought."""
    p.type("2024")
    p.keys("b", alt=True)
    p.keys("a", alt=True)
    page.wait_for(lambda: len(p.memo()) == 6, "the 2024 listing")
    for year in ("x", "0"):
        p.set_year(year)
        p.keys("b", alt=True)
        page.wait_for(p.boxes, f"the box for {year!r}")
        titles = title_fonts(p)
        page.check(len(titles) == 2 and all(fonts == [("Liberation Sans", True)] for fonts in titles.values()),
                   f"the title bars are drawn in {titles}")
        p.close_box("click")
    p.click(*page.IMAGE2)
    page.wait_for(p.boxes, "the information box")
    p.close_box("click")


# Letters the window's Liberation Sans lacks and Qt's DejaVu Sans has (Cyrillic, a rupee sign,
# archaic Greek), and letters of no font here (Thai, Ethiopic, Hiragana), drawn as empty boxes.
FALLBACK = "\u0514\u20b9\u0370"
NO_FONT = "\u0e01\u1200\u3042"


def fallback_drawn(p, shots):
    """A text the page's own font lacks, typed into the year field, is drawn in Qt's fallback
    font: the field, without its caret, does not look as it does with letters of no font."""
    crops = []
    for name, text in (("fallback", FALLBACK), ("no-font", NO_FONT)):
        p.set_year(text)
        page.wait_for(lambda: p.year_field() == text, f"the year field holding {text!r}", 10)
        p.keys("TAB")
        shot = os.path.join(shots, f"year-{name}.png")
        p.save_client_area(shot)
        subprocess.run(["convert", shot, "-crop", "97x32+16+32", "+repage", shot], check=True)
        crops.append(shot)
    differ = subprocess.run(["compare", "-metric", "AE", *crops, "null:"], capture_output=True, text=True)
    pixels = int(float(differ.stderr.split()[0]))
    page.check(pixels > 50, f"{FALLBACK!r} in the year field is drawn as {NO_FONT!r} is, letters of no font "
                            f"({pixels} pixels differ): the page has no fallback font ({', '.join(crops)})")
    print(f"{FALLBACK!r} in the year field drawn in the fallback font: {pixels} pixels differ from "
          f"{NO_FONT!r} ({', '.join(crops)})")


def requests(p, origin):
    """The URLs that the page asked for, from the browser's own record of its network (which
    also holds those of the blank tab it started with)."""
    urls = []
    for entry in p.driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        params = message["params"]
        if message["method"] == "Network.requestWillBeSent" and params["documentURL"].startswith(origin + "/"):
            urls.append(params["request"]["url"])
        elif message["method"] == "Network.webSocketCreated":
            urls.append(params["url"])
    return urls


def on_screen(p):
    """What the browser shows of the page (its visual viewport), the main window's frame and
    its close button, as [left, top, right, bottom] in the page, and the scale it is shown at."""
    return p.js(page.SCREEN + """
        const box = e => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
        const win = screen().querySelector('.qt-window');
        const buttons = [...win.querySelectorAll('.title-bar .image-button')].filter(b => b.offsetParent);
        const v = visualViewport;
        return {shown: [v.offsetLeft, v.offsetTop, v.offsetLeft + v.width, v.offsetTop + v.height],
                frame: box(win), close: buttons.length ? box(buttons.at(-1)) : null, scale: v.scale};""")


def drawn_whole(p, shot):
    """Saves the main window's client area, as the browser draws it, to shot; fails where its
    right or bottom edge is not the background picture, which is dark there, but the light
    frame behind a canvas that the window's contents do not fill."""
    p.save_client_area(shot)
    for edge, gravity, crop in (("right", "east", "4x100%+0+0"), ("bottom", "south", "100%x4+0+0")):
        mean = float(subprocess.run(["convert", shot, "-gravity", gravity, "-crop", crop, "+repage",
                                     "-colorspace", "gray", "-format", "%[fx:mean]", "info:"],
                                    capture_output=True, text=True, check=True).stdout)
        page.check(mean < 0.5, f"the window's {edge} edge is light ({mean:.2f} of white): "
                               f"its contents do not fill it ({shot})")


def inside(rect, outer):
    return outer[0] <= rect[0] and rect[2] <= outer[2] and outer[1] <= rect[1] and rect[3] <= outer[3]


def test(folder, shots):
    if shutil.which("convert") is None:
        page.skip("convert is not installed (imagemagick)")
    os.makedirs(shots, exist_ok=True)
    with page.serve(folder) as (origin, served), page.Page(origin, "nl-NL") as p:
        page.check(p.driver.title == "Morvaldi", f"the page's title is {p.driver.title!r}")
        root = p.cdp("Accessibility.getFullAXTree", depth=1)["nodes"][0]
        page.check(root.get("name", {}).get("value") == "Morvaldi", f"the page is named {root.get('name')}")
        # One CSS pixel to one of Qt's.
        scale = on_screen(p)["scale"]
        page.check(scale == 1, f"on a 1024 x 768 page the window is shown at scale {scale}")
        p.driver.save_screenshot(os.path.join(shots, "page.png"))
        shot = os.path.join(shots, "window.png")
        p.js(page.SCREEN + "return screen().querySelector('.qt-window')").screenshot(shot)
        drawn_whole(p, os.path.join(shots, "client.png"))
        fallback_drawn(p, shots)
        p.set_year("")
        use(p)
        urls = requests(p, origin)
        policy = p.js("return document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]')?.content")
        refused = [entry["message"] for entry in p.driver.get_log("browser") if entry.get("source") == "security"]
    own = [url for url in urls if url.startswith(origin + "/")]
    inline = [url for url in urls if url.startswith("data:")]
    elsewhere = sorted(set(urls) - set(own) - set(inline))
    page.check(own and not elsewhere, f"requests to elsewhere than {origin}: {elsewhere}")
    page.check(all(client == "127.0.0.1" for client, _, _ in served), f"served to others: {served}")
    print(f"{len(urls)} requests: {len(own)} to {origin} ("
          + ", ".join(sorted({url[len(origin):] for url in own})) + f"), {len(inline)} of data: URLs, none elsewhere")
    print(f"Content-Security-Policy: {policy}")
    page.check(policy and "default-src 'none'" in policy, "no Content-Security-Policy of default-src 'none'")
    sources = {word for word in policy.replace(";", " ").split()[1:] if ":" in word and not word.startswith("'")}
    page.check(sources <= {"data:"}, f"the policy allows other sources: {sources}")
    page.check(not refused, f"the policy refused: {refused}")
    print(f"screenshots: {os.path.join(shots, 'page.png')}, {shot}")

    with page.serve(folder) as (origin, _), page.Page(origin, "nl-NL", size=(390, 844), mobile=True) as p:
        # On a telephone narrower than the window, the whole window, its close button too,
        # within what the browser shows of the page.
        seen = on_screen(p)
        shown, frame, close = seen["shown"], seen["frame"], seen["close"]
        page.check(inside(frame, shown) and close and inside(close, shown),
                   f"on a 390 x 844 telephone the window's frame lies at {frame}, "
                   f"its close button at {close}, and the browser shows {shown}")
        p.type("2024")
        p.keys("b", alt=True)
        page.wait_for(lambda: p.memo() == ["Paaszondag in het jaar 2024 is de 31de Maart."], "2024 on a phone")
        drawn_whole(p, os.path.join(shots, "phone-window.png"))
        shot = os.path.join(shots, "phone.png")
        p.driver.save_screenshot(shot)
        print(f"on a 390 x 844 telephone at scale {seen['scale']:.3f} the window's frame lies at {frame}, "
              f"its close button at {close}, within {shown}; {shot}")
        # The user may zoom in: two fingers spread apart below the window, where Qt leaves
        # the page's gestures to the browser.
        y = (frame[3] + shown[3]) / 2
        p.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": 150, "y": y}, {"x": 240, "y": y}])
        for step in range(1, 11):
            p.cdp("Input.dispatchTouchEvent", type="touchMove",
                  touchPoints=[{"x": 150 - 10 * step, "y": y}, {"x": 240 + 10 * step, "y": y}])
        p.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        page.wait_for(lambda: on_screen(p)["scale"] > seen["scale"] * 1.5, "zoomed in on a phone", 10)

page.main(test)
