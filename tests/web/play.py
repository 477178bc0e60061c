#!/usr/bin/env python3
"""The game in a real browser: Debian's headless Chromium at 1280 x 900, one CSS pixel to a
device pixel, on the page served from 127.0.0.1, everything read from the page's elements and
its pixels where pixels matter:
 - a one-player game by mouse: a refused name first (the refusal dialog, OK, the focus back in
   the field with its text selected), the game window's drawn close back to the setup window,
   the result dialog refusing Escape, a click outside it and its drawn close, Play Again;
 - a two-player game by keys: the tab order as designed, names typed, Space on the radio
   buttons, Return on Start Game, the number keys and the arrows with Space and Return on the
   grid, Return on Play Again keeping every choice, Quit's page and Start Again;
 - the windows' frames and controls at their designed places and sizes (ui/*.ui), their texts
   as designed; every cell, preview and strike pixel for pixel the Linux build's pictures;
 - the link's colours and target; typed names shown as typed (markup as text, a name of the
   other direction isolated in the turn line); names in Hindi, Thai and emoji drawn with
   glyphs; German and Arabic from the catalogues, Arabic's windows mirrored, the grid not;
 - no page error, no request off the page's origin, no breach of its policy.
Usage: play.py SITE_FOLDER PICTURES_FOLDER SHOTS_FOLDER"""

import os
import sys

from PIL import Image, ImageChops
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(__file__))
from page import (CELLS, LAYOUTS, Browser, Server, client_origin, control_rect,  # noqa: E402
                  frame_rect, glyph_shapes, translations)

SIZE = (1280, 900)
CELL = 75
LINES = [[(r, 0), (r, 1), (r, 2)] for r in range(3)] + [[(0, c), (1, c), (2, c)] for c in range(3)] + \
    [[(0, 0), (1, 1), (2, 2)], [(0, 2), (1, 1), (2, 0)]]
# The strike each line shows: rows, columns, the falling and the rising diagonal.
LINE_STRIKE = [24] * 3 + [25] * 3 + [27, 26]
# The keypad's layout: 7 8 9 is the top row.
CELL_KEYS = "789456123"
ARROWS = {Keys.UP: (-1, 0), Keys.DOWN: (1, 0), Keys.LEFT: (0, -1), Keys.RIGHT: (0, 1)}
REFUSED = "\"Computer\" is the computer's name. Please choose another name for Player 1."


def picture_number(src):
    return int(src.split(".")[0]) if src else None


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

    def expect(self, piece, strike=None):
        return self.empty if piece is None else self.cells[(piece, strike)]

    def read(self, shot, rect):
        """What a square of the page shows: None when white, (piece, strike) when a picture of
        the catalogue; fails otherwise."""
        seen = crop(shot, rect)
        if same(seen, self.empty):
            return None
        for key, picture in self.cells.items():
            if same(seen, picture):
                return key
        return False


def crop(shot, rect):
    x, y, w, h = (round(v) for v in rect)
    return shot.crop((x, y, x + w, y + h))


def same(a, b):
    return a.size == b.size and ImageChops.difference(a, b).getbbox() is None


def differences(seen, wanted):
    box = ImageChops.difference(seen, wanted).getbbox()
    return "differs in %s" % (box,) if box else "same"


def check_pixels(browser, pictures, shots, name, rtl=False):
    """Every cell of the grid and both previews of the shown window, pixel for pixel the
    picture its element names (white for an empty cell, the strike over a struck one)."""
    state = browser.dom()
    shot = browser.shot()
    assert browser.script("return devicePixelRatio") == 1, "not one device pixel a pixel"
    checks = []
    if state["windows"]["FGame"]["shown"]:
        for index, cell in enumerate(state["cells"]):
            checks.append(("FGame", CELLS[index], picture_number(cell["piece"]), picture_number(cell["strike"])))
        checks += [("FGame", "Image1", picture_number(state["controls"]["FGame-Image1"]["src"]), None),
                   ("FGame", "Image2", picture_number(state["controls"]["FGame-Image2"]["src"]), None)]
    if state["windows"]["FMain"]["shown"]:
        checks += [("FMain", "Image1", picture_number(state["controls"]["FMain-Image1"]["src"]), None),
                   ("FMain", "Image2", picture_number(state["controls"]["FMain-Image2"]["src"]), None)]
    wrong = []
    for window, control, piece, strike in checks:
        rect = control_rect(window, control, rtl)
        seen, wanted = crop(shot, rect), pictures.expect(piece, strike)
        if not same(seen, wanted):
            wrong.append("%s-%s (picture %s, strike %s): %s" % (window, control, piece, strike,
                                                                 differences(seen, wanted)))
            seen.save(os.path.join(shots, "wrong-%s-%s-%s.png" % (name, window, control)))
    shot.save(os.path.join(shots, name + ".png"))
    assert not wrong, "pictures not the Linux build's:\n  " + "\n  ".join(wrong)
    return state


