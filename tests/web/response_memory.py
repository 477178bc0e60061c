#!/usr/bin/env python3
"""How the page answers a tap, and what a long session costs it, in headless Chromium:
 - response (reported): a phone (393 x 852 at three device pixels to a pixel, touch) with its
   processor slowed four times; a one-player game's taps on a cell, each traced (the DevTools
   protocol's Tracing) from the touch until the cell's piece and the computer's reply are on
   the page and the next frame is drawn: the main thread's script time in that span, its
   style, layout and paint time, and the whole span;
 - memory (judged for the page, reported for the Qt page of before): 300 games in one tab,
   one and two players in turn, driven through the page's own elements as fast as it takes
   them; after game 25 and at the end, with the garbage collected, the element count, the
   nodes the document holds, DevTools' counts of nodes and listeners (Memory.getDOMCounters),
   the JavaScript heap in use (Runtime.getHeapUsage) and the bytes of every WebAssembly memory
   the page made. The elements, the document's nodes, the listeners and the WebAssembly memory
   must not grow.
With --old, the same on the Qt page, driven through its accessibility mirror (#access).
Usage: response_memory.py SITE_FOLDER [--old OLD_SITE_FOLDER] [--games N] [--taps N]"""

import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from rig_extra import (PHONE, RENDERING, SCRIPT_ONLY, Browser, DevTools, Server, busy_time,  # noqa: E402
                       emulate_phone, setup_up_at, slow_down, with_probe)

# How each page is played: its cells, whether a game is over, its buttons. The page by its
# element contract; the Qt page by the mirror of its accessible objects.
PAGE = r"""
const K = globalThis.kelvaneBench = {};
const $ = (id) => document.getElementById(id);
const ids = ["A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3"];
K.cells = () => ids.map((c) => $("FGame-" + c));
K.name = (b) => (b.getAttribute("aria-label") || b.textContent).trim();
K.filled = () => K.cells().filter((b) => !/empty$/.test(K.name(b))).length;
K.result = () => $("FWin").open;
K.gameUp = () => !$("FGame").hidden;
K.setupUp = () => !$("FMain").hidden;
K.mode = (two) => $(two ? "FMain-Radio2Player" : "FMain-Radio1Player").click();
K.start = () => $("FMain-BStart").click();
K.again = () => $("FWin-Button1").click();
K.watched = () => document.body;
"""

OLD = r"""
const K = globalThis.kelvaneBench = {};
// The mirror keeps a hidden window's elements: only those shown count.
const shown = (e) => e.checkVisibility();
const named = (role, name) => [...document.querySelectorAll("#access [role=" + role + "], #access " + role)]
  .find((e) => shown(e) && (e.getAttribute("aria-label") === name || e.textContent.trim() === name));
K.cells = () => [...document.querySelectorAll("#access [role=grid] button")].filter(shown);
K.name = (b) => b.getAttribute("aria-label") || "";
K.filled = () => K.cells().filter((b) => !/empty$/.test(K.name(b))).length;
K.result = () => [...document.querySelectorAll("#access [role=dialog]")].some(shown);
K.gameUp = () => K.cells().length === 9 && !K.result();
K.setupUp = () => !!named("button", "Start Game");
K.mode = (two) => named("radio", two ? "2 Player Game" : "1 Player Game").click();
K.start = () => named("button", "Start Game").click();
K.again = () => named("button", "Play Again").click();
K.watched = () => document.getElementById("access");
"""

# Plays N games, one and two players in turn, each move on the first free cell; waits only
# where the page has not yet done what a click asked.
GAMES = r"""
const K = kelvaneBench, n = arguments[0], first = arguments[1];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const until = async (test, what) => {
  for (let i = 0; !test(); i++) {
    if (i > 4000) throw new Error("no " + what);
    await (i < 20 ? Promise.resolve() : sleep(1));
  }
};
return (async () => {
  for (let g = 0; g < n; g++) {
    await until(K.setupUp, "setup window");
    K.mode((first + g) % 2 === 1);
    K.start();
    await until(K.gameUp, "game window");
    while (!K.result()) {
      const before = K.filled();
      const free = K.cells().find((b) => /empty$/.test(K.name(b)));
      if (!free) throw new Error("no free cell and no result");
      free.click();
      await until(() => K.result() || K.filled() > before, "move");
    }
    K.again();
  }
  await until(K.setupUp, "setup window after the last game");
  return true;
})();
"""

