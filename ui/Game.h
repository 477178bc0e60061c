#pragma once

#include "platform/Announcer.h"
#include "platform/Form.h"
#include "rules/Game.h"
#include "ui/GameTexts.h"
#include "ui/Win.h"
#include "ui_Game.h"

#include <array>
#include <cstdint>

namespace kelvane::ui {

// The game window: the grid of nine cells, each side's piece and name, the turn line. It shows
// the current game and hands it the squares that clicks and keys choose; the game decides.
class TFGame : public platform::Form, public Ui::TFGame {
    Q_OBJECT
public:
    explicit TFGame(QWidget* parent = nullptr);

    // The cell control of a square of the board.
    platform::ImageControl* cell(rules::Square square) const;

    // The game on the grid: until the first showing, an empty board that nobody plays on.
    const rules::Game& currentGame() const { return game_; }
    // Goes on with `game` in place of the current one, for a position set up elsewhere. The
    // grid is not repainted: what it shows is the caller's to match.
    void resume(const rules::Game& game);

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

    // True when no cell of the current game is empty.
    bool BoardFull() const;
    // True when some line of the current game is complete; strikes every complete line on
    // the grid.
    bool CheckWin();

    // Whether the player has moved the keyboard focus with the arrow keys in this game; only
    // then does the focused cell show a focus mark.
    bool keyboardNavigation() const { return keyboardNavigation_; }
    platform::Announcer* announcer() const { return announcer_; }

protected:
    // Number keys click the cells in the keypad's layout; arrows move the keyboard focus.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What every cell's click does; the nine handlers differ only in the square.
    void cellClick(rules::Square square);
    // Keeps a cell's screen-reader name in step with its board value.
    void nameCell(rules::Square square, std::int32_t value);
    // Puts a side's piece on a cell and names the cell for screen readers.
    void placePiece(rules::Square square, std::int32_t side);
    // The name on the side panel of Player1 or Player2.
    QString sideName(std::int32_t side) const;
    // Tells screen readers the moves between `before` and the current board, `played` first,
    // then whose turn it is while the game goes on.
    void announceMoves(const rules::Board& before, rules::Square played);
    // Shows the result window over the finished game and acts on its answer.
    void showResult();
    void resultAnswered(Answer answer);
    void moveFocus(int rows, int columns);
    void setKeyboardNavigation(bool on);

    rules::Game game_;
    std::array<platform::ImageControl*, 9> cells_{};
    platform::Announcer* announcer_ = nullptr;
    bool keyboardNavigation_ = false;
};

extern TFGame* FGame;

} // namespace kelvane::ui
