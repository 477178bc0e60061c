"""Chromium and Firefox ESR in windows on the Orca rig's display, each driven over its own
debugging protocol (Chromium's DevTools, Firefox's WebDriver BiDi) only to set a script that runs
before the page's own and to open the page: every input is the rig's keys, and what the
player hears is Orca's."""

import json
import os
import socket
import urllib.request

import websocket

from rig import RigError, until

WINDOW = (1280, 960)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Chromium:
    name = "Chromium"
    app_names = ("Chromium", "chromium")

    def __init__(self, rig, first_address):
        self.rig = rig
        self.profile = os.path.join(rig.scratch, "chromium-profile")
        port = free_port()
        self.process = rig.spawn("chromium", [
            "/usr/bin/chromium", "--no-sandbox", "--test-type", "--no-first-run", "--no-default-browser-check",
            "--disable-dev-shm-usage", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--password-store=basic",
            "--force-renderer-accessibility", "--use-angle=swiftshader",
            "--enable-unsafe-swiftshader", "--user-data-dir=" + self.profile, "--lang=en-US",
            "--window-position=0,0", "--window-size=%d,%d" % WINDOW,
            "--remote-debugging-port=%d" % port, "--remote-allow-origins=*",
            # Opened on a page of the site, not a blank tab, so that the page holds the focus.
            first_address])
        self.socket = until(lambda: self._connect(port), "Chromium's DevTools", 60, step=0.3)
        self.sequence = 0
        self._command("Page.enable", {})

    def _connect(self, port):
        if self.process.poll() is not None:
            raise RigError("Chromium ended (%s)" % self.process.returncode)
        try:
            with urllib.request.urlopen("http://127.0.0.1:%d/json" % port, timeout=2) as answer:
                targets = json.load(answer)
        except OSError:
            return None
        pages = [t for t in targets if t.get("type") == "page"]
        if not pages:
            return None
        return websocket.create_connection(pages[0]["webSocketDebuggerUrl"], timeout=60,
                                           suppress_origin=True)

    def _command(self, method, params):
        self.sequence += 1
        self.socket.send(json.dumps({"id": self.sequence, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.sequence:
                if "error" in message:
                    raise RigError("%s: %s" % (method, message["error"]))
                return message.get("result", {})

    def open(self, address, before_page):
        self._command("Page.addScriptToEvaluateOnNewDocument", {"source": before_page})
        self._command("Page.navigate", {"url": address})

    def evaluate(self, expression):
        answer = self._command("Runtime.evaluate", {"expression": expression, "returnByValue": True})
        return answer.get("result", {}).get("value")

    def close(self):
        try:
            self.socket.close()
        except Exception:  # noqa: BLE001
            pass
        self.rig.end(self.process)


class Firefox:
    name = "Firefox"
    app_names = ("Firefox", "firefox", "Firefox ESR")

    PREFERENCES = {
        "browser.shell.checkDefaultBrowser": False,
        "browser.startup.homepage_override.mstone": "ignore",
        "browser.aboutwelcome.enabled": False,
        "datareporting.policy.dataSubmissionEnabled": False,
        "toolkit.telemetry.reportingpolicy.firstRun": False,
        "app.update.disabledForTesting": True,
        "intl.accept_languages": "en-US",
        "accessibility.force_disabled": 0,
        "browser.startup.page": 0,
        "browser.newtabpage.enabled": False,
        "startup.homepage_welcome_url": "",
        "startup.homepage_welcome_url.additional": "",
        "browser.tabs.warnOnClose": False,
        "browser.sessionstore.resume_from_crash": False,
    }

    def __init__(self, rig, first_address):
        self.rig = rig
        self.profile = os.path.join(rig.scratch, "firefox-profile")
        os.makedirs(self.profile, exist_ok=True)
        with open(os.path.join(self.profile, "user.js"), "w") as prefs:
            for name, value in self.PREFERENCES.items():
                prefs.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
        port = free_port()
        self.process = rig.spawn("firefox", [
            "firefox-esr", "--no-remote", "--profile", self.profile,
            "--remote-debugging-port=%d" % port, "--width=%d" % WINDOW[0],
            "--height=%d" % WINDOW[1], first_address], env={"MOZ_CRASHREPORTER_DISABLE": "1"})
        self.socket = until(lambda: self._connect(port), "Firefox's remote agent", 90, step=0.3)
        self.sequence = 0
        self._command("session.new", {"capabilities": {}})
        self.context = self._command("browsingContext.getTree", {})["contexts"][0]["context"]

    def _connect(self, port):
        if self.process.poll() is not None:
            raise RigError("Firefox ended (%s)" % self.process.returncode)
        try:
            # The remote agent refuses a handshake that names an origin.
            return websocket.create_connection("ws://127.0.0.1:%d/session" % port,
                                               suppress_origin=True, timeout=60)
        except (OSError, websocket.WebSocketException):
            return None

    def _command(self, method, params):
        self.sequence += 1
        self.socket.send(json.dumps({"id": self.sequence, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.sequence:
                if message.get("type") == "error":
                    raise RigError("%s: %s: %s" % (method, message["error"], message.get("message")))
                return message["result"]

    def open(self, address, before_page):
        self._command("script.addPreloadScript", {"functionDeclaration": "() => {%s}" % before_page})
        self._command("browsingContext.navigate", {"context": self.context, "url": address,
                                                   "wait": "complete"})

    def evaluate(self, expression):
        answer = self._command("script.evaluate", {"expression": expression,
                                                   "target": {"context": self.context},
                                                   "awaitPromise": False})
        return answer.get("result", {}).get("value")

    def close(self):
        try:
            self.socket.settimeout(5)
            self._command("session.end", {})
            self.socket.close()
        except Exception:  # noqa: BLE001
            pass
        self.rig.end(self.process)


ENGINES = {"chromium": Chromium, "firefox": Firefox}
