#!/usr/bin/env python3
"""The game in the other two engines Debian ships, each in a real window on an Xvfb of its own:
Firefox ESR, driven over WebDriver BiDi (the protocol Firefox speaks itself, since Debian has no
geckodriver), and WebKitGTK, Safari's engine, through WebKitWebDriver and its MiniBrowser. In
each: a two-player game by mouse to its result and Quit's page, every cell and preview pixel
for pixel the Linux build's picture; a one-player game against the computer by keys to Quit's
page; and a two-player game through the engine's accessibility tree (Firefox's BiDi
accessibility locator, WebKit's computed roles and labels), the controls found by role and
name and pressed there, to Quit's page; and the page in Arabic from its first showing, its
windows mirrored, pixel for pixel, a game to Quit's page.
Usage: engines.py SITE_FOLDER PICTURES_FOLDER SHOTS_FOLDER [firefox|webkit ...]"""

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
from page import CELLS, Page, SeleniumPage, Server, clock, until  # noqa: E402
from play import (CELL_KEYS, Pictures, board_of, check_finished_board, check_geometry,  # noqa: E402
                  check_pixels, check_texts, picture_number)

# A window whose page is larger than 1280 x 900, where the windows stand at their designed
# places, one CSS pixel to a pixel.
WINDOW = (1400, 1100)
SCREEN = "1600x1200x24"


# The locale a WebKit page takes a language from, made into a folder of the test's own.
LOCALES = {"ar": "ar_EG", "de": "de_DE"}
ORIGINAL_LANG = os.environ.get("LANG", "C.UTF-8")


