#!/usr/bin/env python3
"""Orca over the page: Chromium and Firefox ESR in windows on the Orca rig (rig.py), the site
served on 127.0.0.1 by packaging/web/serve.py, and a blind player's games from the keyboard
(keys through XTest, nothing pressed through the page's script), with what Orca says recorded
by the transcript speech server and held against the page's AT-SPI tree:
- on load the focused control is spoken, and nothing of the lists elsewhere;
- Tab through the setup window: every control its caption and role as Tab reaches it; Tab
  from Player 1 Name to Player 2 Name says "Player 2 Name" (each field its own name);
- the mode changed from the keyboard, a name typed, Game Style changed by the arrow keys and
  the new style spoken;
- Return on Start Game starts the game; games against the computer (played to lose, then to
  win) by Tab and Return on the cells: each move, the computer's reply, the winning move and
  the result spoken once each; "Congratulations" never twice, and never before a loss.
The page's clock is fixed before it loads (Date.now, which the page reads at each toss and
each computer move), so that a run's games come out the same each time.
Prints the trimmed transcript of each browser.
Usage: page.py SITE_FOLDER [chromium|firefox ...]"""

import json
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browsers  # noqa: E402
import play  # noqa: E402
import tree  # noqa: E402
from rig import Rig, RigError, on_alarm, until  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Typed by the player: outside input, to be read out as typed, never as markup.
NAME = "<b>Ann</b>"
# The clock the page reads, fixed: each read a prime step on from the last.
CLOCK = "(() => { let now = %d; Date.now = () => (now += 7919); })();"
SEED = 1767225600000
# Orca's words for the roles of the page's controls.
ROLE_WORDS = {"entry": "entry", "combo box": "combo box", "push button": "push button",
              "radio button": "radio button", "link": "link", "list box": "list box"}
UI_ROLES = {"frame", "application", "document web", "section", "panel", "filler", "form",
            "landmark", "grouping", "dialog", "redundant object"}


# What Orca 43 over Chromium is known not to say yet, each by the start of its check: it takes
# a focus that follows a removed element (a dialog opened or closed) silently, reads the lists'
# selections that Chromium reports as it builds the page before the focused control, and after
# a refusal says nothing of a list changed by the arrows. Listed, not failed; "now holds:"
# once one does, so that it can be made a check.
KNOWN_SHORT = {
    "Chromium": ("on load only the focused control is read",
                 "Game Style changed from", "Game Style back to",
                 "the result dialog's focused Play Again spoken",
                 "Play Again: the setup window's focused Start Game spoken",
                 "Quit's page spoken"),
}


class Findings:
    def __init__(self, engine):
        self.engine, self.failures, self.short = engine, [], []

    def check(self, condition, message):
        # A game's number ("game 1: ") does not make a check another.
        plain = message.split(": ", 1)[1] if message.startswith("game ") else message
        if any(plain.startswith(known) for known in KNOWN_SHORT.get(self.engine, ())):
            print(("now holds: %s: %s" if condition else "short: %s: %s") % (self.engine, message),
                  flush=True)
            if not condition:
                self.short.append("%s: %s" % (self.engine, message))
            return condition
        if not condition:
            self.failures.append("%s: %s" % (self.engine, message))
            print("FAIL: %s: %s" % (self.engine, message), flush=True)
        return condition