SAMPLE = """
const walker = document.createTreeWalker(document, NodeFilter.SHOW_ALL);
let inDocument = 0;
while (walker.nextNode()) inDocument++;
return {elements: document.getElementsByTagName("*").length, documentNodes: inDocument,
        wasm: (globalThis.kelvaneProbe ? kelvaneProbe.memories : []).reduce((n, m) => n + m.buffer.byteLength, 0)};
"""

# Resolves once the tapped cell's piece and the computer's reply (or the result) are on the
# page and the frame after them has been drawn; marks that moment for the trace.
AWAIT_REPLY = r"""
const K = kelvaneBench, before = arguments[0];
return new Promise((resolve) => {
  const done = () => K.result() || K.filled() >= before + 2;
  const drawn = () => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => { performance.mark("kelvane-bench-drawn"); resolve(performance.now()); };
    channel.port2.postMessage(0);
  });
  if (done()) return drawn();
  const observer = new MutationObserver(() => { if (done()) { observer.disconnect(); drawn(); } });
  observer.observe(K.watched(), {subtree: true, childList: true, attributes: true, characterData: true});
});
"""


def open_page(address, adapter, phone):
    browser = with_probe(Browser("en-US", ratio=3 if phone else 1, size=PHONE if phone else (1280, 900)))
    browser.fix_clock(1234567)
    if phone:
        emulate_phone(browser, PHONE)
    browser.navigate(address)
    setup_up_at(browser)
    browser.settle(0.5)
    browser.script(adapter)
    return browser


def response(address, adapter, taps):
    """Each tap of one-player games until TAPS taps: (script ms, rendering ms, span ms)."""
    browser = open_page(address, adapter, phone=True)
    devtools = DevTools(browser)
    measured = []
    try:
        slow_down(browser, "phone")
        while len(measured) < taps:
            browser.until(lambda: browser.script("return kelvaneBench.setupUp()"), "the setup window")
            browser.script("kelvaneBench.mode(false); kelvaneBench.start()")
            browser.until(lambda: browser.script("return kelvaneBench.gameUp()"), "the game window")
            browser.settle(0.3)
            # Every game played to its end; the taps after the last one wanted are not kept.
            while not browser.script("return kelvaneBench.result()"):
                before = browser.script("return kelvaneBench.filled()")
                box = browser.script(
                    "const b = kelvaneBench.cells().find((b) => /empty$/.test(kelvaneBench.name(b)));"
                    "const r = b.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]")
                browser.settle(0.2)
                devtools.start_trace()
                browser.touch(*box)
                browser.script(AWAIT_REPLY, before)
                events = devtools.end_trace()
                start = min((e["ts"] for e in events if e.get("name") == "EventDispatch"
                             and e.get("args", {}).get("data", {}).get("type") in ("touchstart", "pointerdown", "touchend",
                                                                         "pointerup", "mousedown", "click")),
                            default=None)
                end = min((e["ts"] for e in events if e.get("name") == "kelvane-bench-drawn"), default=None)
                assert start is not None and end is not None, "the trace lacks the tap or its drawing"
                if len(measured) < taps:
                    ended = browser.script("return kelvaneBench.result()")
                    measured.append((busy_time(events, SCRIPT_ONLY, start, end),
                                     busy_time(events, RENDERING, start, end), (end - start) / 1000, ended))
            browser.until(lambda: browser.script("return kelvaneBench.result()"), "the result")
            browser.script("kelvaneBench.again()")
    finally:
        devtools.close()
        browser.close()
    return measured


