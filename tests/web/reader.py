#!/usr/bin/env python3
"""The game as a screen reader finds it in Chromium: the page's accessibility tree read over the
DevTools protocol (Accessibility.getFullAXTree), every node placed with DOM.getBoxModel and
acted on as a screen reader acts (its default action, a click, through DOM.resolveNode; the
focus moved with DOM.focus; keys to the focused element). No pixel is looked at.

 - the setup window's controls with the roles of their elements and the names of their
   captions (radio buttons, text fields named "Player 1 Name :", the lists, the piece lists
   named also while disabled, the previews as images "Ann: Naughts", the button), each over
   its control as designed (ui/*.ui); the hidden windows out of the tree;
 - the focus moving as the designed tab order says;
 - the refusal of a name: a modal dialog with its text and OK;
 - a whole two-player game by default actions: the nine cells named "A1, empty" and renamed
   "B2, Crosses" as pieces land, the link, the result dialog (modal, named by its line, the
   rest out of reach), Play Again, a second game, Quit, Quit's page; every move and the result
   announced by the live region once each;
 - a one-player game, the computer's replies read from the cells' names and announced once;
 - the tree in Arabic, over the mirrored windows; a phone-sized touch page, each node's centre
   inside its control as drawn on the scaled windows, and a game there.
Usage: reader.py SITE_FOLDER SHOTS_FOLDER"""

import os
import sys

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(__file__))
from page import (BORDER, CELLS, LAYOUTS, TITLE, Browser, Server, designed_rect,  # noqa: E402
                  translations)

LINES = [(0, 1, 2), (3, 4, 5), (6, 7, 8), (0, 3, 6), (1, 4, 7), (2, 5, 8), (0, 4, 8), (2, 4, 6)]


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




def control_rect(reader, window, control, rtl=False):
    """A control as drawn on the page, CSS pixels (left, top, right, bottom): its designed place
    in its window's client area (mirrored in a right-to-left window, the grid as one block),
    from the window's frame as the page placed and scaled it."""
    x, y, w, h = designed_rect(window, control, rtl)
    width = LAYOUTS[window]["size"][0]
    fx, fy, fw, _ = reader.browser.box("#" + window)
    s = fw / (width + 2 * BORDER)
    ox, oy = fx + BORDER * s, fy + TITLE * s
    return ox + x * s, oy + y * s, ox + (x + w) * s, oy + (y + h) * s


def check_over(reader, node, window, control, rtl=False, exact=False):
    """The node's centre inside its control as drawn; its box the control's own where exact."""
    left, top, right, bottom = control_rect(reader, window, control, rtl)
    cx, cy = node.centre()
    # A line of text stands a pixel or two taller than its 13-pixel label.
    assert left - 2 <= cx <= right + 2 and top - 2 <= cy <= bottom + 2, \
        "%s %r: centre (%.1f, %.1f) outside %s %s (%.1f, %.1f)-(%.1f, %.1f)" % (
            node.role, node.name, cx, cy, window, control, left, top, right, bottom)
    if exact:
        box = node.box()
        assert all(abs(a - b) <= 1 for a, b in zip(box, (left, top, right, bottom))), \
            "%s %r: box %s, the control is drawn at %s" % (node.role, node.name, box,
                                                           (left, top, right, bottom))


def image_role(reader):
    # Chromium names the image role "image" or "img" by version.
    roles = {n.role for n in reader.nodes()}
    return "image" if "image" in roles else "img"


def setup_nodes(texts=None):
    """What the setup window offers a screen reader as it opens: role, name, the control it
    stands for, its states; in a language's words where its catalogue is given."""
    t = (lambda english, context="TFMain": texts.get((context, english)) or english) if texts else \
        (lambda english, context="TFMain": english)
    player, computer = t("Player 1"), t("Computer", "TFGame")
    preview = t("%1: %2")
    return [
        ("combobox", t("Game Style :"), "ComboStyle", {}),
        ("radio", t("1 Player Game"), "Radio1Player", {"checked": "true"}),
        ("radio", t("2 Player Game"), "Radio2Player", {"checked": "false"}),
        ("textbox", t("Player Name :"), "EpName", {}),
        ("textbox", t("Player 1 Name :"), "Ep1Name", {"disabled": True}),
        ("textbox", t("Player 2 Name :"), "Ep2Name", {"disabled": True}),
        ("image", preview.replace("%1", player).replace("%2", t("Naughts")), "Image1", {}),
        ("image", preview.replace("%1", computer).replace("%2", t("Crosses")), "Image2", {}),
        ("button", t("Start Game"), "BStart", {}),
        ("StaticText", t("Game Style :"), "Label4", {}),
        ("StaticText", computer, "Label6", {}),
    ]


