#!/usr/bin/env python3
"""The page on phones and tablets, in Chromium's phone emulation with touch (a mobile viewport,
taps as the DevTools protocol's touch events):
 - a phone of 393 x 852 at three device pixels to a CSS pixel, upright and on its side, and a
   tablet of 820 x 1180 at two, both ways up: the windows fitted to the page as one group
   (each frame scaled alike, their places relative to each other kept, the group wholly in
   view, centred, never drawn above its designed size), the result dialog with them;
 - a whole two-player game by taps to its result and Play Again (two quick taps on two cells
   both played and zooming nothing, one tap sliding as a finger does), in English and in Arabic (mirrored), and a one-player game against the computer by
   taps, after a refused name whose refusal is fitted with the windows;
 - the phone turned in the middle of a game and again under its result: fitted again each
   time, the game going on;
 - the phone's keyboard: a name field tapped takes the focus, words a phone keyboard inserts
   and a name composed through an input method reach it, and the game window shows them as
   typed (markup as plain text);
 - two fingers zoom the page (no viewport or touch-action rule forbids it);
 - the pictures sharp at three device pixels to a pixel, a struck cell too: no 75-pixel picture
   blown up;
 - installable, and after one visit a start with no network and no server, in English and in
   Japanese (its catalogue from the worker too), played by taps.
Saves a screenshot of each state. Usage: phone.py SITE_FOLDER SHOTS_FOLDER"""

import os
import re
import sys
import time

from PIL import Image, ImageChops, ImageStat

sys.path.insert(0, os.path.dirname(__file__))
from page import CELLS, FRAMES, frame_rect  # noqa: E402
from rig_extra import DENSITY, PHONE, TABLET, Browser, Server, emulate_phone  # noqa: E402

TABLET_DENSITY = 2
# The group of the three windows at their designed places (the result window's too).
GROUP = (min(frame_rect(w)[0] for w in FRAMES), min(frame_rect(w)[1] for w in FRAMES),
         max(frame_rect(w)[0] + frame_rect(w)[2] for w in FRAMES),
         max(frame_rect(w)[1] + frame_rect(w)[3] for w in FRAMES))
# How far a drawn frame may stand from where the group's one scale and offset put it, CSS px.
SLACK = 1.5
LINES = [(0, 1, 2), (3, 4, 5), (6, 7, 8), (0, 3, 6), (1, 4, 7), (2, 5, 8), (0, 4, 8), (2, 4, 6)]

STATE = """
const $ = (id) => document.getElementById(id);
const rect = (e) => { if (!e || !e.getClientRects().length) return null;
  const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
const frames = {};
for (const id of ["FMain", "FGame", "FWin", "Refusal"]) {
  const e = $(id);
  const up = e && (e.tagName === "DIALOG" ? e.open : !e.hidden);
  frames[id] = up ? rect(e) : null;
}
const board = ["A1","A2","A3","B1","B2","B3","C1","C2","C3"].map((c) => {
  const img = $("FGame-" + c).querySelector("img.piece");
  return img && img.getAttribute("src") ? img.getAttribute("src").replace(/^.*\\//, "") : "";
});
return {frames, board, focus: document.activeElement && document.activeElement.id,
        zoom: visualViewport.scale, width: innerWidth, height: innerHeight,
        scrollWidth: document.documentElement.scrollWidth, scrollHeight: document.documentElement.scrollHeight,
        texts: ["FGame-Label1", "FGame-Label2", "FGame-Label3"].map((id) => $(id).textContent),
        result: $("FWin").open ? $("FWin-Label1").textContent : null};
"""


class Phone:
    def __init__(self, server, size, ratio=DENSITY, language="en-US", seed=None):
        self.server = server
        self.browser = Browser(language, ratio=ratio, size=size)
        if seed is not None:
            self.browser.fix_clock(seed)
        self.ratio = ratio
        self.turn(size)
        self.browser.open(server.origin + "/")

    def close(self):
        self.browser.close()

    def turn(self, size):
        self.size = size
        emulate_phone(self.browser, size, self.ratio)

    def state(self):
        return self.browser.script(STATE)

    def until(self, condition, what, timeout=20):
        return self.browser.until(lambda: (lambda s: s if condition(s) else None)(self.state()),
                                  what, timeout)

    def tap(self, element_id, slide=0):
        """A finger's tap on the middle of an element, as the page draws it now."""
        x, y = self.browser.centre("#" + element_id)
        self.browser.touch(x, y, slide=slide)
        self.browser.settle(0.1)

    def shot(self, shots, name):
        self.browser.settle(0.3)
        self.browser.shot().save(os.path.join(shots, "%s-%dx%d.png" % ((name,) + self.size)))

    def fitted(self, where):
        """The windows up are one group scaled alike to fit the page: returns its scale."""
        return check_fit(self.state(), self.size, where)


