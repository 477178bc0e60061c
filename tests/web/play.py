#!/usr/bin/env python3
"""The game in a real browser: Debian's headless Chromium on the page served from 127.0.0.1.
One one-player game by mouse (a refused name first), one two-player game by keys, Play Again,
Quit's page and starting again; the cells and strikes compared pixel for pixel with the Linux
build's pictures; the texts in German and Arabic; Arabic, Japanese and a Hebrew name typed on
an English page drawn with their letters (the fallback font fetched before Arabic's windows,
and by an English page once it is up); the link label; the live region; no page error and no
request off the page's origin.
Usage: play.py SITE_FOLDER PICTURES_FOLDER SHOTS_FOLDER"""

import os
import sys
import xml.etree.ElementTree as ElementTree

from PIL import Image, ImageChops
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(__file__))
from page import Browser, Server, glyph_shapes  # noqa: E402

TREE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
# Qt's browser platform frames a window 4 pixels each side, with an 18-pixel title bar.
FRAME_LEFT, FRAME_TOP = 4, 26
SETUP = (97 + FRAME_LEFT, 65 + FRAME_TOP)
GAME = (122 + FRAME_LEFT, 96 + FRAME_TOP)
CELL = 75
# The buttons Qt draws at the right end of the game window's title bar (its frame is 385 wide).
GAME_CLOSE = (122 + 385 - 14, 96 + 13)
GAME_MAXIMISE = (122 + 385 - 30, 96 + 13)
SETUP_CLOSE = (97 + 433 - 14, 65 + 13)


def at(window, x, y):
    return (window[0] + x, window[1] + y)


def cell_origin(row, col):
    return at(GAME, 136 + 77 * col, 16 + 77 * row)


def translations(language):
    """The catalogue's translations by (context, source)."""
    catalogue = ElementTree.parse(os.path.join(TREE, "translations", "kelvane_%s.ts" % language))
    found = {}
    for context in catalogue.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message.findtext("translation")
    return found


class Pictures:
    """The catalogue's pictures as the Linux build draws them, and every cell they make: a
    piece on white, with or without a strike over it."""

    def __init__(self, folder):
        layers = [Image.open(os.path.join(folder, "%02d.png" % i)).convert("RGBA") for i in range(28)]
        white = Image.new("RGBA", (CELL, CELL), (255, 255, 255, 255))
        self.cells = {}
        for piece in range(24):
            on_white = Image.alpha_composite(white, layers[piece])
            self.cells[(piece, None)] = on_white.convert("RGB")
            for strike in range(24, 28):
                self.cells[(piece, strike)] = Image.alpha_composite(on_white, layers[strike]).convert("RGB")
        self.empty = white.convert("RGB")

    def read(self, shot, row, col):
        """What a cell shows: None when white, (piece, strike) when a picture; fails otherwise."""
        x, y = cell_origin(row, col)
        seen = shot.crop((x, y, x + CELL, y + CELL))
        if ImageChops.difference(seen, self.empty).getbbox() is None:
            return None
        for key, picture in self.cells.items():
            if ImageChops.difference(seen, picture).getbbox() is None:
                return key
        raise AssertionError("cell %s%d shows no picture of the catalogue" % ("ABC"[row], col + 1))

    def board(self, shot):
        return [[self.read(shot, r, c) for c in range(3)] for r in range(3)]


LINES = [[(r, 0), (r, 1), (r, 2)] for r in range(3)] + [[(0, c), (1, c), (2, c)] for c in range(3)] + \
    [[(0, 0), (1, 1), (2, 2)], [(0, 2), (1, 1), (2, 0)]]
LINE_STRIKE = [24] * 3 + [25] * 3 + [27, 26]


def same_under_title_bar(before, after, frame):
    """Whether two shots are the same but for the title bar of the window framed at (x, y,
    width): Qt draws a title bar again as inactive once clicked while a modal window is up."""
    x, y, width = frame
    bar = (x, y, x + width, y + FRAME_TOP)
    before, after = before.copy(), after.copy()
    for shot in (before, after):
        shot.paste((0, 0, 0), bar)
    return ImageChops.difference(before, after).getbbox() is None


