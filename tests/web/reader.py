#!/usr/bin/env python3
"""The game as a screen reader finds it in Chromium: the page's accessibility tree read over the
DevTools protocol (Accessibility.getFullAXTree), every element placed with DOM.getBoxModel and
acted on as a screen reader acts (its default action, a click, through DOM.resolveNode; the
focus moved with DOM.focus; keys to the focused element). No pixel is looked at.

 - the setup window's controls, named, with their roles and states, each over its control as
   designed (the windows' layouts, ui/*.ui, at the places the program reports);
 - a name typed into Player 1's field, 2 Player Game and Start Game by default actions;
 - the nine cells named "A1, empty" and laid over the grid; a whole two-player game cell by
   cell, each cell's name changing as its piece arrives; the result dialog (modal, labelled by
   its line, the rest of the page out of reach), Play Again; a second game, Quit, and Quit's
   page;
 - a one-player game by elements, the computer's moves read from the cells' names, the result
   line checked against the board those names make;
 - the page's focus and the game's in step both ways, and Space on a focused cell;
 - the page in Arabic: its names from the catalogue, its elements over the mirrored windows;
 - a phone (390 x 844, touch): each element's centre inside its control as drawn.
Reads the windows' places from the program itself (the tests' build, app/PageWatch.h).
Usage: reader.py SITE_FOLDER SHOTS_FOLDER   (the site built with kelvane_watched)"""

import os
import sys
import xml.etree.ElementTree as ElementTree

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(__file__))
from page import Browser, Server  # noqa: E402
from play import translations  # noqa: E402

TREE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CELLS = ["A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3"]
LINES = [(0, 1, 2), (3, 4, 5), (6, 7, 8), (0, 3, 6), (1, 4, 7), (2, 5, 8), (0, 4, 8), (2, 4, 6)]


def designed(window):
    """The controls of a window's layout and its size: {name: (x, y, width, height)}."""
    layout = ElementTree.parse(os.path.join(TREE, "ui", "%s.ui" % window)).getroot()
    rects = {}
    for widget in layout.iter("widget"):
        rect = widget.find("property[@name='geometry']/rect")
        if rect is not None:
            rects[widget.get("name")] = tuple(int(rect.findtext(k)) for k in ("x", "y", "width", "height"))
    top = layout.find("widget").get("name")
    return rects, rects[top]


LAYOUTS = {"setup": designed("Main"), "game": designed("Game"), "result": designed("Win")}


class Reader:
    """Chromium's accessibility tree of the page, as a screen reader reads it."""

    def __init__(self, browser):
        self.browser = browser
        self.driver = browser.driver
        self.cdp("DOM.enable")
        self.cdp("Accessibility.enable")

    def cdp(self, method, params=None):
        return self.driver.execute_cdp_cmd(method, params or {})

    def nodes(self):
        """The tree's nodes a screen reader meets: the ignored ones left out."""
        # The document is asked for anew each time: its nodes change as the game goes on.
        self.cdp("DOM.getDocument", {"depth": -1})
        return [Node(self, n) for n in self.cdp("Accessibility.getFullAXTree")["nodes"]
                if not n.get("ignored")]

    def find(self, role, name=None, within=None):
        """The nodes of a role (and name), inside `within` where given."""
        nodes = self.nodes()
        by_id = {n.id: n for n in nodes}
        found = [n for n in nodes if n.role == role and (name is None or n.name == name)]
        if within is not None:
            found = [n for n in found if n.inside(within, by_id)]
        return found

    def one(self, role, name, within=None):
        found = self.find(role, name, within)
        assert len(found) == 1, "%d %s nodes named %r in the tree:\n%s" % (
            len(found), role, name, self.dump())
        return found[0]

    def labels(self, name=None):
        """The texts a screen reader reads as text: not the values of text fields."""
        nodes = self.nodes()
        by_id = {n.id: n for n in nodes}
        fields = [n for n in nodes if n.role == "textbox"]
        return [n for n in nodes if n.role == "StaticText" and (name is None or n.name == name)
                and not any(n.inside(field, by_id) for field in fields)]

    def wait_one(self, role, name, what, timeout=20):
        return self.browser.until(lambda: (self.find(role, name) or [None])[0],
                                  what + " (%s %r)" % (role, name), timeout)

    def dump(self):
        nodes = self.nodes()
        return "\n".join("  %s %r%s" % (n.role, n.name, " " + str(n.states()) if n.states() else "")
                         for n in nodes if n.role not in ("generic", "none", "InlineTextBox"))

    def states(self):
        return self.browser.script("return kelvaneWindowStates()")


