// SPDX-License-Identifier: GPL-3.0-or-later
#include "endtone.h"

#include "wavheader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kSeconds = 1.6;
constexpr double kPitch = 523.25;  // C5: high enough to be noticed, low enough to stay mellow
constexpr double kPeak = 0.25;
constexpr double kAttack = 0.02;   // seconds; a sudden start clicks
constexpr double kDecay = 0.35;    // seconds for the ring to fall to 1/e
constexpr double kRelease = 0.1;   // the last stretch goes to exact silence

std::vector<std::int16_t> ToneSamples()
{
    const int count = static_cast<int>(kRate * kSeconds);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double left = kSeconds - t;
        const double envelope =
            std::min({1.0, t / kAttack, left / kRelease}) * std::exp(-t / kDecay);
        // A soft second partial makes it a bell rather than a beep.
        const double wave = 0.8 * std::sin(2 * std::numbers::pi * kPitch * t) +
                            0.2 * std::sin(2 * std::numbers::pi * 2 * kPitch * t);
        samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(kPeak * 32767 * envelope * wave));
    }
    return samples;
}

}  // namespace

std::shared_ptr<const SoundClip> EndTone()
{
    static const std::shared_ptr<const SoundClip> tone = [] {
        auto clip = std::make_shared<SoundClip>();
        clip->name = "end of play time";
        const std::vector<std::int16_t> samples = ToneSamples();
        clip->wav = WavFile(samples, kRate);
        clip->length = std::chrono::microseconds(static_cast<long long>(samples.size()) * 1000000 / kRate);
        return clip;
    }();
    return tone;
}
