#!/usr/bin/env python3
"""First paint on a desktop, in headless Chromium at 1280 x 900: the page's setup window drawn
and taking input, against a static HTML copy of it (static_copy.py: the same document, styles
and pictures, no script), served the same way, each visit a first one in a browser of its own,
the builds in turns; beside it, when the setup window was first drawn (the page draws it from
its HTML before its script has bound the input). With --old, the Qt page of before beside them (its own marks: its first
paint and its bridges). Reports each build's times, medians and the ratio to the static copy;
judges nothing.
Usage: bench.py SITE_FOLDER [--old OLD_SITE_FOLDER] [ROUNDS]   (at least 5 rounds)"""

import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
import static_copy  # noqa: E402
from rig_extra import Browser, Server, setup_up_at, with_probe  # noqa: E402


def first_visit(address):
    browser = with_probe(Browser("en-US", size=(1280, 900)))
    try:
        browser.navigate(address)
        times = setup_up_at(browser)
        return times["at"], times["drawn"] if times["drawn"] is not None else times["oldPaint"]
    finally:
        browser.close()


def main():
    arguments = sys.argv[1:]
    old = None
    if "--old" in arguments:
        at = arguments.index("--old")
        old = arguments[at + 1]
        del arguments[at:at + 2]
    if len(arguments) not in (1, 2):
        sys.exit(__doc__)
    site, rounds = arguments[0], max(5, int(arguments[1]) if len(arguments) == 2 else 9)
    root = tempfile.mkdtemp(prefix="kelvane-bench.")
    try:
        shutil.copytree(site, os.path.join(root, "page"))
        static_copy.make(site, os.path.join(root, "static"))
        builds = ["page", "static"]
        if old:
            shutil.copytree(old, os.path.join(root, "old"))
            builds.append("old")
        server = Server(root)
        times = {name: [] for name in builds}
        drawn = {name: [] for name in builds}
        try:
            for round_number in range(rounds):
                # Each build goes first in turn.
                order = builds[round_number % len(builds):] + builds[:round_number % len(builds)]
                for name in order:
                    at, painted = first_visit("%s/%s/" % (server.origin, name))
                    times[name].append(at)
                    drawn[name].append(painted)
        finally:
            server.close()
        medians = {name: statistics.median(values) for name, values in times.items()}
        for name in builds:
            print("  %-6s %s ms; median %.0f (first drawn: median %.0f)" % (
                name, ", ".join("%.0f" % t for t in times[name]), medians[name], statistics.median(drawn[name])))
        line = "web: first paint on a desktop, median of %d: page %.0f ms, static copy %.0f ms: %.2f x" % (
            rounds, medians["page"], medians["static"], medians["page"] / medians["static"])
        if old:
            line += "; the Qt page %.0f ms: %.2f x" % (medians["old"], medians["old"] / medians["static"])
        print(line)
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
