/*
 * Runs one game as a cycle of check, place and judge. play makes a person's move and, in a
 * one-player game, has computerMoves answer it before returning, so a caller never has to ask for
 * the reply. Both place a piece and then call judge, which sets outcome_; once that leaves
 * Playing, play changes nothing more.
 */
#include "rules/Game.h"

#include "rules/Opponent.h"

namespace kelvane::rules {

namespace {

std::int32_t otherSide(std::int32_t side) { return side == Player1 ? Player2 : Player1; }

} // namespace

// The generator and clock are kept as pointers, so both must outlive the game. Reseeding comes
// before the toss, which would otherwise continue the generator's earlier sequence.
Game::Game(Mode mode, Random& random, const Clock& clock)
    : mode_(mode), random_(&random), clock_(&clock) {
    random.reseed(clock);
    firstPlayer_ = static_cast<int>(random.below(2));
    toMove_ = firstPlayer_ == 0 ? Player1 : Player2;
    if (toMove_ == Player2 && mode_ == Mode::OnePlayer) {
        opening_ = computerMoves();
    }
}

Game::Game(Mode mode, Random& random, const Clock& clock, const Board& board, std::int32_t toMove)
    : mode_(mode), random_(&random), clock_(&clock), board_(board),
      toMove_(toMove == Player2 ? Player2 : Player1) {
    for (const Line& line : Lines) {
        if (isComplete(board_, line)) {
            outcome_ = Outcome::Won;
            // Only the sign matters here: three pieces of -1 sum to -3, so Player2 has won.
            winner_ = lineSum(board_, line) > 0 ? Player1 : Player2;
            return;
        }
    }
    if (isFull(board_)) {
        outcome_ = Outcome::Drawn;
    }
}

Game Game::fromPosition(const Board& board, std::int32_t toMove, Mode mode, Random& random,
                        const Clock& clock) {
    return Game(mode, random, clock, board, toMove);
}

std::vector<Line> Game::completeLines() const {
    std::vector<Line> complete;
    for (const Line& line : Lines) {
        if (isComplete(board_, line)) {
            complete.push_back(line);
        }
    }
    return complete;
}

// Expects the mover's piece to be on the board already.
void Game::judge(std::int32_t mover) {
    // The line test comes first: a move that completes a line and fills the grid wins.
    if (hasCompleteLine(board_)) {
        outcome_ = Outcome::Won;
        winner_ = mover;
    } else if (isFull(board_)) {
        outcome_ = Outcome::Drawn;
    }
}

Square Game::computerMoves() {
    const Square cell = chooseComputerMove(board_, *random_, *clock_).cell;
    board_[cell.row][cell.col] = Player2;
    judge(Player2);
    // The computer hands the turn back unless it has just won.
    if (outcome_ != Outcome::Won) {
        toMove_ = Player1;
    }
    return cell;
}

MoveResult Game::play(Square square) {
    MoveResult result;
    if (isOver()) {
        result.refused = Refusal::GameOver;
    } else if (mode_ == Mode::OnePlayer && toMove_ == Player2) {
        // The range test must precede the Occupied test, because at() indexes the board unchecked:
        // row 3 would read past its end.
        result.refused = Refusal::NotThatSidesTurn;
    } else if (square.row < 0 || square.row > 2 || square.col < 0 || square.col > 2) {
        result.refused = Refusal::NoSuchSquare;
    } else if (at(board_, square) != Empty) {
        result.refused = Refusal::Occupied;
    }
    if (!result.accepted()) {
        result.outcome = outcome_;
        return result;
    }

    // Saved because toMove_ changes before judge needs the side that moved.
    const std::int32_t mover = toMove_;
    board_[square.row][square.col] = mover;
    result.placed = square;
    result.mover = mover;
    // A person's move always passes the turn, a winning one too.
    toMove_ = otherSide(mover);
    judge(mover);
    // A win or a full grid ends the game first, so the computer is never asked to move on a
    // finished board.
    if (!isOver() && mode_ == Mode::OnePlayer) {
        result.reply = computerMoves();
    }
    result.outcome = outcome_;
    return result;
}

} // namespace kelvane::rules
