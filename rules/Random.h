#pragma once

#include <cstdint>
#include <functional>

namespace kelvane::rules {

// Milliseconds since midnight UTC; replaced in tests to fix the coin toss and the opponent's picks.
using Clock = std::function<std::uint32_t()>;

// ((hour * 60 + minute) * 60 + second) * 1000 + millisecond of the current UTC time of day.
std::uint32_t systemTimeOfDayMs();

// A linear congruential generator with a 32-bit state. The constants are part of the game's
// behaviour: the coin toss and the opponent's picks follow from the seed bit for bit.
class Random {
public:
    void seed(std::uint32_t state) { state_ = state; }
    void reseed(const Clock& clock) { state_ = clock(); }
    std::uint32_t state() const { return state_; }

    // A whole number from 0 to n - 1.
    std::uint32_t below(std::uint32_t n) {
        state_ = state_ * 134775813u + 1u;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(state_) * n) >> 32);
    }

private:
    std::uint32_t state_ = 0;
};

// The one generator the whole program shares.
Random& sharedRandom();

// The clock that every re-seed of the shared generator reads: the system's UTC time of day,
// unless a test has put a fixed or scripted one in its place.
Clock& programClock();

} // namespace kelvane::rules
