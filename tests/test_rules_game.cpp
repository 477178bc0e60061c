// One game as a value: coin toss, moves and refusals, the computer's replies and the outcome,
// with no window in sight.

#include "rules/Game.h"
#include "rules/Opponent.h"

#include "support/Boards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvane::rules {
namespace {

using fixtures::board;
using fixtures::clockForToss;
using fixtures::sq;

// A generator in its default state beside a clock that gives the same reading however often it is
// asked. Two of these built from the same ms run through the same draws, which is how the tests
// replay a game's random choices.
struct Fixed {
    Random random;
    Clock clock;
    explicit Fixed(std::uint32_t ms) : clock([ms] { return ms; }) {}
};

// Toss 0 makes Player 1 the opener and toss 1 Player 2. Just one of the four combinations of mode
// and toss leads to an opening move by the computer; the other three must leave an empty board
// with the toss winner to move.
TEST(RulesGame, NewGameTossesTheCoinAndTheComputerOpensWhenItWins) {
    for (const Mode mode : {Mode::OnePlayer, Mode::TwoPlayers}) {
        for (int toss : {0, 1}) {
            for (std::uint32_t from : {0u, 5000u, 86'399'000u}) {
                SCOPED_TRACE(::testing::Message() << "one player " << (mode == Mode::OnePlayer)
                                                  << " toss " << toss << " from " << from);
                // The reading is searched for rather than written down: it has to be one whose
                // first draw of two gives the wanted toss. The starting points include the last
                // second of a day.
                const std::uint32_t ms = clockForToss(toss, from);
                Fixed fixed(ms);
                const Game game(mode, fixed.random, fixed.clock);
                EXPECT_EQ(game.firstPlayer(), toss);
                EXPECT_EQ(game.outcome(), Outcome::Playing);
                EXPECT_EQ(game.mode(), mode);

                if (mode == Mode::OnePlayer && toss == 1) {
                    // The opening is the scan's own choice, drawn after the toss from the same
                    // generator, bit for bit.
                    Fixed replay(ms);
                    // The replay has to follow the same order as the new game: seed from the
                    // clock, spend one draw on the toss, then let the scan choose on an empty
                    // board. Leaving out the toss would put the replay out of step with the game.
                    replay.random.reseed(replay.clock);
                    replay.random.below(2);
                    const Square expected =
                        chooseComputerMove(Board{}, replay.random, replay.clock).cell;
                    // Fatal on purpose, because the next line dereferences the optional.
                    ASSERT_TRUE(game.opening().has_value());
                    EXPECT_EQ(*game.opening(), expected);
                    Board one{};
                    one[expected.row][expected.col] = Player2;
                    EXPECT_EQ(game.board(), one);
                    EXPECT_EQ(game.toMove(), Player1);
                    // Equal states show that the game made no draw beyond the toss and the choice.
                    // They also show that it draws from the generator passed in and not from a
                    // copy.
                    EXPECT_EQ(fixed.random.state(), replay.random.state());
                } else {
                    // Here the board must still be empty, so in a two-player game that Player 2
                    // opens, Player2 is to move and nothing has been placed for that side.
                    EXPECT_FALSE(game.opening().has_value());
                    EXPECT_EQ(game.board(), Board{});
                    EXPECT_EQ(game.toMove(), toss == 0 ? Player1 : Player2);
                }
            }
        }
    }
}

// One attempted move. A step that names no refusal is expected to be accepted, so {"A1"} alone
// means a legal move.
struct Step {
    const char* square;
    Refusal refused = Refusal::None;
};

// A whole game as a script. The toss decides whose piece the first step places, and the sides then
// alternate through the accepted steps; toMove, outcome and winner describe the game after the
// last step. The winner is Empty both while play goes on and after a draw.
struct TwoPlayerCase {
    const char* what;
    int toss;
    std::vector<Step> steps;
    Board finalBoard;
    std::int32_t toMove;
    Outcome outcome;
    std::int32_t winner;
    std::size_t lines;
};

// In the last case X holds A1, A3, B2 and C2 before the ninth move. A2 then completes row A and
// column 2 at once, so two lines are counted, and the win has to be found before the full grid is
// taken for a draw.
TEST(RulesGame, TwoPlayersTakeTurnsUntilALineOrAFullGrid) {
    const Refusal taken = Refusal::Occupied;
    const Refusal over = Refusal::GameOver;
    // clang-format off
    const TwoPlayerCase cases[] = {
        {"Player 1 wins row A; the winning move still passes the turn", 0,
         {{"A1"}, {"B1"}, {"A2"}, {"B2"}, {"A3"}, {"C3", over}},
         board("XXX", "OO.", "..."), Player2, Outcome::Won, Player1, 1},
        {"Player 2 opens and wins column 1", 1,
         {{"A1"}, {"A2"}, {"B1"}, {"B2"}, {"C1"}},
         board("OX.", "OX.", "O.."), Player1, Outcome::Won, Player2, 1},
        {"a taken square is refused and the turn stays", 0,
         {{"B2"}, {"B2", taken}, {"A1"}, {"A1", taken}},
         board("O..", ".X.", "..."), Player1, Outcome::Playing, Empty, 0},
        {"a full grid without a line is a draw", 0,
         {{"A1"}, {"A2"}, {"A3"}, {"B2"}, {"B1"}, {"B3"}, {"C2"}, {"C1"}, {"C3"}, {"B2", over}},
         board("XOX", "XOO", "OXX"), Player2, Outcome::Drawn, Empty, 0},
        {"the last move completes two lines and fills the grid: a win, not a draw", 0,
         {{"A1"}, {"B1"}, {"A3"}, {"C1"}, {"B2"}, {"C3"}, {"C2"}, {"B3"}, {"A2"}},
         board("XXX", "OXO", "OXO"), Player2, Outcome::Won, Player1, 2},
    };
    // clang-format on
    for (const TwoPlayerCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fixed fixed(clockForToss(c.toss));
        Game game(Mode::TwoPlayers, fixed.random, fixed.clock);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.square);
            // Board and mover are noted before the move, as a refused step is judged by both being
            // unchanged afterwards.
            const Board before = game.board();
            const std::int32_t mover = game.toMove();
            const MoveResult result = game.play(sq(step.square));
            EXPECT_EQ(result.refused, step.refused);
            EXPECT_FALSE(result.reply.has_value()) << "nobody replies in a two-player game";
            EXPECT_EQ(result.outcome, game.outcome());
            if (step.refused != Refusal::None) {
                EXPECT_FALSE(result.placed.has_value());
                EXPECT_EQ(game.board(), before);
                EXPECT_EQ(game.toMove(), mover);
            } else {
                ASSERT_TRUE(result.placed.has_value());
                EXPECT_EQ(*result.placed, sq(step.square));
                EXPECT_EQ(result.mover, mover);
                EXPECT_EQ(at(game.board(), sq(step.square)), mover);
                // The turn passes after a winning or grid-filling move as well, so toMove does not
                // tell who won; winner() does.
                EXPECT_NE(game.toMove(), mover);
            }
        }
        EXPECT_EQ(game.board(), c.finalBoard);
        EXPECT_EQ(game.toMove(), c.toMove);
        EXPECT_EQ(game.outcome(), c.outcome);
        EXPECT_EQ(game.winner(), c.winner);
        EXPECT_EQ(game.completeLines().size(), c.lines);
    }
}

