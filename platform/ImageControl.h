#pragma once

#include "platform/ClickTracker.h"

#include <QImage>
#include <QWidget>

namespace kelvane::platform {

// A fixed-size control that shows one picture and reports clicks.
// Pictures are implicitly shared, so setPicture() gives the control its own copy: later
// drawing on either side leaves the other unchanged.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);

    // The picture to draw on. An empty control gets a white bitmap of its own size first.
    // The control repaints once the caller returns to the event loop, or at once with repaintNow().
    QImage& canvas();
    void repaintNow();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    ClickTracker click_;
};

} // namespace kelvane::platform
