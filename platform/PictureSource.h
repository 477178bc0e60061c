#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSizeF>

namespace kelvane::platform {

// Where a control's pixels fall among its window's device pixels. Qt's raster engine puts
// the control's top left corner at `origin` = its place in the window times the ratio, which
// is fractional at ratios such as 1.5, and lets it paint the whole pixels from the rounded
// origin up to the rounded far corner: `pixels`, in the window's device coordinates.
struct DeviceGrid {
    DeviceGrid() = default;
    DeviceGrid(qreal ratio, QPointF origin, QSizeF logicalSize)
        : ratio(ratio), origin(origin),
          pixels(QPoint(qRound(origin.x()), qRound(origin.y())),
                 QPoint(qRound(origin.x() + logicalSize.width() * ratio) - 1,
                        qRound(origin.y() + logicalSize.height() * ratio) - 1)) {}

    // The control's own coordinates of the centre of device pixel (x, y) of `pixels`,
    // counted from its top left.
    QPointF centreOf(int x, int y) const {
        return {(pixels.left() + x + 0.5 - origin.x()) / ratio,
                (pixels.top() + y + 0.5 - origin.y()) / ratio};
    }

    bool operator==(const DeviceGrid& other) const {
        return ratio == other.ratio && origin == other.origin && pixels == other.pixels;
    }

    qreal ratio = 1;
    QPointF origin;
    QRect pixels;
};

// Pictures that a control draws masked by index: into its picture, and into the sharp
// companion of that picture that a high-density screen shows.
class PictureSource {
public:
    // Draws picture `index` masked at the top left of `target`; answers false for an index
    // outside the source, drawing nothing.
    virtual bool draw(QImage& target, int index) const = 0;
    // The same drawing at device resolution: `target` covers `grid.pixels`.
    virtual bool drawSharp(QImage& target, int index, const DeviceGrid& grid) const = 0;

protected:
    ~PictureSource() = default;
};

} // namespace kelvane::platform
