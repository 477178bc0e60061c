#!/usr/bin/env python3
"""A storm of random input over the page in Chromium: clicks on and between the windows'
controls, on their title bars and drawn closes, and keys (the
lists chosen from by keys: headless Chromium's pop-up of a list stalls later input), from
fixed seeds; the page started again after Quit. After every event it reads the windows from the
page's elements and checks the game's invariants: the setup and game windows never up
together, the result dialog only over a finished game, the refusal only over the setup window,
no piece leaving the board or changing, no move into a finished game, a hidden window or under
a dialog, every cell named after what it holds, no page error, and no hang.
Usage: storm.py SITE_FOLDER [SEEDS [EVENTS]]"""

import os
import random
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(__file__))
from page import Browser, Server  # noqa: E402

PAGE = (1280, 900)
# The longest one event and its check may take.
STEP = 15
LINES = [(0, 1, 2), (3, 4, 5), (6, 7, 8), (0, 3, 6), (1, 4, 7), (2, 5, 8), (0, 4, 8), (2, 4, 6)]
KEYS = [("Digit%d" % d, str(d), 48 + d) for d in range(1, 10)] + [
    ("Enter", "Enter", 13), ("Tab", "Tab", 9), ("Space", " ", 32), ("Escape", "Escape", 27),
    ("ArrowUp", "ArrowUp", 38), ("ArrowDown", "ArrowDown", 40), ("ArrowLeft", "ArrowLeft", 37),
    ("ArrowRight", "ArrowRight", 39), ("KeyA", "a", 65), ("KeyC", "c", 67), ("Backspace", "Backspace", 8),
    ("F4", "F4", 115)]

LIST_KEYS = [k for k in KEYS if k[0] in ("ArrowUp", "ArrowDown")]
ON_LIST = "const e = document.elementFromPoint(arguments[0], arguments[1]); return !!(e && e.closest('select, .combo'));"
FOCUS_LIST = """
const e = document.elementFromPoint(arguments[0], arguments[1]).closest('select, .combo');
const list = e.tagName === "SELECT" ? e : e.querySelector("select");
if (list && !list.disabled) list.focus();
"""

# Where the storm's clicks land: each shown window's or dialog's controls, title bar and close.
TARGETS = """
const out = [];
for (const w of document.querySelectorAll("#desk .window, dialog")) {
  if (!w.getClientRects().length || (w.tagName === "DIALOG" && !w.open)) continue;
  for (const e of w.querySelectorAll("button, input, select, a, img, .frame-close, .caption, label")) {
    const r = e.getBoundingClientRect();
    if (r.width && r.height) out.push([r.left, r.top, r.width, r.height]);
  }
}
const again = document.getElementById("ended-again");
if (again && again.getClientRects().length) { const r = again.getBoundingClientRect(); out.push([r.left, r.top, r.width, r.height]); }
return out;
"""


def finished(board):
    full = all(board)
    return full or any(board[a] and board[a] == board[b] == board[c] for a, b, c in LINES)