class Display:
    """An Xvfb of the tests' own, with a window manager, which gives the browser's window the
    keyboard focus as a desktop does (without one, Firefox never counts its window active, and
    a key pressed on a button does not press it)."""

    def __init__(self, manager=True):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", SCREEN, "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            self.name = ":" + numbers.readline().strip()
        self.manager = None
        if manager and shutil.which("openbox"):
            self.manager = subprocess.Popen(["openbox", "--sm-disable"], env=dict(os.environ, DISPLAY=self.name),
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def close(self):
        for process in (self.manager, self.process):
            if process:
                process.terminate()
                process.wait()


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Firefox(Page):
    """Firefox ESR over WebDriver BiDi: its remote agent on a port of loopback, one session, the
    page's top browsing context."""

    # The role each engine gives a closed <select>.
    LIST_ROLE = "combobox"
    # Whether what the driver finds leaves out what a modal dialog makes inert.
    READS_INERT = True

    PREFERENCES = {
        "browser.shell.checkDefaultBrowser": False,
        "browser.startup.homepage_override.mstone": "ignore",
        "datareporting.policy.dataSubmissionEnabled": False,
        "toolkit.telemetry.reportingpolicy.firstRun": False,
        "app.update.disabledForTesting": True,
        # The window counts as focused without a window manager, as a desktop's would be.
        "focusmanager.testmode": True,
    }

    def __init__(self, display, language="en-US"):
        self.profile = tempfile.mkdtemp(prefix="kelvane-firefox.")
        with open(os.path.join(self.profile, "user.js"), "w") as prefs:
            for name, value in dict(self.PREFERENCES, **{"intl.accept_languages": language}).items():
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
        # Firefox starts with its address bar focused, and keys a driver sends its page are
        # then not acted on (a button pressed by Space stays unpressed): a real click into the
        # empty first page gives the page the focus, as a player's would.
        # (No --sync: the pointer may already stand there, from the last window, and xdotool
        # would wait for a move that never comes.)
        subprocess.run(["xdotool", "mousemove", str(WINDOW[0] // 2), str(WINDOW[1] // 2), "click", "1"],
                       env=dict(os.environ, DISPLAY=display.name), check=True)
        until(lambda: self.script("return document.hasFocus()"), "Firefox's page to have the focus", 10)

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

    def fix_clock(self, seed):
        """The page's clock fixed from SEED on every page opened from now on."""
        self._command("script.addPreloadScript", {"functionDeclaration": "() => { %s }" % clock(seed)})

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
            {"type": "pointerMove", "x": int(x), "y": int(y), "origin": "viewport"},
            {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]})
        self.settle(0.15)

    def move(self, x, y):
        self._act({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": [
            {"type": "pointerMove", "x": int(x), "y": int(y), "origin": "viewport"}]})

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

    # WebKit exposes a closed <select> as a pop-up button.
    LIST_ROLE = "button"
    # WebDriver's computed role and label answer for an element a modal dialog made inert
    # too: the search keeps to the open modal dialog, as a screen reader does.
    READS_INERT = False

    def __init__(self, display, language="en-US"):
        browsers = glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser")
        assert browsers, "no MiniBrowser: is libwebkit2gtk installed?"
        options = WebKitOptions()
        options.binary_location = browsers[0]
        options.add_argument("--automation")
        # The driver starts the browser with its own environment.
        os.environ["DISPLAY"] = display.name
        # WebKitGTK takes the page's languages from the process's locale.
        self.locales = None
        for name in ("LOCPATH", "LANGUAGE"):
            os.environ.pop(name, None)
        os.environ["LANG"] = ORIGINAL_LANG
        if not language.startswith("en"):
            self.locales = tempfile.mkdtemp(prefix="kelvane-locale.")
            locale = LOCALES[language]
            subprocess.run(["localedef", "-i", locale, "-f", "UTF-8", os.path.join(self.locales, locale + ".UTF-8")],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.environ.update(LOCPATH=self.locales, LANG=locale + ".UTF-8", LANGUAGE=locale)
        self.driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options)
        self.driver.set_window_rect(0, 0, *WINDOW)
        self.console = []

    def close(self):
        try:
            self.driver.quit()
        finally:
            if self.locales:
                shutil.rmtree(self.locales, ignore_errors=True)

    def accessible(self, role, name):
        """The mirror's elements of a role and name, as WebKit computes them (WebDriver's Get
        Computed Role and Get Computed Label)."""
        found = []
        # Those laid out: WebKit computes no role for an element out of the page's layout.
        shown = self.driver.execute_script(
            "const modal = document.querySelector('dialog:modal');"
            "return [...document.querySelectorAll('button, input, select, a, img, dialog, [role]')]"
            ".filter(e => e.getClientRects().length > 0 && !e.closest('[inert]') &&"
            " (!modal || modal.contains(e)))")
        for element in shown:
            if element.aria_role == role and element.accessible_name == name:
                found.append(element)
        return found

    def press(self, element):
        self.driver.execute_script("arguments[0].click();", element)
        self.settle(0.2)

    def click(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(x), int(y)).click()
        actions.perform()
        self.settle(0.15)

    def move(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(x), int(y))
        actions.perform()


def finish_on_quit_page(browser, shots, name):
    browser.until(lambda: browser.dom()["ended"], "the page after Quit")
    assert browser.script("return document.getElementById('ended-line').textContent") == \
        "You have quit Kelvane."
    assert not any(w["shown"] for w in browser.dom()["windows"].values())
    browser.shot().save(os.path.join(shots, name + "-quit.png"))


def until_dom(browser, test, what):
    return browser.until(lambda: (lambda s: s if test(s) else None)(browser.dom()), what)


