// SPDX-License-Identifier: GPL-3.0-or-later
#include "random.h"

#include <ctime>

std::int32_t g_seed = 1;

namespace {

constexpr std::int32_t kModulus = 2147483647;  // 2^31 - 1, prime
constexpr std::int32_t kMultiplier = 16807;
constexpr std::int32_t kQuotient = kModulus / kMultiplier;   // 127773
constexpr std::int32_t kRemainder = kModulus % kMultiplier;  // 2836
constexpr double kUnitScale = 1.0 / 2147483647.0;

std::int64_t ReadSystemClock()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

CalendarClock g_calendarClock = ReadSystemClock;

// Folds any clock reading into 1..2147483646, where the stream keeps its
// ranges: 2^31 - 1 (reached in 2038) is a fixed point of the step, negative
// states leave the range, and later counts no longer fit 32 bits.
// Readings already in range pass through unchanged.
std::int32_t FoldIntoSeedRange(std::int64_t seconds)
{
    const std::int64_t span = kModulus - 1;  // 2147483646 usable states
    // Reduce first: subtracting 1 from the lowest 64-bit reading would overflow.
    std::int64_t folded = seconds % span - 1;
    if (folded < 0) folded += span;
    return static_cast<std::int32_t>(folded + 1);
}

}  // namespace

void SeedRandom(std::int32_t seed)
{
    g_seed = seed == 0 ? 1 : seed;
}

void SeedRandomFromClock()
{
    SeedRandom(FoldIntoSeedRange(g_calendarClock()));
}

std::int32_t NextRandom()
{
    const std::int32_t hi = g_seed / kQuotient;
    const std::int32_t lo = g_seed % kQuotient;
    std::int32_t t = kMultiplier * lo - kRemainder * hi;
    if (t <= 0) t += kModulus;
    g_seed = t;
    return t;
}

double RandomUnit()
{
    return NextRandom() * kUnitScale;
}

std::int16_t RandomBelow(std::int16_t bound)
{
    return static_cast<std::int16_t>(RandomUnit() * bound);
}

void SetCalendarClock(CalendarClock clock)
{
    g_calendarClock = clock ? clock : ReadSystemClock;
}
