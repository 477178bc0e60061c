"""What the phone, release, weight and speed tests add to the rig (page.py): Chromium's phone
emulation and slowed means, a DevTools connection of the tests' own for the protocol's events
(tracing), a server that logs every answer with its bytes, and a probe run in each page before
its own scripts that times the setup window's first drawn frame and keeps the page's
WebAssembly memories within reach."""

import json
import os
import queue
import statistics
import sys
import threading
import time
import urllib.request

import websocket

sys.path.insert(0, os.path.dirname(__file__))
from page import Browser, Server  # noqa: E402,F401

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "packaging", "web"))
import serve  # noqa: E402

# The means a phone has, as the DevTools protocol slows a desktop down to them.
PROFILES = {
    # The tree's phone: a mid-range processor on a good mobile link.
    "phone": {"cpu": 4, "bits": 10_000_000, "latency": 40},
    # Slow 4G as the web's tools define it: 1.6 Mbit/s down, a 150 ms round trip.
    "slow-4g": {"cpu": 4, "bits": 1_600_000, "latency": 150},
}

PHONE = (393, 852)
TABLET = (820, 1180)
DENSITY = 3


def emulate_phone(browser, size, ratio=DENSITY, mobile=True):
    """The page shown as a phone held upright or on its side (by SIZE), with touch."""
    upright = size[0] <= size[1]
    driver = browser.driver
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": size[0], "height": size[1], "deviceScaleFactor": ratio, "mobile": mobile,
        "screenWidth": size[0], "screenHeight": size[1],
        "screenOrientation": {"type": "portraitPrimary" if upright else "landscapePrimary",
                              "angle": 0 if upright else 90}})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    browser.ratio = ratio


def slow_down(browser, profile):
    """The processor and the link of PROFILE (a name in PROFILES)."""
    means = PROFILES[profile]
    driver = browser.driver
    driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": means["cpu"]})
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": False, "latency": means["latency"],
        "downloadThroughput": means["bits"] / 8, "uploadThroughput": means["bits"] / 8})


# Run in every page before its own scripts. It keeps each WebAssembly memory the page makes or
# is given (`kelvaneProbe.memories`) and times, on the page's clock, the first animation frame
# in which the setup window is up, its pictures loaded and its Start button pressable, and the
# moment after that frame was drawn (a message posted from the frame arrives once it is out).
PROBE = r"""
(() => {
  if (globalThis.kelvaneProbe) return;
  const probe = globalThis.kelvaneProbe = {memories: [], frame: null, drawn: null, instantiated: []};
  const keep = (thing) => {
    const look = (value) => {
      if (value instanceof WebAssembly.Memory && !probe.memories.includes(value)) probe.memories.push(value);
    };
    const instance = thing && (thing.instance || thing);
    if (instance && instance.exports) Object.values(instance.exports).forEach(look);
    return thing;
  };
  const imported = (imports) => {
    for (const group of Object.values(imports || {}))
      for (const value of Object.values(group || {}))
        if (value instanceof WebAssembly.Memory && !probe.memories.includes(value)) probe.memories.push(value);
  };
  const W = WebAssembly;
  const instantiate = W.instantiate, streaming = W.instantiateStreaming, Instance = W.Instance;
  W.instantiate = function (source, imports) {
    imported(imports);
    probe.instantiated.push(performance.now());
    return instantiate.apply(this, arguments).then(keep);
  };
  if (streaming) W.instantiateStreaming = function (source, imports) {
    imported(imports);
    probe.instantiated.push(performance.now());
    return streaming.apply(this, arguments).then(keep);
  };
  W.Instance = new Proxy(Instance, {construct(target, args) {
    imported(args[1]);
    return keep(Reflect.construct(target, args));
  }});
  const up = () => {
    const frame = document.getElementById("FMain"), start = document.getElementById("FMain-BStart");
    return frame && !frame.hidden && start && !start.disabled && frame.getClientRects().length > 0
      && getComputedStyle(frame).visibility !== "hidden"
      && [...frame.querySelectorAll("img")].every((img) => img.complete && img.naturalWidth > 0);
  };
  const channel = new MessageChannel();
  channel.port1.onmessage = () => { if (probe.drawn === null) probe.drawn = performance.now(); };
  const look = (now) => {
    if (up()) {
      probe.frame = now;
      channel.port2.postMessage(0);
      return;
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
})();
"""

