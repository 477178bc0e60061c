/*
 * Checks the board rules on their own, without a window: the table of lines, the cell names, and
 * the functions that sum a line or judge a whole position. Positions are drawn as three strings,
 * one a row, which `board` turns into a Board, while `sq` turns a name such as "B2" into a square.
 * X counts +1, O counts -1 and a dot 0. The tests share no state, so they can run in any order.
 */
#include "rules/Board.h"

#include "support/Boards.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kelvane::rules {
namespace {

using fixtures::board;
using fixtures::sq;

// Order is checked as well as content: a line with the right cells in another order fails. The
// rising diagonal, for example, must run from C1 up to A3.
TEST(Board, LineTableHasTheScanOrderCellsAndStrikes) {
    struct Expected {
        const char* cells[3];
        int strike;
    };
    const Expected expected[8] = {
        {{"A1", "A2", "A3"}, 24}, {{"B1", "B2", "B3"}, 24}, {{"C1", "C2", "C3"}, 24},
        {{"A1", "B1", "C1"}, 25}, {{"A2", "B2", "C2"}, 25}, {{"A3", "B3", "C3"}, 25},
        {{"C1", "B2", "A3"}, 26}, {{"A1", "B2", "C3"}, 27},
    };
    // The bound comes from Lines, so `expected` needs an entry for each line in that table.
    for (std::size_t k = 0; k < Lines.size(); ++k) {
        SCOPED_TRACE("line " + std::to_string(k + 1));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Lines[k].cells[i], sq(expected[k].cells[i])) << "cell " << i;
        }
        EXPECT_EQ(Lines[k].strike, expected[k].strike);
    }
}

TEST(Board, CellNamesFollowRowLetterAndColumnDigit) {
    const char* names[3][3] = {{"A1", "A2", "A3"}, {"B1", "B2", "B3"}, {"C1", "C2", "C3"}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const auto name = cellName({r, c});
            EXPECT_STREQ(name.data(), names[r][c]);
        }
    }
}

TEST(Board, AtAndLineSumsReadTheRightCells) {
    // Every line sum differs from its neighbours, so a wrong cell in the table shows.
    const Board b = board("XX.", //
                          "O.O", //
                          "OXX");
    EXPECT_EQ(at(b, sq("A2")), Player1);
    EXPECT_EQ(at(b, sq("B1")), Player2);
    EXPECT_EQ(at(b, sq("B2")), Empty);
    EXPECT_EQ(at(b, sq("C3")), Player1);
    // Rows: 1+1+0, -1+0-1, -1+1+1. Columns: 1-1-1, 1+0+1, 0-1+1. Diagonals: C1 B2 A3 gives -1+0+0
    // and A1 B2 C3 gives 1+0+1.
    const std::int32_t sums[8] = {+2, -2, +1, -1, +2, 0, -1, +2};
    for (std::size_t k = 0; k < Lines.size(); ++k) {
        EXPECT_EQ(lineSum(b, Lines[k]), sums[k]) << "line " << k + 1;
    }
}

TEST(Board, EndTests) {
    struct Case {
        const char* what;
        Board board;
        bool full;
        bool complete;
    };
    // Being full and having a complete line are independent, and the cases cover all four
    // combinations.
    const Case cases[] = {
        {"empty", board("...", "...", "..."), false, false},
        {"one empty cell", board("XOX", "XO.", "OXO"), false, false},
        {"full without a line", board("XOX", "XOO", "OXX"), true, false},
        {"full with a line", board("XXX", "OOX", "XOO"), true, true},
        {"mixed lines +1 and -1 only", board("XXO", "OOX", "XXO"), true, false},
        {"complete row of Player 2", board("X.X", "OOO", "X.."), false, true},
        {"complete column of Player 1", board(".XO", ".XO", ".X."), false, true},
        {"rising diagonal", board("O.X", ".X.", "XO."), false, true},
        {"falling diagonal of Player 2", board("O.X", ".OX", "..O"), false, true},
        {"two lines at once through B2", board("OXO", "XXX", "OXO"), true, true},
        {"a two of each side is not complete", board("XX.", "OO.", "..."), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isFull(c.board), c.full);
        EXPECT_EQ(hasCompleteLine(c.board), c.complete);
    }
}

TEST(Board, OnlySumsOfThreeAreComplete) {
    struct Case {
        Board board;
        std::int32_t sum;
        bool complete;
    };
    // Row A with every kind of content.
    const Case cases[] = {
        {board("XXX", "...", "..."), +3, true},  {board("OOO", "...", "..."), -3, true},
        {board("XX.", "...", "..."), +2, false}, {board("OO.", "...", "..."), -2, false},
        {board("XXO", "...", "..."), +1, false}, {board("OOX", "...", "..."), -1, false},
        {board("X..", "...", "..."), +1, false}, {board("O..", "...", "..."), -1, false},
        {board("XO.", "...", "..."), 0, false},  {board("...", "...", "..."), 0, false},
    };
    // With rows B and C empty, the columns and diagonals hold at most one piece each, so
    // hasCompleteLine can only be answering for row A.
    for (const auto& c : cases) {
        EXPECT_EQ(lineSum(c.board, Lines[0]), c.sum);
        EXPECT_EQ(isComplete(c.board, Lines[0]), c.complete) << "sum " << c.sum;
        EXPECT_EQ(hasCompleteLine(c.board), c.complete) << "sum " << c.sum;
    }
}

} // namespace
} // namespace kelvane::rules
