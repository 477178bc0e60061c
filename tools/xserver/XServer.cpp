/*
 * Starts a private Xvfb, launches a program on it and reads window properties to tell who owns a
 * window and whether a window manager is running. The pieces meet in the environment: startXvfb
 * sets DISPLAY in the calling process, and execProgram, run in a child forked afterwards, inherits
 * it. Both kinds of child tie their life to their parent's before they exec.
 */
#include "XServer.h"

#include <X11/Xatom.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

namespace kelvane::xserver {

namespace {

// A child of a test ends with it: a test that dies leaves no server or game behind holding its
// output, which the test runner would wait on until the test's time ran out.
void endWithParent(pid_t parent) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The death signal covers only a parent that dies after prctl. If it died earlier, the child
    // already has another parent, so the changed id is the cue to quit.
    if (getppid() != parent) {
        _exit(127);
    }
}

} // namespace

pid_t startXvfb(const char* who, const char* screen) {
    int fds[2];
    if (pipe(fds) != 0) {
        return -1;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        endWithParent(parent);
        close(fds[0]);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        // The write end stays open across exec, so its number can be handed to Xvfb as text.
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // With the parent's copy closed, read reports end of file if Xvfb exits early or fork failed,
    // instead of blocking forever.
    close(fds[1]);
    // Xvfb writes the display number it took, then a newline, once it accepts connections.
    char number[16] = {};
    ssize_t got = 0;
    // A read may deliver only part of the number, so keep going until the newline. At most 15
    // bytes are taken, leaving the last zero as terminator.
    while (got < static_cast<ssize_t>(sizeof number) - 1) {
        const ssize_t n = read(fds[0], number + got, sizeof number - 1 - got);
        if (n <= 0) {
            break;
        }
        got += n;
        if (std::memchr(number, '\n', static_cast<std::size_t>(got)) != nullptr) {
            break;
        }
    }
    close(fds[0]);
    if (got <= 0) {
        std::fprintf(stderr, "%s: could not start Xvfb (install the xvfb package)\n", who);
        return -1;
    }
    // "99\n" becomes ":99".
    std::string name = ":";
    name.append(number, std::strcspn(number, "\n"));
    setenv("DISPLAY", name.c_str(), 1);
    return pid;
}

pid_t windowPid(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    pid_t pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr) {
        if (type == XA_CARDINAL && format == 32 && count == 1) {
            // Xlib hands back format 32 items as unsigned long, even where that is 64 bits wide.
            pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
        }
        XFree(data);
    }
    return pid;
}

void execProgram(const char* program) {
    endWithParent(getppid());
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("LANGUAGE");
    unsetenv("WAYLAND_DISPLAY");
    execl(program, program, static_cast<char*>(nullptr));
}

namespace {

Window checkWindow(Display* display, Window window) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window named = None;
    if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        if (type == XA_WINDOW && format == 32 && count == 1) {
            named = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
        }
        XFree(data);
    }
    return named;
}

} // namespace

bool waitForWindowManager(Display* display, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        const Window named = checkWindow(display, DefaultRootWindow(display));
        // A manager that died can leave its property on the root window, so the named window must
        // also name itself. If that window is gone, the request raises an X error, which ends the
        // process under Xlib's default handler; ignoreErrors lets polling continue.
        if (named != None && checkWindow(display, named) == named) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

} // namespace kelvane::xserver
