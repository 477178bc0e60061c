#include "rules/Opponent.h"

#include "support/Boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace kelvane::rules {
namespace {

using fixtures::board;
using fixtures::sq;

std::string name(Square s) { return {char('A' + s.row), char('1' + s.col)}; }

Board boardWith(std::vector<const char*> computer, std::vector<const char*> player) {
    Board b{};
    for (const char* n : computer) {
        b[sq(n).row][sq(n).col] = Player2;
    }
    for (const char* n : player) {
        b[sq(n).row][sq(n).col] = Player1;
    }
    return b;
}

std::string show(const Board& b) {
    std::string text;
    for (const auto& row : b) {
        for (const auto v : row) {
            text += v == Player1 ? 'X' : v == Player2 ? 'O' : '.';
        }
        text += '/';
    }
    return text;
}

struct ClockExhausted : std::runtime_error {
    ClockExhausted() : std::runtime_error("clock read too often: the scan does not settle") {}
};

// One call reads the clock at most 2 passes x 9 draw loops = 18 times.
constexpr int ClockBudget = 64;

// Readings start, start + step, start + 2 * step, ... (step 0: the same millisecond throughout).
struct ClockPlan {
    std::uint32_t start;
    std::uint32_t step;
};

std::vector<ClockPlan> clockPlans() {
    std::vector<ClockPlan> plans;
    for (const std::uint32_t t : {0u, 1u, 12345u, 86399999u, 0xFFFFFFFFu}) {
        plans.push_back({t, 0});
    }
    for (const std::uint32_t t : {0u, 2u, 999u, 4321u, 65536u, 1000003u, 12345678u, 30000001u,
                                  43200000u, 70000007u, 86399990u, 0xFFFFFFF0u}) {
        for (const std::uint32_t step : {1u, 7u, 1009u}) {
            plans.push_back({t, step});
        }
    }
    return plans;
}

// The plans above, plus a sweep across the whole day, constant and advancing.
std::vector<ClockPlan> wideClockPlans() {
    auto plans = clockPlans();
    constexpr std::uint32_t Count = 500;
    for (std::uint32_t i = 0; i < Count; ++i) {
        const std::uint32_t start = i * (86400000u / Count) + i;
        plans.push_back({start, 0});
        plans.push_back({start, 1});
    }
    return plans;
}

// A scripted clock that counts its readings and turns a runaway scan into a failure.
class TestClock {
public:
    explicit TestClock(ClockPlan plan) : plan_(plan) {}
    Clock clock() {
        return [this] {
            if (reads_ >= ClockBudget) {
                throw ClockExhausted();
            }
            return plan_.start + plan_.step * static_cast<std::uint32_t>(reads_++);
        };
    }
    int reads() const { return reads_; }

private:
    ClockPlan plan_;
    int reads_ = 0;
};

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// The browser build has one thread: there the test's time limit in ctest stands in for this.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds) {}
};
#else
// Aborts the run if a draw loop never ends; such a hang never reads the clock again.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              if (!done_cv_.wait_for(lock, limit, [this] { return done_; })) {
                  std::fputs("opponent test still running: a draw loop never ends\n", stderr);
                  std::abort();
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        done_cv_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_cv_;
    bool done_ = false;
    std::thread thread_;
};
#endif

// Every opponent test runs under a watchdog, so a runaway draw loop fails instead of hanging.
class Opponent : public ::testing::Test {
private:
    Watchdog watchdog_{std::chrono::seconds(60)};
};

ComputerChoice choose(const Board& b, ClockPlan plan, std::uint32_t priorState, int* reads) {
    Random random;
    random.seed(priorState); // every draw loop re-seeds, so this must not matter
    TestClock clock(plan);
    const auto choice = chooseComputerMove(b, random, clock.clock());
    if (reads != nullptr) {
        *reads = clock.reads();
    }
    return choice;
}