class Page:
    """One browser's page on AT-SPI, and the keys a player presses on it."""

    def __init__(self, rig, browser, found):
        self.rig, self.browser, self.found = rig, browser, found
        self.lines = []
        self.document = None

    def find_document(self, timeout=60):
        def probe():
            desktop = tree.atspi().get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is None or app.get_name() not in self.browser.app_names:
                    continue
                for _, role, name, node in tree.walk(app, limit=30):
                    if role == "document web" and name == "Kelvane":
                        return node
            return None
        self.document = until(probe, "the page's document on AT-SPI", timeout, step=0.3)
        return self.document

    def nodes(self):
        try:
            self.document.clear_cache()
        except Exception:  # noqa: BLE001
            pass
        return list(tree.walk(self.document, limit=40))

    def find(self, role=None, name=None, prefix=None):
        return [node for _, r, n, node in self.nodes()
                if (role is None or r == role) and (name is None or n == name)
                and (prefix is None or (n or "").startswith(prefix))]

    def focused(self):
        Atspi = tree.atspi()
        for _, role, name, node in self.nodes():
            if role not in UI_ROLES and Atspi.StateType.FOCUSED in tree.states(node):
                return role, name, node
        return None

    def wait_focused(self, probe, what, timeout=6):
        return until(lambda: (lambda f: f if f and probe(*f[:2]) else None)(self.focused()),
                     what, timeout)

    def press(self, *keys, text=None, quiet=0.8, timeout=6):
        mark = self.rig.transcript.mark()
        if text is not None:
            self.rig.type(text)
        else:
            self.rig.key(*keys)
        self.rig.transcript.settle(quiet, timeout)
        said = self.rig.transcript.texts(mark)
        self.lines.append(("type %r" % text if text is not None else " ".join(keys), said))
        return said

    def board(self):
        """The cells as the page names them; read from the page itself, since a modal result
        dialog takes the cells out of the accessible tree."""
        names = self.browser.evaluate(
            "JSON.stringify(document.getElementById('FGame').hidden ? [] : "
            "[...document.querySelectorAll('#FGame .cell')].map(c => c.getAttribute('aria-label')))")
        return play.board_from_names(json.loads(names or "[]"))

    def dialog(self):
        found = [n for n in self.find("dialog") if tree.atspi().StateType.SHOWING in tree.states(n)]
        return found[0] if found else None

    def move_focus(self, probe, what, limit=20):
        """Tab forward or back, whichever way the page's order puts the control."""
        Atspi = tree.atspi()
        for _ in range(limit):
            here = there = None
            for index, (_, role, name, node) in enumerate(self.nodes()):
                if role in UI_ROLES:
                    continue
                if Atspi.StateType.FOCUSED in tree.states(node):
                    if probe(role, name):
                        return role, name, node
                    here = index
                elif there is None and probe(role, name):
                    there = index
            if there is None:
                raise RigError("no %s on the page" % what)
            self.press("shift+Tab" if here is not None and there < here else "Tab", quiet=0.5)
        raise RigError("the keys never reached %s; focus on %r" % (what, self.focused()))

    def dump(self):
        return "\n".join("%s%s %r" % ("  " * min(d, 12), r, n) for d, r, n, _ in self.nodes()
                         if r not in ("section", "panel"))


def spoken(said):
    return " ".join(said)


def count(said, phrase):
    return sum(text.count(phrase) for text in said)


def caption_and_role(page, said, role, name, when):
    words = spoken(said)
    page.found.check(name and name in words and ROLE_WORDS.get(role, role) in words,
                     "%s: %s %r spoken with its caption and role, said %r" % (when, role, name, said))


def options(page):
    """Every list's entries: what must not be read out where the focus is not."""
    return {n for _, r, n, _ in page.nodes() if r in ("list item", "menu item") and n}


def load(page, address):
    rig, found = page.rig, page.found
    mark = rig.transcript.mark()
    page.browser.open(address, CLOCK % SEED)
    page.find_document()
    role, name, node = page.wait_focused(lambda r, n: True, "a control focused on load", 20)
    rig.transcript.wait(lambda e: name in e["text"], "the focused control spoken on load", 15, mark)
    rig.transcript.settle(1.5, 10)
    said = rig.transcript.texts(mark)
    page.lines.append(("(load)", said))
    caption_and_role(page, said, role, name, "on load")
    value = tree.text_of(node) if role == "entry" else None
    # Whatever else is read is another control's or a list's: the page's title may come first.
    elsewhere = options(page) | {n for _, r, n, _ in page.nodes() if r in ROLE_WORDS and n}
    stray = sorted(o for o in elsewhere if o in spoken(said) and o not in name and o != value)
    read_on = [e["text"] for e in rig.transcript.since(mark, ("sayall",))]
    found.check(not stray and "list item" not in spoken(said),
                "on load only the focused control is read, nothing of the lists or controls "
                "elsewhere: %r in %r%s" % (stray, said, " (Orca read on from the focus: say all)"
                                             if read_on else ""))
    return role, name


def setup_window(page):
    """Tab through the setup window as it first shows, from its first control to Start Game;
    where Tab skipped controls, Shift+Tab back over them."""
    Atspi = tree.atspi()
    stops = [(r, n) for _, r, n, node in page.nodes()
             if r in ROLE_WORDS and Atspi.StateType.ENABLED in tree.states(node)
             and Atspi.StateType.FOCUSABLE in tree.states(node)
             and (r != "radio button" or Atspi.StateType.CHECKED in tree.states(node))]
    page.move_focus(lambda r, n: (r, n) == stops[0], "the setup window's first control %r" % (stops[0],))
    reached = [stops[0]]
    for key in ("Tab", "shift+Tab"):
        for _ in range(len(stops) + 2):
            said = page.press(key)
            role, name, node = page.wait_focused(lambda r, n: True, "a focused control")
            reached.append((role, name))
            caption_and_role(page, said, role, name, key)
            if (role, name) == (stops[-1] if key == "Tab" else stops[0]):
                break
        if key == "Tab":
            forward = list(reached)
            page.found.check(forward == stops, "Tab goes through the setup window in its order: "
                             "%r, expected %r" % (forward, stops))
            if forward == stops:
                break
    missing = [s for s in stops if s not in reached]
    page.found.check(not missing, "every control of the setup window reached: missing %r" % missing)
    return reached


