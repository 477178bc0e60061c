// The result window under a real window manager, read from outside through the X server: a
// two-player game won on the bottom row, then
//   - the result window's frame, title bar included, does not overlap the grid as the game
//     window shows it; with no window manager and under openbox, whose title bars leave room,
//     every window is at its designed place;
//   - where the window manager lets both windows be minimised, minimising either takes both
//     down; restoring either, as a taskbar does, brings both back with the result in front,
//     over the finished game, the grid still refusing clicks;
//   - "Quit" ends the program with status 0.
//
//   kelvane_xframes KELVANE --wm none|openbox|kwin|mutter
//
// Starts an Xvfb and the window manager of its own.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include "XServer.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace xserver = kelvane::xserver;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The designed places and sizes.
struct Rect {
    int x, y, width, height;
    int bottom() const { return y + height; } // one past the last row
    bool operator==(const Rect&) const = default;
};
constexpr Rect SetupClient{97, 65, 425, 321};
constexpr Rect GameClient{122, 96, 377, 281};
constexpr Rect ResultClient{134, 373, 353, 81};
constexpr Rect Grid{136, 16, 229, 229}; // in the game window
// The space the program leaves between the grid and the result's frame when it moves it.
constexpr int Gap = 10;

struct Point {
    int x, y;
};
// Centres of controls, in their window.
constexpr Point TwoPlayers{40, 136}, StartGame{369, 284}, Quit{237, 60};
constexpr Point Player2Name{270, 192}; // inside the box, clear of its text
Point cellCorner(int row, int col) { return {Grid.x + 77 * col, Grid.y + 77 * row}; }
Point cellCentre(int row, int col) { return {Grid.x + 37 + 77 * col, Grid.y + 37 + 77 * row}; }

int failures = 0;
void fail(const std::string& what) {
    std::fprintf(stderr, "kelvane_xframes: FAIL: %s\n", what.c_str());
    ++failures;
}

template <class Test> bool waitFor(Test test, std::chrono::milliseconds limit = 10s) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        if (test()) {
            return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return test();
}

class Desktop {
public:
    explicit Desktop(Display* display) : display_(display), root_(DefaultRootWindow(display)) {}

    Atom atom(const char* name) const { return XInternAtom(display_, name, False); }

