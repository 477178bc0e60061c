#!/usr/bin/env python3
"""The page as a Linux screen reader reads it: Chromium and Firefox ESR, each in a window on an
Xvfb of the test's own with a private session bus and AT-SPI's bus launcher, expose the page to
AT-SPI, and the test reads it there as Orca does (python3-gi's Atspi): the setup window's push
buttons, radio buttons, named entries and combo boxes (the piece lists named also while
disabled); then a two-player game played through the accessible objects' own actions, the
cells read as push buttons named "A1, empty" and renamed as their pieces arrive, the result
dialog labelled by its line, Quit, and Quit's page. No pixel and no page script are looked at.
Usage: atspi.py SITE_FOLDER"""

import os
import subprocess
import sys
import tempfile
import time
import shutil

sys.path.insert(0, os.path.dirname(__file__))
from page import SETUP_SHOWN, Server, until  # noqa: E402

CELLS = ["A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3"]


def atspi():
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    return Atspi


class Chromium:
    """Chromium in a window, its renderer's accessibility on, driven by ChromeDriver only to
    open the page."""

    def __init__(self, display):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        self.profile = tempfile.mkdtemp(prefix="kelvane-chromium.")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in ("--no-sandbox", "--no-first-run", "--disable-dev-shm-usage",
                     "--disable-background-networking", "--disable-component-update",
                     "--force-renderer-accessibility", "--use-angle=swiftshader",
                     "--enable-unsafe-swiftshader", "--user-data-dir=" + self.profile,
                     "--window-size=1100,860", "--lang=en-US"):
            options.add_argument(flag)
        os.environ["DISPLAY"] = display
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)

    def open(self, address):
        self.driver.get(address)
        deadline = time.time() + 60
        while self.driver.execute_script(SETUP_SHOWN) is None:
            assert time.time() < deadline, "no setup window within 60 s"
            time.sleep(0.1)

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)


class Firefox:
    """Firefox ESR in a window, its accessibility on (GNOME_ACCESSIBILITY), driven over WebDriver
    BiDi only to open the page."""

    def __init__(self, display):
        from engines import Firefox as Driven

        class OnDisplay:
            name = display
        self.browser = Driven(OnDisplay)

    def open(self, address):
        self.browser.open(address)

    def close(self):
        self.browser.close()


class Tree:
    """The page's document in the AT-SPI tree."""

    def __init__(self, Atspi, title="Kelvane"):
        self.Atspi = Atspi
        self.document = until(lambda: self._document(title), "the page's document on AT-SPI", 60)

    def _document(self, title):
        desktop = self.Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None:
                continue
            for depth, role, name, node in walk(app, limit=25):
                if role == "document web" and name == title:
                    return node
        return None

    def nodes(self):
        # Read afresh: names change as the game goes on.
        self.document.clear_cache()
        return [entry for entry in walk(self.document, limit=40)]

    def find(self, role, name=None):
        return [node for _, r, n, node in self.nodes() if r == role and (name is None or n == name)]

    def one(self, role, name, what=None):
        found = until(lambda: self.find(role, name), what or "%s %r on AT-SPI" % (role, name))
        assert len(found) == 1, "%d %s objects named %r:\n%s" % (len(found), role, name, self.dump())
        return found[0]

    def dump(self):
        return "\n".join("%s%s %r" % ("  " * min(d, 12), r, n) for d, r, n, _ in self.nodes()
                         if r not in ("section", "panel"))

    def act(self, node):
        """What Orca does to press a button: the object's first action."""
        # Firefox answers for an object's actions once its content process has sent them.
        until(lambda: self.Atspi.Action.get_n_actions(node) > 0, "an action of %r" % node.get_name(), 10)
        self.Atspi.Action.do_action(node, 0)
        time.sleep(0.3)


def walk(node, depth=0, limit=40):
    try:
        role, name = node.get_role_name(), node.get_name()
    except Exception:  # noqa: BLE001 - an object gone while read
        return
    yield depth, role, name, node
    if depth >= limit:
        return
    try:
        count = node.get_child_count()
    except Exception:  # noqa: BLE001
        return
    for i in range(count):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child, depth + 1, limit)


def cell_names(tree):
    names = [n for n in (node.get_name() for node in tree.find("push button")) if n[:4] in
             [c + ", " for c in CELLS]]
    return names if len(names) == 9 else None


def game(tree):
    # The setup window as Orca finds it.
    for role, name in (("push button", "Start Game"), ("radio button", "1 Player Game"),
                       ("entry", "Player Name :"), ("combo box", "Game Style :")):
        tree.one(role, name)
    # Every list named, the piece lists too while disabled.
    lists = [node.get_name() for node in tree.find("combo box")]
    assert len(lists) == 4 and all(lists), lists
    assert not cell_names(tree) and not tree.find("dialog"), "the hidden windows on AT-SPI:\n" + tree.dump()
    tree.act(tree.one("radio button", "2 Player Game"))
    tree.one("entry", "Player 1 Name :")
    tree.act(tree.one("push button", "Start Game"))
    names = until(lambda: cell_names(tree), "nine table cells")
    assert names == [c + ", empty" for c in CELLS], names
    # Who moves first is tossed: read from whose piece the first move brings.
    tree.act(tree.one("push button", "A1, empty"))
    first = until(lambda: [n for n in cell_names(tree) or [] if n.startswith("A1, ") and not n.endswith("empty")],
                  "A1 renamed")[0]
    piece = first.split(", ", 1)[1]
    assert piece in ("Naughts", "Crosses"), first
    mover = "Player 1" if piece == "Naughts" else "Player 2"
    for cell, mine in (("B1", False), ("A2", True), ("B2", False), ("A3", True)):
        tree.act(tree.one("push button", cell + ", empty"))
        if cell != "A3":
            until(lambda c=cell: [n for n in cell_names(tree) or [] if n.startswith(c + ", ")
                                  and not n.endswith("empty")], cell + " renamed")
    line = "Congratulations, %s is the winner of this game" % mover
    dialog = tree.one("dialog", line, "the result dialog")
    buttons = [n.get_name() for _, r, _, n in walk(dialog) if r == "push button"]
    assert buttons == ["Play Again", "Quit"], buttons
    tree.act(tree.one("push button", "Quit"))
    tree.one("push button", "Start Again", "Quit's page")
    assert not cell_names(tree) and not tree.find("dialog"), tree.dump()


def main():
    site = sys.argv[1]
    if not os.environ.get("KELVANE_PRIVATE_BUS"):
        # A private session bus, torn down with the test.
        os.execvpe("dbus-run-session", ["dbus-run-session", "--", sys.executable, __file__, site],
                   dict(os.environ, KELVANE_PRIVATE_BUS="1"))
    from engines import Display
    display = Display()
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ["ACCESSIBILITY_ENABLED"] = "1"
    os.environ["GNOME_ACCESSIBILITY"] = "1"
    server = Server(site)
    try:
        time.sleep(1)
        for name, engine in (("Chromium", Chromium), ("Firefox", Firefox)):
            browser = engine(display.name)
            try:
                browser.open(server.origin + "/")
                tree = Tree(atspi())
                try:
                    game(tree)
                except Exception:
                    print("web: the page on AT-SPI when it failed:\n" + tree.dump())
                    raise
            finally:
                browser.close()
            print("web: atspi: %s's page on AT-SPI, a two-player game by the objects' actions "
                  "to Quit's page: passed" % name)
    finally:
        server.close()
        launcher.terminate()
        display.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
