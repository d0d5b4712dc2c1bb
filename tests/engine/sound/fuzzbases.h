// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files the sound fuzzer starts from: WAV and AIFF files written on the
// spot, and the shipped sounds; with the offsets of their header numbers,
// which the mutations hit more often than chance would.

#include "aifffile.h"
#include "wavfile.h"

#include <algorithm>
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// splitmix64: the same cases on every machine for a given seed.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t Next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::size_t Below(std::size_t bound) { return bound ? static_cast<std::size_t>(Next() % bound) : 0; }

private:
    std::uint64_t m_state;
};

inline std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteWhole(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::uint32_t ReadLe32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    return value;
}

struct Field {
    std::size_t offset;
    int width;
    bool bigEndian = false;
};

struct Base {
    std::string name;  // ends in the format's usual extension
    std::string bytes;
    std::size_t window;         // mutations fall within the first `window` bytes: the headers
    std::vector<Field> fields;  // WAV, AIFF: the header's numbers, hit more often than chance would
};

// The size fields of every chunk and the numbers of "fmt " and "smpl".
inline std::vector<Field> WavFields(const std::string& bytes, std::size_t& headerEnd)
{
    std::vector<Field> fields{{4, 4}};
    std::size_t at = 12;
    headerEnd = bytes.size();
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = ReadLe32(bytes, at + 4);
        const std::size_t body = at + 8;
        fields.push_back({at + 4, 4});
        if (id == "fmt ") {
            for (const Field field : {Field{0, 2}, Field{2, 2}, Field{4, 4}, Field{12, 2}, Field{14, 2}, Field{16, 2},
                                      Field{18, 2}, Field{24, 4}})
                if (field.offset + std::size_t(field.width) <= size)
                    fields.push_back({body + field.offset, field.width});
        }
        if (id == "smpl") {
            for (std::size_t offset = 28; offset + 4 <= size; offset += 4) fields.push_back({body + offset, 4});
        }
        if (id == "data") headerEnd = std::min(bytes.size(), body + 16);
        at = body + size + (size & 1);
    }
    return fields;
}

inline Base WavBase(const std::string& name, const std::string& bytes)
{
    Base base{name, bytes, 0, {}};
    base.fields = WavFields(bytes, base.window);
    return base;
}

inline std::uint32_t ReadBe32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The size fields of every chunk and the numbers of "COMM" and "SSND", all big-endian.
inline Base AiffBase(const std::string& name, const std::string& bytes)
{
    Base base{name, bytes, bytes.size(), {{4, 4, true}}};
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = ReadBe32(bytes, at + 4);
        const std::size_t body = at + 8;
        base.fields.push_back({at + 4, 4, true});
        if (id == "COMM") {
            for (const Field field : {Field{0, 2}, Field{2, 4}, Field{6, 2}, Field{8, 2}, Field{10, 4}, Field{18, 4}})
                if (field.offset + std::size_t(field.width) <= size)
                    base.fields.push_back({body + field.offset, field.width, true});
        }
        if (id == "SSND") {
            base.fields.push_back({body, 4, true});
            base.window = std::min(bytes.size(), body + 24);
        }
        at = body + size + (size & 1);
    }
    return base;
}

inline std::vector<Base> AiffBases()
{
    const std::string tone = ToneFrames(440, 8000, 4410);
    return {
        AiffBase("tone.aiff", AiffFile({}, SwapSampleBytes(tone))),
        AiffBase("sowt.aifc", AiffFile({2, 16, kWavRate, "sowt"}, tone)),
        AiffBase("mono8.aiff", AiffFile({1, 8, 8000}, std::string(4000, '\x10'))),
    };
}

