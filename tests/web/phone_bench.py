#!/usr/bin/env python3
"""The page's start on a phone's means: headless Chromium as a phone (393 x 852, three device
pixels to a CSS pixel, touch) with its processor slowed four times, on the tree's phone link
(10 Mbit/s, 40 ms) and on slow 4G (1.6 Mbit/s, a 150 ms round trip), from navigation until the
setup window is drawn and takes input. Each visit is a first one, in a browser of its own; the
builds take turns. Each site is served as packaging/web/serve.py serves it, with the
precompressed copies it ships. Beside each time, the transfer floor: the bytes received until
then at the link's rate, plus one round trip. With --old, the Qt page of before beside the page.
Reports the times and their medians; judges nothing.
Usage: phone_bench.py SITE_FOLDER [--old OLD_SITE_FOLDER] [--profile phone|slow-4g] [ROUNDS]"""

import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from rig_extra import PHONE, PROFILES, Browser, Server, emulate_phone, setup_up_at, slow_down, with_probe  # noqa: E402

# Kept for trace.py, which times the start's steps on the tree's phone.
SLOWDOWN = PROFILES["phone"]["cpu"]
BITS_PER_SECOND = PROFILES["phone"]["bits"]
LATENCY_MS = PROFILES["phone"]["latency"]

SENT = """
return performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
  .filter(e => e.startTime <= arguments[0]).reduce((n, e) => n + e.transferSize, 0);
"""


def first_visit(address, profile):
    browser = with_probe(Browser("en-US", ratio=3, size=PHONE))
    try:
        emulate_phone(browser, PHONE)
        slow_down(browser, profile)
        browser.navigate(address)
        at = setup_up_at(browser, timeout=240)["at"]
        sent = browser.script(SENT, at)
        means = PROFILES[profile]
        return at, sent, sent * 8 * 1000 / means["bits"] + means["latency"]
    finally:
        browser.close()


def option(arguments, name):
    if name not in arguments:
        return None
    at = arguments.index(name)
    value = arguments[at + 1]
    del arguments[at:at + 2]
    return value


def main():
    arguments = sys.argv[1:]
    old = option(arguments, "--old")
    profiles = [option(arguments, "--profile")] if "--profile" in arguments else list(PROFILES)
    if len(arguments) not in (1, 2) or any(p not in PROFILES for p in profiles):
        sys.exit(__doc__)
    site, rounds = arguments[0], max(5, int(arguments[1]) if len(arguments) == 2 else 5)
    root = tempfile.mkdtemp(prefix="kelvane-phone-bench.")
    try:
        builds = ["page"] + (["old"] if old else [])
        shutil.copytree(site, os.path.join(root, "page"))
        if old:
            shutil.copytree(old, os.path.join(root, "old"))
        server = Server(root)
        try:
            for profile in profiles:
                means = PROFILES[profile]
                times = {name: [] for name in builds}
                floors = {name: [] for name in builds}
                for round_number in range(rounds):
                    order = builds if round_number % 2 == 0 else builds[::-1]
                    for name in order:
                        at, sent, floor = first_visit("%s/%s/" % (server.origin, name), profile)
                        times[name].append(at)
                        floors[name].append(floor)
                        print("  %s, round %d, %-4s %6.0f ms, %d bytes before (floor %.0f ms)" % (
                            profile, round_number + 1, name, at, sent, floor), flush=True)
                line = "web: the setup window drawn and taking input on %s (%d x CPU, %.1f Mbit/s, %d ms)," \
                       " median of %d:" % (profile, means["cpu"], means["bits"] / 1e6, means["latency"], rounds)
                for name in builds:
                    line += " %s %.0f ms (floor %.0f)" % (name, statistics.median(times[name]),
                                                          statistics.median(floors[name]))
                print(line)
        finally:
            server.close()
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
