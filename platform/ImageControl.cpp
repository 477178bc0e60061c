#include "platform/ImageControl.h"

#include <QPainter>

namespace kelvane::platform {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void ImageControl::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

QImage& ImageControl::canvas() {
    if (picture_.isNull()) {
        picture_ = QImage(size(), QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }
    update();
    return picture_;
}

void ImageControl::repaintNow() { repaint(); }

void ImageControl::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

void ImageControl::mousePressEvent(QMouseEvent* event) { click_.press(event); }

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(event, *this)) {
        emit clicked();
    }
}

} // namespace kelvane::platform
