#include "rules/Opponent.h"

#include <algorithm>
#include <stdexcept>

namespace kelvane::rules {

namespace {

// The cell a draw of 0, 1 or 2 picks in each line, in line order. Rows draw the column and
// columns the row; the rising diagonal starts from its top end, unlike its painting order.
constexpr std::array<std::array<Square, 3>, 8> DrawTable{{
    {{{0, 0}, {0, 1}, {0, 2}}}, // row A
    {{{1, 0}, {1, 1}, {1, 2}}}, // row B
    {{{2, 0}, {2, 1}, {2, 2}}}, // row C
    {{{0, 0}, {1, 0}, {2, 0}}}, // column 1
    {{{0, 1}, {1, 1}, {2, 1}}}, // column 2
    {{{0, 2}, {1, 2}, {2, 2}}}, // column 3
    {{{0, 2}, {1, 1}, {2, 0}}}, // diagonal C1-B2-A3
    {{{0, 0}, {1, 1}, {2, 2}}}, // diagonal A1-B2-C3
}};

// A line already dealt with as full; no step reacts to it.
constexpr std::int32_t Retired = 4;

bool isEmpty(const Board& board, Square s) { return at(board, s) == Empty; }

bool hasEmptyCell(const Board& board, const Line& line) {
    return std::any_of(line.cells.begin(), line.cells.end(),
                       [&](Square s) { return isEmpty(board, s); });
}

std::int32_t draw3(Random& random) { return static_cast<std::int32_t>(random.below(3)); }

Square randomEmptyCell(const Board& board, Random& random, const Clock& clock) {
    random.reseed(clock);
    for (;;) {
        const auto row = draw3(random);
        const auto col = draw3(random);
        if (board[row][col] == Empty) {
            return {row, col};
        }
    }
}

// Draws within one line until it hits an empty cell; on a full line the first draw stands.
Square drawInLine(const Board& board, std::size_t k, Random& random, const Clock& clock) {
    random.reseed(clock);
    const bool open = hasEmptyCell(board, Lines[k]);
    for (;;) {
        const Square pick = DrawTable[k][random.below(3)];
        if (isEmpty(board, pick) || !open) {
            return pick;
        }
    }
}

} // namespace

bool computerCanMove(const Board& board) {
    // Any other cell value is a corrupt board; the scan is only sound on -1, 0 and +1.
    const bool valid = std::all_of(board.begin(), board.end(), [](const auto& row) {
        return std::all_of(row.begin(), row.end(),
                           [](std::int32_t v) { return v >= -1 && v <= 1; });
    });
    return valid && !isFull(board) && !hasCompleteLine(board);
}

ComputerChoice chooseComputerMove(const Board& board, Random& random, const Clock& clock) {
    // On a full board the random pick would never find a cell: refuse rather than hang.
    if (!computerCanMove(board)) {
        throw std::invalid_argument("chooseComputerMove: no move on this board");
    }

    std::array<std::int32_t, 8> sums{};
    for (std::size_t k = 0; k < Lines.size(); ++k) {
        sums[k] = lineSum(board, Lines[k]);
    }
    bool stop = false;
    Square chosen{};
    int passes = 0;

    for (;;) {
        ++passes;
        if (std::any_of(sums.begin(), sums.end(),
                        [](std::int32_t s) { return s == 0 || s == 1; })) {
            chosen = randomEmptyCell(board, random, clock);
        }
        for (std::size_t k = 0; k < Lines.size(); ++k) {
            const auto sum = sums[k];
            if (stop || (sum != -1 && sum != 2 && sum != -2)) {
                continue;
            }
            chosen = drawInLine(board, k, random, clock);
            // A block gives way to any line the computer can complete, wherever it lies.
            const bool canWin = std::find(sums.begin(), sums.end(), -2) != sums.end();
            if (isEmpty(board, chosen) && (sum == -2 || (sum == 2 && !canWin))) {
                stop = true;
            }
            if (!hasEmptyCell(board, Lines[k])) {
                sums[k] = Retired;
            }
        }
        // Only a draw in a full line leaves a taken cell; that line is retired, so pass again.
        if (isEmpty(board, chosen)) {
            return {chosen, passes};
        }
    }
}

} // namespace kelvane::rules
