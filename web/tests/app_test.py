# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page as an installed app: Chromium's installability check finds nothing missing and
reads the Dutch manifest; with the host gone (nginx stopped), the next visit starts the
program from what the service worker kept, and answers; a new release put up on the host (made
as web/build makes one, by web/release.py, with a changed page and start.js) is what the next
visit shows, with nothing of the old release asked for, and is kept in its place, whole: with
the host gone again, the visit after shows the new release.
usage: app_test.py BUILD-WEB SHOTS"""

import contextlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import page

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
import release  # noqa: E402  (web/release.py)

NEW_LINK = "Broncode van deze uitgave"


def new_release(build, folder):
    """The page's next release, into folder: the same program, another page (a link's text
    changed) and another start.js, made of them as web/build makes a release."""
    work = tempfile.mkdtemp(prefix="paaszondag-release-")
    try:
        for name in release.FIXED + [release.TEMPLATE_OF.get(n, n) for n in release.MADE]:
            shutil.copy(os.path.join(build, name), work)
        with open(os.path.join(work, "paaszondag.html"), encoding="utf-8") as f:
            text = f.read()
        page.check(">Broncode<" in text, "the page has no link Broncode to change")
        with open(os.path.join(work, "paaszondag.html"), "w", encoding="utf-8") as f:
            f.write(text.replace(">Broncode<", f">{NEW_LINK}<"))
        with open(os.path.join(work, "start.js"), "a", encoding="utf-8") as f:
            f.write("// The next release.\n")
        subprocess.run([sys.executable, os.path.join(HERE, "..", "release.py"), work, folder,
                        os.path.join(work, "served-as.json")], check=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def put_up(source, live):
    """What a site operator does: the host's folder emptied and filled with a release."""
    for name in os.listdir(live):
        path = os.path.join(live, name)
        shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
    for name in os.listdir(source):
        if not name.endswith(".tar"):
            copy = shutil.copytree if os.path.isdir(os.path.join(source, name)) else shutil.copy
            copy(os.path.join(source, name), os.path.join(live, name))


def kept(p):
    """The caches the page's origin holds, by name, each with the files in it."""
    return p.driver.execute_async_script("""const done = arguments[0];
        (async () => {
            const found = {};
            for (const name of await caches.keys())
                found[name] = (await (await caches.open(name)).keys()).map(r => new URL(r.url).pathname).sort();
            return found;
        })().then(done, e => done({error: String(e)}));""")


def controlled(p):
    return p.js("return !!navigator.serviceWorker.controller")


def answers(p):
    p.type("2024")
    p.keys("b", alt=True)
    page.wait_for(lambda: p.memo() == ["Paaszondag in het jaar 2024 is de 31de Maart."], "the answer for 2024")


def link_text(p):
    return p.js("return [...document.querySelectorAll('#about a')].map(a => a.innerText).join(' · ')")


def test(build, shots):
    if shutil.which("brotli") is None:
        page.skip("brotli is not installed")
    os.makedirs(shots, exist_ok=True)
    scratch = tempfile.mkdtemp(prefix="paaszondag-app-")
    try:
        live, new = os.path.join(scratch, "live"), os.path.join(scratch, "new")
        os.makedirs(live)
        put_up(os.path.join(build, "site"), live)
        new_release(build, new)
        with contextlib.ExitStack() as host:
            origin, served = host.enter_context(page.serve(build, live))
            port = int(origin.rsplit(":", 1)[1])
            with page.Page(origin) as p:
                page.wait_for(lambda: controlled(p), "the service worker in control of the page", 30)
                errors = p.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
                manifest = p.cdp("Page.getAppManifest")
                data = json.loads(manifest.get("data") or "{}")
                print(f"installability errors: {errors}; manifest {manifest.get('url')}: name {data.get('name')!r}, "
                      f"lang {data.get('lang')}, theme {data.get('theme_color')}, icons "
                      f"{[i.get('sizes') for i in data.get('icons', [])]}")
                page.check(errors == [], f"Chromium finds the page not installable: {errors}")
                page.check(data.get("name") == "Paaszondag" and data.get("lang") == "nl"
                           and {"192x192", "512x512"} <= {i.get("sizes") for i in data.get("icons", [])},
                           f"the manifest says {data}")
                first = kept(p)
                page.check(len(first) == 1, f"after the first visit the page keeps {first}")

                # The host gone: the next visit starts the program all the same.
                host.close()
                started = time.monotonic()
                p.load(reload=True)
                offline = time.monotonic() - started
                answers(p)
                page.check(NEW_LINK not in link_text(p), "the old release shows the new link")
                print(f"with the host gone, the second visit showed the window after {offline:.2f} s, and answered")

                # A new release put up: the next visit shows it, from its own files only.
                put_up(new, live)
                origin, served = host.enter_context(page.serve(build, live, port=port))
                before = len(list(served))
                p.load(reload=True)
                page.check(NEW_LINK in link_text(p), f"the visit after a new release shows {link_text(p)!r}")
                with open(os.path.join(new, "index.html"), encoding="utf-8") as f:
                    named = set(re.findall(r'"([\w.-]+\.[0-9a-f]{10}\.\w+)"', f.read()))
                asked = {path.lstrip("/") for _, _, path in list(served)[before:]}
                old = sorted(name for name in asked if re.search(r"\.[0-9a-f]{10}\.\w+$", name) and name not in named)
                page.check(not old, f"the visit after a new release asked for files of the old one: {old}")
                with open(os.path.join(new, "sw.js"), encoding="utf-8") as f:
                    worker = f.read()
                cache = re.search(r"'(paaszondag-[0-9a-f]{10})'", worker).group(1)
                files = json.loads(re.search(r"const FILES = (\[.*?\]);", worker).group(1))
                page.check(named <= set(files), f"the new release's worker keeps {files}, not all of {sorted(named)}")
                expected = sorted(["/"] + [f"/{name}" for name in files])
                try:
                    page.wait_for(lambda: kept(p) == {cache: expected}, f"only the new release kept, whole ({cache})", 30)
                except page.Failure as failure:
                    raise page.Failure(f"{failure}; kept: {kept(p)}") from None
                answers(p)

                # The host gone again: the new release, whole.
                host.close()
                p.load(reload=True)
                page.check(NEW_LINK in link_text(p), f"offline after the new release the page shows {link_text(p)!r}")
                answers(p)
                p.driver.save_screenshot(os.path.join(shots, "offline-new-release.png"))
                print(f"a new release: seen on the next visit, none of the old files asked for; kept alone, "
                      f"whole ({cache}, {len(expected)} files), also with the host gone")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


page.main(test)
