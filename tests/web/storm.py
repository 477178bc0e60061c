#!/usr/bin/env python3
"""A storm of random input over the page in Chromium: clicks on and between the windows'
controls and on their title bars (close and maximise buttons included), taps, and keys, from
fixed seeds; the page started again after Quit. After every event it reads the windows' states
from the program itself (the tests' build, app/PageWatch.h) and checks the game's invariants:
the setup and game windows are never up together, no result window without its game, a
message box only over the setup window, no move into a finished game or a hidden window, no
page error, and no hang.
Usage: storm.py SITE_FOLDER [SEEDS [EVENTS]]   (the site built with kelvane_watched)"""

import os
import random
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from page import Browser, Server  # noqa: E402

PAGE = (1024, 768)
# Qt's browser platform frames a window 4 pixels each side, with an 18-pixel title bar.
BORDER, TITLE = 4, 18
# Places of the controls in their windows' client areas.
CONTROLS = {
    "setup": [(20, 52), (20, 120), (230, 87), (230, 155), (230, 185), (369, 284), (80, 230),
              (230, 230), (330, 230), (300, 20)],
    "game": [(136 + 37 + 77 * (i % 3), 16 + 37 + 77 * (i // 3)) for i in range(9)] + [(292, 270)],
    "result": [(117, 60), (237, 60)],
    "box": [],
}
KEYS = [("Digit%d" % d, str(d), 48 + d) for d in range(1, 10)] + [
    ("Enter", "Enter", 13), ("Tab", "Tab", 9), ("Space", " ", 32), ("Escape", "Escape", 27),
    ("ArrowUp", "ArrowUp", 38), ("ArrowDown", "ArrowDown", 40), ("ArrowLeft", "ArrowLeft", 37),
    ("ArrowRight", "ArrowRight", 39), ("KeyA", "a", 65), ("KeyC", "c", 67), ("Backspace", "Backspace", 8),
    ("F4", "F4", 115)]


class Storm:
    def __init__(self, browser, seed):
        self.browser = browser
        self.random = random.Random(seed)
        self.seed = seed
        self.last = None
        self.events = 0

    def states(self):
        return self.browser.script("return kelvaneWindowStates()")

    def ended(self):
        return not self.browser.script("return document.getElementById('ended').hidden")

    def fail(self, what, states):
        raise AssertionError("storm seed %d, event %d: %s\nnow: %s\nbefore: %s"
                             % (self.seed, self.events, what, states, self.last))

    def check(self):
        if self.ended():
            self.last = None
            return
        s = self.states()
        up = [name for name in ("setup", "game", "result") if s[name]]
        if s["setup"] and s["game"]:
            self.fail("the setup and game windows are up together", s)
        if s["result"] and not s["game"]:
            self.fail("a result window without its game", s)
        if s["boxes"] and (not s["setup"] or s["game"]):
            self.fail("a message box without the setup window under it", s)
        if not up:
            # Quit's page follows its windows' hiding on the next turn of the event loop.
            deadline = time.time() + 5
            while not self.ended():
                if time.time() > deadline:
                    self.fail("no window up for 5 s, and the page after Quit not shown", s)
                time.sleep(0.05)
            self.last = None
            return
        before = self.last
        if before and before["games"] == s["games"]:
            if any(b != "." and b != n for b, n in zip(before["board"], s["board"])):
                self.fail("a piece left the board", s)
            if before["board"] != s["board"]:
                if before["over"]:
                    self.fail("a move into a finished game", s)
                if not before["game"] or not s["game"]:
                    self.fail("a move into a hidden game window", s)
                if before["result"]:
                    self.fail("a move under the result window", s)
        self.last = s

    def aim(self, s):
        """A point on the page: on a control of a window that is up, on a title bar (its
        buttons most of all), or anywhere."""
        r = self.random.random()
        blocked = [s[name] for name in ("setup", "game") if s[name]] if s["result"] or s["boxes"] else []
        if blocked and r < 0.3:
            # Under a modal window, the buttons of the windows it blocks most of all.
            x, y, w, _ = self.random.choice(blocked)
            return (x + w - self.random.choice((14, 30)) + self.random.randint(-4, 4), y + 13)
        windows = [(name, s[name]) for name in ("setup", "game", "result") if s[name]]
        windows += [("box", frame) for frame in s["boxes"]]
        if windows and r < 0.55:
            name, (x, y, w, h) = self.random.choice(windows)
            client = (x + BORDER, y + 2 * BORDER + TITLE)
            if r < 0.25 or not CONTROLS[name]:
                # The title bar: its right end holds the buttons.
                bar_y = y + BORDER + self.random.randrange(TITLE)
                if self.random.random() < 0.6:
                    return (x + w - BORDER - self.random.randrange(40), bar_y)
                return (x + self.random.randrange(w), bar_y)
            cx, cy = self.random.choice(CONTROLS[name])
            return (client[0] + cx + self.random.randint(-3, 3), client[1] + cy + self.random.randint(-3, 3))
        return (self.random.randrange(PAGE[0]), self.random.randrange(PAGE[1]))

    def key(self):
        code, key, vk = self.random.choice(KEYS)
        shift = self.random.random() < 0.15
        base = {"code": code, "key": key, "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk,
                "modifiers": 8 if shift else 0}
        text = key if len(key) == 1 else ("\r" if key == "Enter" else "")
        self.browser.driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(base, type="keyDown", text=text))
        self.browser.driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(base, type="keyUp"))

    def tap(self, x, y):
        self.browser.touch(x, y)

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.browser.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": kind, "x": x, "y": y, "button": "left",
                "buttons": 1 if kind == "mousePressed" else 0, "clickCount": 1})

    def drag(self, x, y):
        """A press, a move and a release: a window's title bar dragged, or a tap that slides."""
        dx, dy = self.random.randint(-60, 60), self.random.randint(-60, 60)
        send = self.browser.driver.execute_cdp_cmd
        send("Input.dispatchMouseEvent", {"type": "mousePressed", "x": x, "y": y, "button": "left",
                                          "buttons": 1, "clickCount": 1})
        send("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x + dx, "y": y + dy, "button": "left",
                                          "buttons": 1})
        send("Input.dispatchMouseEvent", {"type": "mouseReleased", "x": x + dx, "y": y + dy,
                                          "button": "left", "buttons": 0, "clickCount": 1})

    def restart(self, origin):
        self.browser.driver.get(origin + "/")
        # The link label opens the maker's page in a new tab, which would put this one in the
        # background: the storm counts the openings instead.
        self.browser.script("window.kelvaneErrors = []; addEventListener('error', e => kelvaneErrors.push(String(e.message)));"
                            "window.open = () => { window.kelvaneOpened = (window.kelvaneOpened || 0) + 1; return null; };")
        self.browser.until(lambda: self.browser.script(
            "return typeof kelvaneWindowStates == 'function' && kelvaneWindowStates().setup != null"),
            "the setup window after the page started", 60)
        self.last = None

    def run(self, origin, events):
        self.restart(origin)
        quits = 0
        for self.events in range(1, events + 1):
            if self.ended():
                quits += 1
                self.restart(origin)
            s = self.states()
            r = self.random.random()
            if r < 0.45:
                self.click(*self.aim(s))
            elif r < 0.6:
                self.tap(*self.aim(s))
            elif r < 0.65:
                self.drag(*self.aim(s))
            else:
                self.key()
            self.check()
            errors = self.browser.script("return window.kelvaneErrors || []")
            if errors:
                self.fail("page errors: %s" % errors, s)
        return quits


def main():
    site = sys.argv[1]
    seeds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    events = int(sys.argv[3]) if len(sys.argv) > 3 else 1000
    server = Server(site)
    try:
        for seed in range(1, seeds + 1):
            browser = Browser("en-US", 1, PAGE)
            # The script timeout is the hang check: a program stuck in a loop answers no script.
            browser.driver.set_script_timeout(20)
            browser.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                           {"enabled": True, "maxTouchPoints": 1})
            started = time.time()
            storm = Storm(browser, seed)
            try:
                quits = storm.run(server.origin, events)
                browser.collect_logs()
                errors = [line for line in browser.console if "SEVERE" in line or "Uncaught" in line]
                if errors:
                    storm.fail("page errors: %s" % errors, storm.last)
            except Exception:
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
