#pragma once

// What the tools that watch the program from outside, through an X server, share: an Xvfb of
// their own and the process behind a window.

#include <X11/Xlib.h>

#include <sys/types.h>

namespace kelvane::xserver {

// Starts an Xvfb on the first free display number it finds, with one screen of `screen`
// ("1280x1024x24"), and puts its name into $DISPLAY. Returns its process, or -1 after saying
// why on the standard error, prefixed with `who`.
pid_t startXvfb(const char* who, const char* screen);

// The process that owns `window`, from its _NET_WM_PID property; -1 when it has none.
pid_t windowPid(Display* display, Window window);

// In a child process: runs `program` in the designed English on the X server of $DISPLAY,
// with its standard input and output on /dev/null. Returns only if it cannot be run.
void execProgram(const char* program);

// Waits until a window manager runs on `display` (its _NET_SUPPORTING_WM_CHECK window names
// itself, as it does once the manager has taken the screen), at most `seconds`.
bool waitForWindowManager(Display* display, int seconds);

// Windows go away under a watcher (a process ended mid-request); such errors are expected.
int ignoreErrors(Display* display, XErrorEvent* error);

} // namespace kelvane::xserver
