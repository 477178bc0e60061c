#include "platform/ModalForm.h"

#include "platform/Desktop.h"
#include "platform/NativeInput.h"
#include "platform/Placement.h"
#include "platform/WindowDesign.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

// The window itself and its modal showing where the program can wait for it (X11, Windows).
// Docked in its host where the desktop places windows itself: ModalDock.cpp. Going down and
// up with its host: ModalFollow.cpp.

namespace kelvane::platform {

void showInformation(QWidget* parent, const QString& title, const QString& text,
                     const std::function<void()>& then) {
    QMessageBox::information(parent, title, text);
    then();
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

QRect ModalForm::frameWhenShown(const QMargins& frame) const {
    const QSize frameSize = size().grownBy(frame);
    if (keptInView_.empty() || !designedPlace_) {
        return {pos(), frameSize};
    }
    QRect kept;
    for (const QWidget* control : keptInView_) {
        const QWidget* window = control->window();
        kept |= QRect(window->pos() + QPoint(frame.left(), frame.top()) +
                          control->mapTo(window, QPoint()),
                      control->size());
    }
    const QRect roomBelow(kept.topLeft(), QSize(1 << 20, 1 << 20));
    return {frameBelow(*designedPlace_, frameSize, kept, roomBelow), frameSize};
}

void ModalForm::setDesignedPlace(QPoint place) {
    designedPlace_ = place;
    if (isVisible()) {
        placeClearOfKeptInView();
    } else {
        move(place);
    }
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
    const int result = exec();
    afterModal();
    return result;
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
        closeDocked();
        return;
    }
    hide();
}

bool ModalForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && isInputWhileHidden(*this, *event)) {
        return true;
    }
    if (!docked_ && watched == host_ && isMinimiseOrRestore(*host_, *event)) {
        followMinimiseOrRestore(*host_, *this);
    }
    if (docked_ && isVisible() && isForHostWhileDocked(watched, *event)) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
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
    // Return on a focused button is pressed before it gets here (platform/ButtonKeys.h).
    QDialog::keyPressEvent(event);
    // Docked, no key goes on to the host: its grid is not to be played under the result.
    if (docked_) {
        event->accept();
    }
}

} // namespace kelvane::platform