class Node:
    def __init__(self, reader, raw):
        self.reader = reader
        self.raw = raw
        self.id = raw["nodeId"]
        self.role = raw.get("role", {}).get("value")
        self.name = raw.get("name", {}).get("value", "")
        self.value = raw.get("value", {}).get("value")
        self.parent = raw.get("parentId")
        self.backend = raw.get("backendDOMNodeId")

    def prop(self, name):
        for p in self.raw.get("properties", []):
            if p["name"] == name:
                return p["value"].get("value")
        return None

    def states(self):
        return {p["name"]: p["value"].get("value") for p in self.raw.get("properties", [])
                if p["name"] in ("checked", "selected", "disabled", "focused", "modal")}

    def inside(self, other, by_id):
        at = self.parent
        while at is not None:
            if at == other.id:
                return True
            at = by_id[at].parent if at in by_id else None
        return False

    def box(self):
        """The element's border box on the page, CSS pixels: left, top, right, bottom."""
        quad = self.reader.cdp("DOM.getBoxModel", {"backendNodeId": self.backend})["model"]["border"]
        xs, ys = quad[0::2], quad[1::2]
        return min(xs), min(ys), max(xs), max(ys)

    def centre(self):
        left, top, right, bottom = self.box()
        return (left + right) / 2, (top + bottom) / 2

    def call(self, body):
        target = self.reader.cdp("DOM.resolveNode", {"backendNodeId": self.backend})["object"]
        return self.reader.cdp("Runtime.callFunctionOn", {
            "objectId": target["objectId"], "functionDeclaration": "function () { %s }" % body,
            "returnByValue": True}).get("result", {}).get("value")

    def act(self):
        """The screen reader's default action: a click on the element."""
        self.call("this.click();")
        self.reader.browser.settle(0.2)

    def focus(self):
        """The screen reader's focus moved onto the element."""
        self.reader.cdp("DOM.focus", {"backendNodeId": self.backend})
        self.reader.browser.settle(0.15)


def control_rect(states, window, control, rtl=False):
    """A control as drawn on the page, CSS pixels: its window's content origin and its designed
    place (mirrored in a right-to-left window; the grid mirrored as one block, A1 staying its
    top left cell), at the page's scale."""
    rects, (_, _, width, _) = LAYOUTS[window]
    x, y, w, h = rects[control]
    if rtl and control in CELLS:
        left = min(rects[c][0] for c in CELLS)
        right = max(rects[c][0] + rects[c][2] for c in CELLS)
        x = width - right + (x - left)
    elif rtl:
        x = width - x - w
    ox, oy = states["content"][window]
    s = states["scale"]
    return (ox + x) * s, (oy + y) * s, (ox + x + w) * s, (oy + y + h) * s


def check_over(reader, node, window, control, rtl=False, exact=False):
    """The element's centre inside its control as drawn; its box the control's own where exact."""
    states = reader.states()
    left, top, right, bottom = control_rect(states, window, control, rtl)
    cx, cy = node.centre()
    assert left <= cx <= right and top <= cy <= bottom, \
        "%s %r: centre (%.1f, %.1f) outside %s %s (%.1f, %.1f)-(%.1f, %.1f)" % (
            node.role, node.name, cx, cy, window, control, left, top, right, bottom)
    if exact:
        box = node.box()
        assert all(abs(a - b) <= 1 for a, b in zip(box, (left, top, right, bottom))), \
            "%s %r: box %s, the control is drawn at %s" % (node.role, node.name, box,
                                                           (left, top, right, bottom))


# What the setup window offers a screen reader as it opens: role, name, the control it stands
# for, and its states.
SETUP = [
    ("listbox", "Game Style :", "ComboStyle", {}),
    ("radio", "1 Player Game", "Radio1Player", {"checked": "true"}),
    ("radio", "2 Player Game", "Radio2Player", {"checked": "false"}),
    ("textbox", "Player Name :", "EpName", {}),
    ("textbox", "Player 1 Name :", "Ep1Name", {"disabled": True}),
    ("textbox", "Player 2 Name :", "Ep2Name", {"disabled": True}),
    ("listbox", "Player 1", "ComboPimg", {}),
    ("image", "Player 1: Naughts", "Image1", {}),
    ("image", "Computer: Crosses", "Image2", {}),
    ("button", "Start Game", "BStart", {}),
    ("StaticText", "Player Name :", "Label1", {}),
    ("StaticText", "Computer", "Label6", {}),
]


