#pragma once

#include "platform/ClickTracker.h"

#include <QLabel>

namespace kelvane::platform {

// A label that reports the pointer entering and leaving it, and clicks.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    void setFontColor(const QColor& color);
    QColor fontColor() const;

signals:
    void mouseEntered();
    void mouseLeft();
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickTracker click_;
};

} // namespace kelvane::platform