def check_finished_board(board, won):
    """Struck cells are exactly the complete lines', each with its line's strike."""
    complete = [i for i, line in enumerate(LINES)
                if all(board[r][c] for r, c in line)
                and len({board[r][c][0] for r, c in line}) == 1]
    struck = {(r, c): board[r][c][1] for r in range(3) for c in range(3) if board[r][c] and board[r][c][1]}
    expected = {}
    for i in complete:
        for square in LINES[i]:
            expected[square] = LINE_STRIKE[i]
    # A cell in two lines shows the strike drawn last; its presence is what counts there.
    assert set(struck) == set(expected), "struck %s, complete lines %s" % (struck, complete)
    for square, strike in expected.items():
        if sum(square in LINES[i] for i in complete) == 1:
            assert struck[square] == strike, "cell %s has strike %d, not %d" % (square, struck[square], strike)
    assert bool(complete) == won, "won %s but complete lines %s" % (won, complete)


def check_page_clean(browser, origin):
    browser.collect_logs()
    # The browser's own pages (chrome://, its first empty tab) are not the page's.
    outside = [url for url in browser.requests
               if not url.startswith(("chrome:", "chrome-extension:", "devtools:", "data:", "blob:",
                                      origin + "/"))]
    assert not outside, "requests off the origin: %s" % outside
    errors = [line for line in browser.console if "SEVERE" in line or "Uncaught" in line]
    assert not errors, "page errors: %s" % errors
    refused = browser.violations()
    assert not refused, "the page's policy refused: %s" % refused