def check_geometry(browser, rtl=False):
    """Each shown window's frame at its designed place and size, its client area's controls at
    theirs (mirrored in a right-to-left page); a control whose width follows its text (a radio
    button, a label sized to its text) keeps its designed leading edge, top and height."""
    state = browser.dom()
    wrong = []
    for window, layout in LAYOUTS.items():
        if not state["windows"][window]["shown"]:
            continue
        frame = tuple(round(v) for v in state["windows"][window]["rect"])
        if frame != frame_rect(window):
            wrong.append("%s frame at %s, designed %s" % (window, frame, frame_rect(window)))
        client = tuple(round(v, 1) for v in browser.box("#%s > .client" % window))
        wanted = client_origin(window) + LAYOUTS[window]["size"]
        if client != wanted:
            wrong.append("%s client area at %s, designed %s" % (window, client, wanted))
        for control in layout["rects"]:
            element = state["controls"].get("%s-%s" % (window, control))
            if element is None:
                wrong.append("%s-%s missing" % (window, control))
                continue
            if element["tag"] == "input" and browser.script(
                    "return document.getElementById(arguments[0]).type", "%s-%s" % (window, control)) == "radio":
                seen = browser.script(RADIO_BOX, "%s-%s" % (window, control))
            else:
                seen = element["rect"]
            x, y, w, h = control_rect(window, control, rtl)
            sx, sy, sw, sh = seen
            if control in AUTOSIZED[window] or seen is not element["rect"]:
                lead, seen_lead = (x + w, sx + sw) if rtl else (x, sx)
                good = abs(lead - seen_lead) <= 1 and abs(sy - y) <= 1 and abs(sh - h) <= 1 and sw <= w + 60
            else:
                good = all(abs(a - b) <= 0.5 for a, b in zip(seen, (x, y, w, h)))
            if not good:
                wrong.append("%s-%s at %s, designed %s" % (window, control, tuple(round(v, 1) for v in seen),
                                                          (x, y, w, h)))
    assert not wrong, "windows not as designed:\n  " + "\n  ".join(wrong)


# A radio button with its label: the box the two make.
RADIO_BOX = """
const input = document.getElementById(arguments[0]);
const rects = [input, ...input.labels].map((e) => e.getBoundingClientRect());
const left = Math.min(...rects.map((r) => r.left)), top = Math.min(...rects.map((r) => r.top));
return [left, top, Math.max(...rects.map((r) => r.right)) - left, Math.max(...rects.map((r) => r.bottom)) - top];
"""


def autosized(window):
    import xml.etree.ElementTree as ElementTree
    form = ElementTree.parse(os.path.join(os.path.dirname(__file__), "..", "..", "ui",
                                          {"FMain": "Main", "FGame": "Game", "FWin": "Win"}[window] + ".ui"))
    return {w.get("name") for w in form.iter("widget")
            if w.findtext("property[@name='autoSize']/bool") == "true"}


AUTOSIZED = {window: autosized(window) for window in LAYOUTS}


def control_text(browser, id_):
    """What a control shows: a radio button's label, a list's options, an element's text."""
    return browser.script("""
const e = document.getElementById(arguments[0]);
if (e.tagName === "SELECT") return [...e.options].map((o) => o.textContent);
if (e.tagName === "INPUT" && e.type === "radio") return [...e.labels].map((l) => l.textContent.trim()).join("");
if (e.tagName === "INPUT") return e.value;
return e.textContent;""", id_)


def check_texts(browser, language="en"):
    """The setup window's texts as designed, or as the language's catalogue translates them."""
    texts = translations(language) if language != "en" else {}

    def say(context, english):
        return texts.get((context, english)) or english

    wrong = []
    for control, english in LAYOUTS["FMain"]["texts"].items():
        if control == "Label6":
            wanted = say("TFGame", "Computer")
        elif isinstance(english, list):
            wanted = [say("TFMain", item) for item in english]
        else:
            wanted = say("TFMain", english)
        seen = control_text(browser, "FMain-" + control)
        if seen != wanted:
            wrong.append("FMain-%s shows %r, not %r" % (control, seen, wanted))
    caption = browser.script("return document.querySelector('#FMain .caption').textContent")
    if caption != LAYOUTS["FMain"]["caption"]:
        wrong.append("the setup window's caption %r" % caption)
    assert not wrong, "texts not as designed:\n  " + "\n  ".join(wrong)