inline std::string ExtensibleMono24()
{
    std::string format = LittleEndian(0xFFFE, 2) + LittleEndian(1, 2) + LittleEndian(22050, 4) +
                         LittleEndian(22050 * 3, 4) + LittleEndian(3, 2) + LittleEndian(24, 2) + LittleEndian(22, 2) +
                         LittleEndian(24, 2) + LittleEndian(4, 4) + LittleEndian(1, 4) +
                         std::string("\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 12);
    std::string samples;
    for (int i = 0; i < 2205; ++i) samples += LittleEndian(static_cast<std::uint32_t>(i * 2000), 3);
    return RiffWave(RiffChunk("fmt ", format) + RiffChunk("data", samples));
}

inline std::string Bytes(int count, Random& random)
{
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(random.Next());
    return bytes;
}

inline std::vector<Base> WavBases()
{
    Random noise(1);
    const std::string tone = ToneFrames(440, 8000, 4410);
    const std::string list = RiffChunk("LIST", "INFOINAM" + LittleEndian(7, 4) + "a tone\0" + "IART" +
                                                   LittleEndian(3, 4) + "me\0");
    std::vector<Base> bases = {
        WavBase("pcm16.wav", RiffWave(FormatChunk({}) + RiffChunk("data", tone))),
        WavBase("chunks.wav", RiffWave(FormatChunk({}) + list + SamplerChunk(1, 1) +
                                       RiffChunk("fact", LittleEndian(4410, 4)) + RiffChunk("data", tone))),
        WavBase("extensible24.wav", ExtensibleMono24()),
        WavBase("alaw.wav", RiffWave(FormatChunk({6, 1, 8000, 1, 8}) + RiffChunk("data", Bytes(4000, noise)))),
        WavBase("float32.wav",
                RiffWave(FormatChunk({3, 2, kWavRate, 8, 32}) + RiffChunk("data", std::string(8000, '\0')))),
    };
    for (const char* shipped : {"boing.wav", "drum.wav", "honk.wav"})
        bases.push_back(WavBase(shipped, ReadWhole(std::filesystem::path(TAPSTORM_SOURCE_DIR) / "sounds" / shipped)));
    return bases;
}

// An ID3v2.3 tag with a few text frames and some padding, as taggers write them.
inline std::string Id3Tag()
{
    const auto frame = [](const std::string& id, const std::string& body) {
        return id + BigEndian(body.size(), 4) + std::string(2, '\0') + body;
    };
    const std::string latin1(1, '\0');  // each text frame starts with its encoding
    const std::string frames = frame("TIT2", latin1 + "Whistle") + frame("TPE1", latin1 + "Tapstorm") +
                               frame("COMM", latin1 + "eng" + latin1 + "a slide whistle") + std::string(16, '\0');
    std::string size;  // four 7-bit bytes
    for (int shift = 21; shift >= 0; shift -= 7) size += static_cast<char>((frames.size() >> shift) & 0x7F);
    return std::string("ID3\x03\x00\x00", 6) + size + frames;
}

inline Base Shipped(const char* name, std::size_t window)
{
    const std::string bytes = ReadWhole(std::filesystem::path(TAPSTORM_SOURCE_DIR) / "sounds" / name);
    return {name, bytes, std::min(window, bytes.size()), {}};
}

inline std::vector<Base> FlacBases()
{
    return {Shipped("bubbles.flac", 512)};
}

inline std::vector<Base> Mp3Bases()
{
    Base whistle = Shipped("whistle.mp3", 512);
    const std::string tag = Id3Tag();
    Base tagged{"tagged.mp3", tag + whistle.bytes, tag.size() + 64, {}};
    return {whistle, tagged};
}

// A tone encoded on the spot by `encoder` (a command line reading in.wav in
// `room` and writing `name` there): SoX for Vorbis, opusenc for Opus. An
// encoder that fails leaves an empty base, which the fuzzer reports as not playing.
inline std::string Encoded(const std::filesystem::path& room, const std::string& name, const std::string& encoder)
{
    const std::filesystem::path source = room / "in.wav";
    if (!std::filesystem::exists(source)) WriteWav(source, ToneFrames(440, 8000, kWavRate / 4));
    const std::string command = "cd '" + room.string() + "' && " + encoder + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return {};
    return ReadWhole(room / name);
}

// The numbers of a stream's first header, which a single-segment first page
// starts at byte 28: Vorbis's channels and rate; Opus's channels, pre-skip,
// input rate and channel mapping.
inline Base OggBase(const std::string& name, std::string bytes, bool opus)
{
    std::vector<Field> fields;
    if (opus) {
        fields = {{37, 1}, {38, 2}, {40, 4}, {46, 1}};
    } else {
        fields = {{39, 1}, {40, 4}, {56, 1}};
    }
    const std::size_t window = std::min<std::size_t>(opus ? 512 : 4096, bytes.size());
    return {name, std::move(bytes), window, fields};
}

// The first pages of an Ogg Vorbis file hold its three headers, setup included.
inline std::vector<Base> VorbisBases(const std::filesystem::path& room)
{
    std::vector<Base> bases = {Shipped("chime.ogg", 4096), Shipped("pop.ogg", 4096), Shipped("twinkle.ogg", 4096)};
    bases.push_back(OggBase("stereo.ogg", Encoded(room, "stereo.ogg", "sox in.wav stereo.ogg"), false));
    bases.push_back(OggBase("mono8k.ogg", Encoded(room, "mono8k.ogg", "sox in.wav -r 8000 -c 1 mono8k.ogg"), false));
    return bases;
}

inline std::vector<Base> OpusBases(const std::filesystem::path& room)
{
    return {
        OggBase("stereo.opus", Encoded(room, "stereo.opus", "opusenc --quiet in.wav stereo.opus"), true),
        OggBase("mono.opus", Encoded(room, "mono.opus", "opusenc --quiet --downmix-mono in.wav mono.opus"), true),
    };
}
