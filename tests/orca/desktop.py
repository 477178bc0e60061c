#!/usr/bin/env python3
"""Orca over the desktop game: the native build on the Orca rig (rig.py), played from the
keyboard as a blind player plays it, with what Orca says recorded by the transcript speech server
and held against the AT-SPI tree: the setup window read control by control as Tab reaches it
(caption and role), the two-player mode's names one after the other, the name refusal, a name
typed, Game Style changed by the arrow keys, Start Game pressed by Return and by Space, games
against the computer by the digit keys (played to lose and to win, until the computer has both
won and lost), each move and each reply spoken once with whose turn it is, the result spoken
once, Play Again and Quit by Return.

What already holds is checked and fails the run; what still falls short of what a player should
hear is listed as "short:" (and "now holds:" once it does), without failing it.
Usage: desktop.py [PROGRAM]   (default build-orca/kelvane)"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play  # noqa: E402
import tree  # noqa: E402
from rig import Rig, RigError, on_alarm, until  # noqa: E402

ROLE_WORDS = {"text": "text", "combo box": "combo box", "push button": "push button",
              "radio button": "radio button"}
# Typed by the player: outside input, to be read out as typed, never as markup.
NAME = "<b>Ann</b>"


class Findings:
    def __init__(self):
        self.failures, self.short, self.now_holds = [], [], []

    def check(self, condition, message):
        if not condition:
            self.failures.append(message)
            print("FAIL: " + message, flush=True)
        return condition

    def known_short(self, condition, message):
        """A shortfall known when this test was written: listed, not failed."""
        (self.now_holds if condition else self.short).append(message)
        print(("now holds: " if condition else "short: ") + message, flush=True)


class Player:
    def __init__(self, rig, app, findings):
        self.rig, self.app, self.found = rig, app, findings
        self.lines = []  # the trimmed transcript: (keys, what Orca said)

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

    def caption(self, node):
        """The words Orca should give a control: its label where it has one, else its name."""
        Atspi = tree.atspi()
        try:
            for relation in node.get_relation_set():
                if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
                    return relation.get_target(0).get_name()
        except Exception:  # noqa: BLE001
            pass
        return node.get_name()

    def board(self):
        return play.board_from_names(n.get_name() for n in self.app.find("push button", showing=True))

    def result_dialog(self):
        found = self.app.find("dialog", showing=True)
        return found[0] if found else None


def said_once(found, said, phrase, when):
    count = sum(text.count(phrase) for text in said)
    found.check(count == 1, "%s: %r spoken %d times in %r" % (when, phrase, count, said))


def setup_window(player):
    rig, app, found = player.rig, player.app, player.found
    first = rig.transcript.wait(lambda e: "radio button" in e["text"], "the setup window spoken", 30)
    focus = app.wait_focused(lambda r, n: r == "radio button", "the first radio button focused")
    opening = rig.transcript.texts()
    player.lines.append(("(start)", opening))
    found.check(any(focus[1] in t for t in opening) and first,
                "on start the focused control %r is spoken: %r" % (focus[1], opening))
    entries = {n for _, r, n, _ in app.nodes() if r == "list item" and n}
    stray = sorted(e for e in entries if any(e in t for t in opening))
    found.check(not stray, "on start nothing of the lists is read: %r in %r" % (stray, opening))
    # Tab once round the window: every control its caption and role.
    seen = []
    for _ in range(10):
        said = player.press("Tab")
        role, name, node = app.wait_focused(lambda r, n: True, "a focused control")
        caption = player.caption(node)
        seen.append((role, name))
        words = " ".join(said)
        found.check(caption in words and ROLE_WORDS.get(role, role) in words,
                    "Tab to %s %r: its caption %r and role spoken, said %r"
                    % (role, name, caption, said))
        if role == "text":
            value = tree.text_of(node) or ""
            selected = [t for t in said if t.endswith(" selected.")]
            found.known_short(all(t == value + " selected." for t in selected),
                              "Tab into %r holding %r: its selected text read whole, said %r"
                              % (name, value, said))
        if (role, name) == focus[:2]:
            break
    found.check(("push button", "Start Game") in seen and ("text", "Player Name :") in seen,
                "Tab reaches the name field and Start Game: %r" % seen)
    return seen


def tab_to(player, role, probe, what, key="Tab"):
    for _ in range(10):
        focus = player.app.focused()
        if focus and focus[0] == role and probe(focus):
            return focus
        player.press(key)
    raise RigError("%s never reached %s" % (key, what))


def two_names(player):
    """The two-player mode by an arrow key in the mode's group; Tab between its two names."""
    app, found = player.app, player.found
    Atspi = tree.atspi()
    tab_to(player, "radio button", lambda f: f[1] == "1 Player Game", "the mode")
    for key, caption in (("Down", "2 Player Game"), (None, None), ("Up", "1 Player Game")):
        if key is None:
            tab_to(player, "text", lambda f: f[1] == "Player 1 Name :", "Player 1 Name", "shift+Tab")
            said = player.press("Tab")
            focus = app.wait_focused(lambda r, n: True, "the field after Player 1 Name")
            found.check(focus[1] == "Player 2 Name :" and "Player 2 Name" in " ".join(said)
                        and "Player 1 Name" not in " ".join(said),
                        "Tab from Player 1 Name says Player 2 Name, focus on %r, said %r"
                        % (focus[1], said))
            tab_to(player, "radio button", lambda f: f[1] == "2 Player Game", "the mode")
            continue
        said = player.press(key)
        radio = app.find("radio button", caption)
        found.check(radio and Atspi.StateType.CHECKED in tree.states(radio[0])
                    and any(caption in t for t in said),
                    "%s in the mode's group checks %r and says so: %r" % (key, caption, said))


