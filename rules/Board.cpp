#include "rules/Board.h"

#include <algorithm>

namespace kelvane::rules {

bool isFull(const Board& board) {
    return std::none_of(board.begin(), board.end(), [](const auto& row) {
        return std::find(row.begin(), row.end(), Empty) != row.end();
    });
}

bool hasCompleteLine(const Board& board) {
    return std::any_of(Lines.begin(), Lines.end(),
                       [&](const Line& line) { return isComplete(board, line); });
}

std::array<char, 3> cellName(Square s) {
    // Terminated, so data() can be handed on as a C string.
    return {static_cast<char>('A' + s.row), static_cast<char>('1' + s.col), '\0'};
}

} // namespace kelvane::rules
