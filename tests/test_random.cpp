#include "rules/Random.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <vector>

namespace kelvane::rules {
namespace {

// One call of below, with n as the exclusive upper bound. From seed 0 the third state is
// 3698175007; times 3 that is 11094525021, which holds 2^32 twice, so the value is 2.
struct Draw {
    std::uint32_t n;
    std::uint32_t state; // the state after the draw
    std::uint32_t value;
};

// Worked out by hand: state' = state * 134775813 + 1 mod 2^32, value = (state' * n) >> 32.
TEST(Random, SequencesFollowTheGeneratorBitForBit) {
    struct Case {
        std::uint32_t seed;
        std::vector<Draw> draws;
    };
    const Case cases[] = {
        {0u,
         {{3, 1u, 0},
          {3, 134775814u, 0},
          {3, 3698175007u, 2},
          {2, 870078620u, 0},
          {2, 1172187917u, 0},
          {9, 2884733762u, 6}}},
        {12345u,
         {{3, 1655067934u, 1},
          {3, 1242767767u, 0},
          {3, 342459380u, 0},
          {2, 2377737157u, 1},
          {2, 2721613530u, 1},
          {9, 1467157059u, 3}}},
        {86399999u, // the last millisecond of a day
         {{3, 3106359292u, 2},
          {3, 4274149357u, 2},
          {3, 1451879330u, 1},
          {2, 994124331u, 0},
          {2, 658233048u, 0},
          {9, 364024377u, 0}}},
        {0xFFFFFFFFu, // the product wraps far past 2^32
         {{3, 4160191484u, 2},
          {3, 866343917u, 0},
          {3, 2231304098u, 1},
          {2, 567969323u, 0},
          {2, 3754609368u, 1},
          {9, 105731641u, 0}}},
        {3000000000u,
         {{3, 3733575169u, 2},
          {3, 588362246u, 0},
          {3, 2404618783u, 1},
          {2, 1827788444u, 0},
          {2, 1749131533u, 0},
          {9, 1354422594u, 2}}},
    };
    for (const auto& c : cases) {
        Random random;
        random.seed(c.seed);
        EXPECT_EQ(random.state(), c.seed);
        for (std::size_t i = 0; i < c.draws.size(); ++i) {
            const auto& d = c.draws[i];
            EXPECT_EQ(random.below(d.n), d.value) << "seed " << c.seed << ", draw " << i;
            EXPECT_EQ(random.state(), d.state) << "seed " << c.seed << ", draw " << i;
        }
    }
}

// Seeds chosen so the next state lands on the edges where a draw changes its answer.
TEST(Random, DrawsSplitTheStateRangeEvenly) {
    // With n = 3 the answer changes where state * 3 passes a multiple of 2^32: 1431655765 * 3 =
    // 4294967295 still gives 0, while the next state gives 4294967298 and so 1. With n = 1 the
    // answer is 0, yet the state still advances.
    struct Case {
        std::uint32_t seed;
        std::uint32_t n;
        std::uint32_t state;
        std::uint32_t value;
    };
    const Case cases[] = {
        {649090867u, 3, 0u, 0},           {1298181734u, 3, 0xFFFFFFFFu, 2},
        {3728766020u, 3, 1431655765u, 0}, {3079675153u, 3, 1431655766u, 1},
        {2513473877u, 3, 2863311530u, 1}, {1864383010u, 3, 2863311531u, 2},
        {3445665382u, 2, 0x7FFFFFFFu, 0}, {2796574515u, 2, 0x80000000u, 1},
        {1298181734u, 1, 0xFFFFFFFFu, 0},
    };
    for (const auto& c : cases) {
        Random random;
        random.seed(c.seed);
        EXPECT_EQ(random.below(c.n), c.value) << "seed " << c.seed << ", n " << c.n;
        EXPECT_EQ(random.state(), c.state) << "seed " << c.seed;
    }
}

TEST(Random, ReseedTakesOneClockReadingAndRestartsTheSequence) {
    int reads = 0;
    const Clock clock = [&] {
        ++reads;
        return 12345u;
    };
    Random random;
    random.seed(999u);
    random.reseed(clock);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(random.state(), 12345u);
    EXPECT_EQ(random.below(3), 1u);
    random.reseed(clock);
    // The second reseed put the state back to 12345, so the first value of that sequence comes
    // again. Going on from the earlier draw would have given 0 here.
    EXPECT_EQ(random.below(3), 1u);
    EXPECT_EQ(random.below(3), 0u);
    EXPECT_EQ(reads, 2);
}

TEST(Random, SharedGeneratorIsOneInstance) {
    Random& first = sharedRandom();
    Random& second = sharedRandom();
    EXPECT_EQ(&first, &second);
    first.seed(0u);
    EXPECT_EQ(second.below(3), 0u);
    EXPECT_EQ(first.state(), 1u);
}

std::uint32_t utcSecondOfDay(std::time_t t) {
    std::tm tm{};
#ifdef _WIN32
    // The Windows function takes the result first and the time second; the POSIX one takes them
    // the other way round.
    gmtime_s(&tm, &t);
#else
    gmtime_r(&t, &tm);
#endif
    return static_cast<std::uint32_t>((tm.tm_hour * 60 + tm.tm_min) * 60 + tm.tm_sec);
}

TEST(Random, SystemTimeOfDayIsUtcMillisecondsSinceMidnight) {
    // The same clock as the generator's: std::time may read a coarser clock that lags it by a
    // few milliseconds, and so still be in the last second when the reading is in the next.
    const auto wallClock = [] {
        return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    };
    const std::time_t before = wallClock();
    const std::uint32_t ms = systemTimeOfDayMs();
    const std::time_t after = wallClock();

    EXPECT_LT(ms, 86400000u);
    const std::uint32_t second = ms / 1000;
    const std::uint32_t from = utcSecondOfDay(before);
    const std::uint32_t to = utcSecondOfDay(after);
    // The reading lies between the two wall-clock seconds, allowing for midnight in between.
    const bool inside =
        from <= to ? (second >= from && second <= to) : (second >= from || second <= to);
    EXPECT_TRUE(inside) << "ms " << ms << ", UTC seconds " << from << ".." << to;
}

} // namespace
} // namespace kelvane::rules
