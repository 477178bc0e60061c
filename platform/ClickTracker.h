#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace kelvane::platform {

// A click is a left-button press and release, both on the same control.
class ClickTracker {
public:
    void press(QMouseEvent* event) {
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }

    // Answers whether this release completes a click on `control`.
    bool release(QMouseEvent* event, const QWidget& control) {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           control.rect().contains(event->position().toPoint());
        pressed_ = false;
        event->accept();
        return click;
    }

private:
    bool pressed_ = false;
};

} // namespace kelvane::platform
