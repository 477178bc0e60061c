#!/usr/bin/env python3
"""The page's start on a phone's means, two builds side by side: headless Chromium with its
processor slowed four times and a 10 Mbit/s link with 40 ms of latency (the DevTools
protocol's Emulation.setCPUThrottlingRate and Network.emulateNetworkConditions), from
navigation to the setup window's first paint (the program's "first-paint" mark). Each visit
is a first one, in a browser of its own; the two builds take turns, each going first every
other round. Beside each time, the transfer floor: the bytes the page received until its first
paint at the link's rate, plus its latency once. Each build is served with its zip's
precompressed copies (brotli, which Chromium accepts, where the zip has them) and gzip for the
rest, as a host compresses it; with --gzip, gzip alone (the brotli copies left out); with
--as-shipped, each as its own zip has it (a zip without precompressed copies is sent
uncompressed, as scripts/web.sh --serve sent it then). Reports each build's times, their
medians and the ratio; judges nothing.
Usage: phone_bench.py [--gzip | --as-shipped] BEFORE.zip AFTER.zip [ROUNDS]   (web zips of
scripts/web.sh)"""

import glob
import os
import shutil
import statistics
import sys
import tempfile
import zipfile

sys.path.insert(0, os.path.dirname(__file__))
from page import Browser, Server, compress_like_a_host  # noqa: E402

SLOWDOWN = 4
BITS_PER_SECOND = 10_000_000
LATENCY_MS = 40


def first_paint(origin):
    browser = Browser("en-US")
    try:
        driver = browser.driver
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": SLOWDOWN})
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": LATENCY_MS,
            "downloadThroughput": BITS_PER_SECOND / 8, "uploadThroughput": BITS_PER_SECOND / 8})
        painted = browser.open(origin, timeout=180)
        # What the link carried until then: the page and every file it fetched, as sent.
        sent = browser.script(
            "return performance.getEntriesByType('navigation').concat("
            "performance.getEntriesByType('resource'))"
            ".filter(e => e.responseEnd <= arguments[0]).reduce((n, e) => n + e.transferSize, 0)",
            painted)
        return painted, sent
    finally:
        browser.close()


def main():
    arguments = sys.argv[1:]
    as_shipped = arguments[:1] == ["--as-shipped"]
    gzip_only = arguments[:1] == ["--gzip"]
    if as_shipped or gzip_only:
        arguments = arguments[1:]
    if len(arguments) not in (2, 3):
        sys.exit(__doc__)
    rounds = int(arguments[2]) if len(arguments) == 3 else 5
    root = tempfile.mkdtemp(prefix="kelvane-phone-bench.")
    try:
        builds = ("before", "after")
        for name, zip_path in zip(builds, arguments[:2]):
            with zipfile.ZipFile(zip_path) as archive:
                archive.extractall(os.path.join(root, name))
            if gzip_only:
                for copy in glob.glob(os.path.join(root, name, "**", "*.br"), recursive=True):
                    os.remove(copy)
            if not as_shipped:
                compress_like_a_host(os.path.join(root, name))
        server = Server(root)
        times = {name: [] for name in builds}
        floors = {name: [] for name in builds}
        try:
            for round_number in range(rounds):
                order = builds if round_number % 2 == 0 else builds[::-1]
                for name in order:
                    painted, sent = first_paint("%s/%s/kelvane/" % (server.origin, name))
                    times[name].append(painted)
                    # The transfer floor: the bytes sent, at the link's rate, and its latency once.
                    floors[name].append(sent * 8 * 1000 / BITS_PER_SECOND + LATENCY_MS)
                    print("  round %d, %-6s %6.0f ms, %d bytes sent (floor %.0f ms)" % (
                        round_number + 1, name, painted, sent, floors[name][-1]), flush=True)
        finally:
            server.close()
        medians = {name: statistics.median(times[name]) for name in builds}
        for name in builds:
            floor = statistics.median(floors[name])
            print("  %-6s %s: minimum %.0f, median %.0f, maximum %.0f ms; transfer floor %.0f ms,"
                  " the median %.2f x it" % (
                      name, ", ".join("%.0f" % t for t in times[name]), min(times[name]),
                      medians[name], max(times[name]), floor, medians[name] / floor))
        print("web: first paint on a phone's means (%s), median of %d: before %.0f ms, after %.0f"
              " ms: %.2f x" % (
                  "each as shipped" if as_shipped else "gzip" if gzip_only else "brotli where shipped",
                  rounds, medians["before"], medians["after"], medians["after"] / medians["before"]))
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