def check_result_texts(browser, language="en"):
    texts = translations(language) if language != "en" else {}
    for control, english in LAYOUTS["FWin"]["texts"].items():
        if control != "Label1":
            wanted = texts.get(("TFWin", english)) or english
            assert control_text(browser, "FWin-" + control) == wanted, (control, wanted)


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


def board_of(state):
    """The nine cells as the page's elements hold them: (piece, strike) or None."""
    return [[(picture_number(c["piece"]), picture_number(c["strike"])) if c["piece"] else None
             for c in state["cells"][3 * r:3 * r + 3]] for r in range(3)]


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


def check_cell_names(state, names):
    """Each cell named "B2, Crosses" after the piece its picture is, or "A1, empty"."""
    for index, cell in enumerate(state["cells"]):
        piece = names.get(picture_number(cell["piece"]), "empty")
        assert cell["name"] == "%s, %s" % (CELLS[index], piece), (cell, piece)


def wait_turn(browser, before=None):
    """The turn line once it changes from BEFORE, or the result dialog's opening."""
    return browser.until(lambda: (lambda s: s if s["windows"]["FWin"]["open"] or
                                  s["controls"]["FGame-Label3"]["text"] != before else None)(browser.dom()),
                         "the turn line to change from %r" % before)


def result_refuses(browser, pictures, shots):
    """The result dialog stays up, and the board under it unchanged, for Escape, a click
    outside it (on the page and on a cell) and a click on its drawn close."""
    before = browser.dom()
    shot = browser.shot()
    attempts = [("Escape", lambda: browser.keys(Keys.ESCAPE)),
                ("a click outside it", lambda: browser.click(20, 20)),
                ("a click on a cell", lambda: browser.click_on("#FGame-A1")),
                ("its drawn close", lambda: browser.click_on("#FWin .frame-close"))]
    for what, attempt in attempts:
        attempt()
        browser.settle(0.2)
        now = browser.dom()
        assert now["windows"]["FWin"]["open"], "the result dialog closed on " + what
        assert now["cells"] == before["cells"], "the board changed on " + what
        assert now["windows"]["FGame"]["shown"] and not now["windows"]["FMain"]["shown"], what
    # Nothing is drawn differently on the grid under the dialog.
    grid = control_rect("FGame", "A1")[:2] + (3 * 77 - 2, 3 * 77 - 2)
    assert same(crop(browser.shot(), grid), crop(shot, grid)), "the grid redrawn under the result"


def check_frames(browser):
    """Every window and dialog framed with its caption and a drawn close out of the tab order."""
    frames = browser.script("""return ['FMain', 'FGame', 'FWin', 'Refusal'].map((id) => {
  const w = document.getElementById(id);
  return [id, !!w.querySelector('.caption'), [...w.querySelectorAll('.frame-close')].map((c) => c.tabIndex)];
});""")
    for window, caption, closes in frames:
        assert caption and len(closes) == 1 and closes[0] < 0, (window, caption, closes)
    for window in ("FMain", "FGame"):
        caption = browser.script("return document.querySelector('#%s .caption').textContent" % window)
        assert caption == LAYOUTS[window]["caption"], (window, caption)


def check_link(browser):
    """The maker's link: an <a> to an http(s) address in a new tab that cannot reach back,
    blue, red under the pointer."""
    link = browser.script("""const a = document.getElementById('FGame-Label5');
return {tag: a.tagName, href: a.href, target: a.target, rel: a.rel.split(/\\s+/),
        colour: getComputedStyle(a).color};""")
    assert link["tag"] == "A" and link["href"].startswith(("https://", "http://")), link
    assert link["target"] == "_blank" and "noopener" in link["rel"], link
    assert link["colour"] == "rgb(0, 0, 255)", link
    browser.move(*browser.centre("#FGame-Label5"))
    browser.settle(0.2)
    assert browser.script("return getComputedStyle(document.getElementById('FGame-Label5')).color") == \
        "rgb(255, 0, 0)", "the link is not red under the pointer"
    browser.move(5, 5)
    browser.settle(0.1)
    assert browser.script("return getComputedStyle(document.getElementById('FGame-Label5')).color") == \
        "rgb(0, 0, 255)"