def check_fit(state, size, where):
    """Every window up stands where one scale s <= 1 and one offset put the designed group: in
    view, centred on the page, as large as the page allows (less a margin) or its designed size."""
    width, height = size
    up = {w: r for w, r in state["frames"].items() if r and w in FRAMES}
    assert up, "%s: no window up" % where
    assert abs(state["width"] - width) < 1 and abs(state["height"] - height) < 1 and abs(state["zoom"] - 1) < 1e-3, (
        "%s: the page is laid out %s x %s and zoomed to %.3f, not the phone's %s at 1: something on it"
        " was wider than the phone" % (where, state["width"], state["height"], state["zoom"], size))
    assert state["scrollWidth"] <= width + 1 and state["scrollHeight"] <= height + 1, (
        "%s: the page scrolls, %s x %s on a %s phone" % (where, state["scrollWidth"], state["scrollHeight"], size))
    scales = {w: (r[2] / frame_rect(w)[2], r[3] / frame_rect(w)[3]) for w, r in up.items()}
    s = sum(sum(pair) for pair in scales.values()) / (2 * len(scales))
    for w, (sx, sy) in scales.items():
        assert abs(sx - s) * frame_rect(w)[2] < SLACK and abs(sy - s) * frame_rect(w)[3] < SLACK, (
            "%s: the windows are not scaled alike: %s" % (where, scales))
    assert s <= 1 + 1e-3, "%s: drawn above the designed size: %.3f" % (where, s)
    offsets = {w: (r[0] - s * frame_rect(w)[0], r[1] - s * frame_rect(w)[1]) for w, r in up.items()}
    ox, oy = next(iter(offsets.values()))
    for w, (x, y) in offsets.items():
        assert abs(x - ox) < SLACK and abs(y - oy) < SLACK, (
            "%s: the windows' places relative to each other not kept: %s at %s, the group from %s"
            % (where, w, up[w], offsets))
    left, top = ox + s * GROUP[0], oy + s * GROUP[1]
    right, bottom = ox + s * GROUP[2], oy + s * GROUP[3]
    assert left >= -0.5 and top >= -0.5 and right <= width + 0.5 and bottom <= height + 0.5, (
        "%s: the windows' group (%.0f, %.0f)-(%.0f, %.0f) is not wholly on the %s page"
        % (where, left, top, right, bottom, size))
    gaps = (left, width - right, top, height - bottom)
    at_design = abs(ox) < SLACK and abs(oy) < SLACK and abs(s - 1) < 1e-3
    if not at_design:
        assert abs(gaps[0] - gaps[1]) < 2 * SLACK and abs(gaps[2] - gaps[3]) < 2 * SLACK, (
            "%s: the group is not centred: gaps left, right, top, bottom %s" % (where, gaps))
    if s < 1 - 1e-3:
        # Drawn smaller: only as much as the page needs, less a margin.
        tight = min(gaps[0] + gaps[1], gaps[2] + gaps[3]) / 2
        assert tight <= 0.06 * max(size), (
            "%s: drawn at %.3f with %.0f px to spare: smaller than the page needs" % (where, s, tight))
    return s


def winner(board):
    for line in LINES:
        if board[line[0]] and board[line[0]] == board[line[1]] == board[line[2]]:
            return line
    return None


def start_two_players(phone, names=None):
    phone.tap("FMain-Radio2Player")
    phone.until(lambda s: phone.browser.script("return document.getElementById('FMain-Radio2Player').checked"),
                "two-player mode by a tap")
    phone.tap("FMain-BStart")
    return phone.until(lambda s: s["frames"]["FGame"] and not s["frames"]["FMain"],
                       "the game window after Start Game")


