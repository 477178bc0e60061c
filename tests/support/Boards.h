#pragma once

#include "rules/Board.h"

#include <string_view>

namespace kelvane::rules::fixtures {

// "A1" -> {0, 0}: written out here so that tables do not lean on cellName.
inline Square sq(std::string_view name) { return {name[0] - 'A', name[1] - '1'}; }

// Rows A, B, C as text: 'X' Player 1 (+1), 'O' Player 2 or the computer (-1), '.' empty.
inline Board board(std::string_view a, std::string_view b, std::string_view c) {
    Board result{};
    const std::string_view rows[] = {a, b, c};
    for (int r = 0; r < 3; ++r) {
        for (int col = 0; col < 3; ++col) {
            const char ch = rows[r][col];
            result[r][col] = ch == 'X' ? Player1 : ch == 'O' ? Player2 : Empty;
        }
    }
    return result;
}

} // namespace kelvane::rules::fixtures
