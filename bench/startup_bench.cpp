// Start-up of Kelvane against a bare Qt form, measured from outside both processes: the time
// from fork to the first painted frame of the program's window, as the X server sees it, and
// the resident memory at that moment. The two programs run in turn, round after round.
//
//   kelvane_startbench [--rounds N] [KELVANE BARE_FORM]
//
// Uses the X server named by $DISPLAY, or starts its own Xvfb when there is none.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include "XServer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace xserver = kelvane::xserver;

using Clock = std::chrono::steady_clock;
// Counted for each program from just before its fork.
constexpr auto Timeout = std::chrono::seconds(20);

struct Sample {
    double firstPaintMs = 0;
    // Resident pages counted in full, shared libraries included; -1 if it could not be read.
    long rssKb = 0;
    // The same pages, but each shared one divided among the processes that map it.
    long pssKb = 0;
};

// A "Name: value kB" line of a /proc file.
long procField(const std::string& path, const char* field) {
    std::ifstream in(path);
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(in, line)) {
        // The field must open the line and include its colon; strtol then skips the blanks and
        // stops before "kB".
        if (line.compare(0, length, field) == 0) {
            return std::strtol(line.c_str() + length, nullptr, 10);
        }
    }
    // Also reached when the file cannot be opened, as when the process has gone.
    return -1;
}

// Measures one program at a time over a connection that the caller opens and closes. run() forks
// the program, waitForFirstPaint() follows its window through X events, and owner_ carries the
// window's process back to run() for the memory figures.
class Bench {
public:
    explicit Bench(Display* display) : display_(display), root_(DefaultRootWindow(display)) {
        int errorBase = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &errorBase)) {
            std::fputs("kelvane_startbench: the X server has no DAMAGE extension\n", stderr);
            std::exit(2);
        }
        // Makes the server report each top-level window created or mapped; the XSync has this in
        // force before the first program starts.
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
    }

    // Answers nothing if the fork fails or no painted window appears; otherwise the program is
    // stopped, measured and killed before this returns, so two programs never run at once.
    std::optional<Sample> run(const std::string& program) {
        XSync(display_, True); // drop what earlier rounds left in the queue
        // Taken before the fork, so process creation and library loading count as start-up.
        const auto start = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            // A group of its own, so that whatever the program starts ends with it.
            setpgid(0, 0);
            const int null = open("/dev/null", O_RDWR);
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            // The first frame is only visible here through the X server, so Qt must not pick
            // another platform.
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            // Reached only when exec fails. _exit skips the exit handlers and stdio buffers copied
            // from the parent, which then sees a process that ended before painting.
            _exit(127);
        }
        if (pid < 0) {
            std::perror("fork");
            return std::nullopt;
        }
        std::optional<Sample> sample;
        const auto painted = waitForFirstPaint(pid, start);
        if (painted) {
            kill(-pid, SIGSTOP); // hold its memory where it was at the first frame
            // The memory of the process that owns the window: the program itself, or the one
            // a launcher such as Wine's started for it.
            const std::string owner = "/proc/" + std::to_string(owner_);
            sample = Sample{std::chrono::duration<double, std::milli>(*painted - start).count(),
                            procField(owner + "/status", "VmRSS:"),
                            procField(owner + "/smaps_rollup", "Pss:")};
        }
        // The negative number addresses the whole group, and SIGKILL ends even stopped processes.
        kill(-pid, SIGKILL);
        // Collects the child so that no zombie is left; if it ended early, waitForFirstPaint has
        // already done so and this returns at once.
        waitpid(pid, nullptr, 0);
        return sample;
    }

