// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building AIFF and AIFF-C files field by field for tests, headers that lie included.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

inline std::string BigEndian(std::uint64_t value, int bytes)
{
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// A rate as AIFF stores it, an 80-bit extended float; 0 gives the all-zero encoding.
inline std::string AiffRate(std::uint32_t rate)
{
    if (rate == 0) return std::string(10, '\0');
    int top = 31;
    while (!(rate >> top & 1u)) --top;
    return BigEndian(static_cast<std::uint64_t>(16383 + top), 2) + BigEndian(std::uint64_t{rate} << (63 - top), 8);
}

struct AiffFormat {
    std::uint16_t channels = 2;
    std::uint16_t bits = 16;
    std::uint32_t rate = 44100;
    const char* compression = nullptr;  // an AIFF-C file's compression type ("sowt", "NONE"), or plain AIFF
};

// samples: the sample bytes as the file holds them (big-endian, unless the compression says otherwise).
inline std::string AiffFile(const AiffFormat& format, const std::string& samples)
{
    const bool compressed = format.compression != nullptr;
    const std::size_t frameBytes = std::size_t{format.channels} * (format.bits / 8u);
    // A header claiming 0 channels or bits still gets a frame count.
    const std::size_t frames = frameBytes ? samples.size() / frameBytes : samples.size();
    std::string common =
        BigEndian(format.channels, 2) + BigEndian(frames, 4) + BigEndian(format.bits, 2) + AiffRate(format.rate);
    if (compressed) common += std::string(format.compression, 4) + std::string(2, '\0');
    std::string chunks = compressed ? "FVER" + BigEndian(4, 4) + BigEndian(0xA2805140, 4) : std::string();
    chunks += "COMM" + BigEndian(common.size(), 4) + common;
    chunks += "SSND" + BigEndian(8 + samples.size(), 4) + BigEndian(0, 8) + samples;
    if (samples.size() % 2) chunks += '\0';
    return "FORM" + BigEndian(4 + chunks.size(), 4) + (compressed ? "AIFC" : "AIFF") + chunks;
}

// Little-endian 16-bit samples (as ToneFrames makes them) in AIFF's big-endian order.
inline std::string SwapSampleBytes(std::string samples)
{
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) std::swap(samples[i], samples[i + 1]);
    return samples;
}
