#pragma once

#include "rules/Board.h"
#include "rules/Random.h"

namespace kelvane::rules {

struct ComputerChoice {
    Square cell;    // an empty cell of the board
    int passes = 1; // how many passes of the line scan it took
};

// The computer may move only where a cell is empty and no line is complete yet.
bool computerCanMove(const Board& board);

// The computer's move by the line scan: complete its own line, else block the player's,
// else build on a line of its own, else any empty cell. The generator is re-seeded from
// the clock at the start of every draw loop. Requires computerCanMove(board).
ComputerChoice chooseComputerMove(const Board& board, Random& random, const Clock& clock);

} // namespace kelvane::rules
