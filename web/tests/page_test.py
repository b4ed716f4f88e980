# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page itself: its title, every request it makes going to the origin it came from
(none to another, whatever the user does), the Content-Security-Policy it holds to with no
refusal, and screenshots of the window on a desktop-sized page and on a phone-sized one,
where the window is moved in to fit.
usage: page_test.py PAGE FOLDER-FOR-THE-SCREENSHOTS"""

import json
import os

import page


def use(p):
    """Everything the page offers a user: an answer, the feast days, each box."""
    p.type("2024")
    p.keys("b", alt=True)
    p.keys("a", alt=True)
    page.wait_for(lambda: len(p.memo()) == 6, "the 2024 listing")
    for year in ("x", "0"):
        p.set_year(year)
        p.keys("b", alt=True)
        page.wait_for(p.boxes, f"the box for {year!r}")
        p.close_box("click")
    p.click(*page.IMAGE2)
    page.wait_for(p.boxes, "the information box")
    p.close_box("click")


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


def window_frame(p):
    return p.js(page.SCREEN + """
        const r = screen().querySelector('.qt-window').getBoundingClientRect();
        return [r.left, r.top, r.right, r.bottom, innerWidth, innerHeight];""")


def test(folder, shots):
    os.makedirs(shots, exist_ok=True)
    with page.serve(folder) as (origin, served), page.Page(origin, "nl-NL") as p:
        page.check(p.driver.title == "Morvaldi", f"the page's title is {p.driver.title!r}")
        root = p.cdp("Accessibility.getFullAXTree", depth=1)["nodes"][0]
        page.check(root.get("name", {}).get("value") == "Morvaldi", f"the page is named {root.get('name')}")
        p.driver.save_screenshot(os.path.join(shots, "page.png"))
        shot = os.path.join(shots, "window.png")
        p.js(page.SCREEN + "return screen().querySelector('.qt-window')").screenshot(shot)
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
        left, top, right, bottom, width, height = window_frame(p)
        # Moved in as far as it goes: the page is narrower than the window.
        page.check(0 <= left <= max(0, width - (right - left)) and 0 <= top <= max(0, height - (bottom - top)),
                   f"on a {width} x {height} page the window's frame lies at {left},{top} to {right},{bottom}")
        p.type("2024")
        p.keys("b", alt=True)
        page.wait_for(lambda: p.memo() == ["Paaszondag in het jaar 2024 is de 31de Maart."], "2024 on a phone")
        shot = os.path.join(shots, "phone.png")
        p.driver.save_screenshot(shot)
        print(f"on a {width} x {height} page the window's frame lies at {left},{top} to {right},{bottom}; {shot}")


page.main(test)