EXACT = ("button", "textbox", "combobox")


def setup_tree(reader, texts=None, rtl=False, exact=True):
    """The setup window's controls named by their captions, with their elements' roles, their
    states and their places; the piece lists named also while disabled; nothing of the
    hidden windows in the tree."""
    img = image_role(reader)
    for role, name, control, states in setup_nodes(texts):
        role = img if role == "image" else role
        node = reader.one(role, name)
        for key, value in states.items():
            assert node.states().get(key) == value, "%s %r: %s, not %s=%s" % (
                role, name, node.states(), key, value)
        check_over(reader, node, "FMain", control, rtl, exact=exact and role in EXACT)
    lists = [n for n in reader.find("combobox") if n.name != setup_nodes(texts)[0][1]]
    assert len(lists) == 3 and all(n.name for n in lists), \
        "the piece lists' names: %s" % [(n.name, n.states()) for n in lists]
    assert sum(bool(n.states().get("disabled")) for n in lists) == 2, [(n.name, n.states()) for n in lists]
    for node, control in zip(sorted(lists, key=lambda n: n.box()[1] * 1000 + n.box()[0]),
                             ("ComboPimg", "ComboP1img", "ComboP2img")):
        check_over(reader, node, "FMain", control, rtl, exact=exact)
    style = reader.one("combobox", setup_nodes(texts)[0][1])
    assert style.value == (texts or {}).get(("TFMain", "Naughts & Crosses"), "Naughts & Crosses"), style.value
    # Every text field named.
    assert all(n.name for n in reader.find("textbox")), reader.dump()
    assert not reader.find("button", (texts or {}).get(("TFWin", "Play Again"), "Play Again")), \
        "the result window's button while it is hidden"
    assert not [n for n in reader.find("button") if n.name[:2] in CELLS], "the grid while it is hidden"
    assert not reader.find("dialog"), reader.dump()


def tab_order(reader):
    """Tab and Shift+Tab move the focus as the designed tab order says, past what is disabled
    and the radio button not chosen; the focused node is the control's."""
    order = LAYOUTS["FMain"]["order"]
    reader.one("radio", "2 Player Game").act()
    state = reader.browser.dom()["controls"]
    reachable = [c for c in order if not state["FMain-" + c]["disabled"] and not (
        state["FMain-" + c]["tag"] == "input" and state["FMain-" + c]["checked"] is False and "Radio" in c)]
    assert reachable[:2] == ["Ep1Name", "Ep2Name"] and "EpName" not in reachable, reachable
    reader.one("textbox", "Player 1 Name :").focus()
    seen = [reader.browser.focused()]
    for _ in reachable[1:]:
        reader.browser.keys(Keys.TAB)
        seen.append(reader.browser.focused())
    assert seen == ["FMain-" + c for c in reachable], "Tab went %s, designed %s" % (seen, reachable)
    focused = [n for n in reader.nodes() if n.prop("focused") and n.role != "RootWebArea"]
    assert [n.name for n in focused] == ["Start Game"], [n.name for n in focused]
    for control in reversed(reachable[:-1]):
        reader.browser.chord(Keys.SHIFT, Keys.TAB)
        assert reader.browser.focused() == "FMain-" + control, (control, reader.browser.focused())
    reader.one("radio", "1 Player Game").act()


def type_into(reader, name, text):
    """The field focused as a screen reader focuses it, its text replaced by keys."""
    reader.one("textbox", name).focus()
    focused = [n for n in reader.find("textbox") if n.prop("focused")]
    assert [n.name for n in focused] == [name], [n.name for n in focused]
    reader.browser.chord(Keys.CONTROL, "a")
    reader.browser.keys(text)
    reader.browser.until(lambda: [n.value for n in reader.find("textbox", name)] == [text],
                         "%r typed into %r" % (text, name))


