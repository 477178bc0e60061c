#include "platform/ModalForm.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

// While the result window is up, it and the window under it go down to the taskbar and come
// back together, whichever of the two the player (or the window manager) minimised or restored.

namespace kelvane::platform {

namespace {

// A modal window and the window under it go down to the taskbar and come back together,
// the modal one in front: restoring either brings both back. `changed` has just been
// minimised or restored.
void minimiseTogether(QWidget& changed, QWidget& other, QWidget& modal) {
    if (changed.isMinimized()) {
        if (!other.isMinimized()) {
            other.showMinimized();
        }
        return;
    }
    if (other.isMinimized()) {
        other.showNormal();
    }
    modal.raise();
    modal.activateWindow();
}

} // namespace

bool ModalForm::isMinimiseOrRestore(const QWidget& window, const QEvent& event) {
    // The program's own requests are left out: a window manager may refuse them (mutter keeps
    // a modal dialog up).
    if (event.type() != QEvent::WindowStateChange || !event.spontaneous()) {
        return false;
    }
    const auto& change = static_cast<const QWindowStateChangeEvent&>(event);
    return ((change.oldState() ^ window.windowState()) & Qt::WindowMinimized) != 0;
}

void ModalForm::followMinimiseOrRestore(QWidget& changed, QWidget& other) {
    // A window manager may take both windows down or up itself (KWin takes a modal window's
    // owner along), and its changes to the two arrive together. Decide once all of them are
    // in: asking again for what is already done would put a request on the way that lands
    // after the player's next one and undoes it.
    QTimer::singleShot(
        0, this, [this, changed = QPointer<QWidget>(&changed), other = QPointer<QWidget>(&other)] {
            if (changed != nullptr && other != nullptr && isVisible() && changed->isVisible() &&
                other->isVisible()) {
                minimiseTogether(*changed, *other, *this);
            }
        });
}

void ModalForm::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (!docked_ && host_ != nullptr && isMinimiseOrRestore(*this, *event)) {
        followMinimiseOrRestore(*this, *host_);
    }
}

} // namespace kelvane::platform
