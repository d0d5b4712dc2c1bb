// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing small PCM WAV files for tests and benchmarks: 44.1 kHz, 16-bit,
// stereo, the audio device's own format, so what is written reaches the
// output unchanged; and building WAV files chunk by chunk, lying headers included.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

inline constexpr std::uint32_t kWavRate = 44100;
inline constexpr std::uint32_t kWavFrameBytes = 4;  // two 16-bit channels

// The frames of a sine tone, the same sample on both channels, little-endian.
inline std::string ToneFrames(double frequency, double amplitude, std::uint32_t frames)
{
    std::string bytes;
    bytes.reserve(std::size_t{frames} * kWavFrameBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto sample = static_cast<std::uint16_t>(
            static_cast<std::int16_t>(std::lround(amplitude * std::sin(2 * M_PI * frequency * i / kWavRate))));
        for (int channel = 0; channel < 2; ++channel) {
            bytes += static_cast<char>(sample & 0xFF);
            bytes += static_cast<char>(sample >> 8);
        }
    }
    return bytes;
}

// Building WAV files field by field, for files whose header lies.
inline std::string LittleEndian(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// A RIFF chunk: its id, a size field (the body's length unless `claimed` says
// otherwise), the body and the pad byte that keeps the next chunk even.
inline std::string RiffChunk(const std::string& id, const std::string& body, long long claimed = -1)
{
    const auto size = static_cast<std::uint32_t>(claimed >= 0 ? claimed : static_cast<long long>(body.size()));
    return id + LittleEndian(size, 4) + body + (body.size() % 2 ? std::string(1, '\0') : std::string());
}

struct WavFormat {
    std::uint16_t code = 1;  // PCM
    std::uint16_t channels = 2;
    std::uint32_t rate = kWavRate;
    std::uint16_t blockAlign = kWavFrameBytes;
    std::uint16_t bits = 16;
};

inline std::string FormatChunk(const WavFormat& format)
{
    return RiffChunk("fmt ", LittleEndian(format.code, 2) + LittleEndian(format.channels, 2) +
                                 LittleEndian(format.rate, 4) + LittleEndian(format.rate * format.blockAlign, 4) +
                                 LittleEndian(format.blockAlign, 2) + LittleEndian(format.bits, 2));
}

// A sampler chunk that claims `loops` loop records and holds `held` of them (forward loops over the first frames).
inline std::string SamplerChunk(std::uint32_t loops, std::uint32_t held)
{
    std::string body = std::string(28, '\0') + LittleEndian(loops, 4) + LittleEndian(0, 4);
    for (std::uint32_t i = 0; i < held; ++i) body += LittleEndian(i, 4) + LittleEndian(0, 4) + LittleEndian(0, 4) +
                                                     LittleEndian(100, 4) + LittleEndian(0, 4) + LittleEndian(1, 4);
    return RiffChunk("smpl", body);
}

inline std::string RiffWave(const std::string& chunks)
{
    return "RIFF" + LittleEndian(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// A WAV file whose data is `frames` written `repeats` times over.
inline void WriteWav(const std::filesystem::path& path, const std::string& frames, std::uint32_t repeats = 1)
{
    const auto put = [](std::ofstream& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames.size()) * repeats;
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    put(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    put(out, 16, 4);  // format chunk size
    put(out, 1, 2);   // PCM
    put(out, 2, 2);   // channels
    put(out, kWavRate, 4);
    put(out, kWavRate * kWavFrameBytes, 4);
    put(out, kWavFrameBytes, 2);
    put(out, 16, 2);  // bits per sample
    out << "data";
    put(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < repeats; ++i) out.write(frames.data(), static_cast<std::streamsize>(frames.size()));
}
