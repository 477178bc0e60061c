#!/usr/bin/env python3
"""What a first visit downloads, as the page's server sends it (packaging/web/serve.py, with its
precompressed copies): headless Chromium opens the page in a browser of its own, in English,
Arabic and Japanese, and the server logs every file it answers, until the setup window is drawn
and takes input and then until the service worker has kept the release and the network is
quiet. Each file fetched is then asked for once more as a brotli-speaking and as a
gzip-speaking browser asks, and its bytes as sent are printed by file. Held to limits: before
the setup window takes input at most 150 kB brotli and 200 kB gzip, the whole first visit
(every file it fetches, the worker's included, each time it is fetched) at most 300 kB brotli.
A file fetched that the server does not have, or a text file sent uncompressed to a browser
that accepts brotli, fails too; so does a return visit (a new tab) that downloads anything but
the worker's script, which the browser asks for to look for a new release.
Usage: size.py [--report] SITE_FOLDER [LANGUAGE...]   (--report: print, judge nothing)"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from rig_extra import Browser, fetch, logging_server, setup_up_at, with_probe  # noqa: E402

LANGUAGES = ("en-US", "ar", "ja")
LIMITS = {"before, brotli": 150_000, "before, gzip": 200_000, "whole visit, brotli": 300_000}
# Text a host should send compressed; pictures and fonts are compressed already.
TEXT = (".html", ".js", ".mjs", ".css", ".wasm", ".json", ".webmanifest", ".svg", ".cat", ".txt", "/")

QUIET = """
return (async () => {
  if (!("serviceWorker" in navigator)) return "no worker";
  const registration = await navigator.serviceWorker.getRegistration();
  if (!registration) return null;
  if (registration.installing || registration.waiting) return null;
  return registration.active && registration.active.state === "activated" ? "kept" : null;
})();
"""


def first_visit(site, language):
    """The server's log of one first visit, the time the setup window took input (the server's
    clock), and the size of each file fetched by encoding."""
    server = logging_server(site)
    browser = with_probe(Browser(language, size=(1280, 900)))
    try:
        browser.navigate(server.origin + "/")
        times = setup_up_at(browser)
        ready = (times["origin"] + times["at"]) / 1000
        # The worker keeps its release after the page is up: wait for it, then for quiet.
        worker = browser.until(lambda: browser.script(QUIET), "the service worker to keep the release", 90)
        quiet_since = time.time()
        count = len(server.log)
        while time.time() - quiet_since < 2:
            time.sleep(0.2)
            if len(server.log) != count:
                count, quiet_since = len(server.log), time.time()
        log = list(server.log)
        # The player back in a new tab: what the visit downloads again, by the server's log.
        driver = browser.driver
        old = driver.current_window_handle
        driver.switch_to.new_window("tab")
        fresh = driver.current_window_handle
        driver.switch_to.window(old)
        driver.close()
        driver.switch_to.window(fresh)
        del server.log[:]
        # (A new tab: the probe was the old tab's. The setup window up, or the Qt page's first
        # paint where an older page is measured.)
        browser.navigate(server.origin + "/")
        browser.until(lambda: browser.script(
            "return performance.getEntriesByName('first-paint', 'mark').length > 0"
            " || (!!document.getElementById('FMain') && !document.getElementById('FMain').hidden"
            " && performance.getEntriesByName('kelvane-ready', 'mark').length > 0)"),
            "the page back in a new tab", 60)
        time.sleep(2)
        returned = [(entry["path"], entry["bytes"]) for entry in server.log if int(entry["status"]) == 200]
        sizes = {}
        for path in sorted({entry["path"] for entry in log}):
            try:
                sizes[path] = {encoding: fetch(server.origin, path, encoding)
                               for encoding in ("br", "gzip", "identity")}
            except OSError as error:
                sizes[path] = {"error": str(error)}
        return log, ready, sizes, worker, times["at"], returned
    finally:
        browser.close()
        server.close()


def report(site, language, judge):
    log, ready, sizes, worker, at, returned = first_visit(site, language)
    faults = []
    totals = {"before, brotli": 0, "before, gzip": 0, "whole visit, brotli": 0, "whole visit, gzip": 0}
    rows = {}
    for entry in log:
        path = entry["path"]
        row = rows.setdefault(path, {"before": 0, "after": 0, "status": set()})
        row["status"].add(int(entry["status"]))
        if int(entry["status"]) != 200:
            if int(entry["status"]) >= 400:
                faults.append("%s: %s fetched, answered %d" % (language, path, entry["status"]))
            continue
        before = entry["time"] <= ready
        row["before" if before else "after"] += 1
        size = sizes[path]
        for encoding, name in (("br", "brotli"), ("gzip", "gzip")):
            if "error" in size:
                continue
            totals["whole visit, " + name] += size[encoding][0]
            if before:
                totals["before, " + name] += size[encoding][0]
    print("web: a first visit in %s: the setup window took input %.0f ms after navigation; the"
          " worker: %s" % (language, at, worker))
    print("  %-34s %7s %7s %9s %9s %9s" % ("file", "before", "after", "brotli", "gzip", "raw"))
    for path, row in sorted(rows.items(), key=lambda item: (-item[1]["before"], item[0])):
        size = sizes[path]
        if "error" in size:
            print("  %-34s %7d %7d  %s" % (path, row["before"], row["after"], size["error"]))
            continue
        (br, br_as), (gz, gz_as), (raw, _) = size["br"], size["gzip"], size["identity"]
        note = "" if row["status"] == {200} else "  answered %s" % sorted(row["status"])
        if path.endswith(TEXT) and raw > 1024 and br_as == "identity":
            note += "  sent uncompressed"
            faults.append("%s: %s (%d bytes) is sent uncompressed to a browser that accepts brotli"
                          % (language, path, raw))
        print("  %-34s %7d %7d %9d %9d %9d%s" % (path, row["before"], row["after"], br, gz, raw, note))
    print("  %s" % ", ".join("%s %.1f kB" % (name, value / 1000) for name, value in totals.items()))
    print("  back in a new tab: %s" % (", ".join("%s %d bytes" % item for item in returned) or "nothing downloaded"))
    # Only the worker's own script is asked again, to look for a new release.
    again = [path for path, _ in returned if path != "/sw.js"]
    if again:
        faults.append("%s: a return visit downloads again %s" % (language, again))
    for name, limit in LIMITS.items():
        if totals[name] > limit:
            faults.append("%s: %s %.1f kB, over %.0f kB" % (language, name, totals[name] / 1000, limit / 1000))
    if judge:
        return faults
    for fault in faults:
        print("  (reported) " + fault)
    return []


def main():
    arguments = sys.argv[1:]
    judge = "--report" not in arguments
    arguments = [a for a in arguments if a != "--report"]
    if not arguments:
        sys.exit(__doc__)
    site, languages = arguments[0], arguments[1:] or LANGUAGES
    if any(not language[:1].isalpha() for language in languages):
        sys.exit("size.py: the limits are the page's own now; give languages, not a limit\n" + __doc__)
    faults = []
    for language in languages:
        faults += report(site, language, judge)
    if faults:
        sys.exit("web: FAILED: the first visit's download:\n  " + "\n  ".join(faults))
    print("web: the first visit's download within its limits" if judge else "web: download reported")


if __name__ == "__main__":
    main()
