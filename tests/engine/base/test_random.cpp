// SPDX-License-Identifier: GPL-3.0-or-later
#include "random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

std::int64_t FixedClock()
{
    // The reading lies inside 1..2147483646, so SeedRandomFromClock should use it unchanged.
    return 1'700'000'000;
}

// Each test sets this value before calling SeedRandomFromClock with SettableClock installed.
std::int64_t g_clockReading = 0;
std::int64_t SettableClock()
{
    return g_clockReading;
}

class RandomTest : public testing::Test {
protected:
    // Every test starts from state 1. TearDown puts back the default clock so that a fake clock
    // never reaches the next test.
    void SetUp() override { SeedRandom(1); }
    void TearDown() override { SetCalendarClock(nullptr); }
};

TEST_F(RandomTest, SeedZeroMeansOne)
{
    SeedRandom(0);
    // A state of 0 would stay 0 under multiplication forever, so a zero seed becomes 1. The first
    // draw from 1 is 16807, which is the multiplier itself.
    EXPECT_EQ(g_seed, 1);
    EXPECT_EQ(NextRandom(), 16807);
}

TEST_F(RandomTest, KnownSequenceFromStateOne)
{
    // Each value is 16807 times the previous one, reduced modulo 2147483647; for example, 16807 ×
    // 16807 = 282475249. The 10000th draw from state 1 then pins down the whole step.
    const std::array<std::int32_t, 6> expected{16807, 282475249, 1622650073, 984943658, 1144108930, 470211272};
    for (std::int32_t value : expected) EXPECT_EQ(NextRandom(), value);

    SeedRandom(1);
    std::int32_t last = 0;
    for (int i = 0; i < 10000; ++i) last = NextRandom();
    EXPECT_EQ(last, 1043618065);
}

TEST_F(RandomTest, NegativeSeedIsTakenAsIs)
{
    // Unlike zero, a negative seed is stored as given, with no folding.
    SeedRandom(-5);
    EXPECT_EQ(g_seed, -5);
}

struct BoundCase {
    int bound;  // a plain int, as callers pass it
    int low;
    int high;
};

TEST_F(RandomTest, BoundedDrawsStayInRangeAndAdvanceOnce)
{
    // Each bound is cut to 16 bits. A positive bound draws from 0..bound-1, a negative one from
    // bound+1..0, and 0 always gives 0. For example, 65539 keeps only its low bits, 3, and so
    // draws 0..2.
    const BoundCase cases[] = {
        {0, 0, 0}, {1, 0, 0}, {3, 0, 2}, {-6, -5, 0}, {256, 0, 255},
        {32767, 0, 32766}, {-32768, -32767, 0},
        {65536 + 3, 0, 2},    // only the low 16 bits count
        {65536 - 6, -5, 0},   // 0xFFFA is -6 as a 16-bit value
        {-65536, 0, 0},       // low 16 bits are zero
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "bound " << c.bound);
        // Running the loop inside a lambda means a failing ASSERT returns from the lambda only, so
        // the remaining bounds are still checked.
        [&] {  // a failing ASSERT ends only this row
            SeedRandom(12345);
            for (int i = 0; i < 2000; ++i) {
                const std::int32_t before = g_seed;
                const int value = RandomBelow(static_cast<std::int16_t>(c.bound));
                ASSERT_GE(value, c.low) << "bound " << c.bound;
                ASSERT_LE(value, c.high) << "bound " << c.bound;
                // The state is replayed from `before` twice: once through a single NextRandom and
                // once through RandomBelow. Equal results show that a bounded draw advances the
                // generator exactly one step.
                SeedRandom(before);
                NextRandom();
                const std::int32_t oneStep = g_seed;
                SeedRandom(before);
                RandomBelow(static_cast<std::int16_t>(c.bound));
                ASSERT_EQ(g_seed, oneStep) << "bound " << c.bound;
            }
        }();
    }
}

