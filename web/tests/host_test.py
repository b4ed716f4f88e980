# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The folder as a host serves it, read on the wire from nginx with the page's configuration:
the bare address opens the page; each file comes with its type, compressed as the browser
asks (brotli, else gzip, else as it is) and decompressing to the file itself; the files named
after their contents may be kept a year, the page and its service worker are asked for again
each visit; every answer carries the page's policy, which refuses framing, and a page of
another site that frames it gets no program; the link preview's tags; the notice, the
licences and the sources reachable through the page's links. Prints the bytes on the wire
and each file's headers.
usage: host_test.py BUILD-WEB"""

import gzip
import html.parser
import http.client
import os
import re
import shutil
import subprocess
import urllib.parse

import page

# The file (as a pattern of the folder's names), its type, and whether it is kept a year.
FILES = [
    ("index.html", "text/html; charset=utf-8", False),
    ("sw.js", "application/javascript; charset=utf-8", False),
    (r"paaszondag\.[0-9a-f]{10}\.wasm", "application/wasm", True),
    (r"paaszondag\.[0-9a-f]{10}\.js", "application/javascript; charset=utf-8", True),
    (r"qtloader\.[0-9a-f]{10}\.js", "application/javascript; charset=utf-8", True),
    (r"start\.[0-9a-f]{10}\.js", "application/javascript; charset=utf-8", True),
    (r"paaszondag\.[0-9a-f]{10}\.webmanifest", "application/manifest+json; charset=utf-8", True),
    (r"paaszondag\.[0-9a-f]{10}\.png", "image/png", True),
    (r"paaszondag-192\.[0-9a-f]{10}\.png", "image/png", True),
    (r"paaszondag-512\.[0-9a-f]{10}\.png", "image/png", True),
    ("NOTICE.txt", "text/plain; charset=utf-8", False),
]
# What the browser says it takes, and what it should get: the encoding, from which copy.
ENCODINGS = [("br, gzip, deflate", "br", ".br"), ("gzip, deflate", "gzip", ".gz"), ("identity", None, "")]
YEAR = "public, max-age=31536000, immutable"


def get(origin, path, accept="identity", method="GET"):
    """(status, {header: value} in lower case, body) of one request."""
    url = urllib.parse.urlsplit(origin)
    connection = http.client.HTTPConnection(url.hostname, url.port, timeout=30)
    try:
        connection.request(method, path, headers={"Accept-Encoding": accept})
        response = connection.getresponse()
        return response.status, {k.lower(): v for k, v in response.getheaders()}, response.read()
    finally:
        connection.close()


def decoded(body, encoding):
    if encoding == "gzip":
        return gzip.decompress(body)
    if encoding == "br":
        return subprocess.run(["brotli", "-d", "-c"], input=body, capture_output=True, check=True).stdout
    return body


class Tags(html.parser.HTMLParser):
    """The page's meta tags, links and title, as a link preview reads them."""

    def __init__(self):
        super().__init__()
        self.meta, self.links, self.title, self._in_title = {}, [], "", False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "meta":
            self.meta[attrs.get("name") or attrs.get("property") or attrs.get("http-equiv")] = attrs.get("content")
        elif tag == "a":
            self.links.append(attrs.get("href"))
        self._in_title = tag == "title"

    def handle_data(self, data):
        if self._in_title:
            self.title += data

    def handle_endtag(self, tag):
        self._in_title = False