    std::vector<unsigned long> property(Window window, const char* name, Atom type) const {
        std::vector<unsigned long> values;
        Atom actual = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, window, atom(name), 0, 1024, False, type, &actual, &format,
                               &count, &after, &data) == Success &&
            data != nullptr) {
            if (format == 32) {
                const auto* longs = reinterpret_cast<unsigned long*>(data);
                values.assign(longs, longs + count);
            }
            XFree(data);
        }
        return values;
    }

    // The program's viewable top-level window of the given client size, inside its frame
    // where a window manager put one.
    Window find(pid_t pid, const Rect& designed) const { return find(root_, pid, designed, 0); }

    bool viewable(Window window) const {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display_, window, &attributes) != 0 &&
               attributes.map_state == IsViewable;
    }

    // Where the client area is on the screen.
    Rect client(Window window) const {
        XWindowAttributes attributes{};
        Window child = None;
        int x = 0, y = 0;
        XGetWindowAttributes(display_, window, &attributes);
        XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child);
        return {x, y, attributes.width, attributes.height};
    }

    // The window's frame, title bar included, as the window manager says (_NET_FRAME_EXTENTS);
    // the client area itself without a window manager.
    Rect frame(Window window) const {
        Rect r = client(window);
        const auto extents = property(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        if (extents.size() == 4) {
            const int left = static_cast<int>(extents[0]), right = static_cast<int>(extents[1]);
            const int top = static_cast<int>(extents[2]), bottom = static_cast<int>(extents[3]);
            r = {r.x - left, r.y - top, r.width + left + right, r.height + top + bottom};
        }
        return r;
    }

    // Waits until the window manager has placed the window: two reads 50 ms apart agree.
    Rect settled(Window window) const {
        Rect last = frame(window);
        waitFor([&] {
            std::this_thread::sleep_for(50ms);
            const Rect now = frame(window);
            const bool still = now == last;
            last = now;
            return still;
        });
        return last;
    }

    // As the window manager says: mutter keeps minimised windows mapped.
    bool minimised(Window window) const {
        const auto state = property(window, "WM_STATE", atom("WM_STATE"));
        return !state.empty() && state[0] == IconicState;
    }

    bool shown(Window window) const { return viewable(window) && !minimised(window); }

    bool allows(Window window, const char* action) const {
        const auto actions = property(window, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM);
        return std::find(actions.begin(), actions.end(), atom(action)) != actions.end();
    }

    // Bottom to top, as the window manager stacks its windows.
    int stackingIndex(Window window) const {
        const auto list = property(root_, "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
        const auto at = std::find(list.begin(), list.end(), window);
        return at == list.end() ? -1 : static_cast<int>(at - list.begin());
    }

    void clickAt(Window window, Point p) const {
        const Rect c = client(window);
        XTestFakeMotionEvent(display_, -1, c.x + p.x, c.y + p.y, CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XSync(display_, False);
    }

    // What a window's minimise control asks for (ICCCM).
    void minimise(Window window) const {
        sendToRoot(window, atom("WM_CHANGE_STATE"), {IconicState, 0, 0});
    }

    // What a taskbar asks for when the player picks a window (EWMH, source: a pager).
    void activate(Window window) const {
        sendToRoot(window, atom("_NET_ACTIVE_WINDOW"), {2, CurrentTime, 0});
    }

    // Whether a square of a window's client area, `size` wide from `at`, is all white.
    bool white(Window window, Point at, int size) const {
        XImage* image = XGetImage(display_, window, at.x, at.y, static_cast<unsigned>(size),
                                  static_cast<unsigned>(size), AllPlanes, ZPixmap);
        if (image == nullptr) {
            return false;
        }
        bool all = true;
        for (int y = 0; y < size && all; ++y) {
            for (int x = 0; x < size && all; ++x) {
                all = (XGetPixel(image, x, y) & 0xFFFFFF) == 0xFFFFFF;
            }
        }
        XDestroyImage(image);
        return all;
    }

    // Clicks until the window shows the click's effect: a window manager may take the first
    // click on a window that has just appeared for itself.
    bool clickUntil(Window window, Point p, const std::function<bool()>& done) const {
        for (int attempt = 0; attempt < 5; ++attempt) {
            clickAt(window, p);
            if (waitFor(done, 1s)) {
                return true;
            }
        }
        return false;
    }

private:
    Window find(Window parent, pid_t pid, const Rect& designed, int depth) const {
        Window rootReturn = None, parentReturn = None;
        Window* children = nullptr;
        unsigned int count = 0;
        Window found = None;
        if (XQueryTree(display_, parent, &rootReturn, &parentReturn, &children, &count) == 0) {
            return None;
        }
        for (unsigned int i = 0; i < count && found == None; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display_, children[i], &attributes) == 0 ||
                attributes.map_state != IsViewable) {
                continue;
            }
            if (attributes.width == designed.width && attributes.height == designed.height &&
                xserver::windowPid(display_, children[i]) == pid) {
                found = children[i];
            } else if (depth < 3) {
                found = find(children[i], pid, designed, depth + 1);
            }
        }
        if (children != nullptr) {
            XFree(children);
        }
        return found;
    }

    void sendToRoot(Window window, Atom type, std::initializer_list<long> data) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = type;
        event.xclient.format = 32;
        int i = 0;
        for (const long value : data) {
            event.xclient.data.l[i++] = value;
        }
        XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
        XSync(display_, False);
    }

    Display* display_;
    Window root_;
};

struct Windows {
    Window game = None;
    Window result = None;
};

std::string describe(const Rect& r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height) + "+" + std::to_string(r.x) +
           "+" + std::to_string(r.y);
}

