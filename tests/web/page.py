"""The browser tests' rig: the page served on 127.0.0.1 by a server of their own, Debian's
Chromium (headless) driven by ChromeDriver, and what the tests read of the page: its elements
(the windows, their controls and states, after the layouts in ui/*.ui), its screenshots, its
live region, its performance marks, its requests; axe-core run inside it."""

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
        """Opens the page and waits for its setup window, drawn and taking input; returns when
        that was, in ms after navigation."""
        self.navigate(address)
        return self.wait_for_setup(timeout)

    def wait_for_setup(self, timeout=60):
        deadline = time.time() + timeout
        while time.time() < deadline:
            shown = self.script(SETUP_SHOWN)
            if shown is not None:
                return shown
            time.sleep(0.05)
        self.collect_logs()
        raise AssertionError("no setup window within %d s; console: %s"
                             % (timeout, getattr(self, "console", [])[-20:]))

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

    def listen(self):
        """Records from now on each announcement the live region makes: `said()` has them."""
        self.script(LISTEN)

    def said(self):
        return self.script("return globalThis.kelvaneSaid || []")

    def dom(self):
        """The windows and their controls as the page's elements have them (see DOM_STATE)."""
        return self.script(DOM_STATE)

    def box(self, selector):
        """An element's border box on the page, CSS pixels: left, top, width, height."""
        return self.script("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                           "return [r.left, r.top, r.width, r.height]", selector)

    def centre(self, selector):
        left, top, width, height = self.box(selector)
        return left + width / 2, top + height / 2

    def click_on(self, selector):
        """A click at the middle of an element, as a hand clicks it."""
        self.click(*self.centre(selector))

    def focused(self):
        return self.script("return document.activeElement && document.activeElement.id")

    def axe(self, what):
        """axe-core's audit of the page as it stands, its default rules and the best practices:
        the violations, each with its nodes (see axe.py)."""
        if not self.script("return typeof axe === 'object'"):
            # The page's policy allows no outside script: the driver's own script runs it.
            self.script(axe_source() + "\nreturn true;")
        return self.script(AXE_RUN)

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


# The setup window shown and laid out, its Start Game pressable: the time since navigation.
SETUP_SHOWN = """
const frame = document.getElementById("FMain"), start = document.getElementById("FMain-BStart");
if (!frame || frame.hidden || !start || !frame.getClientRects().length || start.disabled) return null;
// In another language than English the windows stand unseen until their texts are in, and
// input is bound after that: the page's own mark says when both are done.
if (!performance.getEntriesByName("kelvane-ready", "mark").length) return null;
return performance.now();
"""

LISTEN = """
if (globalThis.kelvaneSaid) return;
globalThis.kelvaneSaid = [];
const region = document.getElementById("announcements");
new MutationObserver(() => {
  if (region.textContent) kelvaneSaid.push(region.textContent);
}).observe(region, {childList: true, characterData: true, subtree: true});
"""

# What the tests read of the windows: each window's hidden and place, each dialog's open, the
# controls' states, the nine cells' names and pictures, the focus, the lines.
DOM_STATE = """
const $ = (id) => document.getElementById(id);
const rect = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
// A picture element counts where it is shown in its window (shown or hidden itself).
const picture = (img) => img && !img.hidden && getComputedStyle(img).display !== "none" &&
  getComputedStyle(img).visibility !== "hidden" && img.getAttribute("src") ?
  img.getAttribute("src").replace(/^.*\\//, "") : null;
const windows = {};
for (const id of ["FMain", "FGame", "FWin", "Refusal"]) {
  const e = $(id);
  windows[id] = e && {hidden: e.hidden, open: e.tagName === "DIALOG" ? e.open : !e.hidden,
                      shown: e.getClientRects().length > 0, rect: rect(e),
                      caption: (e.querySelector(".caption") || {}).textContent};
}
const controls = {};
for (const e of document.querySelectorAll("#desk [id], dialog [id]")) {
  if (!/^(FMain|FGame|FWin|Refusal)-/.test(e.id)) continue;
  controls[e.id] = {tag: e.tagName.toLowerCase(), text: e.textContent, value: e.value,
                    checked: e.checked, disabled: e.disabled, rect: rect(e),
                    alt: e.getAttribute("alt"), src: e.tagName === "IMG" ? picture(e) : undefined};
}
const cells = [];
for (const row of "ABC") for (const col of "123") {
  const e = $("FGame-" + row + col);
  cells.push({name: e.getAttribute("aria-label") || e.textContent.trim(),
              piece: picture(e.querySelector("img.piece")), strike: picture(e.querySelector("img.strike"))});
}
return {windows, controls, cells, focus: document.activeElement && document.activeElement.id,
        ended: !$("ended").hidden, announcement: $("announcements").textContent,
        lang: document.documentElement.lang, dir: document.documentElement.dir};
"""

AXE_RUN = """
return axe.run(document, {resultTypes: ["violations"]}).then((results) => {
const rules = [...results.violations, ...results.passes, ...results.incomplete, ...results.inapplicable];
const tagged = (tag) => rules.some((rule) => rule.tags.includes(tag));
return {bestPractices: tagged("best-practice"), wcag: tagged("wcag2a"),
        violations: results.violations.map((v) => ({id: v.id, impact: v.impact, help: v.help,
          nodes: v.nodes.map((n) => ({target: n.target.join(" "), html: n.html, summary: n.failureSummary}))}))};
});
"""

AXE = os.environ.get("KELVANE_AXE", os.path.join(os.path.dirname(__file__), "..", "..", "build-web", "npm",
                                                 "node_modules", "axe-core", "axe.min.js"))


def axe_source():
    with open(AXE, encoding="utf-8") as script:
        return script.read()


def clock(seed):
    """A page script that replaces the page's clock by one that steps from SEED: the coin toss
    and the computer's picks, read from Date.now() as they happen, come out the same each run."""
    return "(() => { let now = %d; Date.now = () => (now += 7919); })();" % seed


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

    def fix_clock(self, seed):
        """The page's clock fixed from SEED on every page this browser opens from now on."""
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": clock(seed)})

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


# The windows' layouts, read from the designed forms (ui/*.ui) as the page's build reads them.
TREE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FORMS = {"FMain": "Main", "FGame": "Game", "FWin": "Win"}
# Each window's frame on a page of 1280 x 900 CSS pixels or more, and its client area's origin
# inside the frame: a 4-pixel border and a title bar above.
FRAMES = {"FMain": (97, 65), "FGame": (122, 96), "FWin": (134, 373)}
BORDER, TITLE = 4, 26
CELLS = ["A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3"]


def designed(window):
    """A window's layout: ({control: (x, y, width, height)}, its client size, {control: the
    English text it shows}), and its tab order."""
    import xml.etree.ElementTree as ElementTree
    form = ElementTree.parse(os.path.join(TREE, "ui", FORMS[window] + ".ui")).getroot()
    top = form.find("widget")
    rects, texts = {}, {}
    for widget in top.iter("widget"):
        rect = widget.find("property[@name='geometry']/rect")
        values = tuple(int(rect.findtext(k)) for k in ("x", "y", "width", "height"))
        if widget is top:
            size = values[2:]
            continue
        rects[widget.get("name")] = values
        text = widget.findtext("property[@name='text']/string")
        if text is not None:
            texts[widget.get("name")] = text
        items = [item.findtext("property[@name='text']/string") for item in widget.findall("item")]
        if items:
            texts[widget.get("name")] = items
    caption = top.findtext("property[@name='windowTitle']/string")
    order = [stop.text for stop in form.iter("tabstop")]
    return {"rects": rects, "size": size, "texts": texts, "caption": caption, "order": order,
            "unmirrored": {w.get("name") for w in top.iter("widget")
                           if w.find("property[@name='unmirroredBlock']") is not None}}


LAYOUTS = {window: designed(window) for window in FORMS}


def client_origin(window, scale=1, origin=(0, 0)):
    x, y = FRAMES[window]
    return origin[0] + (x + BORDER) * scale, origin[1] + (y + TITLE) * scale


def designed_rect(window, control, rtl=False):
    """A control's designed place in its window's client area: (x, y, width, height). In a
    right-to-left window each control is mirrored (x' = width - x - w), and a block that is
    not mirrored inside (the grid) moves as one."""
    layout = LAYOUTS[window]
    x, y, w, h = layout["rects"][control]
    width = layout["size"][0]
    if rtl and control in layout["unmirrored"]:
        block = [layout["rects"][c] for c in layout["unmirrored"]]
        left, right = min(r[0] for r in block), max(r[0] + r[2] for r in block)
        x = width - right + (x - left)
    elif rtl:
        x = width - x - w
    return x, y, w, h


def control_rect(window, control, rtl=False):
    """Where a control stands on a page of 1280 x 900: (x, y, width, height) in CSS pixels."""
    x, y, w, h = designed_rect(window, control, rtl)
    ox, oy = client_origin(window)
    return ox + x, oy + y, w, h


def frame_rect(window):
    width, height = LAYOUTS[window]["size"]
    return FRAMES[window] + (width + 2 * BORDER, height + TITLE + BORDER)


def translations(language):
    """The catalogue's translations by (context, source)."""
    import xml.etree.ElementTree as ElementTree
    catalogue = ElementTree.parse(os.path.join(TREE, "translations", "kelvane_%s.ts" % language))
    found = {}
    for context in catalogue.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message.findtext("translation")
    return found