def start_game(player, label, key):
    found = player.found
    tab_to(player, "push button", lambda f: f[1] == "Start Game", "Start Game")
    said = player.press(key, quiet=1.0)
    pressed = bool(player.board())
    found.check(pressed, "%s: %s on the focused Start Game starts the game (said %r)"
                % (label, key, said))
    if not pressed:
        said = player.press("space" if key == "Return" else "Return", quiet=1.0)
    board = until(player.board, "the game window's cells on AT-SPI", 10)
    return board, said


def one_game(player, aim, label):
    found = player.found
    # Return starts the odd games, Space the even ones: both press a focused button.
    board, said = start_game(player, label, "Return" if label[-1] in "13579" else "space")
    game_said = list(said)
    words = " ".join(said)
    found.check("A1, empty" in words and "push button" in words,
                "%s: the game window's focused cell spoken as a button: %r" % (label, said))
    for cell, piece in board.items():
        if piece:  # the computer won the toss and opened
            said_once(found, said, "%s, %s" % (cell, piece), label + ": the computer's opening")
    found.check("%s's turn" % NAME in words, "%s: whose turn it is spoken: %r" % (label, said))
    mine = None
    for _ in range(9):
        cell = play.choose(board, mine, aim) if mine else \
            next(c for c in ("A1", "B2", "C3", "A3", "C1") if board[c] is None)
        said = player.press(play.DIGITS[cell], quiet=1.0)
        game_said += said
        after = until(player.board, "the cells after %s" % cell, 5)
        mine = mine or after[cell]
        found.check(after[cell] == mine, "%s: key %s took %s: %r" % (label, play.DIGITS[cell], cell, after))
        for placed in (c for c in play.CELLS if after[c] and not board[c]):
            said_once(found, said, "%s, %s" % (placed, after[placed]),
                      "%s: the move on %s" % (label, placed))
        board = after
        dialog = player.result_dialog()
        if dialog is not None or play.winner(board) or all(board.values()):
            break
        found.check(any("%s's turn" % NAME in t for t in said),
                    "%s: whose turn after %s: %r" % (label, cell, said))
    dialog = until(player.result_dialog, "the result window on AT-SPI", 5)
    lines = [n for _, r, n, _ in tree.walk(dialog) if r == "label" and n]
    result = max(lines, key=len) if lines else ""
    win = play.winner(board)
    outcome = "won" if win == mine else "lost" if win else "drawn"
    found.check(result != "", "%s: the result window has its line: %r" % (label, lines))
    said_once(found, said, result, "%s: the result (%s)" % (label, outcome))
    # Each piece placed is spoken once over the whole game: no focus passes over the cells.
    for cell in play.CELLS:
        if board[cell]:
            said_once(found, game_said, "%s, %s" % (cell, board[cell]), "%s: over the game" % label)
    congratulations = sum(t.count("Congratulations") for t in said)
    if outcome == "won":
        found.check(result.startswith("Congratulations"), "%s: a win congratulated: %r" % (label, result))
        found.known_short(congratulations == 1, "%s: the win congratulated once, said %d times: %r"
                          % (label, congratulations, said))
    elif outcome == "lost":
        found.known_short(congratulations == 0,
                          "%s: the lost game not introduced by 'Congratulations' (said %r)"
                          % (label, said))
    else:
        found.check(congratulations == 0, "%s: the drawn game not introduced by "
                    "'Congratulations' (said %r)" % (label, said))
    found.check(any("Play Again" in t and "push button" in t for t in said),
                "%s: the result window's focused Play Again spoken: %r" % (label, said))
    return outcome


