"""The Orca rig: an Xvfb of its own with a window manager, a private D-Bus session bus and
AT-SPI bus, and Orca 43 on them with a HOME of its own whose settings name the transcript
speech server (transcriptspeech.py): no sound, every utterance in a file. Keys go in through
XTest (xdotool) to the focused window, as a keyboard's would. Runs may overlap: each has its
own display, buses and Orca.

Every process the rig starts carries KELVANE_ORCA_RIG=<its scratch folder> in its environment;
teardown ends exactly those, whatever started them (bus activation, browsers' helpers), so a
failed step never leaves an Orca, a bus or a browser behind, and nothing else is touched."""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SCREEN = (1280, 1024)


class RigError(AssertionError):
    pass


def until(probe, what, timeout=20.0, step=0.1):
    deadline = time.time() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.time() > deadline:
            raise RigError("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(step)


def orca_settings():
    """Orca's defaults but for the speech server, braille and sounds (none on the rig)."""
    general = {
        "speechServerFactory": "transcriptspeech",
        "speechServerInfo": None,
        "speechFactoryModules": ["transcriptspeech"],
        "enableSpeech": True,
        "enableBraille": False,
        "enableBrailleMonitor": False,
        "enableSound": False,
        "firstStart": False,
        "startingProfile": ["Default", "default"],
        "activeProfile": ["Default", "default"],
    }
    profile = dict(general, profile=["Default", "default"])
    return {"general": general, "profiles": {"default": profile},
            "pronunciations": {}, "keybindings": {}}


class Rig:
    def __init__(self, name="rig", orca_debug=bool(os.environ.get("KELVANE_ORCA_DEBUG"))):
        self.scratch = tempfile.mkdtemp(prefix="kelvane-orca-%s." % name)
        self.home = os.path.join(self.scratch, "home")
        self.prefs = os.path.join(self.home, ".local", "share", "orca")
        self.runtime = os.path.join(self.scratch, "runtime")
        self.transcript_path = os.path.join(self.scratch, "transcript.jsonl")
        self.orca_debug = orca_debug
        for folder in (self.prefs, self.runtime, os.path.join(self.home, ".config"),
                       os.path.join(self.home, ".cache")):
            os.makedirs(folder, exist_ok=True)
        os.chmod(self.runtime, 0o700)
        with open(os.path.join(self.prefs, "user-settings.conf"), "w") as out:
            json.dump(orca_settings(), out, indent=2)
        open(self.transcript_path, "w").close()
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "USER": os.environ.get("USER", "root"),
            "LANG": "en_US.UTF-8", "LANGUAGE": "en", "LC_ALL": "C.UTF-8",
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "KELVANE_ORCA_RIG": self.scratch,
            "KELVANE_ORCA_TRANSCRIPT": self.transcript_path,
            "GTK_MODULES": "gail:atk-bridge",
        }
        self.processes = []  # (name, Popen), in start order
        self.logs = {}
        self.display = None
        self.transcript = Transcript(self.transcript_path)

    # -- start -------------------------------------------------------------------------------

    def _log(self, name):
        path = os.path.join(self.scratch, name + ".log")
        self.logs[name] = path
        return open(path, "ab")

    def spawn(self, name, argv, env=None, **kwargs):
        log = self._log(name)
        process = subprocess.Popen(argv, env=dict(self.env, **(env or {})), stdin=subprocess.DEVNULL,
                                   stdout=kwargs.pop("stdout", log), stderr=log,
                                   start_new_session=True, **kwargs)
        self.processes.append((name, process))
        return process

    def start(self):
        try:
            self._start_display()
            self._start_buses()
            self.spawn("openbox", ["openbox", "--sm-disable"])
            until(self._window_manager_up, "the window manager", 15)
            self._start_orca()
        except BaseException:
            # No __exit__ follows a failed start: end and remove here.
            self.stop()
            self.remove(keep=bool(os.environ.get("KELVANE_KEEP_SCRATCH")))
            raise
        return self

    def _start_display(self):
        read, write = os.pipe()
        self.spawn("xvfb", ["Xvfb", "-displayfd", str(write), "-screen", "0",
                            "%dx%dx24" % SCREEN, "-nolisten", "tcp", "-noreset"],
                   pass_fds=(write,))
        os.close(write)
        number = b""
        deadline = time.time() + 15
        while not number.endswith(b"\n"):
            if time.time() > deadline:
                raise RigError("Xvfb gave no display number")
            chunk = os.read(read, 16)
            if not chunk:
                raise RigError("Xvfb ended before it gave a display number")
            number += chunk
        os.close(read)
        self.display = ":" + number.decode().strip()
        self.env["DISPLAY"] = self.display

    def _start_buses(self):
        bus = self.spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--print-address=1",
                                  "--address=unix:dir=" + self.runtime], stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise RigError("the session bus gave no address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.env["ACCESSIBILITY_ENABLED"] = "1"
        self.env["GNOME_ACCESSIBILITY"] = "1"
        self.env["QT_ACCESSIBILITY"] = "1"
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.spawn("atspi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        until(self._atspi_bus_up, "the AT-SPI bus", 15)

    def _atspi_bus_up(self):
        answer = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True, text=True)
        return answer.returncode == 0 and "unix:" in answer.stdout

    def _window_manager_up(self):
        answer = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                capture_output=True, text=True)
        return answer.returncode == 0 and "window id" in answer.stdout

    def _start_orca(self):
        # Orca itself, less /usr/bin/orca's refusal to run beside another Orca of this user.
        argv = ["/usr/bin/python3", os.path.join(HERE, "orca_alone.py"), self.prefs]
        if self.orca_debug:
            argv.append(os.path.join(self.scratch, "orca-debug.out"))
        self.orca = self.spawn("orca", argv, env={"PYTHONPATH": HERE})
        # Orca greets when its speech is up: the transcript server is then in use.
        self.transcript.wait(lambda e: e["kind"] == "speak", "Orca's first words", 30,
                             alive=self.orca)
        self.transcript.settle(1.0, 10)

    # -- use ---------------------------------------------------------------------------------

    def run(self, argv, **kwargs):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=30,
                              **kwargs)

    def key(self, *names, delay=60):
        """Key presses through XTest to whatever window has the focus."""
        answer = self.run(["xdotool", "key", "--delay", str(delay)] + list(names))
        if answer.returncode:
            raise RigError("xdotool key %s: %s" % (names, answer.stderr))

    def type(self, text, delay=80):
        answer = self.run(["xdotool", "type", "--delay", str(delay), text])
        if answer.returncode:
            raise RigError("xdotool type: %s" % answer.stderr)

    def windows(self, name):
        answer = self.run(["xdotool", "search", "--onlyvisible", "--name", name])
        return answer.stdout.split()

    def activate(self, window):
        self.run(["xdotool", "windowactivate", "--sync", window])

    def focused_window_name(self):
        answer = self.run(["xdotool", "getwindowfocus", "getwindowname"])
        return answer.stdout.strip()

    def use_in_this_process(self):
        """This process's AT-SPI client on the rig's buses (before gi's Atspi is loaded)."""
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
            os.environ[name] = self.env[name]
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)

    # -- end ---------------------------------------------------------------------------------

    def ours(self):
        """The pids whose environment carries this rig's mark, found afresh each time."""
        mark = ("KELVANE_ORCA_RIG=" + self.scratch).encode()
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open("/proc/%s/environ" % entry, "rb") as source:
                    if mark in source.read().split(b"\0"):
                        found.append(int(entry))
            except OSError:
                continue
        return found

    def end(self, process, grace=3.0):
        if process.poll() is not None:
            return
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            return
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait(5)

    def stop(self):
        # Last started, first ended: the browsers and the game before Orca, Orca before its buses.
        for name, process in reversed(self.processes):
            try:
                self.end(process)
            except Exception as error:  # noqa: BLE001 - keep ending the rest
                print("orca rig: ending %s: %s" % (name, error), file=sys.stderr)
        for sig in (signal.SIGTERM, signal.SIGKILL):
            pids = self.ours()
            for pid in pids:
                try:
                    os.kill(pid, sig)
                except ProcessLookupError:
                    pass
            deadline = time.time() + 3
            while pids and time.time() < deadline:
                pids = [p for p in pids if os.path.exists("/proc/%d" % p) and not _zombie(p)]
                time.sleep(0.1)
        self.processes = []

    def remove(self, keep=False):
        if keep:
            print("orca rig: scratch kept in %s" % self.scratch, file=sys.stderr)
        else:
            shutil.rmtree(self.scratch, ignore_errors=True)

    def __enter__(self):
        return self.start()

    def __exit__(self, kind, value, trace):
        self.stop()
        self.remove(keep=bool(os.environ.get("KELVANE_KEEP_SCRATCH")) or kind is not None
                    and bool(os.environ.get("KELVANE_KEEP_FAILED")))
        return False


