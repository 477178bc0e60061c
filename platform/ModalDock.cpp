#include "platform/ModalForm.h"

#include "platform/NativeInput.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QWindow>

// Where the desktop places every window itself (a Wayland compositor), the result window
// shows docked in its host, below the host's content, instead of as a window that might be
// put over the finished grid.

namespace kelvane::platform {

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

void ModalForm::closeDocked() {
    dockedFocus_ = focusWidget();
    hide();
    qApp->removeEventFilter(this);
    host_->setFixedSize(hostSize_);
    host_->setWindowTitle(hostTitle_);
    if (dockedLoop_ != nullptr) {
        dockedLoop_->quit();
    }
}

bool ModalForm::isForHostWhileDocked(QObject* watched, QEvent& event) {
    // The desktop's close of the host is refused while the panel is up, as a window under a
    // modal window refuses it.
    if (event.type() == QEvent::Close && watched == host_->windowHandle()) {
        event.ignore();
        return true;
    }
    // The pointer's crossings too: the link label must not light up under the result.
    const QEvent::Type type = event.type();
    const bool crossing = type == QEvent::Enter || type == QEvent::Leave ||
                          type == QEvent::HoverEnter || type == QEvent::HoverMove ||
                          type == QEvent::HoverLeave;
    if (!isInput(type) && !crossing) {
        return false;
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

} // namespace kelvane::platform
