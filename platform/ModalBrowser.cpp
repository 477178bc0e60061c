#include "platform/Browser.h"
#include "platform/ModalForm.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QWindow>

// A browser cannot wait inside a call for a window to be answered: the result window and the
// message boxes are shown, the call returns at once, and their buttons give the answer.

namespace kelvane::platform {

namespace {

// Qt 6.4's browser platform draws the title bars itself, and its close button closes a window
// with QWindow::close(), which passes even where a modal window blocks it: the game window
// would close under its result. A desktop refuses that close, and so does this filter: while a
// modal window is up, no other window closes. (Moving a blocked window and its keys and clicks
// Qt already refuses; its maximise button is refused by every Form.)
class HoldBehindModal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close) {
            return false;
        }
        auto* window = qobject_cast<QWindow*>(watched);
        const QWindow* modal = QGuiApplication::modalWindow();
        if (window == nullptr || modal == nullptr || window == modal ||
            modal->isAncestorOf(window)) {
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