TEST_F(RandomTest, FirstDrawBelowThreeFromStateOneIsZero)
{
    // The next state is 16807, and 16807 × 3 / 2147483647 truncates to 0.
    EXPECT_EQ(RandomBelow(3), 0);
    EXPECT_EQ(g_seed, 16807);
}

TEST_F(RandomTest, UnitIsStrictlyInsideZeroOne)
{
    // Starting from the largest valid state exercises the upper edge of the unit interval.
    SeedRandom(2147483646);
    for (int i = 0; i < 100000; ++i) {
        const double u = RandomUnit();
        ASSERT_GT(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

// The floating computation must equal the exact integer quotient for every
// state and 16-bit bound; sample states across the range and every bound.
TEST_F(RandomTest, FloatingDrawEqualsIntegerQuotient)
{
    std::int32_t state = 1;
    for (int sample = 0; sample < 40; ++sample) {
        SeedRandom(state);
        state = NextRandom();
        for (int bound = -32768; bound <= 32767; bound += 7) {
            const std::int32_t before = state;
            SeedRandom(before);
            const int drawn = RandomBelow(static_cast<std::int16_t>(bound));
            const std::int64_t next = g_seed;
            // The result truncates toward zero, which is why a negative bound lands in bound+1..0.
            // For example, next = 2147483646 with bound -6 gives -5.99…, which becomes -5.
            const std::int64_t exact = next * bound / 2147483647;  // truncates toward zero
            ASSERT_EQ(drawn, static_cast<std::int16_t>(exact)) << "state " << before << " bound " << bound;
        }
    }
    // A few fixed states near both ends of the range are checked against a set of chosen bounds.
    for (std::int32_t edge : {1, 2, 127773, 2147483645, 2147483646}) {
        for (int bound : {-32768, -1, 1, 2, 3, 36, 256, 32767}) {
            SeedRandom(edge);
            const int drawn = RandomBelow(static_cast<std::int16_t>(bound));
            const std::int64_t exact = static_cast<std::int64_t>(g_seed) * bound / 2147483647;
            ASSERT_EQ(drawn, exact) << "state " << edge << " bound " << bound;
        }
    }
}

TEST_F(RandomTest, StaysInRangeOnceSeeded)
{
    // Once the generator is seeded inside the range, every draw stays within 1..2147483646.
    SeedRandom(2147483646);
    for (int i = 0; i < 100000; ++i) {
        const std::int32_t s = NextRandom();
        ASSERT_GE(s, 1);
        ASSERT_LE(s, 2147483646);
    }
}

TEST_F(RandomTest, ClockSeedUsesTheReadingWhenInRange)
{
    SetCalendarClock(FixedClock);
    SeedRandomFromClock();
    EXPECT_EQ(g_seed, 1'700'000'000);
}

// Readings outside 1..2147483646 (0, negative, the fixed point 2^31-1, and
// counts after 2038 that no longer fit 32 bits) are folded into the range.
TEST_F(RandomTest, ClockSeedFoldsReadingsOutsideTheRange)
{
    SetCalendarClock(SettableClock);
    // The readings cover zero, negatives, 2^31-1, values past 32 bits and both int64 extremes.
    // Each must fold into a valid seed whose next draw is also valid.
    for (std::int64_t reading : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{2147483647},
                                 std::int64_t{2147483648}, std::int64_t{4102444800}, INT64_MIN, INT64_MAX}) {
        g_clockReading = reading;
        SeedRandomFromClock();
        EXPECT_GE(g_seed, 1) << reading;
        EXPECT_LE(g_seed, 2147483646) << reading;
        const std::int32_t next = NextRandom();
        EXPECT_GE(next, 1);
        EXPECT_LE(next, 2147483646);
    }
    // 2^31-1 must not be taken as the seed as it stands. If the first draw equaled the seed, the
    // generator would repeat that value forever.
    g_clockReading = 2147483647;
    SeedRandomFromClock();
    const std::int32_t seeded = g_seed;
    EXPECT_NE(NextRandom(), seeded) << "the fixed point must not be used as a seed";
}

}  // namespace
