#pragma once

#include "rules/Board.h"
#include "rules/Random.h"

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

// The first clock reading from `from` on whose coin toss gives `toss` (0 Player 1 first,
// 1 Player 2).
inline std::uint32_t clockForToss(int toss, std::uint32_t from = 0) {
    for (std::uint32_t t = from;; ++t) {
        Random random;
        random.seed(t);
        if (static_cast<int>(random.below(2)) == toss) {
            return t;
        }
    }
}

} // namespace kelvane::rules::fixtures
