#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace kelvane::platform {

// The rectangle a widget covers on the screen as the window system shows it now. A window
// manager that honours placement puts a window's frame at the place asked for, so the
// content starts lower by the height of its title bar.
QRect shownOnScreen(const QWidget& widget);

// The space left between what a window keeps in view and the frame of the window below it.
// Short title bars (openbox's 21 pixels of frame) leave at least this under the designed
// places already.
inline constexpr int FrameGap = 10;

// Where a window whose frame is designed to start at `designed` goes so that its frame,
// `frameSize` with the title bar, starts at least FrameGap below `keptInView`. Where the
// designed place already does so, it is the designed place. Moved down, the frame stays on
// `screen`, if need be over what was to be kept in view.
QPoint frameBelow(QPoint designed, QSize frameSize, const QRect& keptInView, const QRect& screen);

} // namespace kelvane::platform