# The page's start as the probe and the page's marks saw it, in ms after navigation.
START_TIMES = """
const mark = (name) => (performance.getEntriesByName(name, "mark")[0] || {}).startTime;
const paint = (name) => (performance.getEntriesByName(name, "paint")[0] || {}).startTime;
const p = globalThis.kelvaneProbe || {};
return {drawn: p.drawn == null ? null : p.drawn, frame: p.frame == null ? null : p.frame,
        ready: mark("kelvane-ready"), fcp: paint("first-contentful-paint"),
        oldPaint: mark("first-paint"), oldBridges: mark("kelvane-bridges"),
        navigationEnd: performance.getEntriesByType("navigation")[0].responseEnd,
        origin: performance.timeOrigin};
"""


def with_probe(browser):
    browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": PROBE})
    return browser


def start_times(browser):
    return browser.script(START_TIMES)


def setup_up_at(browser, timeout=120):
    """When the setup window was drawn and took input, in ms after navigation: the later of the
    frame that first showed it and the page's own mark that its input is bound (kelvane-ready),
    where it makes one; for the Qt page, its first-paint mark and its bridges' mark."""
    def answer():
        t = start_times(browser)
        if t["oldPaint"] is not None:
            if t["oldBridges"] is None:
                return None
            return {"at": max(t["oldPaint"], t["oldBridges"]), **t}
        if t["drawn"] is None:
            return None
        if t["ready"] is None:
            # No mark: the page says nothing of its listeners; the probe's frame is all there is.
            if not browser.script("return document.readyState === 'complete'"):
                return None
            return {"at": t["drawn"], **t}
        return {"at": max(t["drawn"], t["ready"]), **t}
    return browser.until(answer, "the setup window drawn and taking input", timeout)


class LoggingHandler(serve.PageHandler):
    """serve.py's handler, logging each answer: when, the path, the status, the encoding and the
    bytes of the body sent."""
    log = None

    def send_response(self, code, message=None):
        self._entry = {"time": time.time(), "path": self.path.split("?")[0], "status": code,
                       "encoding": "identity", "bytes": 0,
                       "accept": self.headers.get("Accept-Encoding", "")}
        self.log.append(self._entry)
        super().send_response(code, message)

    def send_header(self, keyword, value):
        entry = getattr(self, "_entry", None)
        if entry is not None:
            if keyword.lower() == "content-length" and entry["status"] == 200:
                entry["bytes"] = int(value)
            elif keyword.lower() == "content-encoding":
                entry["encoding"] = value
        super().send_header(keyword, value)


def logging_server(folder):
    log = []
    handler = type("Logged", (LoggingHandler,), {"log": log})
    server = Server(folder, handler)
    server.log = log
    return server


def fetch(origin, path, encoding):
    """A file's body as the server sends it to a browser accepting ENCODING only: its bytes and
    the encoding it came in."""
    request = urllib.request.Request(origin + path, headers={"Accept-Encoding": encoding})
    with urllib.request.urlopen(request) as answer:
        return len(answer.read()), answer.headers.get("Content-Encoding", "identity")


