#!/usr/bin/env python3
"""The game in the other two engines Debian ships, each in a real window on an Xvfb of its own:
Firefox ESR, driven over WebDriver BiDi (the protocol Firefox speaks itself, since Debian has no
geckodriver), and WebKitGTK, Safari's engine, through WebKitWebDriver and its MiniBrowser. In
each: a two-player game by mouse to its result and Quit's page, a one-player game against
the computer by keys to Quit's page, and a two-player game through the engine's accessibility
tree (Firefox's BiDi accessibility locator, WebKit's computed roles and labels), the controls
found by role and name and pressed there; every finished board read cell by cell against the
Linux build's pictures.
Usage: engines.py SITE_FOLDER PICTURES_FOLDER SHOTS_FOLDER"""

import base64
import glob
import io
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

import websocket
from PIL import Image
from selenium import webdriver
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.webkitgtk.options import Options as WebKitOptions

sys.path.insert(0, os.path.dirname(__file__))
from page import Page, SeleniumPage, Server  # noqa: E402
from play import CELL, SETUP, Pictures, at, cell_origin, check_finished_board  # noqa: E402

TWO_PLAYERS = at(SETUP, 30, 136)
START = at(SETUP, 369, 284)
# The result window, where it shows below the grid on a page of this size.
RESULT = (134 + 4, 377 + 26)
QUIT = at(RESULT, 237, 60)
# The keypad's layout: 7 8 9 is the top row.
CELL_KEYS = "789456123"
WINDOW = (1100, 860)


