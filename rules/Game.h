#pragma once

#include "rules/Board.h"
#include "rules/Random.h"

#include <optional>
#include <vector>

namespace kelvane::rules {

enum class Mode {
    OnePlayer,  // Player 2 is the computer, which answers every move of Player 1
    TwoPlayers, // two people take turns
};

enum class Outcome { Playing, Won, Drawn };

// Why a move was not made.
enum class Refusal {
    None,
    GameOver,         // a finished game takes no more moves
    NotThatSidesTurn, // the computer is to move; only it plays its side
    Occupied,         // the square already holds a piece
    NoSuchSquare,     // outside the grid
};

// What one move did: the mover's piece, the computer's reply within the same move, and where
// the game stands afterwards.
struct MoveResult {
    Refusal refused = Refusal::None;
    std::optional<Square> placed; // the mover's piece
    std::int32_t mover = Empty;   // the side that placed it: Player1 or Player2
    std::optional<Square> reply;  // the computer's piece, in a one-player game
    Outcome outcome = Outcome::Playing;

    bool accepted() const { return refused == Refusal::None; }
};

// One game from the coin toss to its outcome. The side to move is held here, not read back
// from what the windows show, and once the game is over it refuses every move.
class Game {
public:
    // A new game: re-seeds the generator from the clock and tosses a coin for the side that
    // moves first; when the computer wins the toss it opens at once.
    Game(Mode mode, Random& random, const Clock& clock);

    // A game that goes on from a position, with `toMove` to play (Player1 or Player2). Its
    // outcome is read off the board; a won position counts as won by the side of its line.
    static Game fromPosition(const Board& board, std::int32_t toMove, Mode mode, Random& random,
                             const Clock& clock);

    Mode mode() const { return mode_; }
    const Board& board() const { return board_; }
    // Player1 or Player2. After a winning move of a person the turn has passed all the same;
    // after the computer's win it stays with the computer.
    std::int32_t toMove() const { return toMove_; }
    // The coin toss: 0 when Player 1 moved first, 1 when Player 2 (or the computer) did.
    int firstPlayer() const { return firstPlayer_; }
    // The computer's opening move, when it won the toss.
    std::optional<Square> opening() const { return opening_; }

    Outcome outcome() const { return outcome_; }
    bool isOver() const { return outcome_ != Outcome::Playing; }
    // The side whose move completed a line; Empty unless the game is won.
    std::int32_t winner() const { return winner_; }
    // Every complete line, in scan order: a move can complete two at once.
    std::vector<Line> completeLines() const;

    // The side to move puts its piece on `square`; in a one-player game the computer replies
    // within the same move unless the game is over.
    MoveResult play(Square square);

private:
    Game(Mode mode, Random& random, const Clock& clock, const Board& board, std::int32_t toMove);

    Square computerMoves();
    void judge(std::int32_t mover);

    Mode mode_;
    Random* random_;
    const Clock* clock_;
    Board board_{};
    std::int32_t toMove_ = Player1;
    int firstPlayer_ = 0;
    std::optional<Square> opening_;
    Outcome outcome_ = Outcome::Playing;
    std::int32_t winner_ = Empty;
};

} // namespace kelvane::rules