def test(build):
    if shutil.which("brotli") is None:
        page.skip("brotli is not installed")
    site = os.path.join(build, "site")
    names = sorted(os.listdir(site))
    with page.serve(build) as (origin, served):
        # The bare address and the page's own name give the page.
        status, headers, body = get(origin, "/")
        with open(os.path.join(site, "index.html"), "rb") as f:
            index = f.read()
        page.check(status == 200 and body == index, f"the address / answers {status}, not the page")
        page.check(get(origin, "/index.html")[2] == index, "/index.html is not the page")
        tags = Tags()
        tags.feed(index.decode())
        policy = tags.meta["Content-Security-Policy"]
        wire = []
        for pattern, kind, kept in FILES:
            found = [name for name in names if re.fullmatch(pattern, name)]
            page.check(len(found) == 1, f"not one file {pattern} in the folder: {found}")
            name = found[0]
            with open(os.path.join(site, name), "rb") as f:
                raw = f.read()
            sizes = []
            for accept, encoding, copy in reversed(ENCODINGS):
                if copy and not os.path.exists(os.path.join(site, name + copy)):
                    continue
                status, headers, body = get(origin, f"/{name}", accept)
                where = f"/{name} asked with Accept-Encoding: {accept}"
                page.check(status == 200, f"{where}: {status}")
                page.check(headers.get("content-type") == kind, f"{where}: Content-Type {headers.get('content-type')}")
                page.check(headers.get("content-encoding") == encoding,
                           f"{where}: Content-Encoding {headers.get('content-encoding')}, not {encoding}")
                page.check(decoded(body, encoding) == raw, f"{where}: the answer is not the file")
                if encoding:
                    page.check("Accept-Encoding" in headers.get("vary", ""),
                               f"{where}: no Vary: Accept-Encoding, so a cache could hand it to a browser without {encoding}")
                cache = headers.get("cache-control")
                page.check(cache == (YEAR if kept else "no-cache"),
                           f"{where}: Cache-Control {cache}, not {YEAR if kept else 'no-cache'}")
                page.check(headers.get("content-security-policy") == f"{policy}; frame-ancestors 'none'",
                           f"{where}: the policy as a header is {headers.get('content-security-policy')!r}")
                sizes.append(f"{encoding or 'raw'} {len(body):,}")
            wire.append(f"{name}: {' / '.join(sizes)}; " + "; ".join(
                f"{h}: {headers[h]}" for h in ("content-type", "cache-control", "vary", "etag") if h in headers))
        print("On the wire (raw / gzip / brotli) and the headers, each as the last asked got them:")
        print("\n".join(f"  {line}" for line in wire))
        print(f"  every answer: Content-Security-Policy: {policy}; frame-ancestors 'none'")
        # A file that is not there is not kept a year by anyone.
        status, headers, _ = get(origin, "/paaszondag.0123456789.wasm")
        page.check(status == 404 and "cache-control" not in headers,
                   f"a missing file answers {status} with Cache-Control {headers.get('cache-control')}")

        # The link preview: what the page is, in Dutch.
        for tag in ("description", "og:title", "og:description"):
            text = tags.meta.get(tag) or ""
            page.check("Paaszondag" in text or "Pasen" in text, f"the page's {tag} is {text!r}")
        page.check("jaar" in tags.meta["description"], f"the description says {tags.meta['description']!r}")
        print(f"link preview: {tags.meta['og:title']!r}: {tags.meta['og:description']!r}")

        # The links under the window: the notice, the licences, the sources.
        links = {urllib.parse.urljoin("/", href) for href in tags.links}
        page.check({"/NOTICE.txt", "/LICENSES/index.html"} <= links and any(h.endswith("-web-sources.tar") for h in links),
                   f"the page links to {sorted(links)}")
        status, _, notice = get(origin, "/NOTICE.txt")
        page.check(status == 200 and notice.startswith(b"Paaszondag"), f"the notice's link answers {status}")
        licences = Tags()
        licences.feed(get(origin, "/LICENSES/index.html")[2].decode())
        page.check(len(licences.links) > 10, f"the licences' page links {len(licences.links)} texts")
        for href in licences.links:
            target = urllib.parse.urljoin("/LICENSES/index.html", href)
            status, headers, body = get(origin, target, method="HEAD")
            page.check(status == 200 and headers.get("content-type", "").startswith("text/"), f"{target}: {status}")
        tarball = next(h for h in links if h.endswith("-web-sources.tar"))
        status, headers, _ = get(origin, tarball, method="HEAD")
        page.check(status == 200 and int(headers["content-length"]) > 1 << 20,
                   f"the sources' link {tarball} answers {status}")
        print(f"links: /NOTICE.txt, /LICENSES/index.html with {len(licences.links)} texts, {tarball} "
              f"({int(headers['content-length']):,} bytes)")

        # Another site framing the page gets no program: the browser refuses to show it, and
        # nothing of the program is asked for.
        asked = len(list(served))
        frame_page = f"<!doctype html><title>Elders</title><iframe src='{origin}/' width=800 height=600></iframe>"
        with page.foreign_site(frame_page) as foreign, page.Page(origin, load=False) as p:
            p.driver.get(foreign)
            page.wait_for(lambda: [r for r in list(served)[asked:] if r[2] == "/"], "the framed page asked for", 10)
            # Given the time the program would take to start in the frame.
            page.wait_for(lambda: p.js("return document.readyState") == "complete", "the framing page loaded", 10)
            frames = p.cdp("Page.getFrameTree")["frameTree"].get("childFrames", [])
            urls = [f["frame"].get("url") for f in frames]
            p.driver.switch_to.frame(0)
            inside = p.js("return document.documentElement.outerHTML.slice(0, 200)")
            p.driver.switch_to.default_content()
            after = [path for _, _, path in list(served)[asked:]]
        page.check(not any(re.search(r"\.(js|wasm)$", path) for path in after),
                   f"framed by another site, the page asked for {after}")
        page.check("Morvaldi" not in inside and "start." not in inside,
                   f"framed by another site, the frame shows the page: {inside!r}")
        print(f"framed by another site: the frame holds {urls} ({inside[:60]!r}); asked of the host: {after}")

page.main(test)