class Display:
    """An Xvfb of the tests' own: neither engine draws WebGL headless here."""

    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            self.name = ":" + numbers.readline().strip()

    def close(self):
        self.process.terminate()
        self.process.wait()


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Firefox(Page):
    """Firefox ESR over WebDriver BiDi: its remote agent on a port of loopback, one session, the
    page's top browsing context."""

    PREFERENCES = {
        "browser.shell.checkDefaultBrowser": False,
        "browser.startup.homepage_override.mstone": "ignore",
        "datareporting.policy.dataSubmissionEnabled": False,
        "toolkit.telemetry.reportingpolicy.firstRun": False,
        "app.update.disabledForTesting": True,
        "intl.accept_languages": "en-US",
    }

    def __init__(self, display):
        self.profile = tempfile.mkdtemp(prefix="kelvane-firefox.")
        with open(os.path.join(self.profile, "user.js"), "w") as prefs:
            for name, value in self.PREFERENCES.items():
                prefs.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
        port = free_port()
        self.log = open(os.path.join(self.profile, "firefox.log"), "w+")
        self.process = subprocess.Popen(
            ["firefox-esr", "--no-remote", "--profile", self.profile,
             "--remote-debugging-port=%d" % port, "--width=%d" % WINDOW[0],
             "--height=%d" % WINDOW[1], "about:blank"],
            env=dict(os.environ, DISPLAY=display.name), stdout=self.log, stderr=self.log)
        self.socket = self._connect(port)
        self.sequence = 0
        self.console = []
        self._command("session.new", {"capabilities": {}})
        self.context = self._command("browsingContext.getTree", {})["contexts"][0]["context"]
        self._command("session.subscribe", {"events": ["log.entryAdded"]})

    def _connect(self, port, timeout=120):
        deadline = time.time() + timeout
        while True:
            try:
                # The remote agent refuses a handshake that names an origin.
                return websocket.create_connection("ws://127.0.0.1:%d/session" % port,
                                                   suppress_origin=True, timeout=120)
            except (OSError, websocket.WebSocketException):
                if time.time() > deadline or self.process.poll() is not None:
                    self.log.seek(0)
                    raise AssertionError("Firefox's remote agent did not answer; it said:\n"
                                         + self.log.read()[-3000:])
                time.sleep(0.2)

    def _command(self, method, params):
        self.sequence += 1
        self.socket.send(json.dumps({"id": self.sequence, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("method") == "log.entryAdded":
                entry = message["params"]
                if entry.get("level") == "error":
                    self.console.append(entry.get("text"))
            elif message.get("id") == self.sequence:
                if message.get("type") == "error":
                    raise AssertionError("%s: %s: %s" % (method, message["error"], message.get("message")))
                return message["result"]

    def close(self):
        try:
            self._command("session.end", {})
        except (AssertionError, OSError, websocket.WebSocketException):
            pass
        self.process.terminate()
        try:
            self.process.wait(30)
        except subprocess.TimeoutExpired:
            self.process.kill()
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def navigate(self, address):
        self._command("browsingContext.navigate",
                      {"context": self.context, "url": address, "wait": "complete"})

    def script(self, code, *args):
        def local(value):
            if value is None:
                return {"type": "null"}
            kind = {bool: "boolean", int: "number", float: "number", str: "string"}[type(value)]
            return {"type": kind, "value": value}
        answer = self._command("script.callFunction", {
            "functionDeclaration": "function () {\n%s\n}" % code, "awaitPromise": True,
            "arguments": [local(value) for value in args], "target": {"context": self.context}})
        if answer["type"] == "exception":
            raise AssertionError("the page threw: %s" % answer["exceptionDetails"]["text"])
        return self._plain(answer["result"])

    def _plain(self, remote):
        kind, value = remote["type"], remote.get("value")
        if kind in ("array", "set"):
            return [self._plain(item) for item in value]
        if kind == "object":
            return {key: self._plain(item) for key, item in value}
        return None if kind in ("undefined", "null") else value

    def accessible(self, role, name):
        """The page's elements of a role and name, as Firefox's accessibility tree has them
        (BiDi's accessibility locator)."""
        return self._command("browsingContext.locateNodes", {
            "context": self.context,
            "locator": {"type": "accessibility", "value": {"role": role, "name": name}}})["nodes"]

    def press(self, node):
        """A screen reader's default action on an element: a click on it."""
        self._command("script.callFunction", {
            "functionDeclaration": "function (element) { element.click(); }", "awaitPromise": False,
            "arguments": [{"sharedId": node["sharedId"]}], "target": {"context": self.context}})
        self.settle(0.2)

    def shot(self):
        data = self._command("browsingContext.captureScreenshot", {"context": self.context})["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def _act(self, source):
        self._command("input.performActions", {"context": self.context, "actions": [source]})

    def click(self, x, y):
        self._act({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": [
            {"type": "pointerMove", "x": x, "y": y, "origin": "viewport"},
            {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]})
        self.settle(0.15)

    def keys(self, *keys):
        for key in keys:
            for letter in key:
                self._act({"type": "key", "id": "keyboard", "actions": [
                    {"type": "keyDown", "value": letter}, {"type": "keyUp", "value": letter}]})
            time.sleep(0.12)

    def chord(self, modifier, key):
        self._act({"type": "key", "id": "keyboard", "actions": [
            {"type": "keyDown", "value": modifier}, {"type": "keyDown", "value": key},
            {"type": "keyUp", "value": key}, {"type": "keyUp", "value": modifier}]})
        time.sleep(0.12)


class WebKit(SeleniumPage):
    """WebKitGTK's MiniBrowser, started for automation by WebKitWebDriver."""

    def __init__(self, display):
        browsers = glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser")
        assert browsers, "no MiniBrowser: is libwebkit2gtk installed?"
        options = WebKitOptions()
        options.binary_location = browsers[0]
        options.add_argument("--automation")
        # The driver starts the browser with its own environment.
        os.environ["DISPLAY"] = display.name
        self.driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options)
        self.driver.set_window_rect(0, 0, *WINDOW)
        self.console = []

    def close(self):
        self.driver.quit()

    def accessible(self, role, name):
        """The mirror's elements of a role and name, as WebKit computes them (WebDriver's Get
        Computed Role and Get Computed Label)."""
        found = []
        # Those laid out: WebKit computes no role for an element out of the page's layout.
        shown = self.driver.execute_script(
            "return [...document.querySelectorAll('#access button, #access [role]')]"
            ".filter(e => e.getClientRects().length > 0 && !e.closest('[inert]'))")
        for element in shown:
            if element.aria_role == role and element.accessible_name == name:
                found.append(element)
        return found

    def press(self, element):
        self.driver.execute_script("arguments[0].click();", element)
        self.settle(0.2)

    def click(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(x, y).click()
        actions.perform()
        self.settle(0.15)


def read_board(browser, pictures):
    return pictures.board(browser.shot())


def finish_on_quit_page(browser, shots, name):
    browser.until(lambda: not browser.script("return document.getElementById('ended').hidden"),
                  "the page after Quit")
    assert browser.script("return document.getElementById('ended-line').textContent") == \
        "You have quit Kelvane."
    assert browser.script("return document.getElementById('screen').hidden")
    browser.shot().save(os.path.join(shots, name + "-quit.png"))


def two_players_by_mouse(browser, pictures, shots, name):
    """The radio button, Start Game and five cells by mouse: the first mover takes the top row.
    Quit by mouse."""
    browser.click(*TWO_PLAYERS)
    browser.click(*START)
    first = browser.wait_for_announcement(lambda t: "'s turn" in t, "the first turn line")
    mover = "Player 1" if first.startswith("Player 1") else "Player 2"
    assert first == mover + "'s turn", first
    for row, col in ((0, 0), (1, 0), (0, 1), (1, 1), (0, 2)):
        before = browser.announcement()
        x, y = cell_origin(row, col)
        browser.click(x + CELL // 2, y + CELL // 2)
        browser.wait_for_announcement(lambda t, b=before: t != b, "the move at %d,%d" % (row, col))
    text = browser.wait_for_announcement(lambda t: "Congratulations" in t, "the result")
    assert text == "Congratulations. Congratulations, %s is the winner of this game" % mover, text
    browser.settle(0.5)
    shot = browser.shot()
    shot.save(os.path.join(shots, name + "-result.png"))
    board = pictures.board(shot)
    check_finished_board(board, won=True)
    assert all(board[0][c] and board[0][c][1] == 24 for c in range(3)), board
    browser.click(*QUIT)
    finish_on_quit_page(browser, shots, name + "-mouse")


def one_player_by_keys(browser, pictures, shots, name):
    """Start Game by Tab and Space, each move by its number key on the first free cell, until
    the result; then Tab and Return: Quit."""
    # From the first radio button: the name, the style list, the piece list, Start Game.
    # Forward, since WebKitWebDriver sends Shift+Tab as a key the page cannot name.
    browser.keys(*[Keys.TAB] * 4)
    browser.keys(Keys.SPACE)
    text = browser.wait_for_announcement(lambda t: "'s turn" in t, "the first turn line")
    for _ in range(5):
        if "Congratulations" in text or "Unlucky" in text:
            break
        # The computer's move shows with the next turn line; wait for the player's.
        text = browser.wait_for_announcement(
            lambda t: t.endswith("Player 1's turn") or "Congratulations" in t or "Unlucky" in t,
            "the player's turn")
        if "Congratulations" in text or "Unlucky" in text:
            break
        browser.settle()
        board = read_board(browser, pictures)
        free = [(r, c) for r in range(3) for c in range(3) if board[r][c] is None]
        row, col = free[0]
        browser.keys(CELL_KEYS[row * 3 + col])
        text = browser.wait_for_announcement(lambda t, b=text: t != b, "an answer to the move")
    text = browser.wait_for_announcement(lambda t: "Congratulations" in t or "Unlucky" in t, "the result")
    browser.settle(0.5)
    shot = browser.shot()
    shot.save(os.path.join(shots, name + "-keys-result.png"))
    check_finished_board(pictures.board(shot), won="draw" not in text)
    browser.keys(Keys.TAB, Keys.RETURN)
    finish_on_quit_page(browser, shots, name + "-keys")


def by_accessibility(browser, pictures, shots, name):
    """The game as a screen reader finds it in the engine's own accessibility tree: the setup
    window's controls by role and name, 2 Player Game and Start Game pressed there, the nine
    cells named and the first mover's top row played through them, the result dialog named by
    its line, Quit."""
    def one(role, label):
        found = browser.until(lambda: browser.accessible(role, label), "%s %r in the tree" % (role, label))
        assert len(found) == 1, "%d %s elements named %r" % (len(found), role, label)
        return found[0]

    for role, label in (("listbox", "Game Style :"), ("radio", "1 Player Game"),
                        ("textbox", "Player Name :"), ("listbox", "Player 1"),
                        ("button", "Start Game")):
        one(role, label)
    browser.press(one("radio", "2 Player Game"))
    # Player 1's field, no longer disabled, is found by its caption too.
    one("textbox", "Player 1 Name :")
    browser.press(one("button", "Start Game"))
    first = browser.wait_for_announcement(lambda t: "'s turn" in t, "the first turn line")
    mover = "Player 1" if first.startswith("Player 1") else "Player 2"
    piece = "Naughts" if mover == "Player 1" else "Crosses"
    for cell in ("A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3"):
        one("button", cell + ", empty")
    # Each move renamed its cell; the last one brings up the result, which takes the grid out
    # of reach.
    for cell, taken in (("A1", piece), ("B1", None), ("A2", piece), ("B2", None), ("A3", None)):
        browser.press(one("button", cell + ", empty"))
        if taken:
            one("button", "%s, %s" % (cell, taken))
    line = "Congratulations, %s is the winner of this game" % mover
    one("dialog", line)
    board = pictures.board(browser.shot())
    check_finished_board(board, won=True)
    browser.press(one("button", "Quit"))
    finish_on_quit_page(browser, shots, name + "-reader")


def play_in(engine, display, origin, pictures, shots):
    name = engine.__name__.lower()
    for game, what in ((two_players_by_mouse, "a two-player game by mouse"),
                       (one_player_by_keys, "a one-player game by keys"),
                       (by_accessibility, "a two-player game through the accessibility tree")):
        browser = engine(display)
        try:
            browser.open(origin + "/")
            browser.settle(0.3)
            game(browser, pictures, shots, name)
            assert not browser.console, "page errors: %s" % browser.console
        except Exception:
            failed = os.path.join(shots, "failed-%s.png" % name)
            browser.shot().save(failed)
            print("web: the page in %s when it failed: %s; its live region said: %r"
                  % (name, failed, browser.announcement()))
            raise
        finally:
            browser.close()
        print("web: %s: %s to Quit's page: passed" % (name, what))


def main():
    site, picture_folder, shots = sys.argv[1:4]
    os.makedirs(shots, exist_ok=True)
    pictures = Pictures(picture_folder)
    display = Display()
    server = Server(site)
    try:
        for engine in (Firefox, WebKit):
            play_in(engine, display, server.origin, pictures, shots)
    finally:
        server.close()
        display.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
