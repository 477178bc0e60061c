#!/usr/bin/env python3
"""Where the page's start goes, step by step, in headless Chromium: for each visit (a first one,
in a browser of its own) the times after navigation of the page's last byte, the program's
first and last byte (kelvane.wasm), its script loaded, compiled, instantiated, main() entered
(page.js's marks), the language's catalogue in, the fonts registered, the windows built, the
setup window's first paint and the page's bridges made after it (the program's marks); then
the median of each step. The bare form makes only the page's marks: its own steps show as "-". With
--phone, on a phone's means as phone_bench.py sets them (the processor slowed four times,
10 Mbit/s, 40 ms); with --bare BUILD, the bare Qt form of bench/bare_form.cpp on the same page
beside the game. A benchmark: judges nothing.
Usage: trace.py SITE_FOLDER [--phone] [--bare BARE_FORM_BUILD_FOLDER] [ROUNDS]"""

import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from page import Browser, Server, compress_like_a_host  # noqa: E402
from phone_bench import BITS_PER_SECOND, LATENCY_MS, SLOWDOWN  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "packaging", "web"))
import seal  # noqa: E402

STEPS = ("page", "wasm first byte", "wasm last byte", "script", "compiled", "instantiated", "main",
         "catalogue", "fonts", "windows", "first paint", "bridges")

READ = """
const resource = (name) => performance.getEntriesByType("resource").find((e) => e.name.endsWith(name));
const mark = (name) => (performance.getEntriesByName(name, "mark")[0] || {}).startTime;
const wasm = resource("/kelvane.wasm") || {};
return [performance.getEntriesByType("navigation")[0].responseEnd, wasm.responseStart, wasm.responseEnd,
        mark("kelvane-script"), mark("kelvane-compiled"), mark("kelvane-instantiated"),
        mark("kelvane-main"), mark("kelvane-catalogue"), mark("kelvane-fonts"),
        mark("kelvane-windows"), mark("first-paint"), mark("kelvane-bridges")];
"""


def visit(address, phone):
    browser = Browser("en-US")
    try:
        if phone:
            driver = browser.driver
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": SLOWDOWN})
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": LATENCY_MS,
                "downloadThroughput": BITS_PER_SECOND / 8, "uploadThroughput": BITS_PER_SECOND / 8})
        browser.open(address, timeout=180)
        return browser.script(READ)
    finally:
        browser.close()


def main():
    arguments = sys.argv[1:]
    phone = "--phone" in arguments
    arguments = [a for a in arguments if a != "--phone"]
    bare = None
    if "--bare" in arguments:
        at = arguments.index("--bare")
        bare = arguments[at + 1]
        del arguments[at:at + 2]
    if len(arguments) not in (1, 2):
        sys.exit(__doc__)
    site, rounds = arguments[0], int(arguments[1]) if len(arguments) == 2 else 5
    root = tempfile.mkdtemp(prefix="kelvane-trace.")
    try:
        builds = ["game"] + (["bare"] if bare else [])
        for name in builds:
            shutil.copytree(site, os.path.join(root, name))
        if bare:
            for suffix in (".js", ".wasm"):
                for copy in (".gz", ".br"):
                    path = os.path.join(root, "bare", "kelvane" + suffix + copy)
                    if os.path.exists(path):
                        os.remove(path)
                shutil.copy(os.path.join(bare, "kelvane_bare_form" + suffix),
                            os.path.join(root, "bare", "kelvane" + suffix))
            if seal.checks_files(os.path.join(root, "bare")):
                seal.seal(os.path.join(root, "bare"))
        for name in builds:
            compress_like_a_host(os.path.join(root, name))
        server = Server(root)
        times = {name: [] for name in builds}
        try:
            for round_number in range(rounds):
                order = builds if round_number % 2 == 0 else builds[::-1]
                for name in order:
                    times[name].append(visit("%s/%s/" % (server.origin, name), phone))
        finally:
            server.close()
        print("web: the start, step by step, %s, median of %d (ms after navigation):"
              % ("on a phone's means" if phone else "on this desktop", rounds))
        print("  %-16s %s" % ("", "".join("%10s" % name for name in builds)))
        for step, label in enumerate(STEPS):
            cells = []
            for name in builds:
                values = [visit_times[step] for visit_times in times[name] if visit_times[step] is not None]
                cells.append("%10.0f" % statistics.median(values) if values else "%10s" % "-")
            print("  %-16s %s" % (label, "".join(cells)))
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
