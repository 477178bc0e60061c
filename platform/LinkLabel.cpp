/*
 * Turns pointer events on a label into signals: presses and releases both go to click_, and its
 * answer on the release decides whether clicked is emitted.
 */
#include "platform/LinkLabel.h"

namespace kelvane::platform {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::setFontColor(const QColor& color) {
    // palette() returns a const reference, so a copy is changed and set back; the other colour
    // roles keep their values.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

QColor LinkLabel::fontColor() const { return palette().color(QPalette::WindowText); }

void LinkLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    emit mouseEntered();
}

void LinkLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    emit mouseLeft();
}

void LinkLabel::mousePressEvent(QMouseEvent* event) { click_.press(event); }

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(event, *this)) {
        emit clicked();
    }
}

} // namespace kelvane::platform
