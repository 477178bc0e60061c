/*
 * Drives the real windows from test code and pins the randomness behind them. The fixture builds
 * the forms and swaps the program clock; the free functions then reach the forms through the
 * global pointers, so they work only between SetUp and TearDown. Starting a game first fixes the
 * clock and then clicks the start button, so the coin toss is settled before the game reads it.
 */
#include "Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace kelvane::testing {

void FormsTest::SetUp() {
    app::setIdentity();
    app::createForms();
    ui::FMain->Show();
    setClock(0);
}

void FormsTest::TearDown() {
    // The clock outlives the fixture, so a test's fixed value must be taken out here or it would
    // leak into the next test.
    rules::programClock() = rules::systemTimeOfDayMs;
    app::destroyForms();
}

void FormsTest::setClock(std::uint32_t millisecondsSinceMidnight) {
    rules::programClock() = [millisecondsSinceMidnight] { return millisecondsSinceMidnight; };
}

void click(QWidget* widget) {
    // Through the window, as the window system delivers it, so that a window blocked by the
    // modal result window gets the click exactly as a user's would reach it.
    QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center());
    ASSERT_NE(window->windowHandle(), nullptr) << "clicked on a window never shown";
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void clickCell(const char* name) {
    auto* cell = ui::FGame->findChild<platform::ImageControl*>(QLatin1String(name));
    ASSERT_NE(cell, nullptr) << name;
    click(cell);
}

ui::TFGame& game() { return *ui::FGame; }
const rules::Board& gameBoard() { return ui::FGame->currentGame().board(); }
int firstPlayer() { return ui::FGame->currentGame().firstPlayer(); }

void resumeFrom(const rules::Board& board, std::int32_t toMove) {
    ui::FGame->resume(rules::Game::fromPosition(board, toMove, ui::FGame->currentGame().mode(),
                                                rules::sharedRandom(), rules::programClock()));
}
ui::TFMain& setup() { return *ui::FMain; }
ui::TFWin& result() { return *ui::FWin; }

// The event is marked spontaneous, as if it came from the window system, and delivered
// synchronously, so its accepted flag is final when notify returns.
bool closeWithFrame(QWidget* window) {
    QCloseEvent request;
    QSpontaneKeyEvent::setSpontaneous(&request);
    QCoreApplication::instance()->notify(window->windowHandle(), &request);
    return request.isAccepted();
}

void windowSystemShows(QWidget* window) {
    QShowEvent shown;
    QSpontaneKeyEvent::setSpontaneous(&shown);
    QCoreApplication::instance()->notify(window, &shown);
}

// Call this before the action that opens the window: the zero timer fires inside the modal loop.
// If it fires while the window is hidden, the answer is dropped and the flag stays false.
std::shared_ptr<bool> whenResultShows(std::function<void()> answer) {
    auto ran = std::make_shared<bool>(false);
    QTimer::singleShot(0, ui::FWin, [ran, answer = std::move(answer)] {
        if (ui::FWin->isVisible()) {
            *ran = true;
            answer();
        }
    });
    return ran;
}

QImage pieceOnWhite(int index) {
    QImage image(75, 75, QImage::Format_RGB32);
    image.fill(Qt::white);
    ui::FMain->ImageList1.draw(image, index);
    return image;
}

QImage drawnOver(QImage base, int index) {
    base.detach();
    ui::FMain->ImageList1.draw(base, index);
    return base;
}

void startGame(int firstPlayer) {
    // Toss 0 is met at clock 0 and toss 1 first at clock 16, where 16 * 134775813 + 1 passes 2^31.
    // The clock then stays there, replacing any earlier setClock.
    rules::programClock() = [t = clockForToss(firstPlayer)] { return t; };
    click(ui::FMain->BStart);
}

void startTwoPlayer(int firstPlayer) {
    click(ui::FMain->Radio2Player);
    ui::FMain->Ep1Name->setText("Ann");
    ui::FMain->Ep2Name->setText("Bob");
    startGame(firstPlayer);
}

void startOnePlayer(int firstPlayer) {
    ui::FMain->EpName->setText("Ann");
    startGame(firstPlayer);
}

} // namespace kelvane::testing