class Storm:
    def __init__(self, browser, seed):
        self.browser = browser
        self.random = random.Random(seed)
        self.seed = seed
        self.last = None
        self.events = 0

    def fail(self, what, state):
        raise AssertionError("storm seed %d, event %d: %s\nnow: %s\nbefore: %s"
                             % (self.seed, self.events, what, state, self.last))

    def check(self):
        state = self.browser.dom()
        windows = state["windows"]
        setup, game = windows["FMain"]["shown"], windows["FGame"]["shown"]
        result, refusal = windows["FWin"]["open"], windows["Refusal"]["open"]
        board = [c["piece"] for c in state["cells"]]
        state["board"] = board
        if state["ended"]:
            if setup or game or result or refusal:
                self.fail("Quit's page with a window up", state)
            self.last = None
            return state
        if setup == game:
            self.fail("the setup and game windows %s up together" % ("both" if setup else "neither"), state)
        if result and not (game and finished(board)):
            self.fail("a result dialog without its finished game", state)
        if refusal and not setup:
            self.fail("a refusal without the setup window under it", state)
        if game and finished(board) and not result:
            # The result opens as the last move lands.
            deadline = time.time() + 3
            while not self.browser.dom()["windows"]["FWin"]["open"]:
                if time.time() > deadline:
                    self.fail("a finished game without its result", state)
                time.sleep(0.05)
        for cell in state["cells"] if game else []:
            if cell["name"].endswith(", empty") != (cell["piece"] is None):
                self.fail("cell named %r holding %r" % (cell["name"], cell["piece"]), state)
        before = self.last
        # A game starts on an empty board, or with the computer's opening piece; a board may
        # be cleared with its window hidden.
        fresh = (game and not before["game"] and sum(map(bool, board)) <= 1 or not game and not any(board)) \
            if before else True
        if before and before["board"] != board and not fresh:
            if not (before["game"] and game):
                self.fail("the board changed while the game window was hidden", state)
            if any(b and b != n for b, n in zip(before["board"], board)):
                self.fail("a piece left the board or changed", state)
            if finished(before["board"]):
                self.fail("a move into a finished game", state)
            if before["result"] or before["refusal"]:
                self.fail("a move under a dialog", state)
        self.last = {"game": game, "result": result, "refusal": refusal, "board": board}
        return state

    def aim(self):
        targets = self.browser.script(TARGETS)
        if targets and self.random.random() < 0.8:
            x, y, w, h = self.random.choice(targets)
            return (x + self.random.uniform(0, w), y + self.random.uniform(0, h))
        return (self.random.uniform(0, PAGE[0]), self.random.uniform(0, PAGE[1]))

    def key(self, chosen=None):
        code, key, vk = chosen or self.random.choice(KEYS)
        if code in ("Space", "Enter") and self.browser.script(
                "return document.activeElement && document.activeElement.tagName") == "SELECT":
            # Space and Return open a list's pop-up, which stalls headless Chromium's input.
            code, key, vk = "ArrowDown", "ArrowDown", 40
        shift = self.random.random() < 0.15
        base = {"code": code, "key": key, "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk,
                "modifiers": 8 if shift else 0}
        text = key if len(key) == 1 else ("\r" if key == "Enter" else "")
        self.browser.driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(base, type="keyDown", text=text))
        self.browser.driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(base, type="keyUp"))

    def click(self, x, y):
        send = self.browser.driver.execute_cdp_cmd
        for kind in ("mousePressed", "mouseReleased"):
            send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left",
                                              "buttons": 1 if kind == "mousePressed" else 0, "clickCount": 1})

    def watchdog(self):
        """A step that takes over STEP seconds ends the storm loudly: the browser is killed and
        the test fails, rather than wait on an event nobody answers."""
        if getattr(self, "timer", None):
            self.timer.cancel()

        def hung(events=self.events):
            print("web storm: seed %d, event %d: no answer within %d s; the browser is ended"
                  % (self.seed, events, STEP), flush=True)
            self.hung = True
            self.browser.driver.service.process.kill()
        self.timer = threading.Timer(STEP, hung)
        self.timer.daemon = True
        self.timer.start()

    def restart(self, origin):
        self.browser.driver.get(origin + "/")
        # The maker's link opens a new tab, which would put this one in the background and
        # leave the origin: the storm keeps the page in this tab.
        self.browser.script("window.kelvaneErrors = []; addEventListener('error', e => kelvaneErrors.push(String(e.message)));"
                            "document.addEventListener('click', (e) => { if (e.target.closest('a')) e.preventDefault(); }, true);")
        self.browser.wait_for_setup()
        self.last = None

    def run(self, origin, events):
        self.restart(origin)
        quits = 0
        for self.events in range(1, events + 1):
            self.watchdog()
            if self.browser.dom()["ended"] and self.random.random() < 0.5:
                quits += 1
                self.restart(origin)
            r = self.random.random()
            x, y = self.aim()
            if r < 0.6 and self.browser.script(ON_LIST, x, y):
                # A list's own pop-up, once open, leaves headless Chromium's later input
                # unanswered: a list is chosen from by its keys, as focused by the click.
                self.browser.script(FOCUS_LIST, x, y)
                self.key(self.random.choice(LIST_KEYS))
            elif r < 0.6:
                # Clicks (taps and presses that slide stall headless Chromium's input after a
                # while; phone.py taps the page).
                self.click(x, y)
            else:
                self.key()
            self.check()
            errors = self.browser.script("return window.kelvaneErrors || []")
            if errors:
                self.fail("page errors: %s" % errors, None)
        return quits


def main():
    site = sys.argv[1]
    seeds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    events = int(sys.argv[3]) if len(sys.argv) > 3 else 500
    server = Server(site)
    try:
        for seed in range(1, seeds + 1):
            browser = Browser("en-US", 1, PAGE)
            # The script timeout is the hang check: a page stuck in a loop answers no script.
            browser.driver.set_script_timeout(20)
            browser.fix_clock(seed)
            started = time.time()
            storm = Storm(browser, seed)
            try:
                quits = storm.run(server.origin, events)
                storm.timer.cancel()
                browser.collect_logs()
                errors = [line for line in browser.console if "SEVERE" in line or "Uncaught" in line]
                if errors:
                    storm.fail("page errors: %s" % errors, storm.last)
                outside = [u for u in browser.requests if not u.startswith((server.origin + "/", "data:", "blob:",
                                                                           "chrome:", "devtools:"))]
                if outside:
                    storm.fail("requests off the origin: %s" % outside, storm.last)
            except Exception:
                if getattr(storm, "hung", False):
                    raise AssertionError("storm seed %d: event %d hung the page or the browser" % (seed, storm.events))
                shot = os.path.join(os.environ.get("TMPDIR", "/tmp"), "kelvane-storm-%d.png" % seed)
                browser.shot().save(shot)
                print("web storm: the page when seed %d failed: %s" % (seed, shot))
                raise
            finally:
                browser.close()
            print("web storm: seed %d, %d events, %d times quit and started again, %.0f s: passed"
                  % (seed, events, quits, time.time() - started))
    finally:
        server.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
