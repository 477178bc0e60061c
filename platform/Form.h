#pragma once

#include <QWidget>

namespace kelvane::platform {

// Ends the program once the running handlers and any modal loop around them have returned.
void requestQuit();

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
    // Whether a Close() is running: the program's own close, which a modal window never holds
    // back, unlike a close from a window's frame.
    static bool closingOnRequest();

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

} // namespace kelvane::platform
