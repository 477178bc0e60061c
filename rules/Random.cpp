#include "rules/Random.h"

#include <chrono>

namespace kelvane::rules {

std::uint32_t systemTimeOfDayMs() {
    using namespace std::chrono;
    // system_clock counts UTC since the epoch without leap seconds, so days split cleanly.
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    const hh_mm_ss time{now - floor<days>(now)};
    return static_cast<std::uint32_t>(
        ((time.hours().count() * 60 + time.minutes().count()) * 60 + time.seconds().count()) *
            1000 +
        time.subseconds().count());
}

Random& sharedRandom() {
    static Random random;
    return random;
}

} // namespace kelvane::rules