def refusal(reader):
    """The computer's name refused: a modal dialog with its text and OK, the setup window out of
    reach under it; OK gives the field back."""
    type_into(reader, "Player Name :", "Computer")
    reader.one("button", "Start Game").act()
    dialog = reader.browser.until(lambda: [n for n in reader.find("dialog") + reader.find("alertdialog")],
                                  "the refusal dialog")
    assert len(dialog) == 1 and dialog[0].prop("modal") is True, [(d.name, d.states()) for d in dialog]
    dialog = dialog[0]
    assert dialog.name, "the refusal dialog has no name"
    texts = [n.name for n in reader.find("StaticText", None, dialog)]
    assert any("is the computer's name" in t for t in texts), texts
    assert not reader.find("button", "Start Game"), "the setup window in reach under the refusal"
    reader.one("button", "OK", dialog).act()
    reader.browser.until(lambda: not reader.find("dialog") and not reader.find("alertdialog"), "the refusal closed")
    focused = [n for n in reader.find("textbox") if n.prop("focused")]
    assert [n.name for n in focused] == ["Player Name :"], [n.name for n in focused]
    type_into(reader, "Player Name :", "Player 1")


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
    reader.one(image_role(reader), player2 + ": Crosses")
    reader.one("button", "Start Game").act()
    return turn_line(reader)


def turn_line(reader):
    return reader.browser.until(lambda: [n.name for n in reader.find("StaticText")
                                         if n.name.endswith("'s turn")], "the turn line")[0]


def cells(reader):
    """The nine cells' buttons in reading order, named "A1, empty" or "B2, Crosses"."""
    found = [n for n in reader.find("button") if n.name[:2] in CELLS and n.name[2:4] in (", ", "\u060c ")]
    assert [n.name[:2] for n in found] == CELLS, [n.name for n in found]
    return found


def names_now(reader):
    """The cells' names: from the tree, or while the result keeps the grid out of reach, from
    the page's elements."""
    if reader.find("dialog"):
        return [c["name"] for c in reader.browser.dom()["cells"]]
    return [n.name for n in cells(reader)]


def piece(name):
    return name.split(", ", 1)[1]


def winner_of(board):
    for line in LINES:
        pieces = {board[i] for i in line}
        if len(pieces) == 1 and "empty" not in pieces:
            return board[line[0]]
    return None


def play_cell(reader, index, expected_piece):
    """A cell's default action; its name changes to the piece that arrives."""
    node = cells(reader)[index]
    assert piece(node.name) == "empty", node.name
    node.act()
    reader.browser.until(lambda: piece(names_now(reader)[index]) != "empty", "a piece in %s" % CELLS[index])
    got = piece(names_now(reader)[index])
    assert got == expected_piece, "%s holds %s, not %s" % (CELLS[index], got, expected_piece)


def said_once(reader, sentences):
    """Each sentence in the live region's announcements exactly once."""
    said = reader.browser.said()
    for sentence in sentences:
        count = sum(line.count(sentence) for line in said)
        assert count == 1, "%r announced %d times: %s" % (sentence, count, said)


def result_heard_once(reader, line):
    """The result heard once: by the live region, or by the modal dialog named by its line
    that takes the focus, and then not by the live region too."""
    said = reader.browser.said()
    count = sum(s.count(line) for s in said)
    assert count <= 1, "the result announced %d times: %s" % (count, said)
    if count == 0:
        dialog = reader.one("dialog", line)
        focused = [n for n in reader.find("button", None, dialog) if n.prop("focused")]
        assert dialog.prop("modal") is True and focused, "the result neither announced nor focused"


def result_dialog(reader, line):
    """The result as a modal dialog named by its line, its buttons inside it and over the drawn
    ones, the rest of the page out of reach, the focus on Play Again."""
    dialog = reader.wait_one("dialog", line, "the result dialog")
    assert dialog.prop("modal") is True, dialog.states()
    buttons = reader.find("button", None, dialog)
    assert [b.name for b in buttons] == ["Play Again", "Quit"], [b.name for b in buttons]
    for button, control in zip(buttons, ("Button1", "Button2")):
        check_over(reader, button, "FWin", control, exact=True)
    assert not [n for n in reader.find("button") if n.name[:2] in CELLS], \
        "the grid reachable under the result:\n" + reader.dump()
    assert not reader.find("link"), "the link reachable under the result"
    assert [n.name for n in reader.nodes() if n.prop("focused") and n.role != "RootWebArea"] == ["Play Again"]
    return dialog


