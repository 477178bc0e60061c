#!/usr/bin/env python3
"""The page on phones, in Chromium's phone emulation (a mobile viewport at device pixel ratio 3,
touch events): at 360 x 640 and 390 x 844, held upright and on its side. In each, a two-player
game by taps alone to its result, one tap sliding a few pixels, Play Again, and every window
in view all along; a double tap that leaves the page's zoom alone; a phone turned in the middle
of a game and again under its result, the game going on; a Japanese name typed through an
input method and shown in the game window; after one visit, the page started
again with no network and no server, and played. Reads the windows from the program
itself (the tests' build, app/PageWatch.h) and saves a screenshot of each.
Usage: phone.py SITE_FOLDER SHOTS_FOLDER   (the site built with kelvane_watched)"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from page import Browser, Server, glyph_shapes  # noqa: E402

PHONES = [(360, 640), (390, 844)]
RATIO = 3
# Places in the windows' content, in the windows' own pixels.
TWO_PLAYERS = ("setup", 30, 136)
START = ("setup", 369, 284)
PLAY_AGAIN = ("result", 117, 60)
NAME = ("setup", 230, 87)


def nearest_sheet(ratio):
    """The file of the pieces baked nearest a device pixel ratio (art/ScaledPieces.h); between
    two, the larger."""
    percent = 100
    for candidate in (125, 150, 175, 200, 225, 250, 300):
        if abs(candidate - ratio * 100) <= abs(percent - ratio * 100):
            percent = candidate
    return "%d.sheet" % percent


def cell(index):
    return ("game", 136 + 37 + 77 * (index % 3), 16 + 37 + 77 * (index // 3))


class Phone:
    def __init__(self, server, size, language="en-US"):
        self.size = size
        self.browser = Browser(language, ratio=RATIO, size=size)
        self.turn(size)
        self.browser.open(server.origin + "/")

    def close(self):
        self.browser.close()

    def turn(self, size):
        self.size = size
        upright = size[0] < size[1]
        self.browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": size[0], "height": size[1], "deviceScaleFactor": RATIO, "mobile": True,
            "screenOrientation": {"type": "portraitPrimary" if upright else "landscapePrimary",
                                  "angle": 0 if upright else 90}})
        self.browser.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                            {"enabled": True, "maxTouchPoints": 5})

    def states(self):
        return self.browser.script("return kelvaneWindowStates()")

    def page_point(self, place):
        window, x, y = place
        s = self.states()
        origin = s["content"][window]
        return ((origin[0] + x) * s["scale"], (origin[1] + y) * s["scale"])

    def tap(self, place, slide=0):
        self.browser.touch(*self.page_point(place), slide=slide)
        self.browser.settle(0.15)

    def until(self, condition, what, timeout=20):
        return self.browser.until(lambda: (lambda s: s if condition(s) else None)(self.states()),
                                  what, timeout)

    def check_in_view(self, where):
        """Every window up lies wholly on the page, frame included."""
        s = self.states()
        width, height = self.size
        up = [(name, s[name]) for name in ("setup", "game", "result") if s[name]]
        up += [("message box", box) for box in s["boxes"]]
        assert up, "%s: no window up" % where
        for name, (x, y, w, h) in up:
            left, top = x * s["scale"], y * s["scale"]
            right, bottom = (x + w) * s["scale"], (y + h) * s["scale"]
            if left < -0.5 or top < -0.5 or right > width + 0.5 or bottom > height + 0.5:
                raise AssertionError("%s at %s: the %s window (%.0f, %.0f)-(%.0f, %.0f) is not "
                                     "wholly on the page" % (where, self.size, name, left, top,
                                                             right, bottom))
        return s

    def sheets(self):
        """The sheets of baked pieces the page has fetched, by their file names."""
        return self.browser.script("return performance.getEntriesByType('resource')"
                                   ".map(e => new URL(e.name).pathname)"
                                   ".filter(p => p.startsWith('/pieces/'))"
                                   ".map(p => p.split('/').pop())")

    def shot(self, shots, name):
        self.browser.settle(0.3)
        self.browser.shot().save(os.path.join(shots, "%s-%dx%d.png" % ((name,) + self.size)))


def game_by_taps(server, shots, size):
    phone = Phone(server, size)
    try:
        where = "%dx%d" % size
        s = phone.check_in_view(where + " setup")
        assert s["scale"] <= 1, "the windows are drawn larger than designed: %s" % s["scale"]
        # The pieces for the screen's density come from the page: the one sheet nearest it.
        sheets = phone.sheets()
        assert sheets == [nearest_sheet(RATIO * s["scale"])], (sheets, s["scale"])
        phone.shot(shots, "setup")
        phone.tap(TWO_PLAYERS)
        phone.tap(START)
        phone.until(lambda s: s["game"] and not s["setup"], "the game window after Start Game")
        phone.check_in_view(where + " game")
        # Crosses take the top row; the second tap slides as a finger does, and still plays.
        for move, index in enumerate((0, 3, 1, 4, 2)):
            phone.tap(cell(index), slide=6 if move == 1 else 0)
            phone.until(lambda s, n=move + 1: sum(c != "." for c in s["board"]) == n,
                        "move %d on cell %d" % (move + 1, index))
        s = phone.until(lambda s: s["result"], "the result window")
        board = s["board"]
        # Whoever the coin sent first took the top row.
        assert board[0] == board[1] == board[2] != board[3] == board[4] and board[5:] == "....", board
        phone.check_in_view(where + " result")
        phone.shot(shots, "result")
        # A double tap on the page's background zooms nothing.
        for _ in range(2):
            phone.browser.touch(size[0] - 3, size[1] - 3)
            time.sleep(0.08)
        phone.browser.settle(0.5)
        zoom = phone.browser.script("return visualViewport.scale")
        assert abs(zoom - 1) < 1e-6, "a double tap zoomed the page to %s" % zoom
        phone.tap(PLAY_AGAIN)
        phone.until(lambda s: s["setup"] and not s["game"], "the setup window after Play Again")
        phone.check_in_view(where + " after Play Again")
    finally:
        phone.close()


def turned_mid_game(server, shots, size):
    upright = (min(size), max(size))
    phone = Phone(server, upright)
    try:
        phone.tap(TWO_PLAYERS)
        phone.tap(START)
        phone.until(lambda s: s["game"], "the game window after Start Game")
        for index in (4, 0):
            phone.tap(cell(index))
        s = phone.until(lambda s: s["board"][0] != "." and s["board"][4] != ".", "two moves")
        board, before = s["board"], s["scale"]
        phone.turn(upright[::-1])
        s = phone.until(lambda s: s["scale"] != before, "the windows fitted to the turned page")
        assert s["board"] == board, "turning the phone changed the game: %s to %s" % (board, s["board"])
        phone.check_in_view("turned mid-game")
        phone.shot(shots, "turned")
        # The first player wins on the diagonal 4, 2, 6.
        for index in (2, 1, 6):
            phone.tap(cell(index))
            phone.until(lambda s, i=index: s["board"][i] != ".", "the move on cell %d" % index)
        turned = phone.until(lambda s: s["result"], "the result window")["scale"]
        phone.check_in_view("turned, result")
        phone.turn(upright)
        phone.until(lambda s: s["scale"] != turned, "the windows fitted to the page turned back")
        phone.check_in_view("turned back under the result")
        phone.shot(shots, "turned-back")
    finally:
        phone.close()


def composed_name(server, shots, size):
    """A Japanese player's name, typed on a phone through an input method: the name field
    tapped takes the page's keys (a phone's keyboard comes up for it); the name, composed
    syllable by syllable, replaces the selected default, and the game window shows it in its
    letters."""
    phone = Phone(server, size, "ja-JP")
    try:
        phone.tap(NAME)
        typing = phone.browser.script("return document.activeElement.id")
        assert typing == "text-bridge", "the name field tapped left the keys with %r" % typing
        phone.until(lambda s: s["focus"] == "EpName", "the name field focused")
        driver = phone.browser.driver
        # The whole default name selected, as a phone's keyboard would, then composed over.
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": "rawKeyDown", "key": "a", "code": "KeyA", "modifiers": 2,
            "windowsVirtualKeyCode": 65})
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": "keyUp", "key": "a", "code": "KeyA", "modifiers": 2,
            "windowsVirtualKeyCode": 65})
        for text in ("さ", "さく", "さくら"):
            driver.execute_cdp_cmd("Input.imeSetComposition", {
                "text": text, "selectionStart": len(text), "selectionEnd": len(text)})
        phone.shot(shots, "composing")
        driver.execute_cdp_cmd("Input.insertText", {"text": "さくら"})
        phone.until(lambda s: s["fields"]["EpName"] == "さくら", "the composed name in its field")
        phone.tap(START)
        s = phone.until(lambda s: s["game"], "the game window after Start Game")
        shown = [text for text in s["gameTexts"] if "さくら" in text[0]]
        assert shown, "the game window does not show the name: %s" % s["gameTexts"]
        phone.browser.settle(0.3)
        _, x, y, width, height = shown[0]
        scale, ratio = s["scale"], RATIO
        label = phone.browser.shot().crop(tuple(round(v * scale * ratio) for v in (
            x, y, x + width, y + height)))
        label.save(os.path.join(shots, "composed-name-%dx%d.png" % size))
        shapes = glyph_shapes(label)
        assert len(set(shapes)) >= 3, "the name is not drawn in its letters: %d shapes" % len(
            set(shapes))
    finally:
        phone.close()


def small_desktop_window(server, shots):
    """A desktop browser's window made small: at two device pixels to a CSS pixel the windows
    are drawn smaller and the setup window is wholly in view; at one, where Qt cannot draw them smaller,
    they move so that the setup window's title bar is in reach."""
    size = (700, 420)
    for ratio in (2, 1):
        browser = Browser(ratio=ratio, size=size)
        try:
            browser.open(server.origin + "/")
            browser.settle(0.5)
            s = browser.script("return kelvaneWindowStates()")
            x, y, w, h = s["setup"]
            if ratio == 2:
                assert s["scale"] < 1, "the windows were not drawn smaller: %s" % s["scale"]
                left, top = x * s["scale"], y * s["scale"]
                right, bottom = (x + w) * s["scale"], (y + h) * s["scale"]
                assert left >= 0 and top >= 0 and right <= size[0] and bottom <= size[1], (
                    "the setup window is cut off at %s: %s" % (size, s["setup"]))
            else:
                assert s["scale"] == 1, "drawn below one device pixel to a pixel: %s" % s["scale"]
                assert 0 <= x and 0 <= y and x + w <= size[0], (
                    "the setup window's title bar is out of reach at %s: %s" % (size, s["setup"]))
            browser.shot().save(os.path.join(shots, "small-window-%dx%d-dpr%d.png" % (size + (ratio,))))
        finally:
            browser.close()


