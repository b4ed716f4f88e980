# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window in view while the page is open, as on a desktop whose screen changes: a 390 x 844
telephone turned to landscape and back (Chromium's device emulation), and a desktop page zoomed
(the page's size in CSS pixels shrinking as the pixels grow, as a zoom does): the whole
window, close button too, within what the browser shows; where it cannot fit, at 300 % and
400 %, the page scrolls to each of its edges. It answers after each. On the telephone the year
field asks for the digits' keyboard, and what is typed reaches the program.
usage: view_test.py BUILD-WEB SHOTS"""

import contextlib
import os

import page

# A telephone turned: (width, height, orientation).
TURNS = [(844, 390, "landscapePrimary", 90), (390, 844, "portraitPrimary", 0)]
# A 1024 x 768 page zoomed.
ZOOMS = [1.5, 2, 3, 4]


def seen(p):
    """What the browser shows of the page, the window's frame and its close button, as
    [left, top, right, bottom] in the page; the page's scrolled size."""
    return p.js(page.SCREEN + """
        const box = e => { const r = e.getBoundingClientRect();
                           return [r.left + scrollX, r.top + scrollY, r.right + scrollX, r.bottom + scrollY]; };
        const win = screen().querySelector('.qt-window');
        const buttons = [...win.querySelectorAll('.title-bar .image-button')].filter(b => b.offsetParent);
        const v = visualViewport;
        const shown = [v.pageLeft, v.pageTop, v.pageLeft + v.width, v.pageTop + v.height];
        return {shown, frame: box(win), close: box(buttons.at(-1)),
                page: [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight]};""")


def inside(rect, outer, slack=0.5):
    return (outer[0] - slack <= rect[0] and rect[2] <= outer[2] + slack
            and outer[1] - slack <= rect[1] and rect[3] <= outer[3] + slack)


def in_view(p, what):
    """The whole window and its close button within what the browser shows."""
    last = {}

    def whole():
        last.update(seen(p))
        return inside(last["frame"], last["shown"]) and inside(last["close"], last["shown"])
    try:
        page.wait_for(whole, what, 10)
    except page.Failure:
        raise page.Failure(f"{what}: the window's frame lies at {last['frame']}, its close button at "
                           f"{last['close']}, and the browser shows {last['shown']}") from None
    return last


def answers(p, year="2024", answer="Paaszondag in het jaar 2024 is de 31de Maart."):
    """The year typed and answered; each control scrolled into view first, as a user does
    where the window does not fit."""
    def into_view(x, y):
        left, top = p.client_origin()
        p.js("scrollBy(arguments[0], arguments[1])", left + x - p.js("return innerWidth") / 2,
             top + y - p.js("return innerHeight") / 2)
    into_view(*page.EDIT1)
    p.set_year(year)
    p.keys("b", alt=True)
    into_view(*page.MEMO)
    page.wait_for(lambda: p.memo() == [answer], f"the answer for {year}")
    p.js("scrollTo(0, 0)")


def phone(build, shots):
    with page.serve(build) as (origin, _), page.Page(origin, size=(390, 844), mobile=True) as p:
        in_view(p, "on a 390 x 844 telephone")
        p.driver.save_screenshot(os.path.join(shots, "turned-0-portrait.png"))
        for step, (width, height, kind, angle) in enumerate(TURNS, 1):
            p.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=3,
                  mobile=True, screenOrientation={"type": kind, "angle": angle})
            where = in_view(p, f"turned to {width} x {height}")
            p.driver.save_screenshot(os.path.join(shots, f"turned-{step}-{kind}.png"))
            answers(p)
            print(f"turned to {width} x {height}: the window at {[round(x) for x in where['frame']]}, "
                  f"shown {[round(x) for x in where['shown']]}")
        # The year field's keyboard: a finger on the field, then digits typed.
        left, top = p.client_origin()
        x, y = left + page.EDIT1[0], top + page.EDIT1[1]
        p.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        p.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        focused = page.wait_for(lambda: p.js("""const e = document.activeElement;
            return e && e.tagName === 'INPUT' ? [e.tagName, e.getAttribute('inputmode')] : null;"""),
            "a text input focused after a touch on the year field", 10)
        page.check(focused == ["INPUT", "numeric"], f"the year field's input asks for {focused}")
        p.type("1954")
        p.keys("b", alt=True)
        page.wait_for(lambda: p.memo() == ["Paaszondag in het jaar 1954 is de 18de April."], "1954 typed on the phone")
        print(f"the year field on a telephone: the focused {focused[0]} has inputmode={focused[1]}; 1954 typed, answered")


def desktop(build, shots):
    with page.serve(build) as (origin, _), page.Page(origin) as p:
        for zoom in ZOOMS:
            width, height = round(1024 / zoom), round(768 / zoom)
            p.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=zoom,
                  mobile=False)
            page.wait_for(lambda: p.js("return innerWidth") == width, f"the page at {zoom * 100:.0f} %", 10)
            now = seen(p)
            frame = now["frame"]
            fits = frame[2] - frame[0] <= width and frame[3] - frame[1] <= height
            if fits:
                where = in_view(p, f"zoomed to {zoom * 100:.0f} %")
                # Nothing to scroll where the window fits: no scroll bars.
                scrolled = p.js("const e = document.scrollingElement;"
                                " return [e.scrollWidth - e.clientWidth, e.scrollHeight - e.clientHeight]")
                page.check(scrolled == [0, 0], f"zoomed to {zoom * 100:.0f} %, the window fits, and the page "
                                               f"scrolls {scrolled[0]} pixels across and {scrolled[1]} down")
            else:
                # Scrolled to each corner, as a user does, each edge of the window comes into view,
                # once the page has made room for the window (a moment after the zoom).
                def at_corner(corner):
                    p.js("scrollTo(arguments[0], arguments[1])", *corner)
                    return seen(p)

                def whole_at_the_bottom_right():
                    now = at_corner((1 << 20, 1 << 20))
                    return now if now["frame"][2] <= now["shown"][2] + 0.5 and now["frame"][3] <= now["shown"][3] + 0.5 \
                        else None
                with contextlib.suppress(page.Failure):
                    page.wait_for(whole_at_the_bottom_right, "room for the window", 10)
                edges = [at_corner((0, 0)), at_corner((1 << 20, 1 << 20))]
                (shown0, frame0), (shown1, frame1) = [(e["shown"], e["frame"]) for e in edges]
                page.check(shown0[0] <= frame0[0] and shown0[1] <= frame0[1],
                           f"at {zoom * 100:.0f} %, scrolled to the top left, the window's frame lies at {frame0} "
                           f"and the browser shows {shown0}")
                page.check(frame1[2] <= shown1[2] + 0.5 and frame1[3] <= shown1[3] + 0.5,
                           f"at {zoom * 100:.0f} %, scrolled to the bottom right, the window's frame lies at "
                           f"{frame1} and the browser shows {shown1}: the page cannot be scrolled to all of it")
                p.js("scrollTo(0, 0)")
                where = edges[0]
            if zoom == 2:
                p.driver.save_screenshot(os.path.join(shots, "zoom-200.png"))
            answers(p)
            print(f"zoomed to {zoom * 100:.0f} % ({width} x {height}): the window's frame at "
                  f"{[round(x) for x in where['frame']]}, {'within view' if fits else 'the page scrolls to each edge'}")


def test(build, shots):
    os.makedirs(shots, exist_ok=True)
    phone(build, shots)
    desktop(build, shots)


page.main(test)