TEST_F(Opponent, ExamplesOfPlay) {
    struct Case {
        std::vector<const char*> computer;
        std::vector<const char*> player;
        std::set<std::string> moves;
        int passes;
        int clockReads; // one per draw loop: the random pick plus each line step that runs
    };
    const std::set<std::string> all = {"A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3"};
    std::set<std::string> allButB2 = all;
    allButB2.erase("B2");
    const Case cases[] = {
        {{}, {}, all, 1, 1},
        {{}, {"B2"}, allButB2, 1, 1},
        {{"A2"}, {"C3"}, {"B2", "C2"}, 1, 3},
        {{"B2"}, {"A2"}, {"A1", "C3"}, 1, 4},
        {{"B2"}, {"A1", "C3"}, {"A3", "C1"}, 1, 4},
        {{"C2", "C3"}, {"A1", "A3"}, {"C1"}, 1, 3},
        {{"A1", "A3", "C1"}, {"B2", "C2", "C3"}, {"A2"}, 1, 2},
        {{"B2", "C3"}, {"A1", "A2", "C1"}, {"A3"}, 1, 2},
        {{"B2", "C1"}, {"A2", "B1"}, {"A3"}, 1, 3},
        {{"B2", "B3", "C1"}, {"A3", "B1", "C3"}, {"A2", "C2"}, 2, 6},
    };
    for (const auto& c : cases) {
        const Board b = boardWith(c.computer, c.player);
        SCOPED_TRACE(show(b));
        std::set<std::string> seen;
        for (const auto& plan : wideClockPlans()) {
            int reads = 0;
            const auto choice = choose(b, plan, 0x5EEDu, &reads);
            seen.insert(name(choice.cell));
            EXPECT_TRUE(c.moves.contains(name(choice.cell)))
                << name(choice.cell) << " from clock " << plan.start << "+" << plan.step;
            EXPECT_EQ(choice.passes, c.passes);
            EXPECT_EQ(reads, c.clockReads);
            // The generator's state before the call plays no part.
            EXPECT_EQ(choose(b, plan, 0xDEADBEEFu, nullptr).cell, choice.cell);
        }
        EXPECT_EQ(seen, c.moves) << "every listed move is played for some clock";
    }
}

// With the same millisecond on every reading each draw loop restarts one known sequence of
// draws below 3 (worked out by hand): 0 -> 0 0 2 0, 12345 -> 1 0 0 1, 86399999 -> 2 2 1 0,
// 0xFFFFFFFF -> 2 0 1 0. The move then follows from the draw table alone.
TEST_F(Opponent, PicksFollowTheDrawTableBitForBit) {
    struct Case {
        std::vector<const char*> computer;
        std::vector<const char*> player;
        std::uint32_t clock;
        const char* move;
    };
    const Case cases[] = {
        // Random pick: the row is drawn first, then the column.
        {{}, {}, 0u, "A1"},
        {{}, {}, 12345u, "B1"},
        {{}, {}, 86399999u, "C3"},
        {{}, {}, 0xFFFFFFFFu, "C1"},
        // B1 taken: the pair (B, 1) is drawn again as (A, 2).
        {{}, {"B1"}, 12345u, "A2"},
        // Row B builds last and draws the column; B1 is taken and redrawn.
        {{"B1"}, {"A1"}, 0u, "B3"},
        {{"B1"}, {"A1"}, 12345u, "B2"},
        // Column 2 builds last and draws the row.
        {{"A2"}, {"C3"}, 0u, "C2"},
        {{"A2"}, {"C3"}, 12345u, "B2"},
        // Diagonal C1-B2-A3 draws A3 first, B2 next, C1 last.
        {{"B2"}, {"A1", "C3"}, 0u, "A3"},
        {{"B2"}, {"A1", "C3"}, 12345u, "A3"},
        {{"B2"}, {"A1", "C3"}, 86399999u, "C1"},
        // Diagonal A1-B2-C3 draws in its listed order.
        {{"B2"}, {"A2"}, 0u, "A1"},
        {{"B2"}, {"A2"}, 86399999u, "C3"},
        // Second pass: column 2 decides after row B and the rising diagonal are found full.
        {{"B2", "B3", "C1"}, {"A3", "B1", "C3"}, 12345u, "A2"},
        {{"B2", "B3", "C1"}, {"A3", "B1", "C3"}, 86399999u, "C2"},
    };
    for (const auto& c : cases) {
        const Board b = boardWith(c.computer, c.player);
        EXPECT_EQ(name(choose(b, {c.clock, 0}, 0u, nullptr).cell), c.move)
            << show(b) << " clock " << c.clock;
    }
}

