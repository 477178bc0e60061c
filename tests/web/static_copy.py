#!/usr/bin/env python3
"""A static copy of the page's setup window, the measure of its first paint: the built page
opened in headless Chromium at 1280 x 900, its document once the setup window is up written out
as plain HTML with no script (no module, no preload of one, no worker, no policy: the page's own
inline styles from its script stay), beside the same stylesheets and pictures, in a copy of the
site with precompressed copies made as the site has them, so that it is served the same way.
Usage: static_copy.py SITE_FOLDER OUT_FOLDER"""

import gzip
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
from rig_extra import Browser, Server, setup_up_at, with_probe  # noqa: E402

SERIALISE = r"""
const copy = document.documentElement.cloneNode(true);
for (const e of copy.querySelectorAll("script, link[rel=modulepreload], link[rel=preload], link[rel=manifest],"
                                      + " meta[http-equiv=Content-Security-Policy]")) e.remove();
for (const e of copy.querySelectorAll("*"))
  for (const a of [...e.attributes]) if (/^on/i.test(a.name)) e.removeAttribute(a.name);
// The pictures as the page chose them for this screen: the same files, fetched the same way.
for (const img of copy.querySelectorAll("img")) img.removeAttribute("loading");
return "<!doctype html>\n" + copy.outerHTML;
"""


def make(site, out):
    server = Server(site)
    browser = with_probe(Browser("en-US", size=(1280, 900)))
    try:
        browser.navigate(server.origin + "/")
        setup_up_at(browser)
        browser.settle(0.3)
        html = browser.script(SERIALISE)
    finally:
        browser.close()
        server.close()
    assert "FMain-BStart" in html and "<script" not in html, "the copy lacks the setup window or kept a script"
    if os.path.exists(out):
        shutil.rmtree(out)
    shutil.copytree(site, out)
    # Nothing of the page's script may run in the copy, not even from the worker's cache.
    for root, _, files in os.walk(out):
        for name in files:
            if name.endswith((".js", ".mjs", ".wasm", ".js.br", ".js.gz", ".mjs.br", ".mjs.gz",
                              ".wasm.br", ".wasm.gz")):
                os.remove(os.path.join(root, name))
    page = os.path.join(out, "index.html")
    data = html.encode("utf-8")
    with open(page, "wb") as target:
        target.write(data)
    for suffix in (".gz", ".br"):
        if os.path.exists(page + suffix):
            os.remove(page + suffix)
    if os.path.exists(os.path.join(site, "index.html.gz")):
        with open(page + ".gz", "wb") as packed:
            packed.write(gzip.compress(data, compresslevel=9, mtime=0))
    if os.path.exists(os.path.join(site, "index.html.br")):
        subprocess.run(["brotli", "-q", "11", "-f", "-o", page + ".br", page], check=True)
    return len(data)


def main():
    site, out = sys.argv[1], sys.argv[2]
    print("web: a static copy of the setup window, %d bytes, in %s" % (make(site, out), out))


if __name__ == "__main__":
    main()
