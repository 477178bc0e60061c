#pragma once

#include "platform/Announcer.h"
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

    // Whether the player has moved the keyboard focus with the arrow keys in this game; only
    // then does the focused cell show a focus mark.
    bool keyboardNavigation() const { return keyboardNavigation_; }
    // Tells screen readers the moves between `before` and `Board`, `played` first, then whose
    // turn it is while the game goes on.
    void announceMoves(const rules::Board& before, rules::Square played);
    platform::Announcer* announcer() const { return announcer_; }

protected:
    // Number keys click the cells in the keypad's layout; arrows move the keyboard focus.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What every cell's click does; the nine handlers differ only in the square.
    void cellClick(rules::Square square);
    void moveFocus(int rows, int columns);
    void setKeyboardNavigation(bool on);

    std::array<platform::ImageControl*, 9> cells_{};
    platform::Announcer* announcer_ = nullptr;
    bool keyboardNavigation_ = false;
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

// What a screen reader says of a cell: its name and what stands on it, "B2, Crosses" or
// "A1, empty", the piece named as the current style and piece choice name it.
QString cellAccessibleName(rules::Square square, std::int32_t value);

// The turn line naming the side to move, and the announcement of a side's win: each one
// translated pattern with the name put in literally.
QString turnText(const QString& name);
QString winnerText(const QString& name);

} // namespace kelvane::ui
