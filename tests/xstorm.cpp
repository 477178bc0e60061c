// A storm of real input through an X server: clicks on and between the controls, keys, typed
// text and the window manager's close requests, sent with XTest as fast as the server takes
// them, never waiting for the program. After every event the windows' map states are read
// from outside, through the server, and the storm fails on
//   - the result window mapped while the game window is not,
//   - the setup and game windows mapped together,
//   - none of the three mapped for 5 s while the program runs,
//   - a crash, a non-zero exit status, or a sanitizer report on the program's error output.
//
//   kelvane_xstorm KELVANE [--seeds N] [--events N] [--seconds S]
//
// Seeds run 1..N; KELVANE_XSTORM_SEED=n replays seed n alone, KELVANE_XSTORM_EVENTS and
// KELVANE_XSTORM_SECONDS bound each seed. The events of a seed are the same on every run;
// how the program interleaves with them is up to the machine, as it is for a player.
// Starts an Xvfb of its own.

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "XServer.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace xserver = kelvane::xserver;

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A bad combination of windows must last this long to count: a window flow moves through
// states in a few requests (the designed "Quit" unmaps the game window just before the result
// window), and reading between two of them is no fault. The faults this looks for last until
// the player does something about them.
constexpr auto Persistent = 10ms;
constexpr auto NoWindowLimit = 5s;
constexpr auto StartLimit = 30s;

enum class Kind { Setup, Game, Result, Other };
const char* const KindNames[] = {"setup", "game", "result", "other"};

struct Point {
    int x;
    int y;
};

// Places worth clicking, in each window's own coordinates: the controls' centres.
const std::vector<Point> SetupSpots =
    {
        {40, 56},   {40, 136},  {232, 87},  {232, 167}, {232, 199},
        {232, 23},  {368, 87},  {368, 167}, {368, 199}, {125, 261},
        {269, 261}, {369, 284}, {369, 284}, {369, 284}, // "Start Game" starts the games the storm
                                                        // needs
};
const std::vector<Point> GameSpots = {
    {173, 53},  {250, 53},  {327, 53},  {173, 130}, {250, 130},
    {327, 130}, {173, 207}, {250, 207}, {327, 207}, {60, 120},
};
const std::vector<Point> ResultSpots = {{117, 60}, {237, 60}, {117, 60}};
// The link to the maker's web page would start a browser: the storm leaves it alone.
constexpr int LinkLeft = 262, LinkTop = 256, LinkRight = 340, LinkBottom = 284;

