#include "platform/browser/Browser.h"
#include "platform/Form.h"
#include "platform/ModalForm.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

// A browser cannot wait inside a call for a window to be answered: the result window and the
// message boxes are shown, the call returns at once, and their buttons give the answer.

namespace kelvane::platform {

namespace {

// Qt 6.4's browser platform draws the title bars itself, and lets a click on a window that a
// modal window blocks reach further than a desktop does. The close button closes the window
// with QWindow::close(), which passes the block: the game window would close under its result.
// And the click makes the window the active one, so that the keyboard no longer reaches the
// modal window. While a modal window is up, this refuses every other window's close but the
// program's own (Form::Close()), and gives the keyboard back to the modal window. Moving a
// blocked window, and its keys and clicks, Qt already refuses; every Form refuses maximising.
class HoldBehindModal : public QObject {
public:
    explicit HoldBehindModal(QObject* parent) : QObject(parent) {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [](QWindow* focused) {
            if (isBlocked(focused)) {
                QPointer<QWindow> modal = QGuiApplication::modalWindow();
                QMetaObject::invokeMethod(
                    modal,
                    [modal] {
                        if (modal != nullptr && modal->isVisible()) {
                            modal->requestActivate();
                        }
                    },
                    Qt::QueuedConnection);
            }
        });
    }

    // Whether a modal window is up that `window` is not part of.
    static bool isBlocked(const QWindow* window) {
        const QWindow* modal = QGuiApplication::modalWindow();
        return window != nullptr && modal != nullptr && window != modal &&
               !modal->isAncestorOf(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close) {
            return false;
        }
        if (Form::closingOnRequest() || !isBlocked(qobject_cast<QWindow*>(watched))) {
            return false;
        }
        event->ignore();
        return true;
    }
};

// Once, before the first modal window shows.
void holdBehindModal() {
    static HoldBehindModal* const hold = [] {
        auto* filter = new HoldBehindModal(qApp);
        qApp->installEventFilter(filter);
        return filter;
    }();
    Q_UNUSED(hold);
}

} // namespace

void showInformation(QWidget* parent, const QString& title, const QString& text,
                     const std::function<void()>& then) {
    holdBehindModal();
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // The window under it takes the focus back, as a desktop gives it back.
    QObject::connect(box, &QDialog::finished, box, [parent, then] {
        if (parent != nullptr) {
            parent->window()->activateWindow();
        }
        then();
    });
    box->show();
    // A new window takes the focus only once the platform has put it up.
    QMetaObject::invokeMethod(
        box,
        [box] {
            box->raise();
            box->activateWindow();
        },
        Qt::QueuedConnection);
    announceWindow(*box);
}

int ModalForm::showWithoutWaiting() {
    // Application modal (a window-modal one loses its block on a click outside in this
    // platform), shown, and finished by Close().
    holdBehindModal();
    setWindowModality(Qt::ApplicationModal);
    setResult(QDialog::Rejected);
    show();
    raise();
    activateWindow();
    announceWindow(*this);
    return result();
}

void ModalForm::closeWithoutWaiting() {
    const bool wasUp = isVisible();
    hide();
    if (wasUp) {
        afterModal();
    }
}

} // namespace kelvane::platform
