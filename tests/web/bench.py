#!/usr/bin/env python3
"""First paint after navigation, in headless Chromium: the game's setup window against a bare
Qt form of the same size built the same way (bench/bare_form.cpp) and served from the same
page in its place, both read from the program's "first-paint" performance mark (the first
animation frame after the window painted), each a first visit in a browser of its own, in
alternating rounds, both sent gzip-compressed. Reports medians and their ratio; judges nothing.
Usage: bench.py SITE_FOLDER BARE_FORM_BUILD_FOLDER ROUNDS"""

import glob
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from page import Browser, Server, compress_like_a_host  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "packaging", "web"))
import seal  # noqa: E402


def main():
    site, bare_build, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
    root = tempfile.mkdtemp(prefix="kelvane-bench.")
    try:
        # The bare form on the game's own page: the same loader, the same page, the same way
        # of serving, only the program differs.
        shutil.copytree(site, os.path.join(root, "game"))
        shutil.copytree(site, os.path.join(root, "bare"))
        for suffix in (".js", ".wasm"):
            for copy in glob.glob(os.path.join(root, "bare", "kelvane" + suffix + ".*")):
                os.remove(copy)
            shutil.copy(os.path.join(bare_build, "kelvane_bare_form" + suffix),
                        os.path.join(root, "bare", "kelvane" + suffix))
        # The bare form's page a release of its own, where its worker checks its files.
        if seal.checks_files(os.path.join(root, "bare")):
            seal.seal(os.path.join(root, "bare"))
        for name in ("game", "bare"):
            compress_like_a_host(os.path.join(root, name))
        server = Server(root)
        times = {"game": [], "bare": []}
        try:
            for round_number in range(rounds):
                # Each a first visit, in a browser of its own (no cached code), the two in
                # turns, each going first every other round.
                order = ("game", "bare") if round_number % 2 == 0 else ("bare", "game")
                for name in order:
                    browser = Browser("en-US")
                    try:
                        times[name].append(browser.open("%s/%s/" % (server.origin, name)))
                    finally:
                        browser.close()
        finally:
            server.close()
        game, bare_time = statistics.median(times["game"]), statistics.median(times["bare"])
        for name in ("game", "bare"):
            print("  %-5s first paint after navigation: %s ms; minimum %.0f, median %.0f, maximum %.0f" % (
                name, ", ".join("%.0f" % t for t in times[name]), min(times[name]),
                statistics.median(times[name]), max(times[name])))
        # The spread of the ratio, round by round: a difference smaller than it is noise.
        ratios = sorted(g / b for g, b in zip(times["game"], times["bare"]))
        print("web: first paint, median of %d: game %.0f ms, bare Qt form %.0f ms: %.2f x"
              " (round by round %.2f to %.2f x)" % (rounds, game, bare_time, game / bare_time,
                                                    ratios[0], ratios[-1]))
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
