#pragma once

#include "platform/Form.h"

#include <QDialog>
#include <QPoint>

#include <functional>
#include <optional>
#include <vector>

class QEventLoop;

namespace kelvane::platform {

// A message box with one OK button, modal over every window of the program; `then` runs once
// it is closed, and the call returns after that.
void showInformation(QWidget* parent, const QString& title, const QString& text,
                     const std::function<void()>& then);

// A window that is only ever shown modally and that only its own buttons may close:
// Escape and every close request from the desktop are ignored.
class ModalForm : public QDialog {
    Q_OBJECT
public:
    explicit ModalForm(QWidget* parent = nullptr);

    // Where the desktop does not honour placement, the window shows docked in `host`
    // instead: below the host's content, which grows by the window's height for as long as
    // it is up, so nothing of the host is covered. The host's caption shows this window's
    // while docked, and the rest of the host takes no input, as under a modal window.
    void setHost(Form* host);
    bool isDocked() const { return docked_; }
    // Where the desktop honours placement, the window's frame starts below these controls as
    // they show on the screen, or at its designed place where that is below them already.
    void keepInView(std::vector<const QWidget*> controls);
    // Where the frame, with `frame` around the content, shows when nothing stops it going
    // below what it keeps in view; for windows not yet shown, at their designed places.
    QRect frameWhenShown(const QMargins& frame) const;
    // Moves the designed place; a window that is up goes at once to where it would show.
    void setDesignedPlace(QPoint place);

    // Shows the window in front, blocks input to every other window of the program and
    // returns after the window has been closed; its answer comes from its buttons.
    int ShowModal();
    // Ends the modal showing with a cancel result.
    void Close();

    void reject() override; // Escape

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Return and Enter press the focused button; no button is drawn as the default one.
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // Minimised or restored, the window takes its host with it.
    void changeEvent(QEvent* event) override;

private:
    // What follows the modal showing, once the window is closed.
    void afterModal();
    void placeClearOfKeptInView();

    // Docked in the host (ModalDock.cpp).
    void dock();
    int showDocked();
    void closeDocked();
    // Whether `event` is meant for the rest of the host, which takes none while docked.
    bool isForHostWhileDocked(QObject* watched, QEvent& event);

    // Going down and up with the host (ModalFollow.cpp).
    // Whether the window manager minimised or restored `window`.
    static bool isMinimiseOrRestore(const QWidget& window, const QEvent& event);
    // Takes `other` down or up with `changed`, which the window manager minimised or restored.
    void followMinimiseOrRestore(QWidget& changed, QWidget& other);

    Form* host_ = nullptr;
    bool docked_ = false;
    QSize hostSize_;
    QString hostTitle_;
    QWidget* dockedFocus_ = nullptr;
    QEventLoop* dockedLoop_ = nullptr;
    std::vector<const QWidget*> keptInView_;
    std::optional<QPoint> designedPlace_;
};

} // namespace kelvane::platform
