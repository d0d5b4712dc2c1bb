// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundvolume.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Full scale is 32768 so the -32768 sample maps to a level of exactly 1.0 before gain.
constexpr double kFullScale = 32768.0;
constexpr double kQuietGain = 0.31622776601683794;  // 10^(-10/20)
constexpr double kLoudGain = 2.0;
constexpr double kBedtimeGain = 0.25118864315095801;  // 10^(-12/20)
// Output below this fraction of full scale is plain gain; above it the curve
// leaves the straight line with the same slope, so there is no kink to hear.
constexpr double kLoudKnee = 0.5;

// Any thread stores these and the sound thread's mixer loads them, so no lock is needed.
std::atomic<SoundVolume> g_volume{SoundVolume::Normal};
std::atomic<bool> g_bedtime{false};

std::int16_t ToSample(double value)
{
    return static_cast<std::int16_t>(std::clamp(std::lround(value), -32768L, 32767L));
}

// Worked through: 8192 gives level 0.5 and stays linear at 16384; 16384 gives level 1.0, so bent
// is 0.5 + 0.5·tanh(1) ≈ 0.881, about 28862; 32767 comes out near 32687, still below full scale.
double Louder(double sample)
{
    const double level = std::abs(sample) / kFullScale * kLoudGain;
    if (level <= kLoudKnee) return sample * kLoudGain;
    const double room = 1.0 - kLoudKnee;
    const double bent = kLoudKnee + room * std::tanh((level - kLoudKnee) / room);
    return std::copysign(bent * kFullScale, sample);
}

double AtVolume(double sample, SoundVolume volume)
{
    switch (volume) {
    case SoundVolume::Quiet: return sample * kQuietGain;
    case SoundVolume::Loud: return Louder(sample);
    case SoundVolume::Normal: break;
    }
    return sample;
}

}  // namespace

void ScaleSamples(std::span<std::int16_t> samples, SoundVolume volume, bool bedtime)
{
    // Normal without bedtime returns early, leaving the samples untouched rather than rounding
    // them again.
    if (volume == SoundVolume::Normal && !bedtime) return;
    const double gain = bedtime ? kBedtimeGain : 1.0;
    // The volume's result and the bedtime gain are multiplied in doubles, so rounding happens only
    // once, in ToSample.
    for (std::int16_t& sample : samples) sample = ToSample(AtVolume(sample, volume) * gain);
}

void SetSoundVolume(SoundVolume volume)
{
    g_volume = volume;
}

SoundVolume CurrentSoundVolume()
{
    return g_volume;
}

void SetSoundBedtime(bool bedtime)
{
    g_bedtime = bedtime;
}

bool CurrentSoundBedtime()
{
    return g_bedtime;
}
