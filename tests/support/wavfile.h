#pragma once
// Writing small PCM WAV files for tests and benchmarks: 44.1 kHz, 16-bit,
// stereo, the audio device's own format, so what is written reaches the
// output unchanged.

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