def play_cells(phone, indices, slide_on=None):
    for move, index in enumerate(indices):
        before = phone.state()["board"]
        assert not before[index], "cell %s taken before its tap: %s" % (CELLS[index], before)
        phone.tap("FGame-" + CELLS[index], slide=6 if move == slide_on else 0)
        phone.until(lambda s, i=index: s["board"][i], "the tap on %s to place a piece" % CELLS[index])


def two_player_game(server, shots, size, ratio, language="en-US"):
    phone = Phone(server, size, ratio, language=language)
    where = "%dx%d at %d in %s" % (size + (ratio, language))
    try:
        if language == "ar":
            # The page in Arabic: mirrored inside each window, the group fitted as in English.
            phone.browser.until(lambda: phone.browser.script(
                "return document.documentElement.dir === 'rtl' && document.documentElement.lang"),
                "the page in Arabic, right to left")
        scales = [phone.fitted(where + ", setup")]
        phone.shot(shots, "setup-" + language)
        start_two_players(phone)
        scales.append(phone.fitted(where + ", game"))
        # Two quick taps on two cells, as a double tap: both play, and nothing zooms.
        for index in (0, 3):
            x, y = phone.browser.centre("#FGame-" + CELLS[index])
            phone.browser.touch(x, y)
            time.sleep(0.12)
        s = phone.until(lambda s: s["board"][0] and s["board"][3], "two quick taps each placing a piece")
        assert s["board"][0] != s["board"][3] and abs(s["zoom"] - 1) < 1e-3, (
            "two quick taps: board %s, zoom %.3f" % (s["board"], s["zoom"]))
        # Whoever the coin sent first takes the top row; one tap slides a few pixels.
        play_cells(phone, (1, 4, 2), slide_on=0)
        s = phone.until(lambda s: s["result"], "the result window")
        board = s["board"]
        assert winner(board) == (0, 1, 2) and board[3] == board[4] != board[0] and not any(board[5:]), board
        scales.append(phone.fitted(where + ", result"))
        assert max(scales) - min(scales) < 1e-3, "%s: the scale changed between windows: %s" % (where, scales)
        phone.shot(shots, "result-" + language)
        phone.tap("FWin-Button1")
        phone.until(lambda s: s["frames"]["FMain"] and not s["frames"]["FGame"] and not s["result"],
                    "the setup window after Play Again")
        phone.fitted(where + ", after Play Again")
        return scales[0]
    finally:
        phone.close()


def one_player_game(server, shots, size):
    """Against the computer, by taps on the first free cell each time: its replies come with
    each tap, and the game ends with the result window. First the computer's own name typed
    for the player: the refusal comes up in view, fitted with the windows, and its OK tapped
    gives the field back."""
    phone = Phone(server, size, seed=4242)
    driver = phone.browser.driver
    try:
        if not phone.browser.script("return document.getElementById('FMain-Radio1Player').checked"):
            phone.tap("FMain-Radio1Player")
        phone.tap("FMain-EpName")
        phone.browser.script("document.activeElement.select()")
        driver.execute_cdp_cmd("Input.insertText", {"text": "Computer"})
        phone.tap("FMain-BStart")
        s = phone.until(lambda s: s["frames"]["Refusal"], "the refusal of the computer's name")
        scale = phone.fitted("the refusal up")
        left, top, width, height = s["frames"]["Refusal"]
        assert left >= 0 and top >= 0 and left + width <= size[0] and top + height <= size[1], (
            "the refusal (%s) is not wholly on the %s page" % (s["frames"]["Refusal"], size))
        drawn = phone.browser.script("return document.getElementById('Refusal').offsetWidth")
        assert abs(width - drawn * scale) < SLACK, (
            "the refusal is drawn at %.3f, the windows at %.3f" % (width / drawn, scale))
        phone.shot(shots, "refusal")
        phone.tap("Refusal-OK")
        s = phone.until(lambda s: not s["frames"]["Refusal"] and s["focus"] == "FMain-EpName",
                        "the name field given back after the refusal")
        phone.browser.script("document.activeElement.select()")
        driver.execute_cdp_cmd("Input.insertText", {"text": "Ann"})
        phone.tap("FMain-BStart")
        s = phone.until(lambda s: s["frames"]["FGame"], "the game window, one player")
        for _ in range(9):
            if s["result"]:
                break
            free = [i for i, piece in enumerate(s["board"]) if not piece]
            phone.tap("FGame-" + CELLS[free[0]])
            # The tap's piece and the computer's reply, or the end of the game.
            s = phone.until(lambda s, n=len(free): s["result"] or s["board"].count("") <= n - 2,
                            "the tap and the computer's reply")
        s = phone.until(lambda s: s["result"], "the result of a one-player game")
        phone.fitted("one player, result")
        phone.shot(shots, "one-player-result")
    finally:
        phone.close()


