#!/usr/bin/env python3
"""axe-core's audit of every state of the page's windows, in all three engines (Chromium,
Firefox ESR, WebKitGTK) and in English and Arabic: the setup window for one player and for
two, the refusal of a name, a game under way, the result dialog, Quit's page. axe runs its
default rules, the best practices among them, injected by the driver's own script (the page's
policy lets no outside script in). Any violation fails the test, printed in full.
Usage: axe.py SITE_FOLDER [chromium|firefox|webkit ...]   (axe.min.js from build-web/npm, or
KELVANE_AXE)"""

import json
import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from page import Browser, Server, translations  # noqa: E402
from engines import Display, Firefox, WebKit  # noqa: E402


def set_text(browser, field, text):
    """A name put into a field as typing puts it: its value, then the input event."""
    browser.script("const e = document.getElementById(arguments[0]); e.value = arguments[1];"
                   "e.dispatchEvent(new Event('input', {bubbles: true}));", field, text)


def press(browser, selector):
    """A control pressed through its element: the states matter here, not the input's way
    (play.py and engines.py press them by mouse and keys)."""
    browser.script("document.querySelector(arguments[0]).click()", selector)


def until_state(browser, test, what):
    return browser.until(lambda: (lambda s: s if test(s) else None)(browser.dom()), what)


def states(browser, language):
    """The page walked through its states, each yielded by name once it stands."""
    texts = translations(language) if language != "en" else {}
    computer = texts.get(("TFGame", "Computer")) or "Computer"
    yield "the setup window, one player"
    set_text(browser, "FMain-EpName", computer)
    press(browser, "#FMain-BStart")
    until_state(browser, lambda s: s["windows"]["Refusal"]["open"], "the refusal")
    yield "the refusal of the computer's name"
    press(browser, "#Refusal-OK")
    until_state(browser, lambda s: not s["windows"]["Refusal"]["open"], "the refusal to close")
    set_text(browser, "FMain-EpName", "Ann")
    press(browser, "#FMain-Radio2Player")
    until_state(browser, lambda s: s["controls"]["FMain-Radio2Player"]["checked"], "2 Player Game")
    yield "the setup window, two players"
    press(browser, "#FMain-BStart")
    until_state(browser, lambda s: s["windows"]["FGame"]["shown"], "the game window")
    press(browser, "#FGame-B2")
    until_state(browser, lambda s: s["cells"][4]["piece"], "the first move")
    yield "a game under way"
    # The first mover takes the middle column.
    for cell, index in (("A1", 0), ("A2", 1), ("C1", 6), ("C2", 7)):
        press(browser, "#FGame-" + cell)
        until_state(browser, lambda s, i=index: s["cells"][i]["piece"], "the move in " + cell)
    until_state(browser, lambda s: s["windows"]["FWin"]["open"], "the result")
    browser.settle(0.3)
    yield "the result dialog"
    press(browser, "#FWin-Button2")
    until_state(browser, lambda s: s["ended"], "Quit's page")
    yield "Quit's page"


def audit(browser, where):
    """axe's violations of the page as it stands, printed in full; fails on any."""
    result = browser.axe(where)
    # The run must have been the whole one: the WCAG rules and the best practices.
    assert result["wcag"] and result["bestPractices"], "axe ran neither WCAG nor best-practice rules: %s" % result
    if result["violations"]:
        print("web: axe: %s: %d violations:\n%s" % (where, len(result["violations"]),
                                                    json.dumps(result["violations"], indent=1, ensure_ascii=False)))
    return ["%s: %s (%s): %s" % (where, v["id"], v["impact"], ", ".join(n["target"] for n in v["nodes"]))
            for v in result["violations"]]


def chromium(display, language):
    return Browser(language, 1, (1280, 900))


ENGINES = {"chromium": chromium,
           "firefox": lambda display, language: Firefox(display, language),
           "webkit": lambda display, language: WebKit(display, language)}


def main():
    site = sys.argv[1]
    only = sys.argv[2:] or list(ENGINES)
    display = Display()
    server = Server(site)
    found = []
    try:
        for name in only:
            for language in ("en", "ar"):
                started = time.time()
                browser = ENGINES[name](display, {"en": "en-US", "ar": "ar"}[language])
                try:
                    browser.open(server.origin + "/")
                    # Firefox shows the setup window in English before its language's catalogue
                    # is in (noted for the page): the audit waits for the page's language.
                    browser.until(lambda: browser.script("return document.documentElement.lang") == language,
                                  "%s to show the page in %r" % (name, language), 10)
                    audited = 0
                    for where in states(browser, language):
                        found += audit(browser, "%s, %s, %s" % (name, language, where))
                        audited += 1
                finally:
                    browser.close()
                print("web: axe: %s in %s: %d states audited (%.0f s)" % (name, language, audited,
                                                                          time.time() - started))
    finally:
        server.close()
        display.close()
    assert not found, "axe found violations:\n  " + "\n  ".join(found)
    print("web: axe: every state in every engine, English and Arabic: no violations: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