TEST_F(Opponent, CanMoveOnlyOnASoundUnfinishedBoard) {
    struct Case {
        const char* what;
        Board board;
        bool canMove;
    };
    Board corrupt = board("X..", "...", "...");
    corrupt[1][1] = 2;
    const Case cases[] = {
        {"empty", board("...", "...", "..."), true},
        {"one cell left", board("XOX", "XO.", "OXO"), true},
        {"full, no line", board("XOX", "XOO", "OXX"), false},
        {"complete line with cells left", board("XXX", "OO.", "..."), false},
        {"computer's complete line", board("XX.", "OOO", "X.."), false},
        {"a value no side owns", corrupt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(computerCanMove(c.board), c.canMove);
        if (!c.canMove) {
            // Refused instead of searching forever for an empty cell.
            EXPECT_THROW(choose(c.board, {0, 0}, 0, nullptr), std::invalid_argument);
        }
    }
}

// The draw loops have no cap: they end because, from every seed a test clock hands out, the
// generator reaches every cell (random pick) and every draw of a line within a bounded run.
TEST_F(Opponent, DrawLoopsReachEveryCellFromEverySeedUsed) {
    constexpr int Limit = 200;
    for (const auto& plan : clockPlans()) {
        for (int i = 0; i < ClockBudget; ++i) {
            const std::uint32_t seed = plan.start + plan.step * static_cast<std::uint32_t>(i);
            Random random;
            random.seed(seed);
            std::set<std::pair<std::uint32_t, std::uint32_t>> cells;
            for (int pair = 0; pair < Limit && cells.size() < 9; ++pair) {
                const auto row = random.below(3);
                cells.insert({row, random.below(3)});
            }
            EXPECT_EQ(cells.size(), 9u) << "seed " << seed;
            random.seed(seed);
            std::set<std::uint32_t> draws;
            for (int d = 0; d < Limit && draws.size() < 3; ++d) {
                draws.insert(random.below(3));
            }
            EXPECT_EQ(draws.size(), 3u) << "seed " << seed;
        }
    }
}

struct Expected {
    int rule;
    std::vector<Square> moves;
    int passes;
};

std::vector<Square> emptyCells(const Board& b, const std::array<Square, 3>& cells) {
    std::vector<Square> result;
    for (const auto s : cells) {
        if (at(b, s) == Empty) {
            result.push_back(s);
        }
    }
    return result;
}

// What the opponent should play, from its playing rules rather than from its scan.
Expected expectedMove(const Board& b) {
    for (const std::int32_t target : {-2, +2}) { // win, then block: the first such line
        for (const auto& line : Lines) {
            if (lineSum(b, line) == target) {
                return {target == -2 ? 1 : 2, emptyCells(b, line.cells), 1};
            }
        }
    }
    // A second pass only when the scan's last line is full with two computer pieces.
    int passes = 1;
    for (const auto& line : Lines) {
        if (lineSum(b, line) == -1) {
            passes = emptyCells(b, line.cells).empty() ? 2 : 1;
        }
    }
    for (auto line = Lines.rbegin(); line != Lines.rend(); ++line) { // build: the last such line
        if (lineSum(b, *line) == -1 && emptyCells(b, line->cells).size() == 2) {
            return {3, emptyCells(b, line->cells), passes};
        }
    }
    std::vector<Square> any;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (b[r][c] == Empty) {
                any.push_back({r, c});
            }
        }
    }
    return {4, any, passes};
}

// Every position the computer can face: no complete line, a cell free, and the player
// either level with it (the computer began) or one piece ahead (the player began).
std::vector<Board> reachablePositions() {
    std::vector<Board> boards;
    for (int code = 0; code < 19683; ++code) { // 3^9
        Board b{};
        int pieces = 0;
        for (int i = 0, rest = code; i < 9; ++i, rest /= 3) {
            b[i / 3][i % 3] = rest % 3 - 1;
            pieces += b[i / 3][i % 3];
        }
        if (!isFull(b) && !hasCompleteLine(b) && (pieces == 0 || pieces == 1)) {
            boards.push_back(b);
        }
    }
    return boards;
}

TEST_F(Opponent, ExhaustiveEveryPositionFollowsWinBlockBuildAny) {
    const auto boards = reachablePositions();
    // Counted independently of the code under test.
    ASSERT_EQ(boards.size(), 4520u);
    const auto plans = clockPlans();

    int secondPasses = 0;
    for (const auto& b : boards) {
        ASSERT_TRUE(computerCanMove(b)) << show(b);
        const Expected expected = expectedMove(b);
        std::set<std::string> seen;
        for (const auto& plan : plans) {
            ComputerChoice choice;
            try {
                choice = choose(b, plan, 0u, nullptr);
            } catch (const ClockExhausted&) {
                ADD_FAILURE() << show(b) << " never settles, clock " << plan.start << "+"
                              << plan.step;
                continue;
            }
            seen.insert(name(choice.cell));
            const bool allowed = std::find(expected.moves.begin(), expected.moves.end(),
                                           choice.cell) != expected.moves.end();
            ASSERT_TRUE(allowed) << show(b) << " rule " << expected.rule << ": played "
                                 << name(choice.cell) << ", clock " << plan.start << "+"
                                 << plan.step;
            ASSERT_EQ(at(b, choice.cell), Empty) << show(b);
            ASSERT_EQ(choice.passes, expected.passes) << show(b);
            secondPasses += choice.passes == 2;
        }
        // Where the rules leave a choice, the draws really do vary with the clock.
        if (expected.moves.size() > 1) {
            EXPECT_GT(seen.size(), 1u) << show(b) << " rule " << expected.rule;
        }
    }
    EXPECT_GT(secondPasses, 0) << "the positions include second passes";
}

} // namespace
} // namespace kelvane::rules