def refusal(player):
    """Player 1 named as the computer: the refusal read out, its OK, and back to the name."""
    app, found = player.app, player.found
    tab_to(player, "text", lambda f: f[1] == "Player Name :", "the name field")
    player.press(text="Computer")
    tab_to(player, "push button", lambda f: f[1] == "Start Game", "Start Game")
    said = player.press("Return", quiet=1.5)
    box = until(lambda: (app.find("alert", showing=True) or app.find("dialog", showing=True) or [None])[0],
                "the refusal on AT-SPI", 5)
    message = max((n for _, r, n, _ in tree.walk(box) if r == "label" and n), key=len, default="")
    found.check(message and sum(t.count(message) for t in said) == 1,
                "the refusal %r spoken once, said %r" % (message, said))
    found.check(any("OK" in t and "push button" in t for t in said),
                "the refusal's focused OK spoken, said %r" % said)
    said = player.press("Return", quiet=1.0)
    focus = app.focused()
    found.check(focus and focus[1] == "Player Name :" and any("Player Name" in t for t in said),
                "OK closes the refusal and the name's field is focused and spoken: %r, said %r"
                % (focus and focus[:2], said))


def game_style(player):
    app, found = player.app, player.found
    focus = tab_to(player, "combo box", lambda f: player.caption(f[2]) == "Game Style :", "Game Style")
    before = focus[1]
    said = player.press("Down")
    after = until(lambda: (lambda f: f[1] if f and f[1] != before else None)(app.focused()),
                  "Game Style changed by Down", 5)
    found.known_short(any(after in t for t in said),
                      "Game Style changed by Down from %r to %r: the new style spoken (said %r)"
                      % (before, after, said))
    said = player.press("Up")
    found.known_short(any(before in t for t in said),
                      "Game Style changed back by Up to %r: spoken (said %r)" % (before, said))


def main():
    started = time.time()
    program = sys.argv[1] if len(sys.argv) > 1 else "build-orca/kelvane"
    program = os.path.abspath(program)
    on_alarm(240, "the desktop's Orca run")
    found = Findings()
    outcomes = []
    with Rig("desktop") as rig:
        rig.use_in_this_process()
        game = rig.spawn("kelvane", [program])
        app = tree.App(lambda a: a.get_name() == "Kelvane", "the game on AT-SPI")
        player = Player(rig, app, found)
        try:
            setup_window(player)
            two_names(player)
            refusal(player)
            tab_to(player, "text", lambda f: f[1] == "Player Name :", "the name field")
            player.press("ctrl+a")
            player.press(text=NAME)
            typed = tree.text_of(app.focused()[2])
            found.check(typed == NAME, "the name typed into the field: %r" % typed)
            game_style(player)
            # The computer's moves follow the clock: games until it has both won and lost.
            aims = ("lose", "win", "win", "lose", "win")
            for number, aim in enumerate(aims, 1):
                outcomes.append(one_game(player, aim, "game %d" % number))
                if "won" in outcomes and "lost" in outcomes or number == len(aims):
                    break
                # Play Again (focused) back to the setup window.
                said = player.press("Return", quiet=1.0)
                found.check(any("Start Game" in t for t in said),
                            "Play Again returns to the setup window's Start Game: %r" % said)
            tab_to(player, "push button", lambda f: f[1] == "Quit", "Quit")
            player.press("Return", quiet=0.5)
            try:
                game.wait(10)
                found.check(True, "")
            except Exception:  # noqa: BLE001
                found.check(False, "Quit ends the game")
        except Exception:
            print("orca desktop: the tree when it failed:\n" + app.dump(), file=sys.stderr)
            raise
        finally:
            print("orca desktop: the transcript (keys -> what Orca said):")
            for keys, said in player.lines:
                print("  %-10s -> %s" % (keys, " | ".join(said)))
    print("orca desktop: games %s, %.0f s" % (", ".join(outcomes), time.time() - started))
    if not ("won" in outcomes and "lost" in outcomes):
        # The computer's moves follow the clock, which the desktop build does not let a test fix.
        print("orca desktop: the computer did not both win and lose in %d games: a win's or a "
              "loss's words went unheard this run" % len(outcomes))
    if found.short:
        print("orca desktop: short of what a player should hear:\n  " + "\n  ".join(found.short))
    if found.failures:
        print("orca desktop: %d checks failed" % len(found.failures))
        return 1
    print("orca desktop: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
