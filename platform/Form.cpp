#include "platform/Form.h"

#include "platform/NativeInput.h"
#include "platform/WindowDesign.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QShowEvent>
#include <QWindow>

namespace kelvane::platform {

namespace {

Form* mainForm = nullptr;
bool inClose = false;

} // namespace

void requestQuit() {
    // Queued, so the handler that asked and any modal loop around it run to their end first.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
    // Before the layout builds the controls, so that each lays out its text once, in the
    // font it keeps.
    setFont(dialogFont());
    if (mainForm == nullptr) {
        mainForm = this;
    }
}

Form::~Form() {
    if (mainForm == this) {
        mainForm = nullptr;
    }
}

bool Form::isMainForm() const { return mainForm == this; }

void Form::Show() {
    show();
    raise();
    activateWindow();
}

void Form::Hide() { hide(); }

void Form::Close() {
    // Qt destroys the native window of a window it closes; a secondary window only hides,
    // keeping its native window for the next showing.
    if (isMainForm()) {
        inClose = true;
        close();
        inClose = false;
    } else {
        Hide();
    }
}

bool Form::closingOnRequest() { return inClose; }

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The frame's close request and queued input reach the native window first; see
    // eventFilter().
    watchNativeWindow(*this);
    // Spontaneous show events come from the window system (a restore from minimised);
    // only a show() from the program is a new showing.
    if (!event->spontaneous()) {
        emit showing();
    }
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized) != 0) {
        setWindowState(windowState() & ~Qt::WindowMaximized);
    }
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();
    if (isMainForm()) {
        requestQuit();
    } else if (event->spontaneous()) {
        emit closedByUser();
    }
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && isInputWhileHidden(*this, *event)) {
        return true;
    }
    // A close accepted by the native window would destroy it: a secondary window closed with
    // its frame hides instead, as Close() does, and keeps its native window.
    if (event->type() == QEvent::Close && watched == windowHandle() && !isMainForm()) {
        // A close request queued before the program hid the window has nothing left to do.
        if (isVisible()) {
            Hide();
            emit closedByUser();
        }
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kelvane::platform