def turned_mid_game(server, shots):
    """Turned on its side and back in the middle of a game, then on its side again to the
    result and back upright under it: the windows fitted each time, the game going on."""
    upright, side = PHONE, PHONE[::-1]
    phone = Phone(server, upright)
    try:
        start_two_players(phone)
        play_cells(phone, (4, 0))
        board, scales = phone.state()["board"], {upright: phone.fitted("upright, two moves")}

        def turn(size, where):
            phone.turn(size)
            phone.browser.settle(0.5)
            scale = phone.fitted(where)
            assert phone.state()["board"] == board, "turning the phone changed the game (%s)" % where
            if size in scales:
                assert abs(scale - scales[size]) < 1e-3, "%s: fitted at %.3f, not %.3f as before" % (
                    where, scale, scales[size])
            scales[size] = scale
            return scale

        turn(side, "turned on its side mid-game")
        assert abs(scales[side] - scales[upright]) > 1e-3, "the windows kept the upright phone's scale on its side"
        phone.shot(shots, "turned")
        turn(upright, "turned back upright mid-game")
        turn(side, "turned on its side again")
        # The first player wins on the diagonal 4, 2, 6.
        play_cells(phone, (2, 1, 6))
        board = phone.until(lambda s: s["result"], "the result window, turned")["board"]
        phone.fitted("on its side, under the result")
        turn(upright, "turned back upright under the result")
        assert phone.state()["result"], "turning the phone closed the result window"
        phone.shot(shots, "turned-back")
        phone.tap("FWin-Button1")
        phone.until(lambda s: s["frames"]["FMain"], "Play Again after turning")
    finally:
        phone.close()


def typed_on_a_phone(server, shots, size):
    """A phone keyboard's words into Player 1's field, and a Japanese name composed for Player 2
    (the DevTools protocol's input method): both reach their fields, and the game window shows
    both as typed, markup included as plain text."""
    phone = Phone(server, size, language="ja-JP")
    driver = phone.browser.driver
    try:
        phone.tap("FMain-Radio2Player")
        entries = (("FMain-Ep1Name", "<b>Ann</b> 🙂", None), ("FMain-Ep2Name", "さくら", ("さ", "さく", "さくら")))
        for field, text, syllables in entries:
            phone.tap(field)
            focus = phone.state()["focus"]
            assert focus == field, "a tap on %s left the focus on %r" % (field, focus)
            # Whatever the field holds goes, as a phone keyboard's select-all and delete do.
            phone.browser.script("document.activeElement.select()")
            driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": "rawKeyDown", "key": "Backspace", "code": "Backspace", "windowsVirtualKeyCode": 8})
            driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": "keyUp", "key": "Backspace", "code": "Backspace", "windowsVirtualKeyCode": 8})
            for syllable in syllables or ():
                driver.execute_cdp_cmd("Input.imeSetComposition", {
                    "text": syllable, "selectionStart": len(syllable), "selectionEnd": len(syllable)})
            if syllables:
                phone.shot(shots, "composing")
            driver.execute_cdp_cmd("Input.insertText", {"text": text})
            value = phone.browser.until(lambda: (lambda v: v if v == text else None)(
                phone.browser.script("return document.getElementById(arguments[0]).value", field)),
                "the typed name in %s" % field, 5)
            assert value == text
        phone.tap("FMain-BStart")
        s = phone.until(lambda s: s["frames"]["FGame"], "the game window with the typed names")
        shown = " | ".join(s["texts"])
        for _, text, _ in entries:
            assert text in shown, "the game window does not show %r as typed: %s" % (text, shown)
        bold = phone.browser.script("return document.querySelectorAll('#desk b, dialog b').length")
        assert bold == 0, "a typed name was read as markup: %d <b> elements" % bold
        phone.shot(shots, "typed-names")
    finally:
        phone.close()