private:
    // A painted frame has content: a window that shows a single colour is not drawn yet.
    bool hasContent(Window window, int width, int height) {
        XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
        // XGetImage fails when, for example, the window is no longer viewable; that counts as not
        // painted yet.
        if (image == nullptr) {
            return false;
        }
        const unsigned long first = XGetPixel(image, 0, 0);
        bool varied = false;
        for (int y = 0; y < height && !varied; ++y) {
            for (int x = 0; x < width; ++x) {
                if (XGetPixel(image, x, y) != first) {
                    varied = true;
                    break;
                }
            }
        }
        XDestroyImage(image);
        return varied;
    }

    // Works in two stages: find the first ordinary window belonging to the program, then look at
    // its pixels after each damage report until they vary. Gives up when the program ends or the
    // time runs out.
    std::optional<Clock::time_point> waitForFirstPaint(pid_t pid, Clock::time_point start) {
        Window window = None;
        Damage damage = None;
        int width = 0, height = 0;
        std::optional<Clock::time_point> painted;
        const int fd = ConnectionNumber(display_);
        while (!painted) {
            while (!painted && XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == CreateNotify && window == None) {
                    // Under a reparenting window manager the map is seen on the window itself.
                    XSelectInput(display_, event.xcreatewindow.window, StructureNotifyMask);
                } else if (event.type == MapNotify && window == None &&
                           !event.xmap.override_redirect &&
                           startedBy(xserver::windowPid(display_, event.xmap.window), pid)) {
                    // Override-redirect windows, such as menus and tooltips, have been passed
                    // over. From here on the window is fixed, and later ones are ignored.
                    window = event.xmap.window;
                    owner_ = xserver::windowPid(display_, window);
                    XWindowAttributes attributes;
                    XGetWindowAttributes(display_, window, &attributes);
                    width = attributes.width;
                    height = attributes.height;
                    // With this level a report comes only when the damage goes from empty to
                    // non-empty, not for every drawing request.
                    damage = XDamageCreate(display_, window, XDamageReportNonEmpty);
                    // Anything drawn between the mapping and XDamageCreate raises no report, so
                    // the window is looked at once right away.
                    if (hasContent(window, width, height)) {
                        painted = Clock::now();
                    }
                } else if (event.type == damageEvent_ + XDamageNotify && window != None) {
                    // Emptying the damage lets the next drawing raise a report. It comes before
                    // the look at the pixels, so that drawing done after the look is still
                    // reported.
                    XDamageSubtract(display_, damage, None, None);
                    if (hasContent(window, width, height)) {
                        painted = Clock::now();
                    }
                }
            }
            if (painted) {
                break;
            }
            // Does not block; it also collects the child if it has ended.
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                std::fprintf(stderr, "kelvane_startbench: process %d ended before painting\n", pid);
                break;
            }
            if (Clock::now() - start > Timeout) {
                std::fprintf(stderr, "kelvane_startbench: no painted window in time\n");
                break;
            }
            pollfd wait{fd, POLLIN, 0};
            // Sleeps until the server sends something, but at most 50 ms, so that an ended program
            // or the timeout is noticed without any X event.
            poll(&wait, 1, 50);
        }
        if (damage != None) {
            XDamageDestroy(display_, damage);
        }
        return painted;
    }

    // Whether process `process` is `ancestor` or was started by it, directly or not.
    static bool startedBy(pid_t process, pid_t ancestor) {
        // Climbs from parent to parent, stopping at process 1 or after 16 steps; an unknown window
        // owner, given as 0 or less, is refused at once.
        for (int depth = 0; process > 1 && depth < 16; ++depth) {
            if (process == ancestor) {
                return true;
            }
            std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
            std::string line;
            std::getline(stat, line);
            // "pid (name) state ppid ...": the name may hold spaces and parentheses.
            const std::size_t close = line.rfind(')');
            if (close == std::string::npos) {
                return false;
            }
            // Four characters on from the parenthesis lies the parent: in "12 (a b) S 77 1" that
            // skips ") S " and reads 77.
            process = static_cast<pid_t>(std::strtol(line.c_str() + close + 4, nullptr, 10));
        }
        return false;
    }

    Display* display_;
    Window root_;
    int damageEvent_ = 0;
    // Set when the window is found, so it is valid only after waitForFirstPaint has answered a
    // time.
    pid_t owner_ = -1;
};