def image_role(reader):
    # Chromium names the image role "image" or "img" by version.
    roles = {n.role for n in reader.nodes()}
    return "image" if "image" in roles else "img"


def setup_tree(reader):
    """The setup window's controls named, with their roles, states and places; the canvas and
    the text bridge's idle field out of the tree."""
    img = image_role(reader)
    for role, name, control, states in SETUP:
        role = img if role == "image" else role
        node = reader.one(role, name)
        for key, value in states.items():
            assert node.states().get(key) == value, "%s %r: %s, not %s=%s" % (
                role, name, node.states(), key, value)
        check_over(reader, node, "setup", control, exact=role in ("button", "radio", "textbox", "listbox"))
    group = reader.one("radiogroup", "")
    assert len(reader.find("radio", None, group)) == 2, reader.dump()
    style = reader.one("listbox", "Game Style :")
    options = reader.find("option", None, style)
    assert [o.name for o in options][:2] == ["Naughts & Crosses", "Porsche & Ferrari"] and \
        len(options) == 12, [o.name for o in options]
    assert [o.name for o in options if o.prop("selected")] == ["Naughts & Crosses"]
    # Every text field named: none is the nameless field the page once showed.
    assert all(n.name for n in reader.find("textbox")), reader.dump()
    assert reader.browser.script("return document.getElementById('screen').getAttribute('aria-hidden')") == "true"
    assert not reader.find("button", "Play Again"), "the result window's button while it is hidden"


def type_into(reader, name, text):
    """The field focused as a screen reader focuses it, its text replaced by keys."""
    reader.one("textbox", name).focus()
    reader.browser.until(lambda: reader.browser.script("return document.activeElement.id") == "text-bridge",
                         "the page's text field to take the keys for %r" % name)
    focused = [n for n in reader.find("textbox") if n.prop("focused")]
    assert [n.name for n in focused] == [name], [n.name for n in focused]
    reader.browser.chord(Keys.CONTROL, "a")
    reader.browser.keys(text)
    reader.browser.until(lambda: [n.value for n in reader.find("textbox", name)] == [text],
                         "%r typed into %r" % (text, name))


def start_two_player(reader, player1="Ann", player2="Bob"):
    reader.one("radio", "2 Player Game").act()
    reader.browser.until(lambda: reader.one("radio", "2 Player Game").prop("checked") == "true",
                         "2 Player Game checked")
    assert reader.one("radio", "1 Player Game").prop("checked") == "false"
    assert reader.one("textbox", "Player Name :").prop("disabled")
    type_into(reader, "Player 1 Name :", player1)
    type_into(reader, "Player 2 Name :", player2)
    # The names show under the previews, and name them.
    assert len(reader.labels(player1)) == 1, reader.dump()
    reader.one(image_role(reader), player1 + ": Naughts")
    reader.one("button", "Start Game").act()
    return turn_line(reader)


def turn_line(reader):
    return reader.browser.until(lambda: [n.name for n in reader.find("StaticText")
                                         if n.name.endswith("'s turn")], "the turn line")[0]


def cell_names(reader):
    grid = reader.one("grid", "")
    cells = reader.find("button", None, grid)
    names = [c.name for c in cells]
    assert len(names) == 9 and [n[:2] for n in names] == CELLS, names
    return names, cells


def check_grid(reader):
    """Three rows of three cells, each a grid cell holding a button over its drawn cell."""
    grid = reader.one("grid", "")
    rows = reader.find("row", None, grid)
    assert len(rows) == 3, reader.dump()
    for r, row in enumerate(rows):
        cells = reader.find("gridcell", None, row)
        assert [c.name[:2] for c in cells] == CELLS[3 * r:3 * r + 3], [c.name for c in cells]
    _, buttons = cell_names(reader)
    for name, button in zip(CELLS, buttons):
        check_over(reader, button, "game", name, exact=True)
    return buttons


def piece(name):
    return name.split(", ", 1)[1]


def board_of(names):
    return [piece(n) for n in names]


def winner_of(board):
    for line in LINES:
        pieces = {board[i] for i in line}
        if len(pieces) == 1 and "empty" not in pieces:
            return board[line[0]]
    return None


