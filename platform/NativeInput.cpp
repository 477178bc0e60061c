/*
 * Sorts events into player input and the rest, and puts a window's own eventFilter() in front of
 * its native window, where ModalForm drops input that arrives while hidden.
 */
#include "platform/NativeInput.h"

#include <QWidget>
#include <QWindow>

namespace kelvane::platform {

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::ContextMenu:
        return true;
    // Enter, Leave and hover events land here; ModalForm tests for those separately while docked.
    default:
        return false;
    }
}

bool isInputWhileHidden(const QWidget& window, const QEvent& event) {
    return !window.isVisible() && isInput(event.type());
}

void watchNativeWindow(QWidget& window) {
    // Null until the native window exists, and then nothing is installed; ModalForm therefore
    // calls this from showEvent().
    if (QWindow* handle = window.windowHandle()) {
        handle->installEventFilter(&window);
    }
}

} // namespace kelvane::platform
