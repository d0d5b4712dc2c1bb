// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain RIFF/WAVE header the mixer is handed: in front of a checked file's
// sample bytes, and in front of the spoken names' samples.

#include <cstdint>
#include <string>
#include <vector>

struct WavLayout {
    std::uint16_t code;  // the format code: 1 PCM, 3 float, 6 A-law, 7 mu-law
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint16_t blockAlign;  // bytes per frame
    std::uint16_t bits;
};

// "RIFF", "WAVE", a 16-byte "fmt " chunk and the "data" chunk's own header,
// for dataBytes of samples to follow.
std::string WavHeader(const WavLayout& layout, std::uint32_t dataBytes);

// A whole RIFF WAV file around 16-bit mono samples: a clip the toy makes itself.
std::vector<unsigned char> WavFile(const std::vector<std::int16_t>& samples, int rate);