def two_players_by_mouse(browser, pictures, shots, name):
    """The radio button, Start Game and five cells by mouse, the first mover taking the top
    row; the pictures checked pixel for pixel at the start and the result; Quit by mouse."""
    check_geometry(browser)
    check_pixels(browser, pictures, shots, name + "-setup")
    browser.click_on("label[for=FMain-Radio2Player]" if browser.script(
        "return !!document.querySelector('label[for=FMain-Radio2Player]')") else "#FMain-Radio2Player")
    assert browser.dom()["controls"]["FMain-Radio2Player"]["checked"], "the click did not choose 2 Player Game"
    browser.click_on("#FMain-BStart")
    state = until_dom(browser, lambda s: s["windows"]["FGame"]["shown"], "the game window")
    check_geometry(browser)
    turn = state["controls"]["FGame-Label3"]["text"]
    mover = "Player 1" if turn.startswith("Player 1") else "Player 2"
    assert turn == mover + "'s turn", turn
    for index in (0, 3, 1, 4, 2):
        browser.click_on("#FGame-" + CELLS[index])
        until_dom(browser, lambda s, i=index: s["cells"][i]["piece"], "the move in " + CELLS[index])
    state = until_dom(browser, lambda s: s["windows"]["FWin"]["open"], "the result")
    assert state["controls"]["FWin-Label1"]["text"] == "Congratulations, %s is the winner of this game" % mover
    browser.settle(0.4)
    check_geometry(browser)
    check_pixels(browser, pictures, shots, name + "-result")
    board = board_of(state)
    check_finished_board(board, won=True)
    assert all(board[0][c] and board[0][c][1] == 24 for c in range(3)), board
    browser.click_on("#FWin-Button2")
    finish_on_quit_page(browser, shots, name + "-mouse")


def one_player_by_keys(browser, pictures, shots, name):
    """Start Game by Tab and Space, each move by its number key on the first free cell, until
    the result; then Tab and Return: Quit."""
    assert browser.focused() == "FMain-Radio1Player", browser.focused()
    # Forward, since WebKitWebDriver sends Shift+Tab as a key the page cannot name.
    for control in ("EpName", "ComboStyle", "ComboPimg", "BStart"):
        browser.keys(Keys.TAB)
        assert browser.focused() == "FMain-" + control, (control, browser.focused())
    browser.keys(Keys.SPACE)
    until_dom(browser, lambda s: s["windows"]["FGame"]["shown"], "the game window")
    for _ in range(6):
        state = until_dom(browser, lambda s: s["windows"]["FWin"]["open"] or
                          s["controls"]["FGame-Label3"]["text"] == "Player 1's turn", "the player's turn")
        if state["windows"]["FWin"]["open"]:
            break
        free = [i for i, c in enumerate(state["cells"]) if not c["piece"]][0]
        browser.keys(CELL_KEYS[free])
        until_dom(browser, lambda s, i=free: s["cells"][i]["piece"], "the move in " + CELLS[free])
        assert picture_number(browser.dom()["cells"][free]["piece"]) == 0
    state = until_dom(browser, lambda s: s["windows"]["FWin"]["open"], "the result")
    browser.settle(0.4)
    check_pixels(browser, pictures, shots, name + "-keys-result")
    check_finished_board(board_of(state), won="draw" not in state["controls"]["FWin-Label1"]["text"])
    assert browser.focused() == "FWin-Button1", browser.focused()
    browser.keys(Keys.TAB)
    assert browser.focused() == "FWin-Button2", browser.focused()
    browser.keys(Keys.RETURN)
    finish_on_quit_page(browser, shots, name + "-keys")


