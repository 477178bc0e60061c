#include "platform/ButtonKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace kelvane::platform {

namespace {

class ReturnPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish) {
            // A dialog would make its buttons defaults as they take the focus, or the next one
            // after the focused one as it shows: Return would then press one from elsewhere.
            if (auto* button = qobject_cast<QPushButton*>(watched); button && !button->isDefault()) {
                button->setAutoDefault(false);
            }
            return false;
        }
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys reach a button only while it has the focus.
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button == nullptr || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)) {
            return false;
        }
        // Taken here in every window alike, so that a dialog's button presses no more than a
        // window's: a held key repeats, and only its first press counts (a key held down to end
        // a game does not also answer the result window); with a modifier it presses nothing.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && !key->isAutoRepeat() && button->isEnabled()) {
            button->click();
        }
        return true;
    }
};

} // namespace

void pressFocusedButtonsWithReturn() {
    static QPointer<ReturnPresses> installed;
    if (installed || qApp == nullptr) {
        return;
    }
    installed = new ReturnPresses(qApp);
    qApp->installEventFilter(installed);
}

} // namespace kelvane::platform