// Sorts its own copy, leaving the caller's order alone. The list must not be empty; an even count
// averages the middle two, so 1, 2, 3, 10 gives 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string besideSelf(const char* relative) {
    char self[4096];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = n > 0 ? std::string(self, static_cast<std::size_t>(n)) : std::string(".");
    // Keeps the directory with its slash. If the link could not be read, "." has no slash, npos +
    // 1 is 0, and the whole string goes, leaving a path relative to the current directory.
    dir.erase(dir.find_last_of('/') + 1);
    return dir + relative;
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 11;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rounds" && i + 1 < argc) {
            // atoi answers 0 for text that is no number, which becomes one round.
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--help" || arg == "-h") {
            std::puts("usage: kelvane_startbench [--rounds N] [KELVANE BARE_FORM]");
            return 0;
        } else {
            programs.push_back(arg);
        }
    }
    if (programs.empty()) {
        // The order matters: the first program is reported as kelvane, the second as bare.
        programs = {besideSelf("../kelvane"), besideSelf("kelvane_bare_form")};
    }
    if (programs.size() != 2) {
        std::fputs("usage: kelvane_startbench [--rounds N] [KELVANE BARE_FORM]\n", stderr);
        return 2;
    }

    pid_t xvfb = -1;
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        xvfb = xserver::startXvfb("kelvane_startbench", "1280x1024x24");
        if (xvfb < 0) {
            return 2;
        }
    }
    // Xlib's default handler ends the process on a protocol error, and a measured window can
    // vanish between its event and a request about it.
    XSetErrorHandler(xserver::ignoreErrors);
    // A null name means $DISPLAY, which the forked programs inherit, so both sides use the same
    // server.
    Display* connection = XOpenDisplay(nullptr);
    if (connection == nullptr) {
        std::fprintf(stderr, "kelvane_startbench: cannot open display %s\n",
                     std::getenv("DISPLAY"));
        return 2;
    }
    Bench bench(connection);
    std::printf("display %s; %d rounds after one warm-up, the two programs in turn\n",
                DisplayString(connection), rounds);
    std::printf("%5s %12s %10s %7s %12s %10s %7s %12s %10s %7s\n", "round", "kelvane ms", "bare ms",
                "ratio", "kelvane RSS", "bare RSS", "ratio", "kelvane PSS", "bare PSS", "ratio");

    std::vector<double> paintRatios, rssRatios, pssRatios, kelvaneMs, bareMs;
    int failures = 0;
    // Round 0 is the warm-up, hence <=: 11 rounds make 12 passes.
    for (int round = 0; round <= rounds; ++round) {
        // Alternate which program goes first so that neither always meets a warmer machine.
        std::optional<Sample> kelvane, bare;
        if (round % 2 == 0) {
            kelvane = bench.run(programs[0]);
            bare = bench.run(programs[1]);
        } else {
            bare = bench.run(programs[1]);
            kelvane = bench.run(programs[0]);
        }
        if (!kelvane || !bare) {
            // A round counts only if both programs painted, since half a pair gives no ratio; a
            // failed warm-up counts as a failure too.
            ++failures;
            continue;
        }
        if (round == 0) {
            continue; // warm-up: loads the libraries into the page cache
        }
        // Dividing within the round cancels slow drift of the machine: 300 ms against 240 ms gives
        // 1.25.
        const double paint = kelvane->firstPaintMs / bare->firstPaintMs;
        const double rss = double(kelvane->rssKb) / double(bare->rssKb);
        const double pss = double(kelvane->pssKb) / double(bare->pssKb);
        paintRatios.push_back(paint);
        rssRatios.push_back(rss);
        pssRatios.push_back(pss);
        kelvaneMs.push_back(kelvane->firstPaintMs);
        bareMs.push_back(bare->firstPaintMs);
        std::printf("%5d %12.1f %10.1f %7.3f %9ld kB %7ld kB %7.3f %9ld kB %7ld kB %7.3f\n", round,
                    kelvane->firstPaintMs, bare->firstPaintMs, paint, kelvane->rssKb, bare->rssKb,
                    rss, kelvane->pssKb, bare->pssKb, pss);
        // Shows each row as it is measured, even when the output goes to a pipe.
        std::fflush(stdout);
    }
    XCloseDisplay(connection);
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    // median and min_element below need at least one value.
    if (paintRatios.empty()) {
        std::fputs("kelvane_startbench: no round completed\n", stderr);
        return 1;
    }
    std::printf("median first paint: kelvane %.1f ms, bare %.1f ms\n", median(kelvaneMs),
                median(bareMs));
    std::printf("median of per-round ratios kelvane/bare: first paint %.3f (%.3f to %.3f), "
                "RSS %.3f, PSS %.3f\n",
                median(paintRatios), *std::min_element(paintRatios.begin(), paintRatios.end()),
                *std::max_element(paintRatios.begin(), paintRatios.end()), median(rssRatios),
                median(pssRatios));
    if (failures > 0) {
        std::printf("%d round(s) failed\n", failures);
    }
    // One failed round is enough for status 1, even though the medians were printed; 2 is kept for
    // wrong usage or an unusable display.
    return failures > 0 ? 1 : 0;
}