def mouse_game(browser, pictures, shots):
    """One player against the computer, by mouse: a refused name, the game window's close, a
    game to its result, the result dialog refusing to close, Play Again."""
    names = {0: "Naughts", 1: "Crosses"}
    assert browser.script("return document.title") == "Kelvane"
    state = browser.dom()
    assert state["lang"] == "en" and state["dir"] == "ltr", (state["lang"], state["dir"])
    assert not state["windows"]["FGame"]["shown"] and not state["windows"]["FWin"]["open"], state["windows"]
    assert not state["windows"]["Refusal"]["open"] and not state["ended"]
    assert state["focus"] == "FMain-Radio1Player", "the setup window opens with the focus on %r" % state["focus"]
    check_geometry(browser)
    check_frames(browser)
    check_texts(browser)
    controls = state["controls"]
    assert controls["FMain-Radio1Player"]["checked"] and not controls["FMain-Radio2Player"]["checked"]
    for control, disabled in (("EpName", False), ("Ep1Name", True), ("Ep2Name", True), ("ComboStyle", False),
                              ("ComboPimg", False), ("ComboP1img", True), ("ComboP2img", True), ("BStart", False)):
        assert controls["FMain-" + control]["disabled"] == disabled, (control, controls["FMain-" + control])
    assert (controls["FMain-Image1"]["alt"], controls["FMain-Image2"]["alt"]) == \
        ("Player 1: Naughts", "Computer: Crosses"), controls["FMain-Image1"]
    assert (picture_number(controls["FMain-Image1"]["src"]), picture_number(controls["FMain-Image2"]["src"])) == (0, 1)
    check_pixels(browser, pictures, shots, "setup-en")
    # Only the pictures for one device pixel a pixel are fetched: no sharp drawings.
    assert not browser.script("return performance.getEntriesByType('resource')"
                              ".filter((e) => e.name.endsWith('.svg')).length")

    # Player 1 may not take the computer's name: the refusal, OK, and the name selected.
    browser.click_on("#FMain-EpName")
    browser.chord(Keys.CONTROL, "a")
    browser.keys("Computer")
    browser.click_on("#FMain-BStart")
    browser.until(lambda: browser.dom()["windows"]["Refusal"]["open"], "the refusal")
    assert browser.script("return document.getElementById('Refusal-Text').textContent") == REFUSED
    assert browser.dom()["windows"]["FMain"]["shown"] and not browser.dom()["windows"]["FGame"]["shown"]
    browser.shot().save(os.path.join(shots, "refusal-en.png"))
    browser.click_on("#Refusal-OK")
    browser.until(lambda: not browser.dom()["windows"]["Refusal"]["open"], "the refusal to close")
    field = browser.script("const e = document.activeElement; return [e.id, e.selectionStart, e.selectionEnd, e.value]")
    assert field == ["FMain-EpName", 0, 8, "Computer"], "after the refusal: %s" % field
    browser.keys("Ann")
    assert browser.dom()["controls"]["FMain-Label5"]["text"] == "Ann"
    browser.click_on("#FMain-BStart")
    state = browser.until(lambda: (lambda s: s if s["windows"]["FGame"]["shown"] else None)(browser.dom()),
                          "the game window")
    assert not state["windows"]["FMain"]["shown"], "the setup window stays up with the game"
    check_geometry(browser)
    assert state["controls"]["FGame-Label1"]["text"] == "Ann" and state["controls"]["FGame-Label2"]["text"] == "Computer"
    assert state["controls"]["FGame-Label3"]["text"] in ("Ann's turn",), state["controls"]["FGame-Label3"]
    assert state["controls"]["FGame-Label4"]["text"] == LAYOUTS["FGame"]["texts"]["Label4"]
    assert state["controls"]["FGame-Label5"]["text"] == LAYOUTS["FGame"]["texts"]["Label5"]
    check_link(browser)
    check_pixels(browser, pictures, shots, "game-start-en")

    # The game window's drawn close: back to the setup window, the choices as they were.
    browser.click_on("#FGame .frame-close")
    state = browser.until(lambda: (lambda s: s if s["windows"]["FMain"]["shown"] else None)(browser.dom()),
                          "the setup window after the game window's close")
    assert not state["windows"]["FGame"]["shown"] and state["controls"]["FMain-EpName"]["value"] == "Ann"
    browser.click_on("#FMain-BStart")
    browser.until(lambda: browser.dom()["windows"]["FGame"]["shown"], "the game window again")

    for _ in range(6):
        state = browser.dom()
        if state["windows"]["FWin"]["open"]:
            break
        check_cell_names(state, names)
        free = [i for i, c in enumerate(state["cells"]) if not c["piece"]]
        pieces = len(state["cells"]) - len(free)
        browser.click_on("#FGame-" + CELLS[free[0]])
        # The click is answered with the player's piece, and the computer's after it.
        state = browser.until(lambda: (lambda s: s if s["windows"]["FWin"]["open"] or (
            sum(bool(c["piece"]) for c in s["cells"]) == pieces + 2 and
            s["controls"]["FGame-Label3"]["text"] == "Ann's turn") else None)(browser.dom()),
            "an answer to the move in " + CELLS[free[0]])
        assert picture_number(state["cells"][free[0]]["piece"]) == 0, state["cells"][free[0]]
        browser.settle(0.1)
        check_pixels(browser, pictures, shots, "game-en")
    state = browser.until(lambda: (lambda s: s if s["windows"]["FWin"]["open"] else None)(browser.dom()),
                          "the result")
    browser.settle(0.3)
    check_cell_names(state, names)
    check_pixels(browser, pictures, shots, "result-en")
    check_geometry(browser)
    board = board_of(state)
    line = state["controls"]["FWin-Label1"]["text"]
    won = [LINES[i] for i in range(8) if all(board[r][c] for r, c in LINES[i])
           and len({board[r][c][0] for r, c in LINES[i]}) == 1]
    wanted = "Unlucky, the game is a draw" if not won else (
        "Congratulations, Ann is the winner of this game" if board[won[0][0][0]][won[0][0][1]][0] == 0
        else "Unlucky, the computer beat you this time")
    assert line == wanted, (line, board)
    check_finished_board(board, won=bool(won))
    assert state["windows"]["FWin"]["caption"] == ("Game Draw" if not won else "Congratulations")
    check_result_texts(browser)
    assert state["focus"] == "FWin-Button1", "the result opens with the focus on %r" % state["focus"]
    result_refuses(browser, pictures, shots)

    browser.click_on("#FWin-Button1")
    state = browser.until(lambda: (lambda s: s if s["windows"]["FMain"]["shown"] else None)(browser.dom()),
                          "the setup window after Play Again")
    assert not state["windows"]["FWin"]["open"] and not state["windows"]["FGame"]["shown"]
    assert state["controls"]["FMain-Radio1Player"]["checked"] and state["controls"]["FMain-EpName"]["value"] == "Ann"
    browser.click_on("#FMain-BStart")
    state = browser.until(lambda: (lambda s: s if s["windows"]["FGame"]["shown"] else None)(browser.dom()),
                          "a new game")
    assert sum(bool(c["piece"]) for c in state["cells"]) <= 1, state["cells"]
    assert state["windows"]["FWin"]["caption"] == "Congratulations", "the draw's caption stays"


