#!/usr/bin/env python3
"""The page's Content-Security-Policy holds in all three engines: a test page of the tests' own
carries the policy exactly as the game's index.html does, served with no header, and tries what
the policy must refuse: an inline script, eval(), a fetch and an image from another origin (a
live server: only the policy can stop them). Each engine must refuse all four and report each
to the page. The host's header (packaging/web/serve.py) is the page's policy with the framing
rule added. Then the game itself in each engine, started and a move played: every request it
made (its resource timing, and in Chromium every request the DevTools protocol saw, those the
policy blocked included) is to its own origin, and nothing breached its policy. The game's
pages are played under the policy elsewhere too (play.py, engines.py, phone.py): their server
fails on any breach reported.
Usage: policy.py SITE_FOLDER"""

import json
import os
import re
import shutil
import sys
import tempfile
import time
import urllib.request

from PIL import Image

sys.path.insert(0, os.path.dirname(__file__))
from engines import Display, Firefox, WebKit  # noqa: E402
from page import Browser, Server  # noqa: E402

PAGE = """<!doctype html>
<html>
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="%s">
<title>policy</title>
<script src="policy-check.js"></script>
</head>
<body>
<script>globalThis.inlineRan = true;</script>
</body>
</html>
"""

SCRIPT = """"use strict";
const result = { violations: [] };
document.addEventListener("securitypolicyviolation", (event) => {
  result.violations.push((event.effectiveDirective || event.violatedDirective).split("-src")[0]);
});
const other = location.href.replace("127.0.0.1", "localhost");
const tries = [
  fetch(other, { mode: "no-cors" }).then(() => "allowed", () => "refused")
    .then((answer) => { result.fetch = answer; }),
  new Promise((done) => {
    const image = new Image();
    image.onload = () => done("allowed");
    image.onerror = () => done("refused");
    image.src = other.replace(/[^/]*$/, "dot.png");
  }).then((answer) => { result.image = answer; }),
];
try {
  eval("1");
  result.eval = "allowed";
} catch (error) {
  result.eval = "refused";
}
window.addEventListener("load", () => {
  result.inline = globalThis.inlineRan ? "allowed" : "refused";
  // Violations are reported to the page a little after they happen.
  Promise.all(tries).then(() => new Promise((done) => setTimeout(done, 1000))).then(() => {
    document.title = JSON.stringify(result);
  });
});
"""

def page_policy(site):
    with open(os.path.join(site, "index.html"), encoding="utf-8") as page:
        found = re.search(r'<meta http-equiv="Content-Security-Policy" content="([^"]*)">', page.read())
    assert found, "index.html carries no Content-Security-Policy"
    return found.group(1)


def check_engine(name, browser, origin):
    browser.navigate(origin + "/policy-check.html")
    title = browser.until(lambda: (lambda t: t if t.startswith("{") else None)(
        browser.script("return document.title")), "the policy check in " + name, 30)
    result = json.loads(title)
    allowed = [what for what in ("inline", "eval", "fetch", "image") if result[what] != "refused"]
    assert not allowed, "%s let through: %s" % (name, allowed)
    missing = {"script", "connect", "img"} - set(result["violations"])
    assert not missing, "%s reported no breach of %s: %s" % (name, sorted(missing), result["violations"])
    print("web: policy in %s: inline script, eval, a fetch and an image off the origin refused" % name)


OWN_ORIGIN = """
const entries = performance.getEntriesByType("navigation").concat(performance.getEntriesByType("resource"));
return {origin: location.origin, urls: entries.map((e) => e.name),
        violations: globalThis.kelvaneViolations || []};
"""

# The violations the page hears of, in engines whose driver cannot add a script before the page's.
LISTEN = """
globalThis.kelvaneViolations = globalThis.kelvaneViolations || [];
document.addEventListener("securitypolicyviolation", (e) => kelvaneViolations.push(e.violatedDirective + " " + e.blockedURI));
"""


def game_stays_home(name, browser, origin):
    """The game started and a move played: nothing fetched off the page's origin."""
    # Only what this page asks for: what the browser fetched before (its new tab) is not the game's.
    browser.collect_logs()
    browser.requests = []
    browser.open(origin + "/")
    browser.script(LISTEN)
    browser.click_on("#FMain-BStart")
    browser.until(lambda: browser.script("return !document.getElementById('FGame').hidden"),
                  "the game window in " + name, 20)
    free = browser.script("return [...document.querySelectorAll('#FGame button')].find((b) =>"
                          " /^FGame-[ABC][123]$/.test(b.id) && /empty$/.test(b.getAttribute('aria-label')"
                          " || b.textContent.trim())).id")
    browser.click_on("#" + free)
    time.sleep(1)
    found = browser.script(OWN_ORIGIN)
    # Chromium's driver also has every request its DevTools log saw.
    browser.collect_logs()
    urls = found["urls"] + getattr(browser, "requests", [])
    away = sorted({u for u in urls if not u.startswith(found["origin"] + "/") and u != found["origin"]
                   and not u.startswith(("data:", "blob:"))})
    assert found["origin"] == origin, (found["origin"], origin)
    assert not away, "the game in %s asked for files off its origin: %s" % (name, away)
    assert not found["violations"], "the game in %s breached its policy: %s" % (name, found["violations"])
    print("web: policy: the game in %s fetched %d files, all from its own origin" % (name, len(set(urls))))


def main():
    site = sys.argv[1]
    policy = page_policy(site)
    for directive in ("default-src 'self'", "script-src 'self' 'wasm-unsafe-eval'", "object-src 'none'"):
        assert directive in policy, "the page's policy lacks %s: %s" % (directive, policy)
    assert "'unsafe-inline'" not in policy and "'unsafe-eval'" not in policy, policy

    # The host sends the same policy, and forbids framing by another site.
    served = Server(site)
    try:
        with urllib.request.urlopen(served.origin + "/") as answer:
            header = answer.headers.get("Content-Security-Policy", "")
    finally:
        served.close()
    assert header.startswith(policy) and "frame-ancestors 'self'" in header, header

    folder = tempfile.mkdtemp(prefix="kelvane-policy.")
    try:
        with open(os.path.join(folder, "policy-check.html"), "w", encoding="utf-8") as page:
            page.write(PAGE % policy)
        with open(os.path.join(folder, "policy-check.js"), "w", encoding="utf-8") as script:
            script.write(SCRIPT)
        # A real picture, so that the image fails only if the policy stops it.
        Image.new("RGB", (1, 1)).save(os.path.join(folder, "dot.png"))
        # No index.html here: the server sends no policy of its own, the page's meta alone holds.
        server = Server(folder)
        game = Server(site)
        display = Display()
        try:
            chromium = Browser("en-US", size=(1280, 900))
            try:
                check_engine("Chromium", chromium, server.origin)
            finally:
                chromium.close()
            chromium = Browser("en-US", size=(1280, 900))
            try:
                game_stays_home("Chromium", chromium, game.origin)
            finally:
                chromium.close()
            for engine in (Firefox, WebKit):
                browser = engine(display)
                try:
                    check_engine(engine.__name__, browser, server.origin)
                    game_stays_home(engine.__name__, browser, game.origin)
                finally:
                    browser.close()
        finally:
            display.close()
            # The test page's breaches are wanted; the game's server fails on any.
            server.violations.clear()
            server.close()
            game.close()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