def offline_after_one_visit(site, shots):
    """After one visit the page can be installed, and plays with no network and no server."""
    server = Server(site)
    phone = Phone(server, PHONES[1])
    try:
        kept = phone.browser.until(lambda: phone.browser.script(
            "return navigator.serviceWorker.ready"
            ".then(() => caches.keys())"
            ".then(names => Promise.all(names.map(n => caches.open(n).then(c => c.keys()))))"
            ".then(lists => lists.flat().map(r => new URL(r.url).pathname))"
            ".then(paths => paths.includes('/kelvane.wasm') && navigator.serviceWorker.controller"
            " ? paths : null)"), "the service worker keeping the page's files", 60)
        # What a browser asks before it offers to install the page as an app: a manifest it
        # can read, with its icons, start address and display, and a service worker.
        driver = phone.browser.driver
        assert driver.execute_cdp_cmd("Page.getAppManifest", {})["errors"] == []
        installable = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        assert installable["installabilityErrors"] == [], installable
        server.close()
        server = None
        phone.browser.driver.execute_cdp_cmd("Network.enable", {})
        phone.browser.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        phone.browser.driver.refresh()
        phone.browser.wait_for_mark("first-paint", 60)
        phone.tap(TWO_PLAYERS)
        phone.tap(START)
        phone.until(lambda s: s["game"], "the game window, offline")
        phone.tap(cell(4))
        phone.until(lambda s: s["board"][4] != ".", "a move, offline")
        phone.shot(shots, "offline")
        return len(kept)
    finally:
        phone.close()
        if server:
            server.close()


def main():
    site, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    server = Server(site)
    try:
        for width, height in PHONES:
            for size in ((width, height), (height, width)):
                game_by_taps(server, shots, size)
                print("phone: %d x %d: a game by taps, every window in view" % size)
        turned_mid_game(server, shots, PHONES[1])
        print("phone: turned in the middle of a game and under its result")
        for size in (PHONES[1], PHONES[0][::-1]):
            composed_name(server, shots, size)
            print("phone: %d x %d: a Japanese name composed by an input method, shown in the game"
                  " window" % size)
        small_desktop_window(server, shots)
        print("phone: a small desktop browser window, at two device pixels to a pixel and at one")
    finally:
        server.close()
    kept = offline_after_one_visit(site, shots)
    print("phone: installable; offline after one visit (%d files kept), a game started and a move"
          " played" % kept)


if __name__ == "__main__":
    main()