def result_said_once(said, state):
    """The result heard once: by the live region, or by the modal dialog that takes the focus,
    named by its line, and then not by the live region as well."""
    line = state["controls"]["FWin-Label1"]["text"]
    count = sum(line in s for s in said)
    assert count <= 1, "the result announced %d times: %s" % (count, said)
    if count == 0:
        assert state["windows"]["FWin"]["open"] and state["focus"].startswith("FWin-"), state["focus"]


def press(browser, key, focus):
    """A key, and where the focus must be after it."""
    browser.keys(key)
    browser.until(lambda: browser.focused() == focus, "the focus on %s after %r (it is on %r)"
                  % (focus, key, browser.focused()), timeout=3)


def play_by_keys(browser, moves):
    """Moves by the keys: (cell index, "digit" | "space" | "return"): a number key plays its
    cell; otherwise the arrows bring the focus to it and Space or Return plays it."""
    for index, how in moves:
        before = browser.dom()
        if how == "digit":
            browser.keys(CELL_KEYS[index])
        else:
            at = CELLS.index(browser.focused()[len("FGame-"):])
            row, col = divmod(at, 3)
            while (row, col) != divmod(index, 3):
                for key, (dr, dc) in ARROWS.items():
                    if (dr and (index // 3 - row) * dr > 0) or (dc and (index % 3 - col) * dc > 0):
                        row, col = row + dr, col + dc
                        press(browser, key, "FGame-" + CELLS[3 * row + col])
                        break
            browser.keys(Keys.SPACE if how == "space" else Keys.RETURN)
        browser.until(lambda i=index: browser.dom()["cells"][i]["piece"], "the move in %s by %s" % (CELLS[index], how))
        assert browser.dom()["cells"] != before["cells"]


def keyboard_game(browser, pictures, shots):
    """Two players by keys: the tab order, names, radios, lists; the grid by number keys and
    arrows; the result by Return; Play Again keeping every choice; Quit's page, Start Again."""
    order = LAYOUTS["FMain"]["order"]
    assert browser.focused() == "FMain-Radio1Player", browser.focused()
    browser.listen()
    browser.keys(Keys.DOWN)
    assert browser.dom()["controls"]["FMain-Radio2Player"]["checked"], "Down did not choose 2 Player Game"
    press(browser, Keys.SPACE, "FMain-Radio2Player")
    state = browser.dom()["controls"]
    assert state["FMain-Radio2Player"]["checked"] and not state["FMain-Radio1Player"]["checked"]
    # Two players: their name fields and piece lists in reach, the one player's out.
    for control, disabled in (("EpName", True), ("Ep1Name", False), ("Ep2Name", False), ("ComboPimg", True),
                              ("ComboP1img", False), ("ComboP2img", False)):
        assert state["FMain-" + control]["disabled"] == disabled, (control, state["FMain-" + control])
    browser.chord(Keys.SHIFT, Keys.TAB)
    browser.chord(Keys.SHIFT, Keys.TAB)
    assert browser.focused() == "FMain-Ep1Name", browser.focused()
    # The tab order as designed, past what is disabled and the radio button not chosen.
    reachable = [c for c in order if not state["FMain-" + c]["disabled"] and c != "Radio1Player"]
    typed = {"Ep1Name": "Ann", "Ep2Name": "Bob"}
    for at, control in enumerate(reachable):
        if control in typed:
            # Reached by Tab, a field's text is selected: typing replaces it.
            browser.keys(typed[control])
        elif control == "ComboStyle":
            browser.keys(Keys.DOWN, Keys.DOWN)
        elif control == "ComboP1img":
            browser.keys(Keys.DOWN)
        if at + 1 < len(reachable):
            press(browser, Keys.TAB, "FMain-" + reachable[at + 1])
    state = browser.dom()["controls"]
    chosen = {c: state["FMain-" + c]["value"] for c in ("ComboStyle", "ComboP1img", "ComboP2img")}
    indices = browser.script("return ['ComboStyle', 'ComboP1img', 'ComboP2img']"
                             ".map((c) => document.getElementById('FMain-' + c).selectedIndex)")
    assert indices == [2, 1, 0], "the lists by keys: %s (Player 2's piece follows Player 1's)" % indices
    assert (state["FMain-Label5"]["text"], state["FMain-Label6"]["text"]) == ("Ann", "Bob")
    # Chalk & Cheese, Ann the second piece.
    style_names = {4: control_text(browser, "FMain-ComboP1img")[0], 5: control_text(browser, "FMain-ComboP1img")[1]}
    assert (state["FMain-Image1"]["alt"], state["FMain-Image2"]["alt"]) == \
        ("Ann: " + style_names[5], "Bob: " + style_names[4]), (state["FMain-Image1"], style_names)
    assert (picture_number(state["FMain-Image1"]["src"]), picture_number(state["FMain-Image2"]["src"])) == (5, 4)
    check_pixels(browser, pictures, shots, "setup-keys-en")
    assert browser.focused() == "FMain-BStart"
    browser.keys(Keys.RETURN)
    state = browser.until(lambda: (lambda s: s if s["windows"]["FGame"]["shown"] else None)(browser.dom()),
                          "the game by Return on Start Game")
    turn = state["controls"]["FGame-Label3"]["text"]
    assert turn in ("Ann's turn", "Bob's turn"), turn
    mover, other = ("Ann", "Bob") if turn.startswith("Ann") else ("Bob", "Ann")
    assert state["focus"] == "FGame-A1", "the game starts with the focus on %r" % state["focus"]
    # The first mover takes the top row, by every way the keys have.
    play_by_keys(browser, [(1, "space"), (3, "digit"), (0, "return"), (4, "digit"), (2, "digit")])
    state = browser.until(lambda: (lambda s: s if s["windows"]["FWin"]["open"] else None)(browser.dom()),
                          "the result")
    browser.settle(0.3)
    assert state["controls"]["FWin-Label1"]["text"] == "Congratulations, %s is the winner of this game" % mover
    piece = {"Ann": 5, "Bob": 4}
    board = board_of(state)
    assert [board[0][c] for c in range(3)] == [(piece[mover], 24)] * 3, board
    assert [board[1][c] for c in range(2)] == [(piece[other], None)] * 2, board
    check_finished_board(board, won=True)
    check_cell_names(state, {5: style_names[5], 4: style_names[4]})
    check_pixels(browser, pictures, shots, "result-keys-en")
    said = browser.said()
    wanted = ["%s, %s" % (cell, style_names[piece[who]]) for cell, who in
              (("A2", mover), ("B1", other), ("A1", mover), ("B2", other), ("A3", mover))]
    for sentence in wanted:
        assert sum(sentence in line for line in said) == 1, "%r said %d times: %s" % (
            sentence, sum(sentence in line for line in said), said)
    result_said_once(said, state)

    # Return on Play Again: the setup window, every choice kept.
    assert browser.focused() == "FWin-Button1"
    browser.keys(Keys.RETURN)
    browser.until(lambda: browser.dom()["windows"]["FMain"]["shown"], "the setup window after Play Again")
    again = browser.dom()["controls"]
    for control in ("Radio1Player", "Radio2Player"):
        assert again["FMain-" + control]["checked"] == state["controls"]["FMain-" + control]["checked"], control
    for control in ("Ep1Name", "Ep2Name", "EpName", "ComboStyle", "ComboPimg", "ComboP1img", "ComboP2img"):
        assert again["FMain-" + control]["value"] == state["controls"]["FMain-" + control]["value"], \
            (control, again["FMain-" + control], state["controls"]["FMain-" + control])
        assert again["FMain-" + control]["disabled"] == state["controls"]["FMain-" + control]["disabled"], control
    assert {c: again["FMain-" + c]["value"] for c in chosen} == chosen
    browser.click_on("#FMain-BStart")
    state = browser.until(lambda: (lambda s: s if s["windows"]["FGame"]["shown"] else None)(browser.dom()),
                          "the second game")
    mover = state["controls"]["FGame-Label3"]["text"].split("'s turn")[0]
    play_by_keys(browser, [(6, "digit"), (3, "digit"), (7, "digit"), (4, "digit"), (8, "digit")])
    state = browser.until(lambda: (lambda s: s if s["windows"]["FWin"]["open"] else None)(browser.dom()),
                          "the second result")
    assert state["controls"]["FWin-Label1"]["text"] == "Congratulations, %s is the winner of this game" % mover
    assert all(board_of(state)[2][c][1] == 24 for c in range(3))
    press(browser, Keys.TAB, "FWin-Button2")
    browser.keys(Keys.RETURN)
    browser.until(lambda: browser.dom()["ended"], "the page after Quit")
    state = browser.dom()
    assert browser.script("return document.getElementById('ended-line').textContent") == "You have quit Kelvane."
    assert not any(w["shown"] for w in state["windows"].values()), state["windows"]
    browser.shot().save(os.path.join(shots, "quit-en.png"))
    browser.click_on("#ended-again")
    browser.wait_for_setup()
    assert not browser.dom()["ended"]


def typed_names(browser, pictures, shots):
    """Names typed with markup shown as typed, in every place a name shows; a right-to-left
    name isolated in the English turn line; Hindi, Thai and emoji drawn with their glyphs."""
    browser.click_on("#FMain-Radio2Player")
    for field, name in (("Ep1Name", "<b>x</b>"), ("Ep2Name", "\u05e9\u05dc\u05d5\u05dd &amp;")):
        browser.click_on("#FMain-" + field)
        browser.chord(Keys.CONTROL, "a")
        browser.keys(name)
    state = browser.dom()["controls"]
    shown = (state["FMain-Label5"]["text"], state["FMain-Label6"]["text"])
    assert shown == ("<b>x</b>", "\u05e9\u05dc\u05d5\u05dd &amp;"), "typed names shown as %r" % (shown,)
    assert state["FMain-Image1"]["alt"] == "<b>x</b>: Naughts", state["FMain-Image1"]
    browser.click_on("#FMain-BStart")
    state = browser.until(lambda: (lambda s: s if s["windows"]["FGame"]["shown"] else None)(browser.dom()),
                          "the game")
    assert (state["controls"]["FGame-Label1"]["text"], state["controls"]["FGame-Label2"]["text"]) == \
        ("<b>x</b>", "\u05e9\u05dc\u05d5\u05dd &amp;"), state["controls"]
    lines = {state["controls"]["FGame-Label3"]["text"]}
    browser.click_on("#FGame-B2")
    lines.add(wait_turn(browser, state["controls"]["FGame-Label3"]["text"])["controls"]["FGame-Label3"]["text"])
    # Hebrew is isolated as the name it is; the markup is text.
    assert lines == {"<b>x</b>'s turn", "\u2068\u05e9\u05dc\u05d5\u05dd &amp;\u2069's turn"}, lines
    assert not browser.script("return document.querySelectorAll('b, #desk [data-injected]').length")
    assert "<b>x</b>" in browser.script("return document.getElementById('FGame-Label1').innerHTML") or \
        browser.script("return document.getElementById('FGame-Label1').innerHTML") == "&lt;b&gt;x&lt;/b&gt;"
    browser.click_on("#FGame .frame-close")
    browser.until(lambda: browser.dom()["windows"]["FMain"]["shown"], "the setup window")

    # Names in scripts the windows' own texts never need: drawn with glyphs, not boxes.
    # Three letters apart: three different shapes, where boxes for a missing font would be one.
    for script, name in (("hindi", "\u0915 \u0916 \u0917"), ("thai", "\u0e01 \u0e02 \u0e04"),
                         ("emoji", "\U0001f431 \U0001f436 \U0001f98a")):
        browser.click_on("#FMain-Ep1Name")
        browser.chord(Keys.CONTROL, "a")
        browser.keys(name)
        browser.click_on("#FMain-Ep2Name")
        browser.settle(0.3)
        shot = browser.shot()
        shot.save(os.path.join(shots, "name-%s.png" % script))
        x, y, w, h = browser.box("#FMain-Label5")
        shapes = glyph_shapes(shot.crop((round(x), round(y), round(x + w), round(y + h))))
        fx, fy, fw, fh = browser.box("#FMain-Ep1Name")
        field = glyph_shapes(shot.crop((round(fx) + 2, round(fy) + 2, round(fx + fw) - 2, round(fy + fh) - 2)))
        least = 3
        for where, found in (("field", field), ("label under the preview", shapes)):
            assert len(found) >= least and len(set(found)) >= least, \
                "%s name in the %s: %d shapes, %d different" % (script, where, len(found), len(set(found)))


def language(browser, pictures, shots, code):
    """A language's windows: texts from its catalogue, a right-to-left language's windows
    mirrored control by control (the grid as one block), its pictures the desktop's."""
    rtl = code == "ar"
    texts = translations(code)
    state = browser.dom()
    assert (state["lang"], state["dir"]) == (code, "rtl" if rtl else "ltr"), (state["lang"], state["dir"])
    check_texts(browser, code)
    check_geometry(browser, rtl)
    check_pixels(browser, pictures, shots, "setup-" + code, rtl)
    browser.click_on("#FMain-BStart")
    state = browser.until(lambda: (lambda s: s if s["windows"]["FGame"]["shown"] else None)(browser.dom()),
                          "the game window")
    check_geometry(browser, rtl)
    player = texts[("TFMain", "Player 1")]
    assert state["controls"]["FGame-Label3"]["text"] == texts[("TFGame", "%1's turn")].replace("%1", player), \
        state["controls"]["FGame-Label3"]
    # Empty, or the computer's opening piece: named as the catalogue names them.
    pieces = {None: texts[("TFGame", "empty")], 0: texts[("TFMain", "Naughts")], 1: texts[("TFMain", "Crosses")]}
    assert [c["name"] for c in state["cells"]] == [
        texts[("TFGame", "%1, %2")].replace("%1", cell).replace("%2", pieces[picture_number(c["piece"])])
        for cell, c in zip(CELLS, state["cells"])], state["cells"]
    for index in (4, 0, 8, 2, 6, 1, 3, 5, 7):
        state = browser.dom()
        if state["windows"]["FWin"]["open"]:
            break
        if not state["cells"][index]["piece"]:
            pieces = sum(bool(c["piece"]) for c in state["cells"])
            browser.click_on("#FGame-" + CELLS[index])
            # The move and the computer's reply.
            browser.until(lambda: (lambda s: s["windows"]["FWin"]["open"] or
                                   sum(bool(c["piece"]) for c in s["cells"]) == pieces + 2)(browser.dom()),
                          "the move in %s answered" % CELLS[index])
    state = browser.until(lambda: (lambda s: s if s["windows"]["FWin"]["open"] else None)(browser.dom()),
                          "the result")
    browser.settle(0.3)
    check_geometry(browser, rtl)
    check_pixels(browser, pictures, shots, "result-" + code, rtl)
    check_result_texts(browser, code)


def session(server, shots, name, steps, language="en-US", seed=None):
    """One browser on the page, in a language, the steps run on it; the page checked clean."""
    browser = Browser(language, 1, SIZE)
    try:
        if seed is not None:
            browser.fix_clock(seed)
        browser.open(server.origin + "/")
        browser.settle(0.3)
        for step in steps:
            step(browser)
        check_page_clean(browser, server.origin)
    except Exception:
        failed = os.path.join(shots, "failed-%s.png" % name)
        browser.shot().save(failed)
        print("web: the page when it failed: %s; its live region said: %r"
              % (failed, browser.announcement()))
        raise
    finally:
        browser.close()


def main():
    site, picture_folder, shots = sys.argv[1:4]
    only = sys.argv[4:]
    os.makedirs(shots, exist_ok=True)
    pictures = Pictures(picture_folder)
    server = Server(site)
    cases = [
        ("mouse", "a one-player game by mouse, a refused name, the result dialog refusing to close, "
                  "Play Again", [lambda b: mouse_game(b, pictures, shots)], "en-US", 20270105),
        ("keys", "a two-player game by keys, Play Again keeping every choice, Quit's page, Start Again",
         [lambda b: keyboard_game(b, pictures, shots)], "en-GB", None),
        ("names", "typed names as typed, isolated by direction, Hindi, Thai and emoji drawn",
         [lambda b: typed_names(b, pictures, shots)], "en-US", 7),
        ("de", "the windows in German", [lambda b: language(b, pictures, shots, "de")], "de", 11),
        ("ar", "the windows in Arabic, mirrored, the grid not", [lambda b: language(b, pictures, shots, "ar")],
         "ar", 11),
    ]
    try:
        for name, what, steps, code, seed in cases:
            if only and name not in only:
                continue
            session(server, shots, name, steps, code, seed)
            print("web: %s: passed" % what)
    finally:
        server.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
