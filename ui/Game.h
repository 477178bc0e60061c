#pragma once

#include "platform/Form.h"
#include "rules/Board.h"
#include "ui_Game.h"

#include <array>
#include <cstdint>

namespace kelvane::ui {

// The game window: the grid of nine cells, each side's piece and name, the turn line.
// Whose turn it is lives only in the turn line's text.
class TFGame : public platform::Form, public Ui::TFGame {
    Q_OBJECT
public:
    explicit TFGame(QWidget* parent = nullptr);

    // The cell control of a square of the board.
    platform::ImageControl* cell(rules::Square square) const;

    void FormShow(QObject* Sender);
    void A1Click(QObject* Sender);
    void A2Click(QObject* Sender);
    void A3Click(QObject* Sender);
    void B1Click(QObject* Sender);
    void B2Click(QObject* Sender);
    void B3Click(QObject* Sender);
    void C1Click(QObject* Sender);
    void C2Click(QObject* Sender);
    void C3Click(QObject* Sender);
    void Label5MouseEnter(QObject* Sender);
    void Label5MouseLeave(QObject* Sender);
    void Label5Click(QObject* Sender);

private:
    // What every cell's click does; the nine handlers differ only in the square.
    void cellClick(rules::Square square);

    std::array<platform::ImageControl*, 9> cells_{};
};

extern TFGame* FGame;

// The game in progress: +1 Player 1, -1 Player 2 or the computer, 0 empty.
extern rules::Board Board;
// The coin toss of the current game: 0 Player 1 moves first, 1 Player 2.
extern std::int32_t FirstPlayer;

// True when no cell of the board is empty.
bool BoardFull();
// True when some line is complete; strikes every complete line on the grid.
bool CheckWin();
// The computer's move as Player 2: places its piece, then strikes a won line and announces
// the computer's win, or hands the turn to Player 1.
void ComputerMove();

// Player 2's name in a one-player game, in the player's language; it is what makes a game a
// one-player game, so every comparison of names goes through it.
QString computerName();

// The turn line naming the side to move, and the announcement of a side's win: each one
// translated pattern with the name put in literally.
QString turnText(const QString& name);
QString winnerText(const QString& name);

} // namespace kelvane::ui
