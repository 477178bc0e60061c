#!/usr/bin/env python3
"""A release replacing another for a returning player, in headless Chromium, the way a host
serves it: the page's folder served by a plain static server with its files dated days back,
one visit with the service worker ready, then a new release put in its place, dated later,
and the player coming back in a new tab of the same browser. The new release is the page by
the second return, the worker's cache holds exactly its files, and the game plays. With
Last-Modified alone (python3 -m http.server, default nginx), with Cache-Control:
max-age=3600, and with entity tags. A first visit downloads each file once.

Then the updates that go wrong: the connection cut in the middle of the WebAssembly module, the
page's first script module cut short, its stylesheet with other bytes. The player keeps the old
release whole, online and with no server at all, and gets the new one whole once the host
serves it right.

The two releases are the built page with a marker in the page, in each of its script modules
and in the WebAssembly module (a custom section, read back through the page's own fetch),
sealed again (packaging/web/seal.py).
A new release arriving in the middle of a game leaves the open page the old release to the
game's end and beyond; the next visit is the new one.
Usage: update.py SITE_FOLDER [last-modified | max-age | etag | mid-game | cut | short | wrong]..."""

import gzip
import io
import json
import os
import re
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(__file__))
from page import Browser, Server  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "packaging", "web"))
import seal  # noqa: E402
import serve  # noqa: E402

DAY = 86400


def leb128(number):
    out = bytearray()
    while True:
        byte, number = number & 0x7F, number >> 7
        out.append(byte | (0x80 if number else 0))
        if not number:
            return bytes(out)


def site_files(site):
    """The page's own files by kind: its WebAssembly module, its script modules (the worker
    aside), the module index.html starts, and its stylesheets."""
    names = []
    for root, _, files in os.walk(site):
        for name in files:
            if not name.endswith((".br", ".gz")):
                names.append(os.path.relpath(os.path.join(root, name), site).replace(os.sep, "/"))
    with open(os.path.join(site, "index.html"), encoding="utf-8") as page:
        html = page.read()
    started = re.findall(r'<script[^>]*type="?module"?[^>]*src="?([^" >]+)', html) + \
        re.findall(r'<script[^>]*src="?([^" >]+)"?[^>]*type="?module', html)
    modules = sorted(n for n in names if n.endswith((".js", ".mjs")) and n != "sw.js")
    wasm = sorted(n for n in names if n.endswith(".wasm"))
    assert len(wasm) == 1, "the page has %d WebAssembly modules: %s" % (len(wasm), wasm)
    assert started, "index.html starts no script module"
    return {"wasm": wasm[0], "modules": modules, "first": started[0].lstrip("./"),
            "styles": sorted(n for n in names if n.endswith(".css"))}


def make_release(site, folder, marker, days_ago):
    """The built page as release MARKER, its files dated DAYS_AGO back. Returns what its worker
    keeps: {"release": name, "files": {file: sha256}}."""
    shutil.copytree(site, folder)
    kinds = site_files(site)

    def rewrite(name, change):
        path = os.path.join(folder, name)
        with open(path, "rb") as source:
            data = change(source.read())
        with open(path, "wb") as target:
            target.write(data)
        for suffix in (".br", ".gz"):
            if os.path.exists(path + suffix):
                os.remove(path + suffix)
                if suffix == ".gz":
                    with open(path + suffix, "wb") as packed:
                        packed.write(gzip.compress(data, compresslevel=6, mtime=0))

    rewrite("index.html", lambda data: re.sub(
        rb"(<meta charset=\"?utf-8\"?>)", rb'\1\n<meta name="kelvane-release" content="%s">' % marker.encode(),
        data, count=1, flags=re.IGNORECASE))
    for module in kinds["modules"]:
        rewrite(module, lambda data, m=module: data + (
            b'\nglobalThis.kelvaneReleases = Object.assign(globalThis.kelvaneReleases || {}, {"%s": "%s"});\n'
            % (m.encode(), marker.encode())))
    name, payload = b"kelvane-release", marker.encode()
    body = leb128(len(name)) + name + payload
    rewrite(kinds["wasm"], lambda data: data + b"\x00" + leb128(len(body)) + body)
    seal.seal(folder)
    # The worker's precompressed copies are the old worker's: made again from the sealed one.
    rewrite("sw.js", lambda data: data)
    stamp = time.time() - days_ago * DAY
    for root, _, files in os.walk(folder):
        for file_name in files:
            os.utime(os.path.join(root, file_name), (stamp, stamp))
    with open(os.path.join(folder, "sw.js"), encoding="utf-8") as worker:
        text = worker.read()
    files = json.loads(seal.FILES_LINE.search(text).group(1))
    release = seal.RELEASE_LINE.search(text).group(0).split('"')[1]
    return {"marker": marker, "release": release, "files": files, "kinds": kinds}


