#pragma once

#include <QDialog>
#include <QEventLoop>
#include <QPoint>
#include <QWidget>

#include <optional>
#include <vector>

namespace kelvane::platform {

// Settings every designed window shares: its fixed place on the screen and fixed client size,
// the button-face background, plain-text labels and labels sized to their text, mirrored in
// a right-to-left language. (The dialog
// font the windows have from their construction on, before their layout builds the controls.)
void applyWindowDesign(QWidget& window, QPoint screenPosition);

// In a right-to-left window, moves every control to its mirror image across the window; the
// controls that share an "unmirroredBlock" name move together, keeping their order inside.
void mirrorForRightToLeft(QWidget& window);

// The font the layouts are designed for, or a free sans of the same pixel height.
QFont dialogFont();

// Ends the program once the running handlers and any modal loop around them have returned.
void requestQuit();

// Whether the windows are on a Wayland compositor, through Qt's Wayland plugin.
bool onWayland();

// Whether windows appear where the program puts them. X11 places them so, with no window
// manager or one that honours the program's placement; a Wayland compositor places every
// window itself.
bool desktopHonoursPlacement();
// Tests stand in for a desktop that places windows itself.
void setDesktopHonoursPlacement(bool honours);

// A top-level window of the game. The first one created is the main window: closing it ends
// the program. Closing any other hides it. Like the result window, a hidden one ignores the
// input that still reaches it.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    bool isMainForm() const;

    void Show();  // visible and in front; a hidden window announces `showing` first
    void Hide();  // invisible; everything it holds stays
    void Close(); // main window: request the end of the program; otherwise hide

signals:
    // Every change from hidden to shown, inside the call that shows the window and before it
    // reaches the screen. A restore from minimised is not a showing.
    void showing();
    // The user closed the window with its frame (never for the main window).
    void closedByUser();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A fixed-size window is never maximised, even where a title bar drawn by the toolkit
    // offers it (Qt 6.4's own decorations on Wayland ignore the fixed size).
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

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

    // Shows the window in front, blocks input to every other window of the program and
    // returns after the window has been closed.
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
    int showDocked();
    void dock();
    void placeClearOfKeptInView();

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
