#pragma once

#include "Boards.h"
#include "app/Startup.h"
#include "rules/Board.h"
#include "rules/Random.h"
#include "ui/Game.h"
#include "ui/Main.h"
#include "ui/Win.h"

#include <QImage>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace kelvane::testing {

// The three windows exactly as start-up builds them, the setup window shown, and a clock
// that the test controls. Everything is torn down after each test.
class FormsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every re-seed reads this value until it is changed.
    void setClock(std::uint32_t millisecondsSinceMidnight);
};

// A clock value whose coin toss gives `firstPlayer` (0 Player 1, 1 Player 2): the rules tests'
// own, so that both kinds of test fix the toss the same way.
using rules::fixtures::clockForToss;

// Clicks a control with the left mouse button, as a player does.
void click(QWidget* widget);
void clickCell(const char* name);
ui::TFGame& game();
// The board of the game on the game window, and its coin toss (0 Player 1 first, 1 Player 2).
const rules::Board& gameBoard();
int firstPlayer();
// Goes on with the current game's mode from a position set up by the test, `toMove` to play.
void resumeFrom(const rules::Board& board, std::int32_t toMove = rules::Player1);
ui::TFMain& setup();
ui::TFWin& result();

// What the window manager sends when the user closes a window with its frame; answers
// whether the window accepted.
bool closeWithFrame(QWidget* window);
// What the window system sends when it shows a window again, e.g. restored from minimised.
void windowSystemShows(QWidget* window);

// Runs `answer` once the result window is up, from inside its modal loop. Returns a flag
// that tells whether it ran.
std::shared_ptr<bool> whenResultShows(std::function<void()> answer);

// The picture a control shows, or a white 75 x 75 picture with `index` drawn over it.
QImage pieceOnWhite(int index);
// `base` with catalogue picture `index` drawn masked over it.
QImage drawnOver(QImage base, int index);

// Starts a game from the setup window with the given coin toss.
void startGame(int firstPlayer);
// A two-player game between Ann and Bob, or a one-player game of Ann against the computer,
// with the given coin toss.
void startTwoPlayer(int firstPlayer);
void startOnePlayer(int firstPlayer);

} // namespace kelvane::testing
