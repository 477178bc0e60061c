#pragma once

#include <QEvent>

class QWidget;

namespace kelvane::platform {

// What the two window bases share about input from the window system. Not for the windows of
// the game: they see only what the bases let through.

// A player's keys, pointer and touch.
bool isInput(QEvent::Type type);

// Input that the window system queued for a window before the program hid it still arrives
// after the hide; a hidden window must not act on it. (A key replayed into the hidden game
// window would play on a finished game.)
bool isInputWhileHidden(const QWidget& window, const QEvent& event);

// The window system's input enters through the native window: the window itself filters it
// there. Installing twice is harmless.
void watchNativeWindow(QWidget& window);

} // namespace kelvane::platform
