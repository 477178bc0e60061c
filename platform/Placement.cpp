#include "platform/Placement.h"

#include <QWidget>

#include <algorithm>

namespace kelvane::platform {

QRect shownOnScreen(const QWidget& widget) {
    // Qt keeps a window's place from the window system's reports of where its content went,
    // frame included, so this is where the player sees the widget.
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

QPoint frameBelow(QPoint designed, QSize frameSize, const QRect& keptInView, const QRect& screen) {
    const int clear = keptInView.bottom() + 1 + FrameGap;
    if (designed.y() >= clear) {
        return designed;
    }
    // Never off the screen's bottom: a window out of reach is worse than a covered grid.
    const int lowest = screen.bottom() + 1 - frameSize.height();
    return {designed.x(), std::max(designed.y(), std::min(clear, lowest))};
}

} // namespace kelvane::platform