def choose_mode(page, caption):
    """The mode's radio button checked from the keyboard: an arrow in the group, Space if the
    arrow only moved there."""
    Atspi = tree.atspi()
    page.move_focus(lambda r, n: r == "radio button", "the mode's radio buttons")
    said = []
    for key in ("Down" if caption == "2 Player Game" else "Up", "space"):
        radio = page.find("radio button", caption)
        if radio and Atspi.StateType.CHECKED in tree.states(radio[0]):
            break
        said += page.press(key)
    radio = page.find("radio button", caption)
    page.found.check(radio and Atspi.StateType.CHECKED in tree.states(radio[0]),
                     "%r checked from the keyboard" % caption)
    page.found.check(caption in spoken(said), "%r spoken as it is checked, said %r" % (caption, said))


def two_names(page):
    choose_mode(page, "2 Player Game")
    page.move_focus(lambda r, n: r == "entry" and n.startswith("Player 1 Name"), "Player 1 Name")
    said = page.press("Tab")
    role, name, _ = page.wait_focused(lambda r, n: True, "the field after Player 1 Name")
    page.found.check(name.startswith("Player 2 Name") and "Player 2 Name" in spoken(said)
                     and "Player 1 Name" not in spoken(said),
                     "Tab from Player 1 Name says Player 2 Name, focus on %r, said %r" % (name, said))
    choose_mode(page, "1 Player Game")


def refusal(page):
    """Player 1 named as the computer: the refusal read out, its OK, and back to the name."""
    page.move_focus(lambda r, n: r == "entry" and n.startswith("Player Name"), "Player Name")
    page.press("ctrl+a")
    page.press(text="Computer")
    page.move_focus(lambda r, n: (r, n) == ("push button", "Start Game"), "Start Game")
    said = page.press("Return", quiet=1.5)
    until(page.dialog, "the name refusal on AT-SPI", 5)
    message = page.browser.evaluate("document.getElementById('Refusal-Text').textContent")
    page.found.check(message and count(said, message) == 1, "the refusal %r spoken once, said %r"
                     % (message, said))
    page.found.check("OK" in spoken(said) and "push button" in spoken(said),
                     "the refusal's focused OK spoken, said %r" % said)
    said = page.press("Return", quiet=1.0)
    focus = page.focused()
    page.found.check(page.dialog() is None and focus and focus[1].startswith("Player Name")
                     and "Player Name" in spoken(said),
                     "OK closes the refusal and the refused name's field is focused and spoken: "
                     "focus %r, said %r" % (focus and focus[:2], said))


def name_and_style(page):
    page.move_focus(lambda r, n: r == "entry" and n.startswith("Player Name"), "Player Name")
    page.press("ctrl+a")
    page.press(text=NAME)
    typed = tree.text_of(page.focused()[2])
    page.found.check(typed == NAME, "the name typed into the field: %r" % typed)
    focus = page.move_focus(lambda r, n: r == "combo box" and n.startswith("Game Style"), "Game Style")
    before = selected_style(page, focus[2])
    said = page.press("Down")
    after = until(lambda: (lambda s: s if s and s != before else None)(selected_style(page, focus[2])),
                  "Game Style changed by Down", 5)
    page.found.check(count(said, after) == 1, "Game Style changed from %r to %r by Down: the new "
                     "style spoken once, said %r" % (before, after, said))
    said = page.press("Up")
    back = until(lambda: (lambda s: s if s == before else None)(selected_style(page, focus[2])),
                 "Game Style back by Up", 5)
    page.found.check(count(said, back) == 1, "Game Style back to %r by Up: spoken once, said %r"
                     % (back, said))


def selected_style(page, combo):
    """The list's shown entry: its text where it has one, else its selected child's name."""
    Atspi = tree.atspi()
    for _, role, name, node in tree.walk(combo, limit=4):
        if role in ("list item", "menu item") and Atspi.StateType.SELECTED in _selected(node):
            return name
    return None