bool hasSanitizerReport(const std::string& text) {
    for (const char* marker :
         {"AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:"}) {
        if (text.find(marker) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Snapshot {
    bool setup = false;
    bool game = false;
    bool result = false;
    bool other = false;
    std::map<Window, Kind> mapped;
};

class Storm {
public:
    Storm(Display* display, std::string program, unsigned seed, int events,
          std::chrono::seconds limit)
        : display_(display), root_(DefaultRootWindow(display)), program_(std::move(program)),
          seed_(seed), events_(events), limit_(limit), random_(seed),
          protocolsAtom_(XInternAtom(display, "WM_PROTOCOLS", False)),
          deleteAtom_(XInternAtom(display, "WM_DELETE_WINDOW", False)) {}

    bool run() {
        const auto start = Clock::now();
        if (!launch()) {
            return false;
        }
        int sent = 0;
        double sending = 0; // seconds spent sending, for the rate the server takes
        while (sent < events_ && !failed_ && Clock::now() - start < limit_) {
            if (pid_ < 0 && !launch()) {
                break;
            }
            // A burst of events back to back, then a short look without sending, so that the
            // program gets through its queue and the storm goes on in the windows it left.
            const int burst = std::min(1 + pick(40), events_ - sent);
            const auto burstStart = Clock::now();
            for (int i = 0; i < burst && !failed_ && pid_ > 0; ++i, ++sent) {
                sendOne();
                check();
                reapIfEnded();
            }
            sending += std::chrono::duration<double>(Clock::now() - burstStart).count();
            watch(std::chrono::milliseconds(pick(120)));
        }
        // What is still queued plays out under watch.
        settle();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (!failed_) {
            finish();
        }
        std::fprintf(stderr,
                     "xstorm: seed %u: %d events in %.1f s, sent at %.0f per second, %d games, "
                     "%d results, %d program runs%s\n",
                     seed_, sent, seconds, sent / std::max(sending, 0.001), games_, results_, runs_,
                     failed_ ? ", FAILED" : "");
        return !failed_;
    }

private:
    void fail(const std::string& why) {
        if (failed_) {
            return;
        }
        failed_ = true;
        std::fprintf(stderr, "xstorm: seed %u: %s; last events:%s\n", seed_, why.c_str(),
                     history().c_str());
        std::fprintf(stderr, "xstorm: replay with KELVANE_XSTORM_SEED=%u\n", seed_);
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

    std::string history() const {
        std::string text;
        for (const std::string& event : recent_) {
            text += " " + event;
        }
        return text;
    }

    void note(std::string event) {
        recent_.push_back(std::move(event));
        if (recent_.size() > 12) {
            recent_.erase(recent_.begin());
        }
    }

    bool launch() {
        log_ = "/tmp/kelvane-xstorm-" + std::to_string(getpid()) + ".log";
        const pid_t pid = fork();
        if (pid == 0) {
            const int out = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, STDERR_FILENO);
            xserver::execProgram(program_.c_str());
            _exit(127);
        }
        if (pid < 0) {
            fail("could not start the program");
            return false;
        }
        pid_ = pid;
        ++runs_;
        windows_.clear();
        const auto start = Clock::now();
        while (Clock::now() - start < StartLimit) {
            if (snapshot().setup) {
                lastMapped_ = Clock::now();
                badSince_.reset();
                return true;
            }
            if (reapIfEnded()) {
                fail("the program ended before it showed the setup window");
                return false;
            }
            std::this_thread::sleep_for(20ms);
        }
        fail("the setup window did not appear");
        return false;
    }

    // Checks how the program ended; true when it has.
    bool reapIfEnded() {
        if (pid_ < 0) {
            return false;
        }
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) {
            return false;
        }
        pid_ = -1;
        const std::string output = readFile(log_);
        unlink(log_.c_str());
        if (WIFSIGNALED(status)) {
            fail("the program died of signal " + std::to_string(WTERMSIG(status)) + "\n" + output);
        } else if (WEXITSTATUS(status) != 0) {
            fail("the program exited with status " + std::to_string(WEXITSTATUS(status)) + "\n" +
                 output);
        } else if (hasSanitizerReport(output)) {
            fail("a sanitizer report:\n" + output);
        }
        return true;
    }

    // The program's top-level windows, told apart by their fixed sizes, with their map states,
    // read while the server is grabbed so that they belong to one moment.
    Snapshot snapshot() {
        Snapshot shot;
        XGrabServer(display_);
        Window rootReturn = None, parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display_, root_, &rootReturn, &parent, &children, &count) != 0) {
            for (unsigned int i = 0; i < count; ++i) {
                const Window window = children[i];
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display_, window, &attributes) == 0 ||
                    attributes.override_redirect) {
                    continue;
                }
                auto known = windows_.find(window);
                if (known == windows_.end()) {
                    if (xserver::windowPid(display_, window) != pid_) {
                        continue;
                    }
                    Kind kind = Kind::Other;
                    if (attributes.width == 425 && attributes.height == 321) {
                        kind = Kind::Setup;
                    } else if (attributes.width == 377 && attributes.height == 281) {
                        kind = Kind::Game;
                    } else if (attributes.width == 353 && attributes.height == 81) {
                        kind = Kind::Result;
                    } else if (attributes.width <= 1 || attributes.height <= 1) {
                        continue; // Qt's hidden helper windows
                    }
                    known = windows_.emplace(window, kind).first;
                }
                if (attributes.map_state != IsViewable) {
                    continue;
                }
                shot.mapped.emplace(window, known->second);
                switch (known->second) {
                case Kind::Setup:
                    shot.setup = true;
                    break;
                case Kind::Game:
                    shot.game = true;
                    break;
                case Kind::Result:
                    shot.result = true;
                    break;
                case Kind::Other:
                    shot.other = true;
                    break;
                }
            }
            XFree(children);
        }
        XUngrabServer(display_);
        XFlush(display_);
        return shot;
    }

    void check() {
        if (pid_ < 0 || failed_) {
            return;
        }
        const Snapshot shot = snapshot();
        const auto now = Clock::now();
        if (shot.game && !seenGame_) {
            ++games_;
        }
        if (shot.result && !seenResult_) {
            ++results_;
        }
        seenGame_ = shot.game;
        seenResult_ = shot.result;

        std::string bad;
        if (shot.result && !shot.game) {
            bad = "the result window is mapped without the game window";
        } else if (shot.setup && shot.game) {
            bad = "the setup and game windows are mapped together";
        }
        if (bad.empty()) {
            badSince_.reset();
        } else if (!badSince_ || bad != badWhat_) {
            badSince_ = now;
            badWhat_ = bad;
        } else if (now - *badSince_ >= Persistent) {
            fail(bad);
            return;
        }
        if (shot.setup || shot.game || shot.result) {
            lastMapped_ = now;
        } else if (now - lastMapped_ > NoWindowLimit) {
            fail("no window of the game has been mapped for 5 s");
        }
    }

    // Reads the windows' states over and over for a while, sending nothing.
    void watch(std::chrono::milliseconds span) {
        const auto end = Clock::now() + span;
        while (!failed_ && pid_ > 0 && Clock::now() < end) {
            check();
            reapIfEnded();
            std::this_thread::sleep_for(1ms);
        }
    }

    // Watches until the windows have kept still for a second, or 20 s have passed.
    void settle() {
        const auto end = Clock::now() + 20s;
        auto still = Clock::now();
        std::map<Window, Kind> last;
        while (!failed_ && pid_ > 0 && Clock::now() < end && Clock::now() - still < 1s) {
            const std::map<Window, Kind> now = snapshot().mapped;
            if (now != last) {
                last = now;
                still = Clock::now();
            }
            watch(5ms);
        }
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // Where a window's client area starts on the screen; without a window manager it is the
    // window's own place.
    std::optional<Point> origin(Window window) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display_, window, &attributes) == 0) {
            return std::nullopt;
        }
        return Point{attributes.x, attributes.y};
    }

    void clickAt(int x, int y) {
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
    }

    void key(KeySym symbol) {
        const KeyCode code = XKeysymToKeycode(display_, symbol);
        if (code == 0) {
            return;
        }
        const bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != symbol &&
                             XkbKeycodeToKeysym(display_, code, 0, 1) == symbol;
        const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
        if (shifted) {
            XTestFakeKeyEvent(display_, shift, True, CurrentTime);
        }
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        if (shifted) {
            XTestFakeKeyEvent(display_, shift, False, CurrentTime);
        }
        XFlush(display_);
    }

    void closeRequest(Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocolsAtom_;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(deleteAtom_);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window, False, NoEventMask, &event);
        XFlush(display_);
    }

    void clickInside(const std::map<Window, Kind>& mapped) {
        if (mapped.empty()) {
            return;
        }
        auto it = mapped.begin();
        std::advance(it, pick(static_cast<int>(mapped.size())));
        const auto at = origin(it->first);
        if (!at) {
            return;
        }
        const std::vector<Point>* spots = nullptr;
        int width = 100, height = 60;
        switch (it->second) {
        case Kind::Setup:
            spots = &SetupSpots;
            width = 425;
            height = 321;
            break;
        case Kind::Game:
            spots = &GameSpots;
            width = 377;
            height = 281;
            break;
        case Kind::Result:
            spots = &ResultSpots;
            width = 353;
            height = 81;
            break;
        case Kind::Other:
            break;
        }
        Point p{};
        if (spots != nullptr && pick(4) != 0) {
            p = (*spots)[static_cast<std::size_t>(pick(static_cast<int>(spots->size())))];
        } else {
            p = {pick(width), pick(height)}; // between the controls
        }
        if (it->second == Kind::Game && p.x >= LinkLeft && p.x < LinkRight && p.y >= LinkTop &&
            p.y < LinkBottom) {
            p.y = LinkTop - 20;
        }
        clickAt(at->x + p.x, at->y + p.y);
        note("click(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")");
    }

    void sendOne() {
        const Snapshot shot = snapshot();
        const int roll = pick(100);
        if (roll < 35) {
            clickInside(shot.mapped);
        } else if (roll < 60) {
            // Digits on the top row and the keypad play cells.
            const int digit = 1 + pick(9);
            key(pick(3) == 0 ? XK_KP_0 + digit : XK_0 + digit);
            note("key " + std::to_string(digit));
        } else if (roll < 75) {
            static const KeySym keys[] = {XK_Return, XK_Return, XK_space, XK_Tab,  XK_Escape,
                                          XK_Left,   XK_Right,  XK_Up,    XK_Down, XK_BackSpace};
            const KeySym symbol = keys[pick(static_cast<int>(std::size(keys)))];
            key(symbol);
            note(std::string("key ") + XKeysymToString(symbol));
        } else if (roll < 85) {
            static const char letters[] = "abcdefghijklmnopqrstuvwxyz ABCXYZ0123456789%<>&";
            std::string typed;
            const int length = 1 + pick(6);
            for (int i = 0; i < length; ++i) {
                const char c = letters[pick(static_cast<int>(sizeof letters - 1))];
                typed += c;
                key(c == ' ' ? XK_space : static_cast<KeySym>(static_cast<unsigned char>(c)));
            }
            note("type \"" + typed + "\"");
        } else if (roll < 92) {
            // Any window of the program, mapped or not: a close may be queued for a hidden one.
            // Closing the setup window ends the program: rarer, so that games get played.
            if (!windows_.empty()) {
                auto it = windows_.begin();
                std::advance(it, pick(static_cast<int>(windows_.size())));
                if (it->second != Kind::Setup || pick(4) == 0) {
                    closeRequest(it->first);
                    note(std::string("close ") + KindNames[static_cast<int>(it->second)]);
                }
            }
        } else {
            // Anywhere on the screen, on the program's windows or beside them.
            const int x = pick(640), y = pick(520);
            clickAt(x, y);
            note("click screen(" + std::to_string(x) + "," + std::to_string(y) + ")");
        }
    }

    // Ends the program as a player would, then checks how it ended.
    void finish() {
        const auto start = Clock::now();
        while (pid_ > 0 && !failed_ && Clock::now() - start < 30s) {
            const Snapshot shot = snapshot();
            Window target = None;
            Kind kind = Kind::Other;
            for (const auto& [window, what] : shot.mapped) {
                // The result window first, then the message box, the game, the setup window.
                const auto rank = [](Kind k) {
                    return k == Kind::Result ? 0 : k == Kind::Other ? 1 : k == Kind::Game ? 2 : 3;
                };
                if (target == None || rank(what) < rank(kind)) {
                    target = window;
                    kind = what;
                }
            }
            if (kind == Kind::Result) {
                if (const auto at = origin(target)) {
                    clickAt(at->x + ResultSpots[1].x, at->y + ResultSpots[1].y); // "Quit"
                }
            } else if (target != None) {
                closeRequest(target);
            }
            std::this_thread::sleep_for(200ms);
            check();
            reapIfEnded();
        }
        if (pid_ > 0 && !failed_) {
            fail("the program did not end when asked to");
        }
    }

    Display* display_;
    Window root_;
    std::string program_;
    unsigned seed_;
    int events_;
    std::chrono::seconds limit_;
    std::mt19937 random_;
    Atom protocolsAtom_, deleteAtom_;

    pid_t pid_ = -1;
    std::string log_;
    std::map<Window, Kind> windows_;
    bool failed_ = false;
    std::optional<Clock::time_point> badSince_;
    std::string badWhat_;
    Clock::time_point lastMapped_ = Clock::now();
    std::vector<std::string> recent_;
    bool seenGame_ = false, seenResult_ = false;
    int games_ = 0, results_ = 0, runs_ = 0;
};

int envNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

} // namespace

int main(int argc, char** argv) {
    std::string program;
    int seeds = 3;
    int events = 1500;
    int seconds = 60;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seeds" && i + 1 < argc) {
            seeds = std::atoi(argv[++i]);
        } else if (arg == "--events" && i + 1 < argc) {
            events = std::atoi(argv[++i]);
        } else if (arg == "--seconds" && i + 1 < argc) {
            seconds = std::atoi(argv[++i]);
        } else {
            program = arg;
        }
    }
    if (program.empty()) {
        std::fputs("usage: kelvane_xstorm KELVANE [--seeds N] [--events N] [--seconds S]\n",
                   stderr);
        return 2;
    }
    events = envNumber("KELVANE_XSTORM_EVENTS", events);
    seconds = envNumber("KELVANE_XSTORM_SECONDS", seconds);
    std::vector<unsigned> list;
    if (const int one = envNumber("KELVANE_XSTORM_SEED", 0); one > 0) {
        list.push_back(static_cast<unsigned>(one));
    } else {
        for (int s = 1; s <= seeds; ++s) {
            list.push_back(static_cast<unsigned>(s));
        }
    }

    std::signal(SIGPIPE, SIG_IGN);
    const pid_t xvfb = xserver::startXvfb("kelvane_xstorm", "1024x768x24");
    if (xvfb < 0) {
        return 1;
    }
    Display* display = nullptr;
    for (int attempt = 0; attempt < 100 && display == nullptr; ++attempt) {
        display = XOpenDisplay(nullptr);
        if (display == nullptr) {
            std::this_thread::sleep_for(50ms);
        }
    }
    int status = 1;
    if (display == nullptr) {
        std::fputs("kelvane_xstorm: cannot open the Xvfb display\n", stderr);
    } else {
        int eventBase = 0, errorBase = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
            std::fputs("kelvane_xstorm: the X server has no XTEST extension\n", stderr);
        } else {
            XSetErrorHandler(xserver::ignoreErrors);
            status = 0;
            for (const unsigned seed : list) {
                Storm storm(display, program, seed, events, std::chrono::seconds(seconds));
                if (!storm.run()) {
                    status = 1;
                    break;
                }
            }
        }
        XCloseDisplay(display);
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    return status;
}