def play_cell(reader, index, expected_piece):
    """A cell's default action; its name changes to the piece that arrives."""
    _, cells = cell_names(reader)
    assert piece(cells[index].name) == "empty", cells[index].name
    cells[index].act()
    reader.browser.until(lambda: piece(current_names(reader)[index]) != "empty",
                         "a piece in %s" % CELLS[index])
    got = piece(current_names(reader)[index])
    assert got == expected_piece, "%s holds %s, not %s" % (CELLS[index], got, expected_piece)


def result_dialog(reader, line):
    """The result as a modal dialog labelled by its line, its buttons inside it, the rest of
    the page out of reach; its buttons over the drawn ones."""
    dialog = reader.wait_one("dialog", line, "the result dialog")
    assert dialog.prop("modal") is True, dialog.states()
    buttons = reader.find("button", None, dialog)
    assert [b.name for b in buttons] == ["Play Again", "Quit"], [b.name for b in buttons]
    for button, control in zip(buttons, ("Button1", "Button2")):
        check_over(reader, button, "result", control, exact=True)
    # Nothing of the game window or the setup window reachable under it.
    assert not reader.find("grid"), "the grid reachable under the result:\n" + reader.dump()
    assert not [n for n in reader.find("button") if n.name.startswith(tuple(CELLS))]
    # The page's focus on the button that has the game's (Play Again the first time; the
    # window keeps its focus from one showing to the next); Tab moves both to the other one.
    active = lambda: reader.browser.script("return document.activeElement.getAttribute('aria-label')")  # noqa: E731
    named = {"Button1": "Play Again", "Button2": "Quit"}
    reader.browser.until(lambda: active() == named.get(reader.states()["focus"]),
                         "the page's focus on the game's")
    other = "Button2" if reader.states()["focus"] == "Button1" else "Button1"
    reader.browser.keys(Keys.TAB)
    reader.browser.until(lambda: reader.states()["focus"] == other, "Tab in the game")
    reader.browser.until(lambda: active() == named[other], "the page's focus following Tab")
    return dialog


def two_player_game(reader, shots):
    """A two-player game by elements alone to its result, Play Again, a second game, Quit."""
    setup_tree(reader)
    turn = start_two_player(reader)
    mover = turn[:-len("'s turn")]
    assert mover in ("Ann", "Bob"), turn
    buttons = check_grid(reader)
    assert [b.name for b in buttons] == [c + ", empty" for c in CELLS]
    # The game's focus starts on A1, and the page's follows it there.
    reader.browser.until(lambda: reader.browser.script(
        "return document.activeElement.getAttribute('aria-label')") == "A1, empty",
        "the page's focus on A1")
    assert not reader.find("button", "Start Game"), "the setup window still in the tree"
    first, second = ("Naughts", "Crosses") if mover == "Ann" else ("Crosses", "Naughts")
    # The first mover takes the top row.
    for index, piece_ in ((0, first), (3, second), (1, first), (4, second), (2, first)):
        play_cell(reader, index, piece_)
    # The live region still speaks the move: once, in its own words.
    said = reader.browser.wait_for_announcement(lambda t: "Congratulations" in t, "the result said")
    line = "Congratulations, %s is the winner of this game" % mover
    assert said.endswith(line), said
    result_dialog(reader, line)
    assert reader.states()["focus"] == "Button2", "Tab did not reach Quit from Play Again"
    reader.browser.shot().save(os.path.join(shots, "reader-result.png"))
    # Play Again: the setup window, with the names kept.
    reader.one("button", "Play Again").act()
    reader.wait_one("button", "Start Game", "the setup window again")
    assert not reader.find("dialog"), reader.dump()
    assert [n.value for n in reader.find("textbox", "Player 1 Name :")] == ["Ann"]
    reader.one("button", "Start Game").act()
    turn = turn_line(reader)
    mover = turn[:-len("'s turn")]
    first, second = ("Naughts", "Crosses") if mover == "Ann" else ("Crosses", "Naughts")
    # Space on a focused cell plays it, as in the game: the focus moved there by the reader.
    _, cells = cell_names(reader)
    cells[4].focus()
    reader.browser.until(lambda: reader.states()["focus"] == "B2", "the game's focus on B2")
    reader.browser.keys(Keys.SPACE)
    reader.browser.until(lambda: piece(cell_names(reader)[0][4]) == first, "B2 played by Space")
    for index, piece_ in ((0, second), (3, first), (1, second), (5, first)):
        play_cell(reader, index, piece_)
    dialog = result_dialog(reader, "Congratulations, %s is the winner of this game" % mover)
    reader.find("button", "Quit", dialog)[0].act()
    reader.wait_one("StaticText", "You have quit Kelvane.", "Quit's page")
    reader.one("button", "Start Again")
    assert not reader.find("grid") and not reader.find("dialog"), reader.dump()
    reader.browser.shot().save(os.path.join(shots, "reader-quit.png"))