class DevTools:
    """A DevTools protocol connection of the tests' own to a Selenium Chromium's page, for what
    ChromeDriver does not pass on: the protocol's events (a trace)."""

    def __init__(self, browser):
        address = browser.driver.capabilities["goog:chromeOptions"]["debuggerAddress"]
        with urllib.request.urlopen("http://%s/json/list" % address) as answer:
            targets = json.loads(answer.read())
        handle = browser.driver.current_window_handle
        pages = [t for t in targets if t["type"] == "page"]
        target = next((t for t in pages if t["id"] == handle), None) or next(
            (t for t in pages if t["url"] == browser.driver.current_url), pages[0])
        self.socket = websocket.create_connection(target["webSocketDebuggerUrl"], timeout=300,
                                                  suppress_origin=True)
        self.next_id = 0
        self.answers = {}
        self.events = queue.Queue()
        self.lock = threading.Condition()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        while True:
            try:
                message = json.loads(self.socket.recv())
            except Exception:  # the connection closed
                return
            if "id" in message:
                with self.lock:
                    self.answers[message["id"]] = message
                    self.lock.notify_all()
            else:
                self.events.put(message)

    def send(self, method, params=None, timeout=120):
        with self.lock:
            self.next_id += 1
            number = self.next_id
        self.socket.send(json.dumps({"id": number, "method": method, "params": params or {}}))
        with self.lock:
            if not self.lock.wait_for(lambda: number in self.answers, timeout):
                raise AssertionError("no answer to %s" % method)
            answer = self.answers.pop(number)
        if "error" in answer:
            raise AssertionError("%s: %s" % (method, answer["error"]))
        return answer.get("result", {})

    def wait_for(self, method, timeout=120):
        """The events up to and including the first METHOD event."""
        seen = []
        deadline = time.time() + timeout
        while time.time() < deadline:
            try:
                event = self.events.get(timeout=max(0.01, deadline - time.time()))
            except queue.Empty:
                break
            seen.append(event)
            if event["method"] == method:
                return seen
        raise AssertionError("no %s event" % method)

    def start_trace(self):
        while not self.events.empty():
            self.events.get()
        self.send("Tracing.start", {"categories": "devtools.timeline,v8.execute,blink.user_timing",
                                    "transferMode": "ReportEvents"})

    def end_trace(self):
        self.send("Tracing.end")
        events = []
        for message in self.wait_for("Tracing.tracingComplete"):
            if message["method"] == "Tracing.dataCollected":
                events += message["params"]["value"]
        return events

    def close(self):
        try:
            self.socket.close()
        except Exception:
            pass


# The renderer's tasks that run the page's script: their time, once each, is the script time.
SCRIPT_TASKS = {"EventDispatch", "FunctionCall", "FireAnimationFrame", "TimerFire", "RunMicrotasks",
                "v8.callFunction", "v8.run", "EvaluateScript", "v8.compile", "ParseHTML",
                "V8.Execute", "RunTask"}
SCRIPT_ONLY = {"EventDispatch", "FunctionCall", "FireAnimationFrame", "TimerFire", "RunMicrotasks",
               "v8.callFunction", "v8.run", "EvaluateScript", "V8.Execute"}
RENDERING = {"UpdateLayoutTree", "Layout", "RecalculateStyles", "Paint", "PrePaint", "Layerize",
             "UpdateLayer", "CompositeLayers", "Commit", "HitTest", "ParseAuthorStyleSheet",
             "Decode Image", "ImageDecodeTask"}


def main_thread(events):
    """The renderer main thread of the traced page: (pid, tid)."""
    for event in events:
        if event.get("name") == "thread_name" and event.get("args", {}).get("name") == "CrRendererMain":
            pid = event["pid"]
            # The page's renderer is the one that dispatched input or ran script.
            if any(e.get("pid") == pid and e.get("name") in SCRIPT_ONLY for e in events):
                return pid, event["tid"]
    raise AssertionError("no renderer main thread in the trace")


def busy_time(events, names, since=None, until=None):
    """The time, ms, the page's main thread spent in complete events named NAMES, overlaps
    counted once, between the trace clock's SINCE and UNTIL (microseconds)."""
    pid, tid = main_thread(events)
    spans = []
    for event in events:
        if event.get("pid") != pid or event.get("tid") != tid or event.get("name") not in names:
            continue
        if event.get("ph") != "X" or "dur" not in event:
            continue
        start, end = event["ts"], event["ts"] + event["dur"]
        if since is not None and end < since:
            continue
        if until is not None and start > until:
            continue
        spans.append((start, end))
    spans.sort()
    total, current = 0, None
    for start, end in spans:
        if current and start <= current[1]:
            current = (current[0], max(current[1], end))
        else:
            if current:
                total += current[1] - current[0]
            current = (start, end)
    if current:
        total += current[1] - current[0]
    return total / 1000


def spread(values):
    return "median %.1f (%s)" % (statistics.median(values), ", ".join("%.1f" % v for v in values))