// A position with Player 1 to move, the one square played, and what must follow. An empty reply
// means that the player's own move ended the game, so the computer must stay still.
struct OnePlayerCase {
    const char* what;
    Board position;
    const char* square;
    std::optional<Square> reply; // the computer's, when it is forced
    Board finalBoard;
    std::int32_t toMove;
    Outcome outcome;
    std::int32_t winner;
};

// In the second case B1 gives X the squares A1, A3 and B1. The computer could block row A at A2,
// but C1 completes its own C1, C2, C3 and must be preferred. In the fourth case C3 is the last
// free square, so that reply is forced as well.
TEST(RulesGame, TheComputerRepliesWithinTheMoveUnlessTheGameIsOver) {
    // clang-format off
    const OnePlayerCase cases[] = {
        {"the player's winning move gets no reply; the turn rests with the computer",
         board("XX.", "OO.", "..."), "A3", std::nullopt,
         board("XXX", "OO.", "..."), Player2, Outcome::Won, Player1},
        {"the computer completes its own line before it blocks, and keeps the turn",
         board("X.X", "...", ".OO"), "B1", sq("C1"),
         board("X.X", "X..", "OOO"), Player2, Outcome::Won, Player2},
        {"the player's fifth piece fills the grid: a draw without a reply",
         board(".OX", "XOO", "OXX"), "A1", std::nullopt,
         board("XOX", "XOO", "OXX"), Player2, Outcome::Drawn, Empty},
        {"the computer's fifth piece fills the grid: a draw, the player named next",
         board("OOX", "XXO", "O.."), "C2", sq("C3"),
         board("OOX", "XXO", "OXO"), Player1, Outcome::Drawn, Empty},
    };
    // clang-format on
    for (const OnePlayerCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fixed fixed(1234);
        Game game =
            Game::fromPosition(c.position, Player1, Mode::OnePlayer, fixed.random, fixed.clock);
        const MoveResult result = game.play(sq(c.square));
        ASSERT_TRUE(result.accepted());
        EXPECT_EQ(result.mover, Player1);
        EXPECT_EQ(result.reply, c.reply);
        EXPECT_EQ(game.board(), c.finalBoard);
        EXPECT_EQ(game.toMove(), c.toMove);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(game.winner(), c.winner);
        // A1 is occupied on each of these final boards, so the answer GameOver rather than
        // Occupied also fixes which check comes first.
        EXPECT_EQ(game.play(sq("A1")).refused, Refusal::GameOver);
        EXPECT_EQ(game.board(), c.finalBoard) << "a finished game takes no move";
    }
}