def by_accessibility(browser, pictures, shots, name):
    """The game as a screen reader finds it in the engine's own accessibility tree: the setup
    window's controls by role and name, 2 Player Game and Start Game pressed there, the nine
    cells named and the first mover's top row played through them, each renamed by its piece,
    the result dialog named by its line, Quit."""
    def one(role, label):
        found = browser.until(lambda: browser.accessible(role, label), "%s %r in the tree" % (role, label))
        assert len(found) == 1, "%d %s elements named %r" % (len(found), role, label)
        return found[0]

    for role, label in ((browser.LIST_ROLE, "Game Style :"), ("radio", "1 Player Game"),
                        ("textbox", "Player Name :"), ("button", "Start Game"),
                        ("image", "Player 1: Naughts"), ("image", "Computer: Crosses")):
        one(role, label)
    browser.press(one("radio", "2 Player Game"))
    # Player 1's field, no longer disabled, is found by its caption too.
    one("textbox", "Player 1 Name :")
    one("textbox", "Player 2 Name :")
    browser.press(one("button", "Start Game"))
    turn = until_dom(browser, lambda s: s["windows"]["FGame"]["shown"], "the game")["controls"]["FGame-Label3"]["text"]
    mover = "Player 1" if turn.startswith("Player 1") else "Player 2"
    piece, other = ("Naughts", "Crosses") if mover == "Player 1" else ("Crosses", "Naughts")
    for cell in CELLS:
        one("button", cell + ", empty")
    # Each move renames its cell; the last brings up the result, which takes the grid out of
    # reach.
    for cell, taken in (("A1", piece), ("B1", other), ("A2", piece), ("B2", other), ("A3", None)):
        browser.press(one("button", cell + ", empty"))
        if taken:
            one("button", "%s, %s" % (cell, taken))
    one("dialog", "Congratulations, %s is the winner of this game" % mover)
    if browser.READS_INERT:
        assert not browser.accessible("button", "A1, " + piece), "the grid in reach under the result"
    check_finished_board(board_of(browser.dom()), won=True)
    browser.press(one("button", "Quit"))
    finish_on_quit_page(browser, shots, name + "-reader")


def arabic(browser, pictures, shots, name):
    """The page in Arabic from its first showing: its texts from the catalogue, its windows
    mirrored control by control, the grid not, its pictures the desktop's; a game to Quit."""
    state = browser.dom()
    assert (state["lang"], state["dir"]) == ("ar", "rtl"), \
        "the setup window shown in %r (%s) in an Arabic browser" % (state["lang"], state["dir"])
    check_texts(browser, "ar")
    check_geometry(browser, rtl=True)
    check_pixels(browser, pictures, shots, name + "-setup-ar", rtl=True)
    browser.click_on("#FMain-BStart")
    until_dom(browser, lambda s: s["windows"]["FGame"]["shown"], "the game window")
    check_geometry(browser, rtl=True)
    for index in (4, 0, 8, 2, 6, 1, 3, 5, 7):
        state = browser.dom()
        if state["windows"]["FWin"]["open"]:
            break
        if not state["cells"][index]["piece"]:
            pieces = sum(bool(c["piece"]) for c in state["cells"])
            browser.click_on("#FGame-" + CELLS[index])
            until_dom(browser, lambda s: s["windows"]["FWin"]["open"] or
                      sum(bool(c["piece"]) for c in s["cells"]) == pieces + 2, "the move answered")
    until_dom(browser, lambda s: s["windows"]["FWin"]["open"], "the result")
    browser.settle(0.4)
    check_geometry(browser, rtl=True)
    check_pixels(browser, pictures, shots, name + "-result-ar", rtl=True)
    browser.click_on("#FWin-Button2")
    until_dom(browser, lambda s: s["ended"], "Quit's page")


def play_in(engine, display, origin, pictures, shots):
    name = engine.__name__.lower()
    for game, what, seed, language in (
            (two_players_by_mouse, "a two-player game by mouse", 5, "en-US"),
            (one_player_by_keys, "a one-player game by keys", 6, "en-US"),
            (by_accessibility, "a two-player game through the accessibility tree", 7, "en-US"),
            (arabic, "the page in Arabic, mirrored, a game", 8, "ar")):
        started = time.time()
        browser = engine(display, language)
        try:
            if hasattr(browser, "fix_clock"):
                browser.fix_clock(seed)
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
        print("web: %s: %s to Quit's page: passed (%.0f s)" % (name, what, time.time() - started))


def main():
    site, picture_folder, shots = sys.argv[1:4]
    only = sys.argv[4:] or ["firefox", "webkit"]
    os.makedirs(shots, exist_ok=True)
    pictures = Pictures(picture_folder)
    display = Display()
    server = Server(site)
    try:
        for engine in (Firefox, WebKit):
            if engine.__name__.lower() in only:
                play_in(engine, display, server.origin, pictures, shots)
    finally:
        server.close()
        display.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
