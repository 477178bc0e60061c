#include "platform/browser/PageFit.h"

#include "platform/ModalForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelvane::platform {

namespace {

// Qt's browser platform frames a window with a 4-pixel border and an 18-pixel title bar, in the
// page's pixels at every scale.
constexpr QMargins BrowserFrame{4, 26, 4, 4};
// The least room left between the group and the page's edges when it is scaled down.
constexpr int PageMargin = 8;

struct Placed {
    QWidget* window;
    QPoint designed; // the frame's designed place
};

class PageFit : public QObject {
public:
    PageFit(std::vector<QWidget*> windows, ModalForm& result, std::function<void()> fitted)
        : QObject(&result), result_(result), fitted_(std::move(fitted)) {
        for (QWidget* window : windows) {
            placed_.push_back({window, window->pos()});
        }
        resultDesigned_ = result.pos();
        QScreen* screen = QGuiApplication::primaryScreen();
        // Coalesced: one fit after a burst of size changes, and none inside Qt's own handling.
        connect(screen, &QScreen::geometryChanged, this, [this] {
            QTimer::singleShot(0, this, [this] {
                fit();
                fitted_();
            });
        });
        fit();
        fitted_();
    }

private:
    // The group on the page at `scale`, at the windows' designed places: each frame's place and
    // content scale, the frames themselves do not. The result window goes below the grid.
    QRectF shownGroup(double scale) const {
        const auto shown = [scale](QPoint framePlace, QSize content) {
            return QRectF(QPointF(framePlace) * scale,
                          QSizeF(content) * scale +
                              QSizeF(BrowserFrame.left() + BrowserFrame.right(),
                                     BrowserFrame.top() + BrowserFrame.bottom()));
        };
        QRectF group;
        for (const Placed& placed : placed_) {
            group |= shown(placed.designed, placed.window->size());
        }
        // The frame in the windows' pixels, where the result window measures the grid from.
        const QMargins frame(int(std::ceil(BrowserFrame.left() / scale)),
                             int(std::ceil(BrowserFrame.top() / scale)),
                             int(std::ceil(BrowserFrame.right() / scale)),
                             int(std::ceil(BrowserFrame.bottom() / scale)));
        const QRect result = result_.frameWhenShown(frame).translated(-offset_);
        group |= shown(result.topLeft(), result_.size());
        return group;
    }

    void fit() {
        QScreen* screen = QGuiApplication::primaryScreen();
        // The page's own size, in CSS pixels, whatever the scale now.
        const QSize page = screen->handle()->geometry().size();
        const QRectF designed = shownGroup(1.0);
        double scale = 1.0;
        QPoint offset;
        if (!QRectF(QPoint(), page).contains(designed)) {
            const QSizeF room = QSizeF(page) - QSizeF(2 * PageMargin, 2 * PageMargin);
            const auto fits = [this, room](double s) {
                const QSizeF size = shownGroup(s).size();
                return size.width() <= room.width() && size.height() <= room.height();
            };
            // Never fewer device pixels than the windows' own: Qt 6.4's widgets draw their
            // contents unscaled, and cut off, in windows drawn below one device pixel to a
            // pixel. On a screen of one device pixel to a CSS pixel the windows only move.
            const double lowest = std::min(1.0, 1.0 / screen->handle()->devicePixelRatio());
            // The largest scale that fits, to a hundredth of a pixel on the page.
            double low = lowest;
            double high = 1.0;
            if (fits(high)) {
                low = high;
            }
            while (high - low > 1e-4) {
                const double middle = (low + high) / 2;
                (fits(middle) ? low : high) = middle;
            }
            scale = low;
            // Centred on the page where it fits; where it cannot, from the page's top left
            // corner, so that the title bars stay in reach.
            const QRectF group = shownGroup(scale);
            const QPointF corner(
                std::max<double>(PageMargin, (page.width() - group.width()) / 2),
                std::max<double>(PageMargin, (page.height() - group.height()) / 2));
            offset = ((corner - group.topLeft()) / scale).toPoint();
        }
        if (scale == scale_ && offset == offset_) {
            return;
        }
        const bool rescaled = scale != scale_;
        scale_ = scale;
        offset_ = offset;
        if (rescaled) {
            // Qt's own scale of a screen's windows, as QT_SCREEN_SCALE_FACTORS sets it, below 1
            // too: every window draws at the page's pixel density times the scale.
            QHighDpiScaling::setScreenFactor(screen, scale);
            QGuiApplicationPrivate::resetCachedDevicePixelRatio();
        }
        for (const Placed& placed : placed_) {
            place(*placed.window, placed.designed + offset);
        }
        // The result goes below the grid from its new designed place, once the game window's
        // move has come back from the window system.
        place(result_, result_.pos());
        QTimer::singleShot(0, this,
                           [this] { result_.setDesignedPlace(resultDesigned_ + offset_); });
    }

    // Puts a window's frame at `frame`, in the windows' pixels. A native window keeps its size
    // in the page's pixels when the scale changes: it is given its size again.
    static void place(QWidget& window, QPoint frame) {
        window.move(frame);
        if (QWindow* native = window.windowHandle();
            native != nullptr && native->handle() != nullptr) {
            native->resize(window.size());
            native->setFramePosition(frame);
            // Drawn again at the new scale: the same size in the windows' pixels asks for no
            // painting by itself.
            window.update();
        }
    }

    ModalForm& result_;
    std::function<void()> fitted_;
    std::vector<Placed> placed_;
    QPoint resultDesigned_;
    double scale_ = 1.0;
    QPoint offset_;
};

} // namespace

void fitToPage(std::vector<QWidget*> windows, ModalForm& result, std::function<void()> fitted) {
    new PageFit(std::move(windows), result, std::move(fitted));
}

} // namespace kelvane::platform