TEST(RulesGame, AnOpenReplyIsTheScansChoiceOnTheBoardAfterTheMove) {
    for (std::uint32_t ms : {0u, 77u, 4'000'000u}) {
        SCOPED_TRACE(ms);
        Fixed fixed(ms);
        Game game =
            Game::fromPosition(Board{}, Player1, Mode::OnePlayer, fixed.random, fixed.clock);
        const MoveResult result = game.play(sq("B2"));
        // No toss is replayed here, unlike for a new game: the position was set up directly, so
        // both generators go into the choice from their default state with the same clock reading.
        Fixed replay(ms);
        const Square expected =
            chooseComputerMove(board("...", ".X.", "..."), replay.random, replay.clock).cell;
        ASSERT_TRUE(result.reply.has_value());
        EXPECT_EQ(*result.reply, expected);
        EXPECT_EQ(at(game.board(), expected), Player2);
        EXPECT_EQ(game.toMove(), Player1);
        EXPECT_EQ(game.outcome(), Outcome::Playing);
    }
}

TEST(RulesGame, RefusalsChangeNothing) {
    // Some cases offer more than one reason to refuse. In the drawn position it is the computer's
    // turn and A1 is taken, yet GameOver must be the answer. Rows and columns run from 0 to 2, so
    // {3, 0} and {0, -1} both miss the grid.
    struct Case {
        const char* what;
        Board position;
        std::int32_t toMove;
        Mode mode;
        Square square;
        Refusal refused;
    };
    const Case cases[] = {
        {"a won position", board("OOO", "XX.", "X.."), Player1, Mode::TwoPlayers, sq("C3"),
         Refusal::GameOver},
        {"a drawn position", board("XOX", "XOO", "OXX"), Player2, Mode::OnePlayer, sq("A1"),
         Refusal::GameOver},
        {"the computer's turn", board("X..", "...", "..."), Player2, Mode::OnePlayer, sq("B2"),
         Refusal::NotThatSidesTurn},
        {"a taken square", board("X..", "...", "..."), Player2, Mode::TwoPlayers, sq("A1"),
         Refusal::Occupied},
        {"off the grid", Board{}, Player1, Mode::TwoPlayers, {3, 0}, Refusal::NoSuchSquare},
        {"off the grid, negative",
         Board{},
         Player1,
         Mode::TwoPlayers,
         {0, -1},
         Refusal::NoSuchSquare},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reading is not 0, so a reseed during the refused move would show against the default
        // state of 0 expected below.
        Fixed fixed(99);
        Game game = Game::fromPosition(c.position, c.toMove, c.mode, fixed.random, fixed.clock);
        const Outcome outcome = game.outcome();
        const MoveResult result = game.play(c.square);
        EXPECT_EQ(result.refused, c.refused);
        EXPECT_FALSE(result.placed.has_value());
        EXPECT_FALSE(result.reply.has_value());
        EXPECT_EQ(game.board(), c.position);
        EXPECT_EQ(game.toMove(), c.toMove);
        EXPECT_EQ(game.outcome(), outcome);
        EXPECT_EQ(fixed.random.state(), 0u) << "a refusal draws nothing";
    }
}

// fromPosition has to work out the outcome from the board alone, without a move being played. The
// side to move has no say in it: the drawn board here names Player 1 next, and the same board is
// also a draw in the test above with Player 2 next.
TEST(RulesGame, APositionIsJudgedWhenTakenUp) {
    Fixed fixed(0);
    const Game won = Game::fromPosition(board("X..", "OOO", "X.X"), Player1, Mode::TwoPlayers,
                                        fixed.random, fixed.clock);
    EXPECT_EQ(won.outcome(), Outcome::Won);
    EXPECT_EQ(won.winner(), Player2);
    // Fatal when the count is wrong, because the next line reads the first line's first cell.
    ASSERT_EQ(won.completeLines().size(), 1u);
    EXPECT_EQ(won.completeLines()[0].cells[0], sq("B1"));
    const Game drawn = Game::fromPosition(board("XOX", "XOO", "OXX"), Player1, Mode::TwoPlayers,
                                          fixed.random, fixed.clock);
    EXPECT_EQ(drawn.outcome(), Outcome::Drawn);
    EXPECT_EQ(drawn.winner(), Empty);
    const Game open = Game::fromPosition(board("X..", "...", "..O"), Player2, Mode::TwoPlayers,
                                         fixed.random, fixed.clock);
    EXPECT_EQ(open.outcome(), Outcome::Playing);
    EXPECT_EQ(open.toMove(), Player2);
}

} // namespace
} // namespace kelvane::rules