class Host(serve.PageHandler):
    """A static host as the test sets it: which validators and caching headers it sends, which
    files it breaks and how, and a log of what it answered."""
    etags = False
    cache_control = None
    faults = {}
    log = []
    sent = []

    def send_head(self):
        name = self.path.split("?")[0].lstrip("/")
        fault = self.faults.get(name)
        if not fault:
            return super().send_head()
        with open(self.translate_path(self.path), "rb") as source:
            data = source.read()
        if fault == "wrong":
            body, length = data[:-1] + bytes([data[-1] ^ 0xFF]), len(data)
        elif fault == "short":
            body = data[:len(data) // 2]
            length = len(body)
        else:  # "cut": the connection lost halfway through
            body, length = data[:len(data) // 2], len(data)
            self.close_connection = True
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(self.path))
        self.send_header("Content-Length", str(length))
        self.end_headers()
        return io.BytesIO(body)

    def send_response(self, code, message=None):
        validated = bool(self.headers.get("If-None-Match") or self.headers.get("If-Modified-Since"))
        self.log.append((self.path.split("?")[0].lstrip("/") or "./", code, validated))
        super().send_response(code, message)

    def send_header(self, keyword, value):
        if keyword == "Content-Length" and self.log:
            self.sent.append(int(value))
        super().send_header(keyword, value)


def host(etags=False, cache_control=None):
    return type("Host", (Host,), {"etags": etags, "cache_control": cache_control, "faults": {},
                                  "log": [], "sent": []})


WORKER = """
return (async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  if (!registration) {
    return null;
  }
  if (arguments[0]) {
    try { await registration.update(); } catch (error) {}
  }
  const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
  for (let i = 0; i < 900 && (registration.installing
       || (registration.active && registration.active.state === "activating")); i++) {
    await sleep(100);
  }
  return { active: !!registration.active && registration.active.state === "activated",
           waiting: !!registration.waiting,
           controlled: !!navigator.serviceWorker.controller };
})();
"""

CACHES = """
return (async () => {
  const hex = (buffer) => Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, "0")).join("");
  const found = {};
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    const files = {};
    for (const request of await cache.keys()) {
      const body = await (await cache.match(request)).arrayBuffer();
      files[new URL(request.url).pathname.replace(/^\\//, "") || "./"] = hex(await crypto.subtle.digest("SHA-256", body));
    }
    found[name] = files;
  }
  return found;
})();
"""

# The releases the page runs: its own marker, each script module's that ran, and the
# WebAssembly module's as the page's fetch gets it (the worker's copy once it serves the page;
# on a first visit the browser's, so that the check downloads nothing again).
RELEASE_SEEN = """
const meta = document.querySelector("meta[name=kelvane-release]");
const modules = globalThis.kelvaneReleases || {};
return (async () => {
  let wasm = null;
  try {
    const module = await WebAssembly.compile(await (await fetch(arguments[0], {cache: "force-cache"})).arrayBuffer());
    const sections = WebAssembly.Module.customSections(module, "kelvane-release");
    wasm = sections.length ? new TextDecoder().decode(sections[0]) : null;
  } catch (error) {
    wasm = "unread: " + error;
  }
  return {page: meta ? meta.content : null, modules, wasm};
})();
"""

CELL_NAMES = "[...document.querySelectorAll('#FGame button[id^=FGame-]')].filter((b) => /^FGame-[ABC][123]$/.test(b.id))"
FILLED = "return %s.filter((b) => !/empty$/.test(b.getAttribute('aria-label') || b.textContent.trim())).length" % CELL_NAMES
FIRST_FREE = "return %s.find((b) => /empty$/.test(b.getAttribute('aria-label') || b.textContent.trim())).id" % CELL_NAMES


class Player:
    """One browser, its player coming back to the page in new tabs."""

    def __init__(self, kinds):
        self.kinds = kinds
        self.browser = Browser("en-US", size=(1280, 900))

    def visit(self, origin, new_tab=True):
        """Opens the page (in a new tab, the old one closed first) and returns the release it
        runs: the page's, its script's and the program's markers, which must agree."""
        driver = self.browser.driver
        if new_tab:
            old = driver.current_window_handle
            driver.switch_to.new_window("tab")
            fresh = driver.current_window_handle
            driver.switch_to.window(old)
            driver.close()
            driver.switch_to.window(fresh)
        self.browser.open(origin + "/")
        seen = self.browser.script(RELEASE_SEEN, self.kinds["wasm"])
        markers = {seen["page"], seen["wasm"]} | set(seen["modules"].values())
        assert len(markers) == 1 and self.kinds["first"] in seen["modules"], \
            "the page runs a mix of releases: %s" % seen
        return seen["page"]

    def worker(self, look_for_update=False):
        return self.browser.script(WORKER, look_for_update)

    def ready(self):
        """Waits for the worker to keep the page and serve it."""
        return self.browser.until(lambda: (lambda state: state if state and state["active"]
                                           and state["controlled"] else None)(self.worker()),
                                  "the service worker to take the page", 90)

    def caches(self):
        return self.browser.script(CACHES)

    def plays(self):
        """The game starts by a click and a move is answered."""
        browser = self.browser
        browser.settle(0.2)
        browser.click_on("#FMain-BStart")
        browser.until(lambda: browser.script("return !document.getElementById('FGame').hidden"),
                      "the game window; the page runs %s" % browser.script(RELEASE_SEEN, self.kinds["wasm"]))
        before = browser.script(FILLED)
        free = browser.script(FIRST_FREE)
        browser.click_on("#" + free)
        browser.until(lambda: browser.script(FILLED) > before or browser.script(
            "return document.getElementById('FWin').open"), "an answer to a move on " + free, 10)
        refused = browser.violations()
        assert not refused, "the page's policy refused: %s" % refused

    def close(self):
        self.browser.close()


def expect_cache(player, release, what):
    """The worker's caches are exactly RELEASE's: one cache, its name, every file its own."""
    expected = dict(release["files"], **{"index.html": release["files"]["./"]})
    found = player.caches()
    kelvane = {name: files for name, files in found.items() if name.startswith("kelvane-")}
    assert list(kelvane) == ["kelvane-" + release["release"]], \
        "%s: caches %s, not release %s's alone" % (what, sorted(kelvane), release["marker"])
    files = kelvane["kelvane-" + release["release"]]
    wrong = sorted(name for name in set(files) | set(expected) if files.get(name) != expected.get(name))
    assert not wrong, "%s: files not release %s's: %s" % (what, release["marker"], wrong)


def swap(live, release_folder):
    shutil.rmtree(live)
    shutil.copytree(release_folder, live)


def come_back_for(player, server, new, label):
    """The player returns until the page is release NEW: on the first return, or on the second
    once the new release, readied in the background during the first, is ready. Returns the
    releases the returns ran; the worker's cache then holds exactly NEW's files."""
    returns = [player.visit(server.origin)]
    if returns[0] != new["marker"]:
        player.browser.until(lambda: player.worker(look_for_update=True)["waiting"],
                             "%s: the new release to be ready" % label, 90)
        returns.append(player.visit(server.origin))
    assert returns[-1] == new["marker"], "%s: the returns ran %s" % (label, returns)
    expect_cache(player, new, label)
    return returns


def first_visit(player, server, handler, old):
    seen = player.visit(server.origin, new_tab=False)
    assert seen == old["marker"], seen
    player.ready()
    expect_cache(player, old, "after the first visit")
    sent = {}
    for name, code, _ in handler.log:
        if code == 200:
            sent[name] = sent.get(name, 0) + 1
    twice = {name: count for name, count in sent.items() if count > 1}
    assert not twice, "a first visit downloaded files more than once: %s" % twice
    return len(sent), sum(handler.sent)


def replaced_whole(site_a, site_b, old, new, work, label, handler):
    """A returning player gets the new release whole, by the second return at the latest."""
    live = os.path.join(work, "live-" + label)
    shutil.copytree(site_a, live)
    server = Server(live, handler)
    player = Player(old["kinds"])
    try:
        files, size = first_visit(player, server, handler, old)
        print("web: update (%s): the first visit downloaded %d files once each, %d bytes"
              % (label, files, size))
        swap(live, site_b)
        del handler.log[:]
        returns = come_back_for(player, server, new, label)
        # The worker asked the server for every file rather than take the browser's copy, and
        # a truthful host needed no second try.
        kept = set(new["files"]) | {"index.html"}
        fetched = [(name, validated) for name, code, validated in handler.log if name in kept and name != "./"]
        blind = sorted({name for name, validated in fetched if not validated})
        assert not blind, "%s: fetched past the browser's copy, not revalidated: %s" % (label, blind)
        again = sorted({name for name, _ in fetched if [n for n, _ in fetched].count(name) > 1})
        assert not again, "%s: fetched more than once: %s" % (label, again)
        player.plays()
        print("web: update (%s): release B on return %d of %s" % (label, len(returns), returns))
    finally:
        player.close()
        server.close()


def mid_game(site_a, site_b, old, new, work):
    """A new release arriving while the player is in the middle of a game: the worker readies
    it in the background, but the open page stays the old release (no reload, every script the
    old one's) through the rest of the game and Play Again; the next visit is the new release."""
    label = "a game under way"
    handler = host()
    live = os.path.join(work, "live-mid-game")
    shutil.copytree(site_a, live)
    server = Server(live, handler)
    player = Player(old["kinds"])
    browser = player.browser
    try:
        first_visit(player, server, handler, old)
        player.plays()
        browser.script("globalThis.kelvaneSameDocument = true")
        swap(live, site_b)
        browser.until(lambda: player.worker(look_for_update=True)["waiting"],
                      "%s: the new release readied beside the game" % label, 90)
        for _ in range(9):
            if browser.script("return document.getElementById('FWin').open"):
                break
            before = browser.script(FILLED)
            browser.click_on("#" + browser.script(FIRST_FREE))
            browser.until(lambda: browser.script(FILLED) > before, "%s: a move answered" % label, 10)
        assert browser.script("return document.getElementById('FWin').open"), "%s: the game did not end" % label
        browser.click_on("#FWin-Button1")
        browser.until(lambda: browser.script("return !document.getElementById('FMain').hidden"),
                      "%s: the setup window after Play Again" % label)
        seen = browser.script(RELEASE_SEEN, old["kinds"]["wasm"])
        assert browser.script("return globalThis.kelvaneSameDocument === true"), \
            "%s: the page was reloaded under the player" % label
        assert {seen["page"]} | set(seen["modules"].values()) == {old["marker"]}, \
            "%s: the open page changed release: %s" % (label, seen)
        returns = come_back_for(player, server, new, label)
        player.plays()
        print("web: update during a game: the game and Play Again stayed release A, then release B"
              " on return %d of %s" % (len(returns), returns))
    finally:
        player.close()
        server.close()


def broken_update(site_a, site_b, old, new, work, file_name, fault, offline):
    """A new release whose FILE_NAME the host breaks (FAULT): the old release stays, whole and
    playing; the new one arrives whole once the host is mended."""
    label = "%s %s" % (file_name, fault)
    handler = host()
    live = os.path.join(work, "live-%s-%s" % (fault, file_name.replace("/", "-")))
    shutil.copytree(site_a, live)
    server = Server(live, handler)
    player = Player(old["kinds"])
    try:
        first_visit(player, server, handler, old)
        handler.faults[file_name] = fault
        swap(live, site_b)
        del handler.log[:]
        seen = player.visit(server.origin)
        # The install tries the broken file twice, then gives up (or, wrongly, keeps it).
        player.browser.until(lambda: [entry[0] for entry in handler.log].count(file_name) >= 2
                             or player.worker()["waiting"], "%s: the new release's install" % label, 90)
        state = player.worker(look_for_update=True)
        assert seen == old["marker"], "%s: the page ran release %s" % (label, seen)
        assert not state["waiting"], "%s: the new release was installed with its broken file" % label
        expect_cache(player, old, label)
        assert player.visit(server.origin) == old["marker"]
        player.plays()
        if offline:
            port = server.port
            server.close()
            assert player.visit("http://127.0.0.1:%d" % port) == old["marker"]
            player.plays()
            server = Server(live, handler, port=port)
        del handler.faults[file_name]
        come_back_for(player, server, new, label + ", mended")
        player.plays()
        print("web: update with %s: the old release kept%s, the new one whole once mended"
              % (label, " (offline too)" if offline else ""))
    finally:
        player.close()
        server.close()


HOSTS = {"last-modified": ("Last-Modified alone", {}),
         "max-age": ("Cache-Control: max-age=3600", {"cache_control": "max-age=3600"}),
         "etag": ("entity tags", {"etags": True})}
# Which file the host breaks for each fault, and whether the old release is then played offline.
FAULTS = {"cut": ("wasm", True), "short": ("first", False), "wrong": ("styles", False)}


def main():
    """Every case, or those named after the folder (a host's caching or a fault)."""
    site, chosen = sys.argv[1], sys.argv[2:] or list(HOSTS) + ["mid-game"] + list(FAULTS)
    work = tempfile.mkdtemp(prefix="kelvane-update.")
    try:
        site_a, site_b = os.path.join(work, "a"), os.path.join(work, "b")
        old = make_release(site, site_a, "A", 10)
        new = make_release(site, site_b, "B", 2)
        assert old["release"] != new["release"]
        for name in chosen:
            if name == "mid-game":
                mid_game(site_a, site_b, old, new, work)
            elif name in HOSTS:
                label, settings = HOSTS[name]
                replaced_whole(site_a, site_b, old, new, work, label, host(**settings))
            else:
                kind, offline = FAULTS[name]
                file_name = old["kinds"][kind] if kind != "styles" else old["kinds"]["styles"][0]
                broken_update(site_a, site_b, old, new, work, file_name, name, offline)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("web: updates passed")


if __name__ == "__main__":
    main()