def one_player_game(reader, shots):
    """Against the computer, by elements: each move by a cell's default action, the computer's
    replies read from the cells' names; the result line agrees with the board they make."""
    reader.one("button", "Start Game").act()
    reader.browser.until(lambda: [n for n in reader.find("StaticText") if n.name.endswith("'s turn")],
                         "the first turn line")
    check_grid(reader)
    for _ in range(6):
        if reader.find("dialog"):
            break
        reader.browser.until(lambda: [n for n in reader.find("StaticText")
                                      if n.name == "Player 1's turn"] or reader.find("dialog"),
                             "the player's turn")
        if reader.find("dialog"):
            break
        before = board_of(cell_names(reader)[0])
        free = before.index("empty")
        play_cell(reader, free, "Naughts")
        now = reader.browser.until(
            lambda: (lambda b: b if b.count("empty") <= before.count("empty") - 2 or
                     reader.find("dialog") else None)(board_of(current_names(reader))),
            "the computer's reply")
        # Nothing taken changes; the computer plays its own piece.
        for was, is_ in zip(before, now):
            assert was == "empty" or was == is_, (before, now)
        added = [is_ for was, is_ in zip(before, now) if was == "empty" and is_ != "empty"]
        assert sorted(added) in (["Naughts"], ["Crosses", "Naughts"]), (before, now)
    dialog = reader.browser.until(lambda: reader.find("dialog"), "the result")[0]
    board = board_of(cell_names_hidden(reader))
    winner = winner_of(board)
    expected = {"Naughts": "Congratulations, Player 1 is the winner of this game",
                "Crosses": "Unlucky, the computer beat you this time",
                None: "Unlucky, the game is a draw"}[winner]
    assert dialog.name == expected, (dialog.name, board)
    reader.browser.shot().save(os.path.join(shots, "reader-one-player.png"))
    reader.one("button", "Play Again").act()
    reader.wait_one("button", "Start Game", "the setup window again")


def current_names(reader):
    """The cells' names: from the tree, or where a last move brought up the result, which
    takes the grid out of reach, from the page."""
    return cell_names_hidden(reader) if reader.find("dialog") else cell_names(reader)[0]


def cell_names_hidden(reader):
    """The cells' names while a dialog keeps them out of reach: read from the page itself."""
    return reader.browser.script(
        "return [...document.querySelectorAll('#access [role=grid] button')]"
        ".map(b => b.getAttribute('aria-label'))")


def focus_in_step(reader):
    """The reader's focus moves the game's, and the game's keys move the page's."""
    reader.one("listbox", "Game Style :").focus()
    reader.browser.until(lambda: reader.states()["focus"] == "ComboStyle", "the game's focus on the style list")
    # Down in the list chooses the next style, as in the game; the list's options follow.
    reader.browser.keys(Keys.DOWN)
    reader.browser.until(lambda: [o.name for o in reader.find("option") if o.prop("selected")][:1] ==
                         ["Porsche & Ferrari"], "the next style chosen by key")
    # An option's default action chooses it.
    reader.one("option", "Cat & Mouse").act()
    reader.browser.until(lambda: reader.one(image_role(reader), "Player 1: Cat"), "the previews renamed")
    reader.one("option", "Naughts & Crosses").act()
    reader.browser.until(lambda: reader.find(image_role(reader), "Player 1: Naughts"), "the style back")
    reader.one("radio", "1 Player Game").focus()
    reader.browser.until(lambda: reader.states()["focus"] == "Radio1Player", "the game's focus on the radio")
    # Shift+Tab goes to Start Game in the game, and the page's focus follows.
    reader.browser.chord(Keys.SHIFT, Keys.TAB)
    reader.browser.until(lambda: reader.states()["focus"] == "BStart", "Shift+Tab in the game")
    reader.browser.until(lambda: reader.browser.script(
        "return document.activeElement.getAttribute('aria-label')") == "Start Game",
        "the page's focus following to Start Game")


