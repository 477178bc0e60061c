#include "platform/ModalForm.h"

#include "platform/Desktop.h"
#include "platform/NativeInput.h"
#include "platform/Placement.h"
#include "platform/WindowDesign.h"
#ifdef Q_OS_WASM
#include "platform/Browser.h"
#endif

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

namespace kelvane::platform {

namespace {

// The window manager minimised or restored `window`. The program's own requests are left
// out: a window manager may refuse them (mutter keeps a modal dialog up).
bool isMinimiseOrRestore(const QWidget& window, const QEvent& event) {
    if (event.type() != QEvent::WindowStateChange || !event.spontaneous()) {
        return false;
    }
    const auto& change = static_cast<const QWindowStateChangeEvent&>(event);
    return ((change.oldState() ^ window.windowState()) & Qt::WindowMinimized) != 0;
}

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

void showInformation(QWidget* parent, const QString& title, const QString& text,
                     const std::function<void()>& then) {
#ifdef Q_OS_WASM
    // Nothing can wait for the box in a browser: it answers when it is closed.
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
#else
    QMessageBox::information(parent, title, text);
    then();
#endif
}

ModalForm::ModalForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setFont(dialogFont());
    setModal(true);
}

void ModalForm::setHost(Form* host) { host_ = host; }

void ModalForm::keepInView(std::vector<const QWidget*> controls) {
    keptInView_ = std::move(controls);
    designedPlace_ = pos();
}

void ModalForm::placeClearOfKeptInView() {
    if (keptInView_.empty() || !designedPlace_) {
        return;
    }
    QRect kept;
    for (const QWidget* control : keptInView_) {
        kept |= shownOnScreen(*control);
    }
    // Qt knows a window's frame once the window manager has framed it (_NET_FRAME_EXTENTS);
    // before its first showing this window's is taken to be as tall as its host's.
    QSize frame = frameGeometry().size();
    if (frame == size() && host_ != nullptr) {
        frame += host_->frameGeometry().size() - host_->size();
    }
    const QPoint place = frameBelow(*designedPlace_, frame, kept,
                                    keptInView_.front()->screen()->availableGeometry());
    // A top-level window's pos() is its frame's place, and move() puts the frame there.
    if (place != pos()) {
        move(place);
    }
}

int ModalForm::ShowModal() {
    if (host_ != nullptr && !desktopHonoursPlacement()) {
        return showDocked();
    }
    placeClearOfKeptInView();
    // While this window is up, it and its host go down and come back together.
    if (host_ != nullptr) {
        host_->installEventFilter(this);
    }
    raise();
    activateWindow();
#ifdef Q_OS_WASM
    // Without a nested event loop: application modal (a window-modal one loses its block on a
    // click outside in this platform), shown, and finished by Close().
    setWindowModality(Qt::ApplicationModal);
    setResult(QDialog::Rejected);
    show();
    raise();
    activateWindow();
    announceWindow(*this);
    return result();
#else
    const int result = exec();
    afterModal();
    return result;
#endif
}

void ModalForm::afterModal() {
    if (host_ != nullptr) {
        host_->removeEventFilter(this);
    }
    // A window shown while this one was up (the setup window after "Play Again") could not
    // take the focus then; give it the focus now, so the keyboard works without a click.
    if (QApplication::activeWindow() == nullptr) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && qobject_cast<Form*>(window) != nullptr) {
                window->activateWindow();
                break;
            }
        }
    }
}

void ModalForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    watchNativeWindow(*this);
}

void ModalForm::Close() {
    // Hiding ends the modal loop as done() would, without destroying the native window.
    setResult(QDialog::Rejected);
    // Not isVisible(): the host may be hidden already ("Quit" hides it first).
    if (docked_ && !isHidden()) {
        dockedFocus_ = focusWidget();
        hide();
        qApp->removeEventFilter(this);
        host_->setFixedSize(hostSize_);
        host_->setWindowTitle(hostTitle_);
        if (dockedLoop_ != nullptr) {
            dockedLoop_->quit();
        }
        return;
    }
#ifdef Q_OS_WASM
    const bool wasUp = isVisible();
    hide();
    if (wasUp) {
        afterModal();
    }
#else
    hide();
#endif
}

