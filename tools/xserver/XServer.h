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

// Windows go away under a watcher (a process ended mid-request); such errors are expected.
int ignoreErrors(Display* display, XErrorEvent* error);

} // namespace kelvane::xserver