def arabic(reader, shots):
    """The tree speaks the page's language, right to left, its elements over the mirrored
    windows."""
    texts = translations("ar")
    assert reader.browser.script("return document.documentElement.dir") == "rtl"
    assert reader.browser.script("return document.documentElement.lang") == "ar"
    start = reader.one("button", texts[("TFMain", "Start Game")])
    check_over(reader, start, "setup", "BStart", rtl=True, exact=True)
    radio = reader.one("radio", texts[("TFMain", "1 Player Game")])
    # The radio button's width follows its text in a language: its centre lies inside.
    check_over(reader, radio, "setup", "Radio1Player", rtl=True)
    start.act()
    reader.browser.until(lambda: reader.find("grid"), "the grid")
    names, cells = cell_names(reader)
    # Named as the catalogue names them: "A1، فارغة" for an empty cell.
    empty = texts[("TFGame", "%1, %2")].replace("%2", texts[("TFGame", "empty")])
    assert sum(n == empty.replace("%1", c) for n, c in zip(names, CELLS)) >= 8, names
    # The grid is never mirrored: A1 stays top left.
    for name, cell in zip(CELLS, cells):
        check_over(reader, cell, "game", name, rtl=True, exact=True)
    reader.browser.shot().save(os.path.join(shots, "reader-ar.png"))


def phone(reader, shots):
    """On a phone the windows are drawn smaller: each element's centre inside its control as
    drawn, in the setup window, the game and the result; a game by default actions."""
    for role, name, control, _ in SETUP:
        role = image_role(reader) if role == "image" else role
        check_over(reader, reader.one(role, name), "setup", control)
    reader.one("radio", "2 Player Game").act()
    reader.one("button", "Start Game").act()
    reader.browser.until(lambda: reader.find("grid"), "the grid")
    _, cells = cell_names(reader)
    for name, cell in zip(CELLS, cells):
        check_over(reader, cell, "game", name)
    links = reader.find("link")
    assert len(links) == 1 and links[0].name, reader.dump()
    check_over(reader, links[0], "game", "Label5")
    for index in (0, 3, 1, 4, 2):
        cell_names(reader)[1][index].act()
        reader.browser.until(lambda i=index: piece(current_names(reader)[i]) != "empty", "a move")
    dialog = reader.browser.until(lambda: reader.find("dialog"), "the result")[0]
    for button, control in zip(reader.find("button", None, dialog), ("Button1", "Button2")):
        check_over(reader, button, "result", control)
    reader.browser.shot().save(os.path.join(shots, "reader-phone.png"))


def session(server, shots, steps, language="en-US", size=(1024, 768), touch=False, ratio=1):
    browser = Browser(language, ratio=ratio, size=size)
    try:
        if touch:
            browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": size[0], "height": size[1], "deviceScaleFactor": ratio, "mobile": True})
            browser.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                           {"enabled": True, "maxTouchPoints": 5})
        browser.open(server.origin + "/")
        browser.settle(0.5)
        reader = Reader(browser)
        for step in steps:
            step(reader)
        browser.collect_logs()
        errors = [line for line in browser.console if "SEVERE" in line or "Uncaught" in line]
        assert not errors, "page errors: %s" % errors
    except Exception:
        failed = os.path.join(shots, "failed-reader-%s.png" % language)
        browser.shot().save(failed)
        try:
            print("web: the page's tree when it failed (%s):\n%s" % (failed, Reader(browser).dump()))
        except Exception as error:  # noqa: BLE001 - the first failure is the one to report
            print("web: no tree to show: %s" % error)
        raise
    finally:
        browser.close()


def main():
    site, shots = sys.argv[1:3]
    os.makedirs(shots, exist_ok=True)
    server = Server(site)
    try:
        session(server, shots, [lambda r: two_player_game(r, shots)])
        print("web: reader: a two-player game by the page's elements, the result, Quit: passed")
        session(server, shots, [focus_in_step, lambda r: one_player_game(r, shots)])
        print("web: reader: focus in step, a one-player game read from the cells' names: passed")
        session(server, shots, [lambda r: arabic(r, shots)], language="ar")
        print("web: reader: the tree in Arabic, over the mirrored windows: passed")
        session(server, shots, [lambda r: phone(r, shots)], size=(390, 844), touch=True, ratio=3)
        print("web: reader: on a phone, every element over its control: passed")
    finally:
        server.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