def two_player_game(reader, shots):
    """A two-player game by default actions to its result, Play Again, a second game, Quit."""
    setup_tree(reader)
    tab_order(reader)
    refusal(reader)
    reader.browser.listen()
    turn = start_two_player(reader)
    mover = turn[:-len("'s turn")]
    assert mover in ("Ann", "Bob"), turn
    nodes = cells(reader)
    assert [n.name for n in nodes] == [c + ", empty" for c in CELLS]
    for name, node in zip(CELLS, nodes):
        check_over(reader, node, "FGame", name, exact=True)
    link = reader.one("link", LAYOUTS["FGame"]["texts"]["Label5"])
    check_over(reader, link, "FGame", "Label5")
    img = image_role(reader)
    reader.one(img, "Ann: Naughts")
    reader.one(img, "Bob: Crosses")
    assert not reader.find("button", "Start Game"), "the setup window still in the tree"
    first, second = ("Naughts", "Crosses") if mover == "Ann" else ("Crosses", "Naughts")
    # The first mover takes the top row.
    for index, piece_ in ((0, first), (3, second), (1, first), (4, second), (2, first)):
        play_cell(reader, index, piece_)
    line = "Congratulations, %s is the winner of this game" % mover
    result_dialog(reader, line)
    said_once(reader, ["A1, %s" % first, "B1, %s" % second, "A2, %s" % first, "B2, %s" % second,
                       "A3, %s" % first])
    result_heard_once(reader, line)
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
    # Space on a cell the reader focused plays it.
    cells(reader)[4].focus()
    assert reader.browser.focused() == "FGame-B2"
    reader.browser.keys(Keys.SPACE)
    reader.browser.until(lambda: piece(names_now(reader)[4]) == first, "B2 played by Space")
    for index, piece_ in ((0, second), (3, first), (1, second), (5, first)):
        play_cell(reader, index, piece_)
    dialog = result_dialog(reader, "Congratulations, %s is the winner of this game" % mover)
    reader.find("button", "Quit", dialog)[0].act()
    reader.wait_one("StaticText", "You have quit Kelvane.", "Quit's page")
    reader.one("button", "Start Again")
    assert not cells_in_tree(reader) and not reader.find("dialog"), reader.dump()
    reader.browser.shot().save(os.path.join(shots, "reader-quit.png"))


def cells_in_tree(reader):
    return [n for n in reader.find("button") if n.name[:2] in CELLS]


def one_player_game(reader, shots):
    """Against the computer, by default actions: the computer's replies read from the cells'
    names, each announced once with the move it answers; the result line agrees with the
    board they make."""
    reader.browser.listen()
    reader.one("button", "Start Game").act()
    turn_line(reader)
    announced = []
    for _ in range(6):
        if reader.find("dialog"):
            break
        reader.browser.until(lambda: [n for n in reader.find("StaticText") if n.name == "Player 1's turn"]
                             or reader.find("dialog"), "the player's turn")
        if reader.find("dialog"):
            break
        before = [piece(n) for n in names_now(reader)]
        free = before.index("empty")
        play_cell(reader, free, "Naughts")
        now = reader.browser.until(
            lambda: (lambda b: b if b.count("empty") <= before.count("empty") - 2 or
                     reader.find("dialog") else None)([piece(n) for n in names_now(reader)]),
            "the computer's reply")
        # Nothing taken changes; the computer plays its own piece.
        for was, is_ in zip(before, now):
            assert was == "empty" or was == is_, (before, now)
        added = [i for i, (was, is_) in enumerate(zip(before, now)) if was == "empty" and is_ != "empty"]
        assert sorted(now[i] for i in added) in (["Naughts"], ["Crosses", "Naughts"]), (before, now)
        announced += ["%s, %s" % (CELLS[i], now[i]) for i in added]
    dialog = reader.browser.until(lambda: reader.find("dialog"), "the result")[0]
    board = [piece(n) for n in names_now(reader)]
    expected = {"Naughts": "Congratulations, Player 1 is the winner of this game",
                "Crosses": "Unlucky, the computer beat you this time",
                None: "Unlucky, the game is a draw"}[winner_of(board)]
    assert dialog.name == expected, (dialog.name, board)
    said_once(reader, announced)
    result_heard_once(reader, expected)
    reader.browser.shot().save(os.path.join(shots, "reader-one-player.png"))
    reader.one("button", "Play Again").act()
    reader.wait_one("button", "Start Game", "the setup window again")


