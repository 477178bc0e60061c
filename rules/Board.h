#pragma once

#include <array>
#include <cstdint>

namespace kelvane::rules {

// The 3 x 3 grid, row by row: rows A, B, C (index 0..2), columns 1, 2, 3 (index 0..2).
// 0 is an empty cell, +1 a piece of Player 1, -1 a piece of Player 2 (or the computer).
using Board = std::array<std::array<std::int32_t, 3>, 3>;

inline constexpr std::int32_t Empty = 0;
inline constexpr std::int32_t Player1 = +1;
inline constexpr std::int32_t Player2 = -1;

// Catalogue pictures that strike a complete line across its cells.
inline constexpr int StrikeRow = 24;
inline constexpr int StrikeColumn = 25;
inline constexpr int StrikeRising = 26;  // diagonal C1-B2-A3
inline constexpr int StrikeFalling = 27; // diagonal A1-B2-C3

struct Square {
    int row = 0; // 0 = A, 1 = B, 2 = C
    int col = 0; // 0 = column 1 ... 2 = column 3
    friend constexpr bool operator==(Square, Square) = default;
};

struct Line {
    std::array<Square, 3> cells; // in the order a strike paints them
    int strike;                  // catalogue picture drawn on each cell
};

// The eight lines in the one order every scan uses.
inline constexpr std::array<Line, 8> Lines{{
    {{{{0, 0}, {0, 1}, {0, 2}}}, StrikeRow},     // row A
    {{{{1, 0}, {1, 1}, {1, 2}}}, StrikeRow},     // row B
    {{{{2, 0}, {2, 1}, {2, 2}}}, StrikeRow},     // row C
    {{{{0, 0}, {1, 0}, {2, 0}}}, StrikeColumn},  // column 1
    {{{{0, 1}, {1, 1}, {2, 1}}}, StrikeColumn},  // column 2
    {{{{0, 2}, {1, 2}, {2, 2}}}, StrikeColumn},  // column 3
    {{{{2, 0}, {1, 1}, {0, 2}}}, StrikeRising},  // diagonal C1-B2-A3
    {{{{0, 0}, {1, 1}, {2, 2}}}, StrikeFalling}, // diagonal A1-B2-C3
}};

constexpr std::int32_t at(const Board& board, Square s) { return board[s.row][s.col]; }

constexpr std::int32_t lineSum(const Board& board, const Line& line) {
    return at(board, line.cells[0]) + at(board, line.cells[1]) + at(board, line.cells[2]);
}

constexpr bool isComplete(const Board& board, const Line& line) {
    const auto sum = lineSum(board, line);
    return sum == 3 || sum == -3;
}

// True when no cell is empty.
bool isFull(const Board& board);

// True when at least one line is complete.
bool hasCompleteLine(const Board& board);

// The cell's name as the game window calls its control: "A1" ... "C3".
std::array<char, 3> cellName(Square s);

} // namespace kelvane::rules