def sample(browser):
    driver = browser.driver
    for _ in range(3):
        driver.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
    heap = driver.execute_cdp_cmd("Runtime.getHeapUsage", {})
    counters = driver.execute_cdp_cmd("Memory.getDOMCounters", {})
    found = browser.script(SAMPLE)
    found.update(heap=heap["usedSize"], nodes=counters["nodes"], listeners=counters["jsEventListeners"])
    return found


def memory(address, adapter, games):
    browser = open_page(address, adapter, phone=False)
    try:
        samples, played = [], 0
        for until_game in (25, games // 2, games):
            browser.driver.set_script_timeout(600)
            browser.script(GAMES, until_game - played, played)
            played = until_game
            samples.append((played, sample(browser)))
        return samples
    finally:
        browser.close()


def option(arguments, name, default=None):
    if name not in arguments:
        return default
    at = arguments.index(name)
    value = arguments[at + 1]
    del arguments[at:at + 2]
    return value


def main():
    arguments = sys.argv[1:]
    old = option(arguments, "--old")
    games = int(option(arguments, "--games", 300))
    taps = max(5, int(option(arguments, "--taps", 9)))
    if len(arguments) != 1:
        sys.exit(__doc__)
    root = tempfile.mkdtemp(prefix="kelvane-response.")
    faults = []
    try:
        builds = [("page", arguments[0], PAGE)] + ([("old", old, OLD)] if old else [])
        for name, site, _ in builds:
            shutil.copytree(site, os.path.join(root, name))
        server = Server(root)
        try:
            for name, _, adapter in builds:
                address = "%s/%s/" % (server.origin, name)
                measured = response(address, adapter, taps)
                script, rendering, span = (statistics.median(m[i] for m in measured) for i in range(3))
                print("  %s: taps, script / rendering / span ms (* the tap that ended a game): %s" % (
                    name, "; ".join("%.1f / %.1f / %.0f%s" % (m[0], m[1], m[2], " *" if m[3] else "")
                                    for m in measured)))
                print("web: a tap on a cell until its piece and the reply are drawn (%s, phone, 4 x CPU),"
                      " median of %d: script %.1f ms (at most %.1f), style/layout/paint %.1f ms, the whole"
                      " %.0f ms" % (name, len(measured), script, max(m[0] for m in measured), rendering, span))
                samples = memory(address, adapter, games)
                for played, found in samples:
                    print("  %s after game %d: %d elements, %d nodes in the document (%d counted by"
                          " DevTools), %d listeners, JS heap %.0f kB, WebAssembly %d kB" % (
                              name, played, found["elements"], found["documentNodes"], found["nodes"],
                              found["listeners"], found["heap"] / 1024, found["wasm"] / 1024))
                (first_at, first), (last_at, last) = samples[0], samples[-1]
                # The nodes the document holds are judged; Chromium's own count of nodes (the
                # DevTools counter) also holds those cut off and not yet collected, whose
                # number follows the collector's timing: reported only.
                grew = [what for what in ("elements", "documentNodes", "listeners", "wasm")
                        if last[what] > first[what]]
                print("web: %d games in one tab (%s): from game %d to %d the elements %+d, the document's"
                      " nodes %+d (DevTools' count %+d), listeners %+d, JS heap %+.0f kB, WebAssembly"
                      " %+d bytes" % (
                          games, name, first_at, last_at, last["elements"] - first["elements"],
                          last["documentNodes"] - first["documentNodes"], last["nodes"] - first["nodes"],
                          last["listeners"] - first["listeners"],
                          (last["heap"] - first["heap"]) / 1024, last["wasm"] - first["wasm"]))
                if grew and name == "page":
                    faults.append("over %d games the page's %s grew" % (games, ", ".join(grew)))
                if name == "page" and first["wasm"] == 0:
                    faults.append("no WebAssembly memory seen in the page")
        finally:
            server.close()
    finally:
        shutil.rmtree(root, ignore_errors=True)
    if faults:
        sys.exit("web: FAILED: " + "; ".join(faults))


if __name__ == "__main__":
    main()