def _selected(node):
    Atspi = tree.atspi()
    try:
        return {Atspi.StateType.SELECTED} if node.get_state_set().contains(Atspi.StateType.SELECTED) else set()
    except Exception:  # noqa: BLE001
        return set()


def start_game(page, label):
    page.move_focus(lambda r, n: (r, n) == ("push button", "Start Game"), "Start Game")
    said = page.press("Return", quiet=1.0)
    board = until(page.board, "%s: the game window's cells after Return on Start Game" % label, 8)
    return board, said


def one_game(page, aim, label):
    """A game to the computer by Tab and Return on the cells, to the result dialog. Returns the
    outcome, the last move and what the presses brought (Tab's passing over a cell is not a
    press: it reads the cell as it is)."""
    found = page.found
    board, said = start_game(page, label)
    announced = list(said)
    if label == "game 1":
        game_window_walk(page)
    for cell, piece in board.items():
        if piece:  # the computer won the toss and opened
            found.check(count(said, "%s, %s" % (cell, piece)) == 1,
                        "%s: the computer's opening %s, %s spoken once, said %r" % (label, cell, piece, said))
    mine = None
    last = None
    for _ in range(9):
        cell = play.choose(board, mine, aim) if mine else \
            next(c for c in ("A1", "B2", "C3", "A3", "C1") if board[c] is None)
        page.move_focus(lambda r, n, c=cell: r == "push button" and n.startswith(c + ", "),
                        "cell " + cell)
        said = page.press("Return", quiet=1.0)
        after = until(page.board, "the cells after %s" % cell, 5)
        mine = mine or after[cell]
        found.check(after[cell] == mine, "%s: Return on %s took it: %r" % (label, cell, after))
        placed = [c for c in play.CELLS if after[c] and not board[c]]
        board = after
        over = bool(play.winner(board) or all(board.values()))
        if over:
            until(page.dialog, "%s: the result dialog on AT-SPI" % label, 5)
            # What the dialog's opening brings may come after the move's words have gone quiet.
            mark = page.rig.transcript.mark()
            page.rig.transcript.settle(2.5, 10)
            said = said + page.rig.transcript.texts(mark)
            page.lines[-1] = (page.lines[-1][0], said)
        announced += said
        for c in placed:
            last = "%s, %s" % (c, board[c])
            found.check(count(said, last) == 1, "%s: the move %r spoken once, said %r" % (label, last, said))
        if over:
            break
        found.check("%s's turn" % NAME in spoken(said), "%s: whose turn after %s, said %r" % (label, cell, said))
    dialog = page.dialog()
    result = (dialog.get_name() or "").strip() if dialog is not None else ""
    win = play.winner(board)
    outcome = "won" if win == mine else "lost" if win else "drawn"
    found.check(result != "", "%s: the result dialog named by its line" % label)
    found.check(result and count(said, result) == 1, "%s (%s): the result %r spoken once, said %r"
                % (label, outcome, result, said))
    congratulations = count(said, "Congratulations")
    found.check(congratulations <= 1, "%s (%s): 'Congratulations' said %d times: %r"
                % (label, outcome, congratulations, said))
    if outcome != "won":
        found.check(congratulations == 0, "%s: the %s game not introduced by 'Congratulations', "
                    "said %r" % (label, outcome, said))
    found.check("Play Again" in spoken(said) and "push button" in spoken(said),
                "%s: the result dialog's focused Play Again spoken, said %r" % (label, said))
    return outcome, last, board, announced


def game_window_walk(page):
    """Tab from the first cell through the game window's controls: the nine cells, then the
    maker's link, each with its caption and role."""
    page.move_focus(lambda r, n: r == "push button" and n.startswith("A1, "), "cell A1")
    reached = []
    for _ in range(12):
        said = page.press("Tab", quiet=0.5)
        focus = page.focused()
        if focus is None:  # out of the page, into the browser's own controls
            break
        reached.append(focus[:2])
        caption_and_role(page, said, focus[0], focus[1], "Tab in the game window")
        if focus[0] == "link":
            break
    cells = [n[:2] for r, n in reached if r == "push button"]
    page.found.check(cells == play.CELLS[1:] and reached[-1][0] == "link",
                     "Tab goes from A1 through the cells to the maker's link: %r" % reached)