void ModalForm::dock() {
    // Once: the window stays a part of its host from then on.
    dockedFocus_ = focusWidget();
    hostSize_ = host_->size();
    const QPoint place{(hostSize_.width() - width()) / 2, hostSize_.height()};
    setParent(host_, Qt::Widget);
    move(place);
    docked_ = true;
}

int ModalForm::showDocked() {
    if (!docked_) {
        dock();
    }
    hostTitle_ = host_->windowTitle();
    host_->setFixedSize(hostSize_.width(), hostSize_.height() + height());
    host_->setWindowTitle(windowTitle());
    // A screen reader entering the panel reads its caption and its message, as it reads a
    // window of its own.
    setAccessibleName(windowTitle());
    QStringList texts;
    for (const auto* label : findChildren<QLabel*>()) {
        texts.append(label->text());
    }
    setAccessibleDescription(texts.join(QLatin1Char(' ')));
    // Input meant for the rest of the host stops here while the panel is up.
    qApp->installEventFilter(this);
    setResult(QDialog::Rejected);
    show();
    raise();
    host_->Show();
    (dockedFocus_ != nullptr ? dockedFocus_ : this)->setFocus(Qt::OtherFocusReason);

    QEventLoop loop;
    dockedLoop_ = &loop;
    if (isVisible()) {
        loop.exec(QEventLoop::DialogExec);
    }
    dockedLoop_ = nullptr;
    return result();
}

bool ModalForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && isInputWhileHidden(*this, *event)) {
        return true;
    }
    if (!docked_ && watched == host_ && isMinimiseOrRestore(*host_, *event)) {
        followMinimiseOrRestore(*host_, *this);
    }
    if (!docked_ || !isVisible()) {
        return QDialog::eventFilter(watched, event);
    }
    // The desktop's close of the host is refused while the panel is up, as a window under a
    // modal window refuses it.
    if (event->type() == QEvent::Close && watched == host_->windowHandle()) {
        event->ignore();
        return true;
    }
    // The pointer's crossings too: the link label must not light up under the result.
    const QEvent::Type type = event->type();
    const bool crossing = type == QEvent::Enter || type == QEvent::Leave ||
                          type == QEvent::HoverEnter || type == QEvent::HoverMove ||
                          type == QEvent::HoverLeave;
    if (!isInput(type) && !crossing) {
        return QDialog::eventFilter(watched, event);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool inHost = widget != nullptr && (widget == host_ || host_->isAncestorOf(widget));
    const bool inPanel = widget != nullptr && (widget == this || isAncestorOf(widget));
    return inHost && !inPanel;
}

bool ModalForm::focusNextPrevChild(bool next) {
    if (!docked_) {
        return QDialog::focusNextPrevChild(next);
    }
    // Tab goes round this window's own controls, as in a window of its own.
    QList<QWidget*> chain;
    for (QWidget* w = nextInFocusChain(); w != this && isAncestorOf(w); w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisibleTo(this) && w->isEnabled()) {
            chain.append(w);
        }
    }
    if (chain.isEmpty()) {
        return false;
    }
    const qsizetype at = chain.indexOf(focusWidget());
    const qsizetype count = chain.size();
    const qsizetype to = at < 0 ? 0 : (at + (next ? 1 : count - 1)) % count;
    chain[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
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

void ModalForm::reject() {
    // Escape would close a dialog; this window closes only through its buttons.
}

void ModalForm::closeEvent(QCloseEvent* event) {
    // Only Close() ends this window, and it hides. A close event is always the desktop's
    // request: X11's window manager sends it as a spontaneous event, while Qt's Wayland
    // plugin turns the compositor's close into a close() of the window, so it arrives as if
    // the program had asked.
    event->ignore();
}

void ModalForm::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    // A held key repeats: only its first press counts, so a key held down to end a game
    // does not also answer this window.
    if (enter && button != nullptr && button->isEnabled() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat()) {
            button->click();
        }
        return;
    }
    QDialog::keyPressEvent(event);
    // Docked, no key goes on to the host: its grid is not to be played under the result.
    if (docked_) {
        event->accept();
    }
}

} // namespace kelvane::platform
