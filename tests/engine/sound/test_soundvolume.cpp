// SPDX-License-Identifier: GPL-3.0-or-later
// What each volume makes of the samples the mixer hands over.

#include "soundvolume.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

namespace {

const std::vector<std::int16_t> kFixture = {0, 1, -1, 3, 1000, -1000, 8192, -8192, 10000, 16384, 28180, 32767, -32768};

constexpr int kShippedPeak = 28213;  // -1.3 dBFS

std::vector<std::int16_t> Scaled(std::vector<std::int16_t> samples, SoundVolume volume, bool bedtime = false)
{
    ScaleSamples(samples, volume, bedtime);
    return samples;
}

TEST(SoundVolume, ScalesTheFixtureToTheseSamples)
{
    const struct {
        const char* name;
        SoundVolume volume;
        bool bedtime;
        std::vector<std::int16_t> expected;
    } cases[] = {
        {"Normal: untouched", SoundVolume::Normal, false, kFixture},
        // 10 dB down, rounded to the nearest.
        {"Quiet", SoundVolume::Quiet, false, {0, 0, 0, 1, 316, -316, 2591, -2591, 3162, 5181, 8911, 10362, -10362}},
        // Doubled up to half of full scale (8192 -> 16384), bent above it; full scale stays below it.
        {"Loud", SoundVolume::Loud, false,
         {0, 2, -2, 6, 2000, -2000, 16384, -16384, 19942, 28862, 32521, 32687, -32687}},
        // Bedtime: 12 dB below each of the three (x 0.251189), rounded once.
        {"Normal at bedtime", SoundVolume::Normal, true,
         {0, 0, 0, 1, 251, -251, 2058, -2058, 2512, 4115, 7078, 8231, -8231}},
        {"Quiet at bedtime", SoundVolume::Quiet, true, {0, 0, 0, 0, 79, -79, 651, -651, 794, 1301, 2238, 2603, -2603}},
        {"Loud at bedtime", SoundVolume::Loud, true,
         {0, 1, -1, 2, 502, -502, 4115, -4115, 5009, 7250, 8169, 8211, -8211}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Scaled(kFixture, c.volume, c.bedtime), c.expected);
    }
}

// Every possible sample: Normal is the identity, Quiet and Loud keep the order
// of the samples (no fold-over), and Loud never reaches full scale however
// loud the sound already was, while it makes louder every sample up to the
// shipped sounds' peak. At bedtime every volume is 12 dB below itself, to
// within the one rounding, and keeps the order.
TEST(SoundVolume, EverySampleValueKeepsItsOrderAndLoudNeverClips)
{
    std::vector<std::int16_t> all(65536);
    std::iota(all.begin(), all.end(), std::numeric_limits<std::int16_t>::min());
    EXPECT_EQ(Scaled(all, SoundVolume::Normal), all);
    for (const SoundVolume volume : {SoundVolume::Quiet, SoundVolume::Loud}) {
        const std::vector<std::int16_t> scaled = Scaled(all, volume);
        EXPECT_TRUE(std::ranges::is_sorted(scaled));
        if (volume == SoundVolume::Quiet) continue;
        EXPECT_LT(*std::ranges::max_element(scaled), 32767);
        EXPECT_GT(*std::ranges::min_element(scaled), -32768);
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i] == 0 || std::abs(int(all[i])) > kShippedPeak) continue;
            ASSERT_GT(std::abs(int(scaled[i])), std::abs(int(all[i]))) << all[i];
        }
    }
    const double bedtimeGain = std::pow(10.0, -12.0 / 20.0);
    for (const SoundVolume volume : {SoundVolume::Quiet, SoundVolume::Normal, SoundVolume::Loud}) {
        const std::vector<std::int16_t> awake = Scaled(all, volume);
        const std::vector<std::int16_t> asleep = Scaled(all, volume, true);
        EXPECT_TRUE(std::ranges::is_sorted(asleep));
        for (std::size_t i = 0; i < all.size(); ++i)
            ASSERT_NEAR(asleep[i], awake[i] * bedtimeGain, 1.0) << all[i] << ", volume " << int(volume);
    }
}

TEST(SoundVolume, TheSettingIsNormalUntilSet)
{
    EXPECT_EQ(CurrentSoundVolume(), SoundVolume::Normal);
    SetSoundVolume(SoundVolume::Loud);
    EXPECT_EQ(CurrentSoundVolume(), SoundVolume::Loud);
    SetSoundVolume(SoundVolume::Normal);
    EXPECT_FALSE(CurrentSoundBedtime());
    SetSoundBedtime(true);
    EXPECT_TRUE(CurrentSoundBedtime());
    EXPECT_EQ(CurrentSoundVolume(), SoundVolume::Normal) << "each set alone";
    SetSoundBedtime(false);
}

}  // namespace