def arabic(reader, shots):
    """The tree speaks the page's language, right to left, its nodes over the mirrored windows;
    the grid not mirrored inside."""
    texts = translations("ar")
    assert reader.browser.script("return document.documentElement.dir") == "rtl"
    assert reader.browser.script("return document.documentElement.lang") == "ar"
    setup_tree(reader, texts, rtl=True)
    reader.one("button", texts[("TFMain", "Start Game")]).act()
    reader.browser.until(lambda: cells_in_tree(reader), "the grid")
    nodes = cells(reader)
    # Named as the catalogue names them: "A1، فارغة" for an empty cell, the computer's
    # opening piece where it won the toss.
    pieces = {None: texts[("TFGame", "empty")], "00.png": texts[("TFMain", "Naughts")],
              "01.png": texts[("TFMain", "Crosses")]}
    held = [c["piece"] for c in reader.browser.dom()["cells"]]
    assert sum(map(bool, held)) <= 1 and "00.png" not in held, held
    assert [n.name for n in nodes] == [texts[("TFGame", "%1, %2")].replace("%1", c).replace("%2", pieces[p])
                                       for c, p in zip(CELLS, held)], [n.name for n in nodes]
    # The grid is never mirrored: A1 stays top left.
    for name, node in zip(CELLS, nodes):
        check_over(reader, node, "FGame", name, rtl=True, exact=True)
    reader.browser.shot().save(os.path.join(shots, "reader-ar.png"))


def phone(reader, shots):
    """On a phone the windows are drawn smaller: each node's centre inside its control as
    drawn, in the setup window, the game and the result; a game by default actions."""
    setup_tree(reader, exact=False)
    reader.one("radio", "2 Player Game").act()
    reader.one("button", "Start Game").act()
    reader.browser.until(lambda: cells_in_tree(reader), "the grid")
    for name, node in zip(CELLS, cells(reader)):
        check_over(reader, node, "FGame", name)
    links = reader.find("link")
    assert len(links) == 1 and links[0].name, reader.dump()
    check_over(reader, links[0], "FGame", "Label5")
    reader.browser.listen()
    for index in (0, 3, 1, 4, 2):
        cells(reader)[index].act()
        reader.browser.until(lambda i=index: piece(names_now(reader)[i]) != "empty", "a move")
    dialog = reader.browser.until(lambda: reader.find("dialog"), "the result")[0]
    for button, control in zip(reader.find("button", None, dialog), ("Button1", "Button2")):
        check_over(reader, button, "FWin", control)
    result_heard_once(reader, dialog.name)
    reader.browser.shot().save(os.path.join(shots, "reader-phone.png"))


def session(server, shots, steps, language="en-US", size=(1280, 900), touch=False, ratio=1):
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
    only = sys.argv[3:]
    os.makedirs(shots, exist_ok=True)
    server = Server(site)
    cases = [
        ("two", "the setup window's tree, the tab order, a refusal, a two-player game by default "
                "actions, announcements once each, the result, Play Again, Quit",
         dict(steps=[lambda r: two_player_game(r, shots)])),
        ("one", "a one-player game read from the cells' names, the computer's replies announced once",
         dict(steps=[lambda r: one_player_game(r, shots)])),
        ("ar", "the tree in Arabic, over the mirrored windows", dict(steps=[lambda r: arabic(r, shots)],
                                                                     language="ar")),
        ("phone", "on a phone, every node over its control, a game by default actions",
         dict(steps=[lambda r: phone(r, shots)], size=(390, 844), touch=True, ratio=3)),
    ]
    try:
        for name, what, options in cases:
            if only and name not in only:
                continue
            session(server, shots, **options)
            print("web: reader: %s: passed" % what)
    finally:
        server.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
