// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one process-wide pseudo-random stream behind every choice the toy makes:
// the Park-Miller minimal standard generator (16807, 2^31 - 1), stepped with
// Schrage's decomposition so no intermediate leaves 32 bits.

#include <cstdint>

// The whole state. 1 before any seeding; once seeded it stays in 1..2147483646.
extern std::int32_t g_seed;

// state := seed, with 0 replaced by 1.
void SeedRandom(std::int32_t seed);

// Seeds from the calendar clock (whole seconds since 1970 UTC). A reading
// outside 1..2147483646 (before 1970, from 2038-01-19 03:14:07 UTC on) is
// folded into that range: ((reading - 1) mod 2147483646) + 1.
void SeedRandomFromClock();

// Advances one step and returns the new state.
std::int32_t NextRandom();

// NextRandom() scaled into the open interval (0, 1).
double RandomUnit();

// RandomUnit() * bound, truncated toward zero. Only the low 16 bits of the
// bound count (callers pass plain ints). Advances the stream exactly once.
// bound > 0: 0..bound-1; bound == 0: 0; bound < 0: bound+1..0.
std::int16_t RandomBelow(std::int16_t bound);

// Seam for tests: the clock SeedRandomFromClock reads. nullptr restores the real one.
using CalendarClock = std::int64_t (*)();
void SetCalendarClock(CalendarClock clock);