// A window manager of its own, in a process group of its own, with a home of its own so that
// the machine's settings neither count nor change.
pid_t startWindowManager(const std::string& wm, const std::filesystem::path& home) {
    std::filesystem::create_directories(home / "config/glib-2.0/settings");
    std::filesystem::create_directories(home / "run");
    chmod((home / "run").c_str(), 0700);
    // GNOME turns mutter's attach-modal-dialogs on; a key file stands in for its settings.
    std::ofstream(home / "config/glib-2.0/settings/keyfile")
        << "[org/gnome/mutter]\nattach-modal-dialogs=true\n";
    const pid_t pid = fork();
    if (pid != 0) {
        return pid;
    }
    setpgid(0, 0);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
    setenv("GSETTINGS_BACKEND", "keyfile", 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (wm == "kwin") {
        execlp("dbus-run-session", "dbus-run-session", "--", "kwin_x11", "--replace",
               static_cast<char*>(nullptr));
    } else if (wm == "mutter") {
        execlp("dbus-run-session", "dbus-run-session", "--", "mutter", "--x11", "--replace",
               "--sm-disable", static_cast<char*>(nullptr));
    } else if (wm == "openbox") {
        execlp("openbox", "openbox", static_cast<char*>(nullptr));
    }
    _exit(127);
}

// The finished game as it was left: the bottom row taken, B2 empty.
bool finishedGridShows(const Desktop& desktop, Window game) {
    return desktop.white(game, cellCorner(1, 1), 75) &&
           !desktop.white(game, cellCorner(2, 0), 75) &&
           !desktop.white(game, cellCorner(2, 1), 75) && !desktop.white(game, cellCorner(2, 2), 75);
}

// What the window manager and the screen show of the two windows, for a failure's message.
std::string state(const Desktop& desktop, const Windows& w) {
    const auto describeWindow = [&](const char* name, Window window) {
        return std::string(name) + (desktop.viewable(window) ? " mapped" : " unmapped") +
               (desktop.minimised(window) ? " minimised" : "") + " at stacking index " +
               std::to_string(desktop.stackingIndex(window));
    };
    return describeWindow("game", w.game) + ", " + describeWindow("result", w.result) +
           (finishedGridShows(desktop, w.game) ? ", the finished grid showing"
                                               : ", the finished grid not showing");
}

// Minimises one window and restores one, as the player would with the title bar and the
// taskbar. Where the window manager lets both be minimised, both go down together; restoring
// either brings both back, the result in front, over the finished game (no new game started
// under it), and the grid takes no click.
void minimiseAndRestore(const Desktop& desktop, const Windows& w, bool minimiseResult,
                        bool restoreResult) {
    const std::string name = std::string("minimising the ") + (minimiseResult ? "result" : "game") +
                             ", restoring the " + (restoreResult ? "result" : "game");
    const Window down = minimiseResult ? w.result : w.game;
    const Window other = minimiseResult ? w.game : w.result;
    if (!desktop.allows(down, "_NET_WM_ACTION_MINIMIZE")) {
        std::fprintf(stderr, "kelvane_xframes: %s: not offered by the window manager\n",
                     name.c_str());
        return;
    }
    const bool together = desktop.allows(other, "_NET_WM_ACTION_MINIMIZE");
    desktop.minimise(down);
    if (!waitFor([&] { return desktop.minimised(down) && (!together || desktop.minimised(other)); },
                 5s)) {
        fail(name + ": the two windows did not go down together (" + state(desktop, w) + ")");
    }
    // A player picks the window in the taskbar once it has gone, not within the moment the
    // program and the window manager still take to finish the change: wait until the two
    // windows have stood still a while.
    std::string before = state(desktop, w);
    auto stillSince = Clock::now();
    waitFor(
        [&] {
            const std::string now = state(desktop, w);
            if (now != before) {
                before = now;
                stillSince = Clock::now();
            }
            return Clock::now() - stillSince >= 300ms;
        },
        5s);
    const Window up = restoreResult ? w.result : w.game;
    if (!desktop.minimised(up)) {
        // mutter keeps a modal dialog up when its parent goes: nothing to restore.
        std::fprintf(stderr, "kelvane_xframes: %s: the %s stayed up\n", name.c_str(),
                     restoreResult ? "result" : "game");
        desktop.activate(w.game);
    } else {
        desktop.activate(up);
    }
    if (!waitFor(
            [&] {
                return desktop.shown(w.game) && desktop.shown(w.result) &&
                       desktop.stackingIndex(w.result) > desktop.stackingIndex(w.game) &&
                       finishedGridShows(desktop, w.game);
            },
            5s)) {
        fail(name +
             ": the two windows did not come back with the result in front over the "
             "finished game (" +
             state(desktop, w) + ")");
        return;
    }
    desktop.clickAt(w.game, cellCentre(1, 1));
    std::this_thread::sleep_for(300ms);
    if (!finishedGridShows(desktop, w.game) || !desktop.shown(w.result)) {
        fail(name + ": the grid took a click under the result (" + state(desktop, w) + ")");
    }
}

bool play(Display* display, const std::string& program, const std::string& wm) {
    const Desktop desktop(display);
    const pid_t pid = fork();
    if (pid == 0) {
        xserver::execProgram(program.c_str());
        _exit(127);
    }
    Window setup = None;
    if (!waitFor([&] { return (setup = desktop.find(pid, SetupClient)) != None; }, 30s)) {
        fail("the setup window did not appear");
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return false;
    }
    desktop.settled(setup);
    // Two players: Player 2's name box turns white as it is enabled.
    if (!desktop.clickUntil(setup, TwoPlayers,
                            [&] { return desktop.white(setup, Player2Name, 8); })) {
        fail("the setup window took no click");
    }
    desktop.clickAt(setup, StartGame);
    Windows w;
    if (!waitFor([&] { return (w.game = desktop.find(pid, GameClient)) != None; })) {
        fail("the game window did not appear");
    } else {
        const Rect gameFrame = desktop.settled(w.game);
        // The side that moves first fills the bottom row.
        for (const auto& [row, col] : {std::pair{2, 0}, {0, 0}, {2, 1}, {0, 1}, {2, 2}}) {
            const Point corner = cellCorner(row, col);
            if (!desktop.clickUntil(w.game, cellCentre(row, col),
                                    [&] { return !desktop.white(w.game, corner, 75); })) {
                fail("the grid took no click");
                break;
            }
        }
        if (!waitFor([&] { return (w.result = desktop.find(pid, ResultClient)) != None; })) {
            fail("the result window did not appear");
        }
        if (w.result != None) {
            // A window manager under load may take a while to frame the result and the program
            // to move it clear: wait for the place it should come to, then read it once still.
            const auto gridOnScreen = [&] {
                const Rect game = desktop.client(w.game);
                return Rect{game.x + Grid.x, game.y + Grid.y, Grid.width, Grid.height};
            };
            const auto expectedTopFor = [](const Rect& grid) {
                // The designed place where it already clears the grid, just below the grid
                // where it does not.
                return std::max(ResultClient.y, grid.bottom() + Gap);
            };
            waitFor([&] {
                const Rect frame = desktop.frame(w.result);
                return frame.x == ResultClient.x && frame.y == expectedTopFor(gridOnScreen());
            });
            const Rect frame = desktop.settled(w.result);
            const Rect game = desktop.client(w.game);
            const Rect grid = gridOnScreen();
            std::fprintf(stderr,
                         "kelvane_xframes: %s: game frame %s, client %s; grid %s; result "
                         "frame %s, client %s\n",
                         wm.c_str(), describe(gameFrame).c_str(), describe(game).c_str(),
                         describe(grid).c_str(), describe(frame).c_str(),
                         describe(desktop.client(w.result)).c_str());
            if (frame.y < grid.bottom()) {
                fail("the result window's frame overlaps the grid");
            }
            const int expectedTop = expectedTopFor(grid);
            if (frame.x != ResultClient.x || frame.y != expectedTop) {
                fail("the result window's frame is at " + describe(frame) + ", not at " +
                     std::to_string(ResultClient.x) + "," + std::to_string(expectedTop));
            }
            if (wm == "none" || wm == "openbox") {
                if (gameFrame.x != GameClient.x || gameFrame.y != GameClient.y ||
                    expectedTop != ResultClient.y) {
                    fail("the windows left their designed places");
                }
            }
            if (wm != "none") {
                for (const bool minimiseResult : {true, false}) {
                    for (const bool restoreResult : {false, true}) {
                        minimiseAndRestore(desktop, w, minimiseResult, restoreResult);
                    }
                }
            }
            desktop.clickAt(w.result, Quit);
        }
    }
    int status = -1;
    const bool ended = waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; });
    if (!ended) {
        fail("the program did not end after \"Quit\"");
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fail("the program ended with status " + std::to_string(status));
    }
    return failures == 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string program, wm = "none";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--wm" && i + 1 < argc) {
            wm = argv[++i];
        } else {
            program = arg;
        }
    }
    if (program.empty() || (wm != "none" && wm != "openbox" && wm != "kwin" && wm != "mutter")) {
        std::fputs("usage: kelvane_xframes KELVANE --wm none|openbox|kwin|mutter\n", stderr);
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    const pid_t xvfb = xserver::startXvfb("kelvane_xframes", "1280x1024x24");
    if (xvfb < 0) {
        return 1;
    }
    Display* display = nullptr;
    waitFor([&] { return (display = XOpenDisplay(nullptr)) != nullptr; }, 5s);
    std::filesystem::path home;
    pid_t manager = -1;
    bool ok = false;
    if (display == nullptr) {
        std::fputs("kelvane_xframes: cannot open the Xvfb display\n", stderr);
    } else {
        XSetErrorHandler(xserver::ignoreErrors);
        char pattern[] = "/tmp/kelvane-xframes-XXXXXX";
        if (wm != "none" && mkdtemp(pattern) != nullptr) {
            home = pattern;
            manager = startWindowManager(wm, home);
        }
        const auto start = Clock::now();
        if (wm != "none" && !xserver::waitForWindowManager(display, 60)) {
            std::fprintf(stderr,
                         "kelvane_xframes: %s did not take the screen (scripts/packages.sh "
                         "installs it)\n",
                         wm.c_str());
        } else {
            std::fprintf(stderr, "kelvane_xframes: %s ready in %.1f s\n", wm.c_str(),
                         std::chrono::duration<double>(Clock::now() - start).count());
            ok = play(display, program, wm);
        }
        XCloseDisplay(display);
    }
    if (manager > 0) {
        kill(-manager, SIGTERM);
        waitpid(manager, nullptr, 0);
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    if (!home.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    return ok ? 0 : 1;
}
