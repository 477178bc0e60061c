#include "platform/ImageControl.h"

#include <QPainter>
#include <algorithm>

namespace kelvane::platform {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void ImageControl::setPicture(const QImage& picture) {
    picture_ = picture;
    strokes_.clear();
    traced_ = picture_.isNull();
    sharp_ = QImage();
    update();
}

void ImageControl::setPicture(const ImageControl& source) {
    picture_ = source.picture_;
    strokes_ = source.strokes_;
    traced_ = source.traced_;
    const DeviceGrid grid = deviceGrid();
    // The same pixels where both controls sit alike on the device grid; else rendered anew.
    const QPointF phase = grid.origin - grid.pixels.topLeft();
    const QPointF sourcePhase = source.sharpGrid_.origin - source.sharpGrid_.pixels.topLeft();
    if (!source.sharp_.isNull() && source.sharpGrid_.ratio == grid.ratio &&
        source.sharpGrid_.pixels.size() == grid.pixels.size() && sourcePhase == phase) {
        sharp_ = source.sharp_;
        sharpGrid_ = grid;
    } else {
        renderSharp(grid);
    }
    update();
}

void ImageControl::makeWhiteIfEmpty() {
    if (picture_.isNull()) {
        whiten();
    }
}

void ImageControl::whiten() {
    if (picture_.isNull()) {
        picture_ = QImage(size(), QImage::Format_RGB32);
    }
    picture_.fill(Qt::white);
    strokes_.clear();
    traced_ = true;
    renderSharp(deviceGrid());
    update();
}

bool ImageControl::draw(const PictureSource& source, int index) {
    makeWhiteIfEmpty();
    if (!source.draw(picture_, index)) {
        return false;
    }
    update();
    if (!traced_) {
        return true;
    }
    // Drawing a picture again covers all that its first drawing did: keep the last one only.
    const Stroke stroke{&source, index};
    strokes_.erase(std::remove(strokes_.begin(), strokes_.end(), stroke), strokes_.end());
    strokes_.push_back(stroke);
    const DeviceGrid grid = deviceGrid();
    if (!sharp_.isNull() && sharpGrid_ == grid) {
        source.drawSharp(sharp_, index, grid);
    } else {
        renderSharp(grid);
    }
    return true;
}

QImage& ImageControl::canvas() {
    makeWhiteIfEmpty();
    traced_ = false;
    strokes_.clear();
    sharp_ = QImage();
    update();
    return picture_;
}

void ImageControl::repaintNow() { repaint(); }

DeviceGrid ImageControl::deviceGrid() const {
    const qreal ratio = devicePixelRatioF();
    return {ratio, QPointF(mapTo(window(), QPoint(0, 0))) * ratio, QSizeF(size())};
}

void ImageControl::renderSharp(const DeviceGrid& grid) {
    sharpGrid_ = grid;
    if (grid.ratio == 1 || !traced_ || picture_.isNull() || grid.pixels.isEmpty()) {
        sharp_ = QImage();
        return;
    }
    sharp_ = QImage(grid.pixels.size(), QImage::Format_RGB32);
    sharp_.fill(Qt::white);
    for (const Stroke& stroke : strokes_) {
        stroke.source->drawSharp(sharp_, stroke.index, grid);
    }
}

void ImageControl::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    const QTransform& device = painter.deviceTransform();
    const bool scaledOnly =
        device.type() == QTransform::TxScale && device.m11() > 0 && device.m11() == device.m22();
    if (scaledOnly && traced_) {
        const DeviceGrid grid(device.m11(), device.map(QPointF(0, 0)), QSizeF(size()));
        if (sharp_.isNull() || !(sharpGrid_ == grid)) {
            renderSharp(grid);
        }
    }
    if (scaledOnly && !sharp_.isNull()) {
        const DeviceGrid& grid = sharpGrid_;
        // One companion pixel on each device pixel: the target maps to whole device pixels.
        const QRectF target(QPointF(grid.pixels.topLeft()) - grid.origin,
                            QSizeF(grid.pixels.size()));
        painter.drawImage(QRectF(target.topLeft() / grid.ratio, target.size() / grid.ratio), sharp_,
                          QRectF(sharp_.rect()));
        return;
    }
    painter.drawImage(QPoint(0, 0), picture_);
}

void ImageControl::mousePressEvent(QMouseEvent* event) { click_.press(event); }

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(event, *this)) {
        emit clicked();
    }
}

} // namespace kelvane::platform
