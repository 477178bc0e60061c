/*
 * Shares one Clock by reference, so replacing it affects every later caller.
 */
#include "rules/Random.h"

namespace kelvane::rules {

Clock& programClock() {
    static Clock clock = systemTimeOfDayMs;
    return clock;
}

} // namespace kelvane::rules