def zoom_allowed(server, shots):
    """Two fingers zoom the page: the viewport allows it and nothing takes the pinch."""
    phone = Phone(server, PHONE)
    try:
        viewport = phone.browser.script(
            "const m = document.querySelector('meta[name=viewport]'); return m && m.content") or ""
        rules = {k.strip().lower(): v.strip().lower() for k, _, v in
                 (item.partition("=") for item in re.split("[,;]", viewport) if item.strip())}
        assert "width" in rules, "no viewport for phones: %r" % viewport
        assert rules.get("user-scalable", "yes") not in ("no", "0"), "zoom forbidden: %r" % viewport
        assert "maximum-scale" not in rules, "zoom capped: %r" % viewport
        actions = phone.browser.script(
            "return ['html', 'body', '#desk', '#FMain', '#FMain-BStart'].map((s) =>"
            " getComputedStyle(document.querySelector(s)).touchAction)")
        assert all(a in ("auto", "manipulation") or "pinch-zoom" in a for a in actions), actions
        # Two fingers on the setup window moving apart.
        x, y = phone.browser.centre("#FMain")
        driver = phone.browser.driver

        def fingers(kind, apart):
            driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": [] if kind == "touchEnd" else [
                {"x": x - apart, "y": y, "id": 1}, {"x": x + apart, "y": y, "id": 2}]})
        fingers("touchStart", 20)
        for step in range(1, 11):
            fingers("touchMove", 20 + 8 * step)
            time.sleep(0.02)
        fingers("touchEnd", 0)
        zoom = phone.until(lambda s: s["zoom"] > 1.5, "two fingers to zoom the page", 10)["zoom"]
        phone.shot(shots, "zoomed")
        return zoom
    finally:
        phone.close()


def blocky(image, factor):
    """The share of FACTOR x FACTOR blocks (aligned to the image) whose pixels are not all one
    colour, among the blocks that are not plain: near 0 for a picture blown up FACTOR times."""
    width, height = image.size
    pixels = image.load()
    mixed = plain_ink = 0
    for by in range(0, height - factor + 1, factor):
        for bx in range(0, width - factor + 1, factor):
            colours = {pixels[bx + i, by + j] for i in range(factor) for j in range(factor)}
            if len(colours) > 1:
                mixed += 1
            elif colours != {(255, 255, 255)}:
                plain_ink += 1
    return mixed / max(1, mixed + plain_ink)


def sharp_pictures(site, server, shots):
    """At three device pixels to a pixel and at the designed size (a tablet on its side, where
    the windows fit), a preview, a played cell and a struck cell are not their 75-pixel
    pictures blown up: neither in 3 x 3 blocks nor the same as the pictures smoothed up."""
    phone = Phone(server, TABLET[::-1], ratio=DENSITY)
    try:
        scale = phone.fitted("a tablet's page at three device pixels to a pixel")
        start_two_players(phone)
        # The first player takes the top row; B2 holds the second player's piece, A1 a struck one.
        play_cells(phone, (0, 4, 1, 3, 2))
        phone.until(lambda s: s["result"], "the result, its line struck")
        phone.browser.settle(0.5)
        shot = phone.browser.shot()
        found = []
        for element in ("FGame-B2", "FGame-Image1", "FGame-A1"):
            selector = "#%s img" % element if element[-2] in "ABC" else "#" + element
            left, top, width, height = phone.browser.box(selector)
            sources = phone.browser.script(
                "return [...document.querySelectorAll(arguments[0])].filter((i) => i.getClientRects().length)"
                ".map((i) => i.currentSrc || i.src)", selector)
            # A few device pixels in from the edges, clear of any border.
            box = tuple(round(v * DENSITY) for v in (left + 2, top + 2, left + width - 2, top + height - 2))
            drawn = shot.crop(box).convert("RGB")
            drawn.save(os.path.join(shots, "sharp-%s.png" % element))
            mixed = blocky(drawn, DENSITY) if abs(DENSITY * scale - DENSITY) < 1e-3 else None
            # The pictures the element shows, one over the other on white, as 75-pixel images.
            flat = Image.new("RGBA", (75, 75), "white")
            for src in sources:
                number = re.search(r"(\d\d)\.(png|svg)", src)
                assert number, "%s shows %s, not one of the pictures" % (element, src)
                layer = Image.open(os.path.join(site, "pictures", number.group(1) + ".png")).convert("RGBA")
                flat = Image.alpha_composite(flat, layer)
            if element == "FGame-A1":
                assert len(sources) == 2, "A1 of the struck top row shows %s" % sources
            flat = flat.convert("RGB").crop((2, 2, 73, 73))
            blown = {how: flat.resize(drawn.size, method)
                     for how, method in (("blocks", Image.NEAREST), ("smoothed", Image.BILINEAR))}
            distance = {how: sum(ImageStat.Stat(ImageChops.difference(drawn, image)).mean) / 3
                        for how, image in blown.items()}
            names = "+".join(src.rsplit("/", 1)[-1] for src in sources)
            found.append((element, names, mixed, distance))
            if mixed is not None:
                assert mixed > 0.05, "%s is drawn in %d x %d blocks (%s): the 75-pixel picture blown up" % (
                    element, DENSITY, DENSITY, names)
            # Blown up, the drawing would match one of these nearly exactly.
            assert min(distance.values()) > 1.0, "%s is its 75-pixel picture blown up (%s): %s" % (
                element, names, distance)
        return found
    finally:
        phone.close()


