#!/usr/bin/env python3
"""Where the page's start goes, step by step, in headless Chromium: for each visit (a first one,
in a browser of its own) the times after navigation of the page's last byte, each file's last
byte (scripts, the WebAssembly module, stylesheets, pictures, catalogues), the module's
instantiation asked, the page's own kelvane-* performance marks, the first contentful paint,
the frame that first showed the setup window and when it took input; then the median of each
step over the rounds. With --phone, on the tree's phone (393 x 852 at three device pixels to
a pixel, the processor slowed four times, 10 Mbit/s, 40 ms); with --old, the Qt page of before
beside it. A benchmark: judges nothing.
Usage: trace.py SITE_FOLDER [--phone] [--old OLD_SITE_FOLDER] [ROUNDS]"""

import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from rig_extra import PHONE, Browser, Server, emulate_phone, setup_up_at, slow_down, with_probe  # noqa: E402

READ = """
const steps = {};
steps["page's last byte"] = performance.getEntriesByType("navigation")[0].responseEnd;
for (const e of performance.getEntriesByType("resource")) {
  const name = new URL(e.name).pathname.split("/").slice(2).join("/") || e.name;
  steps["got " + name] = e.responseEnd;
}
for (const m of performance.getEntriesByType("mark"))
  if (m.name.startsWith("kelvane") || m.name === "first-paint") steps["mark " + m.name] = m.startTime;
const fcp = performance.getEntriesByName("first-contentful-paint", "paint")[0];
if (fcp) steps["first contentful paint"] = fcp.startTime;
const p = globalThis.kelvaneProbe || {};
(p.instantiated || []).forEach((t, i) => { steps["instantiate asked" + (i ? " " + (i + 1) : "")] = t; });
if (p.frame != null) steps["setup window's frame"] = p.frame;
if (p.drawn != null) steps["setup window drawn"] = p.drawn;
return steps;
"""


def visit(address, phone):
    browser = with_probe(Browser("en-US", ratio=3 if phone else 1, size=PHONE if phone else (1280, 900)))
    try:
        if phone:
            emulate_phone(browser, PHONE)
            slow_down(browser, "phone")
        browser.navigate(address)
        at = setup_up_at(browser, timeout=240)["at"]
        steps = browser.script(READ)
        steps["drawn and taking input"] = at
        return steps
    finally:
        browser.close()


def main():
    arguments = sys.argv[1:]
    phone = "--phone" in arguments
    arguments = [a for a in arguments if a != "--phone"]
    old = None
    if "--old" in arguments:
        at = arguments.index("--old")
        old = arguments[at + 1]
        del arguments[at:at + 2]
    if len(arguments) not in (1, 2):
        sys.exit(__doc__)
    site, rounds = arguments[0], int(arguments[1]) if len(arguments) == 2 else 5
    root = tempfile.mkdtemp(prefix="kelvane-trace.")
    try:
        builds = [("page", site)] + ([("old", old)] if old else [])
        for name, folder in builds:
            shutil.copytree(folder, os.path.join(root, name))
        server = Server(root)
        try:
            for name, _ in builds:
                visits = [visit("%s/%s/" % (server.origin, name), phone) for _ in range(rounds)]
                steps = {}
                for found in visits:
                    for step, value in found.items():
                        steps.setdefault(step, []).append(value)
                print("web: the start of the %s, step by step, %s, median of %d (ms after navigation):"
                      % ("page" if name == "page" else "Qt page of before",
                         "on a phone's means" if phone else "on this desktop", rounds))
                for step, values in sorted(steps.items(), key=lambda item: statistics.median(item[1])):
                    print("  %8.0f  %s%s" % (statistics.median(values), step,
                                             "" if len(values) == rounds else " (%d of the visits)" % len(values)))
        finally:
            server.close()
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
