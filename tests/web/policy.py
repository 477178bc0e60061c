#!/usr/bin/env python3
"""The page's Content-Security-Policy holds in all three engines: a test page of the tests' own
carries the policy exactly as the game's index.html does, served with no header, and tries what
the policy must refuse: an inline script, eval(), a fetch and an image from another origin (a
live server: only the policy can stop them). Each engine must refuse all four and report each
to the page. The host's header (packaging/web/serve.py) is the page's policy with the framing
rule added. The game's own pages are played under the policy elsewhere (play.py, engines.py,
phone.py, storm.py): their server fails on any breach reported.
Usage: policy.py SITE_FOLDER"""

import json
import os
import re
import shutil
import sys
import tempfile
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
        display = Display()
        try:
            chromium = Browser("en-US")
            try:
                check_engine("Chromium", chromium, server.origin)
            finally:
                chromium.close()
            for engine in (Firefox, WebKit):
                browser = engine(display)
                try:
                    check_engine(engine.__name__, browser, server.origin)
                finally:
                    browser.close()
        finally:
            display.close()
            server.violations.clear()
            server.close()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