def offline_after_one_visit(site, shots, language="en-US"):
    """After one visit the page can be installed, and starts and plays with no network and no
    server, in its language (its catalogue from the worker's cache too)."""
    server = Server(site)
    phone = Phone(server, PHONE, language=language)
    try:
        kept = phone.browser.until(lambda: phone.browser.script(
            "return navigator.serviceWorker.ready"
            ".then(() => caches.keys())"
            ".then(names => Promise.all(names.map(n => caches.open(n).then(c => c.keys()))))"
            ".then(lists => lists.flat().map(r => new URL(r.url).pathname))"
            ".then(paths => paths.some(p => p.endsWith('.wasm')) && navigator.serviceWorker.controller"
            " ? paths : null)"), "the service worker keeping the page's files", 60)
        driver = phone.browser.driver
        manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
        assert manifest["errors"] == [], manifest["errors"]
        installable = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        assert installable["installabilityErrors"] == [], installable
        server.close()
        server = None
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        driver.refresh()
        phone.browser.wait_for_setup(60)
        shown = phone.browser.script("return [document.documentElement.lang, document.getElementById('FMain-BStart').textContent]")
        if not language.startswith("en"):
            assert shown[0].startswith(language[:2]) and shown[1] != "Start Game", (
                "offline, the page is not in %s: %s" % (language, shown))
        start_two_players(phone)
        play_cells(phone, (4, 0))
        phone.shot(shots, "offline-" + language)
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
        for size, ratio in ((PHONE, DENSITY), (PHONE[::-1], DENSITY), (TABLET, TABLET_DENSITY),
                            (TABLET[::-1], TABLET_DENSITY)):
            scale = two_player_game(server, shots, size, ratio)
            print("phone: %d x %d at %d device pixels to a pixel: the windows fitted at %.3f, a"
                  " two-player game by taps to Play Again" % (size + (ratio, scale)))
        two_player_game(server, shots, PHONE, DENSITY, "ar")
        print("phone: %d x %d in Arabic: the mirrored windows fitted alike, a game by taps" % PHONE)
        one_player_game(server, shots, PHONE)
        print("phone: a one-player game by taps against the computer")
        turned_mid_game(server, shots)
        print("phone: turned in the middle of a game and under its result, fitted again each time")
        for size in (PHONE, PHONE[::-1]):
            typed_on_a_phone(server, shots, size)
            print("phone: %d x %d: a phone keyboard's words and a composed Japanese name, shown as"
                  " typed" % size)
        print("phone: two fingers zoom the page to %.2f" % zoom_allowed(server, shots))
        for element, src, mixed, distance in sharp_pictures(site, server, shots):
            print("phone: %s sharp at %d device pixels to a pixel (%s; mixed blocks %s, off the"
                  " picture blown up by %s)" % (element, DENSITY, src,
                                                "-" if mixed is None else "%.2f" % mixed,
                                                ", ".join("%.1f" % d for d in distance.values())))
    finally:
        server.close()
    for language in ("en-US", "ja"):
        kept = offline_after_one_visit(site, shots, language)
        print("phone: installable; offline after one visit in %s (%d files kept), a game started"
              " and played by taps" % (language, kept))


if __name__ == "__main__":
    main()
