#include "rules/Opponent.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kelvane::rules;

// Mid-game, nothing to win or block: the computer builds on a line of its own, the usual case.
const Board MidGame{{
    {Player1, Empty, Empty},
    {Empty, Player2, Empty},
    {Empty, Empty, Player1},
}};

void BM_ChooseComputerMove(benchmark::State& state) {
    Random random;
    std::uint32_t ms = 0;
    const Clock clock = [&ms] { return ms++; };
    for (auto _ : state) {
        benchmark::DoNotOptimize(chooseComputerMove(MidGame, random, clock));
    }
}
BENCHMARK(BM_ChooseComputerMove);

void BM_EndTests(benchmark::State& state) {
    Board board = MidGame;
    for (auto _ : state) {
        benchmark::DoNotOptimize(board);
        benchmark::DoNotOptimize(isFull(board) || hasCompleteLine(board));
    }
}
BENCHMARK(BM_EndTests);

} // namespace