def each_move_once(page, label, board, heard):
    """Over a game's presses and what closing its result brought, each piece spoken once."""
    for cell in play.CELLS:
        if board[cell]:
            phrase = "%s, %s" % (cell, board[cell])
            page.found.check(count(heard, phrase) == 1, "%s: %r spoken once over the game, %d times"
                             % (label, phrase, count(heard, phrase)))


def play_again(page):
    said = page.press("Return", quiet=1.0)
    page.found.check(page.dialog() is None, "Play Again closes the result dialog")
    page.found.check("Start Game" in spoken(said), "Play Again: the setup window's focused "
                     "Start Game spoken, said %r" % said)
    return said


def quit_game(page):
    said = page.press("Tab")
    focus = page.wait_focused(lambda r, n: True, "a focused control after Play Again")
    page.found.check(focus[:2] == ("push button", "Quit"), "Tab from Play Again to Quit: %r" % (focus[:2],))
    caption_and_role(page, said, focus[0], focus[1], "Tab in the result dialog")
    said = page.press("Return", quiet=1.5)
    line = page.browser.evaluate("document.getElementById('ended').hidden ? '' : "
                                 "document.getElementById('ended-line').textContent")
    again = page.browser.evaluate("document.getElementById('ended-again').textContent")
    page.found.check(bool(line), "Quit shows its page")
    page.found.check(line and line in spoken(said) and again and again in spoken(said),
                     "Quit's page spoken: its line %r and its focused button %r, said %r"
                     % (line, again, said))
    return said


def run_engine(rig, engine, origin):
    found = Findings(engine.name)
    browser = engine(rig, origin + "/pictures/00.png")
    # The first page's own words over before the game's page opens.
    rig.transcript.wait(lambda e: e["text"].startswith("Finished loading"), "the first page loaded", 30)
    rig.transcript.settle(1.0, 10)
    page = Page(rig, browser, found)
    outcomes = []
    try:
        load(page, origin + "/")
        setup_window(page)
        two_names(page)
        refusal(page)
        name_and_style(page)
        # Games to the computer until it has both beaten the player and lost to it.
        aims = ("lose", "win", "win", "lose", "win")
        for number, aim in enumerate(aims, 1):
            label = "game %d" % number
            outcome, last, board, heard = one_game(page, aim, label)
            outcomes.append("%s (last move %s)" % (outcome, last))
            if any(o.startswith("won") for o in outcomes) and any(o.startswith("lost") for o in outcomes) \
                    or number == len(aims):
                each_move_once(page, label, board, heard)
                break
            each_move_once(page, label, board, heard + play_again(page))
        found.check(any(o.startswith("won") for o in outcomes) and any(o.startswith("lost") for o in outcomes),
                    "the games saw a win and a loss: %r" % outcomes)
        quit_game(page)
    except Exception as error:  # noqa: BLE001 - report, then the other browser
        found.check(False, "stopped: %s" % error)
        try:
            print("orca page: %s's page on AT-SPI when it stopped:\n%s" % (engine.name, page.dump()))
        except Exception:  # noqa: BLE001
            pass
    finally:
        print("orca page: %s: the transcript (keys -> what Orca said):" % engine.name)
        for keys, said in page.lines:
            print("  %-12s -> %s" % (keys, " | ".join(s.strip() for s in said)))
        browser.close()
    print("orca page: %s: games %s" % (engine.name, "; ".join(outcomes)))
    if found.short:
        print("orca page: %s: short of what a player should hear:\n  %s"
              % (engine.name, "\n  ".join(found.short)))
    return found.failures


def main():
    started = time.time()
    site = os.path.abspath(sys.argv[1])
    engines = [browsers.ENGINES[name] for name in (sys.argv[2:] or ["chromium", "firefox"])]
    on_alarm(420, "the page's Orca run")
    failures = []
    with Rig("page") as rig:
        rig.use_in_this_process()
        port = browsers.free_port()
        rig.spawn("server", [sys.executable, os.path.join(ROOT, "packaging/web/serve.py"), site, str(port)])
        origin = "http://127.0.0.1:%d" % port
        until(lambda: rig.run(["python3", "-c", "import urllib.request;urllib.request.urlopen('%s/')" % origin])
              .returncode == 0, "the page's server", 15, step=0.3)
        for engine in engines:
            engine_started = time.time()
            failures += run_engine(rig, engine, origin)
            print("orca page: %s took %.0f s" % (engine.name, time.time() - engine_started))
    print("orca page: %.0f s in all" % (time.time() - started))
    if failures:
        print("orca page: %d checks failed:\n  %s" % (len(failures), "\n  ".join(failures)))
        return 1
    print("orca page: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
