"""The browser tests' rig: the page served on 127.0.0.1 by a server of their own, Debian's
Chromium (headless, WebGL through SwiftShader) driven by ChromeDriver, and what the tests read
of the page: its screenshots, its live region, its performance marks, its requests."""

import gzip
import io
import json
import os
import shutil
import sys
import tempfile
import threading
import time

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "packaging", "web"))
import serve  # noqa: E402


class Server:
    """The page's folder served on a free port of 127.0.0.1 as scripts/web.sh --serve serves it
    (packaging/web/serve.py): precompressed copies to a browser that accepts them, the page's
    Content-Security-Policy as a header. Every engine reports a breach of the policy to the
    server (report-uri), and closing the server fails on any: no test plays a page that broke
    its policy."""

    def __init__(self, folder, handler=serve.PageHandler, port=0):
        violations = self.violations = []

        class Reported(handler):
            def end_headers(self):
                if self.policy and "report-uri" not in self.policy:
                    self.policy += "; report-uri /policy-violation"
                super().end_headers()

            def do_POST(self):
                if self.path.split("?")[0].endswith("/policy-violation"):
                    length = int(self.headers.get("Content-Length") or 0)
                    violations.append(self.rfile.read(length).decode("utf-8", "replace"))
                self.send_response(204)
                self.end_headers()

        self.httpd = serve.server(folder, port, quiet=True, handler=Reported)
        self.port = self.httpd.server_address[1]
        self.origin = "http://127.0.0.1:%d" % self.port
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()
        if self.violations and sys.exc_info()[0] is None:
            raise AssertionError("the page broke its Content-Security-Policy: %s" % self.violations)


def until(condition, what, timeout=20, interval=0.05):
    """CONDITION's first true value, asked every INTERVAL seconds for up to TIMEOUT."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(interval)
    raise AssertionError("timed out waiting for " + what)


class Page:
    """What every engine's driver offers the tests. A driver gives `script` (a function body run
    in the page, its arguments as `arguments`), `shot`, `click`, `keys`, `chord`, `navigate` and
    `close`; the rest is built on them here."""

    def open(self, address, timeout=60):
        """Opens the page and waits for the program's first painted frame."""
        self.navigate(address)
        painted = self.wait_for_mark("first-paint", timeout)
        # In every engine the program compiles as it downloads (page.js).
        assert not self.script("return performance.getEntriesByName('kelvane-compiled-whole', 'mark')"
                               ".length"), "the program was compiled only once it had downloaded"
        return painted

    def wait_for_mark(self, name, timeout=60):
        deadline = time.time() + timeout
        while time.time() < deadline:
            # Marks only: Chromium times its own first paint of the page under the name
            # "first-paint" too, which is the loading panel, long before the program's.
            marks = self.script("return performance.getEntriesByName(arguments[0], 'mark')"
                                ".map(m => m.startTime)", name)
            if marks:
                return marks[0]
            time.sleep(0.05)
        self.collect_logs()
        raise AssertionError("no %s mark within %d s; console: %s"
                             % (name, timeout, getattr(self, "console", [])[-20:]))

    def until(self, condition, what, timeout=20):
        return until(condition, what, timeout)

    def announcement(self):
        return self.script("return document.getElementById('announcements').textContent")

    def wait_for_announcement(self, predicate, what, timeout=20):
        return self.until(lambda: (lambda text: text if predicate(text) else None)(self.announcement()),
                          what, timeout)

    def settle(self, seconds=0.25):
        # The compositor draws on the next animation frames.
        self.script("return new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")
        time.sleep(seconds)

    def collect_logs(self):
        """Reads what the page said into `console`, where the driver can."""


class SeleniumPage(Page):
    """A page driven through Selenium's WebDriver client (Chromium, WebKit)."""

    def navigate(self, address):
        self.driver.get(address)

    def script(self, code, *args):
        return self.driver.execute_script(code, *args)

    def shot(self):
        """The page as drawn, in device pixels, RGB."""
        return Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")

    def keys(self, *keys):
        """Keys typed into the focused element, one after the other, with time between."""
        for key in keys:
            ActionChains(self.driver).send_keys(key).perform()
            time.sleep(0.12)

    def chord(self, modifier, key):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()
        time.sleep(0.12)


VIOLATIONS = """
globalThis.kelvaneViolations = [];
document.addEventListener("securitypolicyviolation", (event) => {
  kelvaneViolations.push(event.violatedDirective + " " + event.blockedURI);
});
"""


class Browser(SeleniumPage):
    """Headless Chromium on a page, with the page's language and device pixel ratio."""

    def __init__(self, language="en-US", ratio=1, size=(1024, 768)):
        self.profile = tempfile.mkdtemp(prefix="kelvane-chromium.")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in ("--headless=new", "--no-sandbox", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-quic", "--disable-dev-shm-usage",
                     "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                     "--user-data-dir=" + self.profile, "--lang=" + language,
                     "--window-size=%d,%d" % size,
                     "--force-device-scale-factor=%s" % ratio):
            options.add_argument(flag)
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        # Every breach of the page's policy, as the page itself hears of it.
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": VIOLATIONS})
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": size[0], "height": size[1], "deviceScaleFactor": ratio, "mobile": False})
        self.ratio = ratio
        self.requests = []
        self.console = []

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def click(self, x, y):
        """A click at page point (x, y) in CSS pixels."""
        self._mouse("mousePressed", x, y)
        self._mouse("mouseReleased", x, y)
        # As a hand pauses: the focus the click moves settles before the next key.
        self.settle(0.15)

    def _mouse(self, kind, x, y):
        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": kind, "x": x, "y": y, "button": "left", "buttons": 1 if kind == "mousePressed" else 0,
            "clickCount": 1})

    def touch(self, x, y, slide=0):
        """A one-finger tap at page point (x, y) in CSS pixels, sliding `slide` pixels on the way
        (with touch emulation on). Nothing waits after it."""
        def send(kind, points):
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
        send("touchStart", [{"x": x, "y": y}])
        if slide:
            for step in range(1, 4):
                send("touchMove", [{"x": x + slide * step / 3, "y": y + slide * step / 6}])
        send("touchEnd", [])

    def move(self, x, y):
        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})

    def violations(self):
        """What the page's policy refused so far, as the page heard it."""
        return self.script("return globalThis.kelvaneViolations || []")

    def collect_logs(self):
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                self.requests.append(message["params"]["request"]["url"])
        self.console += [entry["message"] for entry in self.driver.get_log("browser")]


def glyph_shapes(image):
    """The distinct ink shapes of a line of text, cut at the blank columns between them."""
    gray = image.convert("L")
    width, height = gray.size
    ink = [[gray.getpixel((x, y)) < 150 for y in range(height)] for x in range(width)]
    shapes, current = [], []
    for column in ink + [[False] * height]:
        if any(column):
            current.append(tuple(column))
        elif current:
            shapes.append(tuple(current))
            current = []
    return shapes


def compress_like_a_host(site):
    """Both builds sent gzip-compressed, as any host compresses text and WebAssembly: a build
    from before the page had its own precompressed copies gets them here."""
    for folder, _, files in os.walk(site):
        for name in files:
            path = os.path.join(folder, name)
            if name.endswith((".wasm", ".js", ".html", ".css")) and not os.path.exists(path + ".gz"):
                with open(path, "rb") as raw, open(path + ".gz", "wb") as packed:
                    packed.write(gzip.compress(raw.read(), compresslevel=9, mtime=0))