def _zombie(pid):
    try:
        with open("/proc/%d/stat" % pid) as source:
            return source.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


class Transcript:
    """What Orca said, read back from the speech server's file."""

    def __init__(self, path):
        self.path = path

    def entries(self):
        with open(self.path, encoding="utf-8") as source:
            return [json.loads(line) for line in source if line.endswith("\n")]

    def mark(self):
        return len(self.entries())

    def since(self, mark, kinds=("speak", "sayall")):
        return [e for e in self.entries()[mark:] if e["kind"] in kinds]

    def texts(self, mark=0, kinds=("speak", "sayall")):
        return [e["text"] for e in self.since(mark, kinds)]

    def wait(self, probe, what, timeout=10.0, mark=0, alive=None):
        def found():
            if alive is not None and alive.poll() is not None:
                raise RigError("the process ended (%s) while waiting for %s"
                               % (alive.returncode, what))
            return [e for e in self.since(mark) if probe(e)]
        return until(found, what, timeout)

    def settle(self, quiet=1.0, timeout=10.0):
        """Waits until Orca has said nothing new for `quiet` seconds."""
        deadline = time.time() + timeout
        count, last = self.mark(), time.time()
        while time.time() < deadline:
            time.sleep(0.1)
            now = self.mark()
            if now != count:
                count, last = now, time.time()
            elif time.time() - last >= quiet:
                return
        # Still talking after the timeout: the caller's checks decide what that means.


def on_alarm(seconds, what):
    """A whole run's limit: past it the run fails and its teardown still runs."""
    def expired(signum, frame):
        raise RigError("%s took more than %d s" % (what, seconds))
    def ended(signum, frame):
        # A runner's timeout or Ctrl+C: unwind, so the rig's teardown runs.
        raise SystemExit(128 + signum)
    signal.signal(signal.SIGALRM, expired)
    signal.signal(signal.SIGTERM, ended)
    signal.signal(signal.SIGHUP, ended)
    signal.alarm(seconds)