def mouse_game(browser, pictures, shots):
    """One player against the computer, by mouse: a refused name, the game, the result."""
    assert browser.script("return document.title") == "Kelvane"
    assert browser.script("return document.getElementById('screen').getAttribute('aria-label')") == "Kelvane"
    assert browser.script("return document.getElementById('loading').hidden"), "loading panel still up"
    assert browser.script("return !!document.querySelector('link[rel=manifest]')")
    # A screen of one device pixel to a pixel draws the catalogue's own pictures: the pieces
    # baked for denser screens are not downloaded.
    assert browser.script("return performance.getEntriesByType('resource')"
                          ".filter(e => e.name.includes('/pieces/')).length") == 0
    browser.shot().save(os.path.join(shots, "setup-en.png"))

    # Player 1 may not take the computer's name.
    browser.click(*at(SETUP, 160 + 70, 77 + 10))
    browser.settle()
    browser.keys(Keys.END, *[Keys.BACKSPACE] * 12, "Computer")
    browser.click(*at(SETUP, 328 + 41, 272 + 12))
    text = browser.wait_for_announcement(lambda t: "computer's name" in t, "the name's refusal")
    assert "Player 1" in text, text
    refusal = browser.shot()
    refusal.save(os.path.join(shots, "refusal-en.png"))
    # The setup window's close button under the box ends nothing.
    browser.click(*SETUP_CLOSE)
    browser.settle(0.5)
    assert same_under_title_bar(refusal, browser.shot(), (97, 65, 433)), \
        "the setup window's title bar answered under the message box"
    browser.keys(Keys.RETURN)  # OK; the name box has the focus again, its text selected
    browser.settle()
    browser.keys("Ann")
    browser.click(*at(SETUP, 328 + 41, 272 + 12))
    first = browser.wait_for_announcement(lambda t: "'s turn" in t, "the first turn line")
    # The refused name was selected when the box closed, so typing replaced it.
    assert first.endswith(("Ann's turn", "Computer's turn")), first

    # The link label opens the maker's page in a new tab that cannot reach back.
    browser.script("window.kelvaneOpened = []; window.open = (...a) => { kelvaneOpened.push(a); return null; };")
    browser.click(*at(GAME, 272 + 20, 264 + 6))
    opened = browser.until(lambda: browser.script("return window.kelvaneOpened"), "the link to open")
    assert opened[0][0].startswith("https://") and opened[0][1] == "_blank" and "noopener" in opened[0][2], opened

    for _ in range(6):
        board = pictures.board(browser.shot())
        text = browser.announcement()
        if "Congratulations" in text or "Unlucky" in text:
            break
        free = [(r, c) for r in range(3) for c in range(3) if board[r][c] is None]
        row, col = free[0]
        x, y = cell_origin(row, col)
        browser.click(x + CELL // 2, y + CELL // 2)
        browser.wait_for_announcement(lambda t, before=text: t != before, "an answer to the move")
        browser.settle()
    text = browser.wait_for_announcement(lambda t: "Congratulations" in t or "Unlucky" in t, "the result")
    browser.settle(0.5)
    shot = browser.shot()
    shot.save(os.path.join(shots, "result-en.png"))
    # Every cell still reads as a picture: the result window covers none of the grid.
    board = pictures.board(shot)
    check_finished_board(board, won="draw" not in text)

    # The game window's own title bar is as dead under the result as on a desktop: its close
    # and maximise buttons change nothing, and the result keeps the keyboard.
    for button in (GAME_CLOSE, GAME_MAXIMISE):
        browser.click(*button)
    browser.settle(0.5)
    assert same_under_title_bar(shot, browser.shot(), (122, 96, 385)), \
        "the game window's title bar answered under the result"

    # Return is Play Again: the setup window again, with the keyboard: Space presses Start
    # Game, which the mouse pressed last.
    browser.keys(Keys.RETURN)
    browser.settle()
    browser.keys(Keys.SPACE)
    browser.wait_for_announcement(lambda t: "'s turn" in t and "Congratulations" not in t, "a new game")
    board = pictures.board(browser.shot())
    assert sum(cell is not None for row in board for cell in row) <= 1, board


def keyboard_game(browser, pictures, shots):
    """Two players by keys: the setup window by arrows, Shift+Tab and typing, the moves by the
    number keys, the result by Tab and Return: Quit, and the page it leaves; Start Again."""
    browser.keys(Keys.DOWN)  # 2 Player Game
    browser.chord(Keys.SHIFT, Keys.TAB)  # Player 2's name, selected
    browser.keys("Bob")
    browser.chord(Keys.SHIFT, Keys.TAB)  # Player 1's name, selected
    browser.keys("Ann")
    browser.chord(Keys.SHIFT, Keys.TAB)  # Start Game
    browser.keys(Keys.SPACE)
    first = browser.wait_for_announcement(lambda t: "'s turn" in t, "the first turn line")
    mover = "Ann" if first.startswith("Ann") else "Bob"
    assert first == mover + "'s turn", first
    # The keypad's layout: 7 8 9 is the top row. The first mover takes it.
    for key in "74859":
        before = browser.announcement()
        browser.keys(key)
        browser.wait_for_announcement(lambda t, b=before: t != b, "the move on key " + key)
    text = browser.wait_for_announcement(lambda t: "Congratulations" in t, "the result")
    assert text == "Congratulations. Congratulations, %s is the winner of this game" % mover, text
    browser.settle(0.5)
    shot = browser.shot()
    shot.save(os.path.join(shots, "result-keys-en.png"))
    board = pictures.board(shot)
    check_finished_board(board, won=True)
    assert all(board[0][c] and board[0][c][1] == 24 for c in range(3)), board

    browser.keys(Keys.TAB, Keys.RETURN)  # Quit
    browser.until(lambda: not browser.script("return document.getElementById('ended').hidden"),
                  "the page after Quit")
    assert browser.script("return document.getElementById('ended-line').textContent") == \
        "You have quit Kelvane."
    assert browser.script("return document.getElementById('screen').hidden")
    browser.shot().save(os.path.join(shots, "quit-en.png"))
    browser.driver.find_element("id", "ended-again").click()
    browser.wait_for_mark("first-paint")
    assert browser.script("return document.getElementById('ended').hidden")


def start_by_keys(browser):
    """Start Game from the setup window as it opens: Shift+Tab reaches it from the first radio
    button, Space presses it. Returns the first announcement."""
    browser.chord(Keys.SHIFT, Keys.TAB)
    browser.keys(Keys.SPACE)
    return browser.wait_for_announcement(lambda t: t != "", "the first announcement")


def language_texts(browser, language, shots):
    """The game speaks the browser's language: its turn line, as the catalogue has it."""
    browser.shot().save(os.path.join(shots, "setup-%s.png" % language))
    # The page speaks the game's language, so that a screen reader reads it in that voice.
    assert browser.script("return document.documentElement.lang") == language
    assert browser.script("return document.documentElement.dir") == ("rtl" if language == "ar" else "ltr")
    texts = translations(language)
    turn = texts[("TFGame", "%1's turn")]
    names = [texts[("TFMain", "Player 1")], texts[("TFGame", "Computer")]]
    said = start_by_keys(browser)
    assert any(said.endswith(turn.replace("%1", name)) for name in names), (said, turn, names)
    browser.settle()
    browser.shot().save(os.path.join(shots, "game-%s.png" % language))


def japanese_glyphs(browser, shots):
    """Japanese is drawn with its letters, not with one box for each: the style list's caption
    is made of several different shapes."""
    shot = browser.shot()
    shot.save(os.path.join(shots, "setup-ja.png"))
    caption = shot.crop(at(SETUP, 16, 12) + at(SETUP, 150, 32))
    shapes = glyph_shapes(caption)
    assert len(shapes) >= 3 and len(set(shapes)) >= 3, "%d shapes, %d different" % (
        len(shapes), len(set(shapes)))


FALLBACK_FONT = "/fonts/DejaVuSans-Subset.ttf"


def fallback_font_loaded(browser):
    """When the page's fallback font had come (ms after navigation), or None."""
    return browser.script("const e = performance.getEntriesByType('resource')"
                          ".find((e) => e.name.endsWith(arguments[0])); return e ? e.responseEnd : null",
                          FALLBACK_FONT)


def distinct_shapes(image, least, what):
    shapes = glyph_shapes(image)
    assert len(shapes) >= least and len(set(shapes)) >= least, "%s: %d shapes, %d different" % (
        what, len(shapes), len(set(shapes)))


def arabic_glyphs(browser, shots):
    """Arabic needs the fallback font for its windows: it came before they were built, and the
    mirrored style list's caption is drawn with its letters, not boxes."""
    loaded = fallback_font_loaded(browser)
    built = browser.script("return performance.getEntriesByName('kelvane-windows', 'mark')[0].startTime")
    assert loaded is not None and loaded < built, "the fallback font came after the windows"
    shot = browser.shot()
    shot.save(os.path.join(shots, "setup-ar.png"))
    distinct_shapes(shot.crop(at(SETUP, 425 - 155, 8) + at(SETUP, 425 - 4, 34)), 3,
                    "the Arabic caption")


def typed_in_fallback_font(browser, shots):
    """An English page fetches the fallback font once it is up, and a name typed in a script
    only that font has (Hebrew) is drawn with its letters."""
    browser.until(lambda: fallback_font_loaded(browser), "the fallback font")
    browser.click(*at(SETUP, 160 + 70, 77 + 10))
    browser.settle()
    browser.keys(Keys.END, *[Keys.BACKSPACE] * 12, "\u05e9\u05dc\u05d5\u05dd \u05d3\u05e0\u05d4")
    browser.settle(0.5)
    shot = browser.shot()
    shot.save(os.path.join(shots, "setup-en-hebrew-name.png"))
    distinct_shapes(shot.crop(at(SETUP, 162, 79) + at(SETUP, 303, 96)), 5, "the typed Hebrew name")


def session(server, shots, language, steps, ratio=1):
    """One browser on the page, in a language, the steps run on it; the page checked clean."""
    browser = Browser(language, ratio)
    try:
        browser.open(server.origin + "/")
        browser.settle(0.3)
        for step in steps:
            step(browser)
        check_page_clean(browser, server.origin)
    except Exception:
        failed = os.path.join(shots, "failed-%s.png" % language)
        browser.shot().save(failed)
        print("web: the page when it failed: %s; its live region said: %r"
              % (failed, browser.announcement()))
        raise
    finally:
        browser.close()


def main():
    site, picture_folder, shots = sys.argv[1:4]
    os.makedirs(shots, exist_ok=True)
    pictures = Pictures(picture_folder)
    server = Server(site)
    try:
        session(server, shots, "en-US", [lambda b: mouse_game(b, pictures, shots)])
        print("web: a one-player game by mouse, a refused name, Play Again: passed")
        session(server, shots, "en-GB", [lambda b: keyboard_game(b, pictures, shots)])
        print("web: a two-player game by keys, Quit's page, Start Again: passed")
        session(server, shots, "en-US", [lambda b: typed_in_fallback_font(b, shots)])
        print("web: a Hebrew name drawn in the fallback font an English page fetches once up: passed")
        session(server, shots, "ar", [lambda b: arabic_glyphs(b, shots)])
        print("web: Arabic drawn with its letters, its font fetched before the windows: passed")
        for language in ("de", "ar"):
            session(server, shots, language, [lambda b, l=language: language_texts(b, l, shots)])
            print("web: the game in %s: passed" % language)
        session(server, shots, "ja-JP", [lambda b: japanese_glyphs(b, shots)])
        print("web: Japanese with its glyphs: passed")
        session(server, shots, "en-US", [lambda b: b.shot().save(os.path.join(shots, "setup-en-x2.png"))],
                ratio=2)
        print("web: the page at device pixel ratio 2: shown")
    finally:
        server.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
