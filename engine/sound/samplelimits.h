// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sample layouts a sound file may claim before the mixer is given it: the
// mixer's converters divide by these numbers and size buffers from them, so a
// header claiming 0 channels or a rate of 0 crashes or stalls the decoder.

#include <cstdint>

constexpr std::uint32_t kLowestSampleRate = 1000;
constexpr std::uint32_t kHighestSampleRate = 768000;
constexpr unsigned kMostChannels = 8;
