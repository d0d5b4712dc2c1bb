// SPDX-License-Identifier: GPL-3.0-or-later
// Sound files with damaged headers, each decoded the way the toy plays it, in
// a child process of its own (the sounddecode helper): whatever a file holds,
// it plays or is refused, and never crashes or hangs the decoder.
//
// The fuzzed cases are made here from a seed, from the shipped sounds, WAV and
// AIFF files written on the spot and Vorbis and Opus files encoded on the spot
// by SoX and opusenc (fuzzbases.h); nothing is stored. TAPSTORM_FUZZ_CASES and
// TAPSTORM_FUZZ_SEED change the count and the seed (`make fuzz` runs many more).
// Each format's outcomes are counted apart.

#include "decodeoutcomes.h"
#include "fuzzmutations.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kDefaultCases = 300;
constexpr std::uint64_t kDefaultSeed = 14;

Case MakeCase(const fs::path& folder, int number, const Base& base, Random& random)
{
    std::string bytes = base.bytes;
    std::string recipe = base.name;
    const std::size_t mutations = 1 + random.Below(3);
    for (std::size_t i = 0; i < mutations; ++i) recipe += "; " + Mutate(bytes, base, random);
    if (base.name.ends_with(".ogg") || base.name.ends_with(".opus")) FixOggChecksums(bytes);
    const fs::path file = folder / ("case" + std::to_string(number) + "-" + base.name);
    WriteWhole(file, bytes);
    return {file, recipe};
}

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

class SoundFuzz : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tapstorm-fuzz-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }

    void TearDown() override
    {
        if (HasFailure()) {
            std::cout << "the failing files are kept in " << m_folder << "\n";
            return;
        }
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    fs::path m_folder;
};

// Files that crashed or stalled the mixer (the WAV ones met by the toy, the
// others found by the fuzzing below), with neighbours that must still play.
struct KnownCase {
    const char* label;
    std::string bytes;
    const char* outcome;
};

// The shipped FLAC file with its stream information changed by `change`.
std::string ShippedFlac(const std::function<void(std::string& bytes)>& change)
{
    std::string bytes = ReadWhole(fs::path(TAPSTORM_SOURCE_DIR) / "sounds" / "bubbles.flac");
    change(bytes);
    return bytes;
}

// The shipped MP3 file behind an ID3 tag (its first frame's size field at byte 14), changed by `change`.
std::string TaggedMp3(const std::function<void(std::string& bytes)>& change)
{
    std::string bytes = Id3Tag() + ReadWhole(fs::path(TAPSTORM_SOURCE_DIR) / "sounds" / "whistle.mp3");
    change(bytes);
    return bytes;
}

// An APEv2 tag with one item, header and footer, as it ends a file.
std::string ApeTag()
{
    const std::string item = LittleEndian(5, 4) + LittleEndian(0, 4) + "Title" + std::string(1, '\0') + "Hello";
    const auto frame = [&](std::uint32_t flags) {
        return "APETAGEX" + LittleEndian(2000, 4) + LittleEndian(static_cast<std::uint32_t>(item.size() + 32), 4) +
               LittleEndian(1, 4) + LittleEndian(flags, 4) + std::string(8, '\0');
    };
    return frame(0xA0000000u) + item + frame(0x80000000u);
}

// Byte 18 of a native FLAC file starts its rate (20 bits), then 3 bits of channels less one.
void SetFlacRate(std::string& bytes, std::uint32_t rate)
{
    bytes[18] = static_cast<char>(rate >> 12);
    bytes[19] = static_cast<char>(rate >> 4);
    bytes[20] = static_cast<char>((bytes[20] & 0x0F) | (rate & 0x0F) << 4);
}

void SetFlacSixChannels(std::string& bytes)
{
    bytes[20] = static_cast<char>((bytes[20] & 0xF1) | 5 << 1);
}

// The comment block follows the stream information and a seek table; its one
// comment's length field sits after the vendor string.
void EmptyTheFirstComment(std::string& bytes)
{
    const std::size_t block = bytes.find("reference libFLAC") - 8;
    ASSERT_EQ(bytes[block] & 0x7F, 4) << "not the comment block";
    const std::size_t vendor = ReadLe32(bytes, block + 4);
    const std::size_t firstComment = block + 8 + vendor + 4;
    for (std::size_t i = 0; i < 4; ++i) bytes[firstComment + i] = 0;
}

// Byte 40 of a Vorbis file whose first page has one segment starts the rate its first header claims.
std::string WithVorbisRate(std::string bytes, std::uint32_t rate)
{
    Put(bytes, {40, 4}, rate, false);
    FixOggChecksums(bytes);
    return bytes;
}

// Every page of the stream moved to another serial number, as a second stream chained after a first.
std::string WithSerial(std::string bytes, std::uint32_t serial)
{
    for (std::size_t at = bytes.find("OggS"); at != std::string::npos; at = bytes.find("OggS", at + 4))
        Put(bytes, {at + 14, 4}, serial, false);
    FixOggChecksums(bytes);
    return bytes;
}

std::string MidiFile()
{
    const std::string events("\x00\x90\x3C\x64\x60\x80\x3C\x00\x00\xFF\x2F\x00", 12);
    return "MThd" + BigEndian(6, 4) + BigEndian(0, 2) + BigEndian(1, 2) + BigEndian(96, 2) + "MTrk" +
           BigEndian(events.size(), 4) + events;
}

// A four-channel tracker module: title, 31 empty samples, one pattern of one note.
std::string ProTrackerModule()
{
    std::string bytes = std::string(20, 'm') + std::string(31 * 30, '\0');
    bytes += std::string("\x01\x7F", 2) + std::string(128, '\0') + "M.K.";
    std::string pattern(1024, '\0');
    pattern[0] = 0x01;
    pattern[1] = static_cast<char>(0xAC);
    return bytes + pattern;
}

TEST_F(SoundFuzz, DamagedHeadersAreRefusedAndHealthyOnesPlay)
{
    const fs::path room = m_folder / "encoded";
    fs::create_directories(room);
    const std::string vorbis = Encoded(room, "tone.ogg", "sox in.wav tone.ogg");
    const std::string layer2 = Encoded(room, "tone.mp2", "sox in.wav tone.mp2");
    ASSERT_FALSE(vorbis.empty() || layer2.empty()) << "SoX could not encode";
    const std::string tone = ToneFrames(440, 8000, 4410);
    const std::string data = RiffChunk("data", tone);
    const std::string aiffSamples = SwapSampleBytes(tone);
    const std::vector<KnownCase> cases = {
        {"0 channels", RiffWave(FormatChunk({1, 0, kWavRate, 0, 16}) + data), "refused"},
        {"A-law with 0 channels and rate 0", RiffWave(FormatChunk({6, 0, 0, 0, 8}) + data), "refused"},
        {"smpl claiming 0xFFFFFFFF loops, after the data",
         RiffWave(FormatChunk({}) + data + SamplerChunk(0xFFFFFFFF, 0)), "refused"},
        {"smpl claiming 0xFFFFFFFF loops, before the data",
         RiffWave(FormatChunk({}) + SamplerChunk(0xFFFFFFFF, 1) + data), "refused"},
        {"smpl too short for its loop count",
         RiffWave(FormatChunk({}) + RiffChunk("smpl", std::string(20, '\0')) + data), "refused"},
        {"rate 0", RiffWave(FormatChunk({1, 2, 0, 4, 16}) + data), "refused"},
        {"block align not one frame", RiffWave(FormatChunk({1, 2, kWavRate, 3, 16}) + data), "refused"},
        {"12 bits", RiffWave(FormatChunk({1, 2, kWavRate, 4, 12}) + data), "refused"},
        {"format chunk cut short", RiffWave(RiffChunk("fmt ", std::string(12, '\x01')) + data), "refused"},
        {"no data chunk", RiffWave(FormatChunk({})), "refused"},
        {"data too short for one frame", RiffWave(FormatChunk({}) + RiffChunk("data", "abc")), "refused"},
        {"healthy", RiffWave(FormatChunk({}) + data), "played"},
        {"smpl holding the loop it claims", RiffWave(FormatChunk({}) + SamplerChunk(1, 1) + data), "played"},
        {"LIST shorter than its own type", RiffWave(FormatChunk({}) + RiffChunk("LIST", "IN") + data), "played"},
        {"odd-sized chunk without its pad byte",
         RiffWave(FormatChunk({}) + "JUNK" + LittleEndian(3, 4) + "abc" + data), "played"},
        {"odd-sized chunk with its pad byte", RiffWave(FormatChunk({}) + RiffChunk("JUNK", "abc") + data), "played"},
        {"data cut short by the file's end", RiffWave(FormatChunk({}) + RiffChunk("data", tone, 1 << 30)), "played"},
        {"extensible, 24 bits", ExtensibleMono24(), "played"},
        {"AIFF claiming 0 channels (SIGFPE)", AiffFile({0, 16, kWavRate}, aiffSamples), "refused"},
        {"AIFF claiming a rate of 0 (stalled the decoder)", AiffFile({2, 16, 0}, aiffSamples), "refused"},
        {"AIFF claiming 12 bits", AiffFile({2, 12, kWavRate}, aiffSamples), "refused"},
        {"healthy AIFF", AiffFile({}, aiffSamples), "played"},
        {"AIFF-C", AiffFile({2, 16, kWavRate, "NONE"}, aiffSamples), "played"},
        {"FLAC claiming a rate of 2 Hz (stalled the decoder)",
         ShippedFlac([](std::string& bytes) { SetFlacRate(bytes, 2); }), "refused"},
        {"FLAC claiming a rate of 0", ShippedFlac([](std::string& bytes) { SetFlacRate(bytes, 0); }), "refused"},
        {"FLAC claiming 6 channels over mono frames (SIGSEGV)", ShippedFlac(SetFlacSixChannels), "refused"},
        {"FLAC with an empty comment (SIGSEGV)", ShippedFlac(EmptyTheFirstComment), "played"},
        {"healthy FLAC", ShippedFlac([](std::string&) {}), "played"},
        {"MP3 whose ID3 frame runs past its tag (SIGSEGV)", TaggedMp3([](std::string& bytes) { bytes[16] = '\xBB'; }),
         "played"},
        {"MP3 whose ID3 frames claim 2 GB (stalled the decoder)",
         TaggedMp3([](std::string& bytes) {
             bytes[14] = '\x97';
             bytes[41] = '\xFF';
         }),
         "played"},
        {"MP3 with an ID3 tag and an APE tag", TaggedMp3([](std::string& bytes) { bytes += ApeTag(); }), "played"},
        {"MP3 whose ID3 tag claims more than the file", TaggedMp3([](std::string& bytes) { bytes[6] = 0x7F; }),
         "refused"},
        {"MPEG layer II", layer2, "refused"},
        {"MPEG layer II behind an ID3 tag", Id3Tag() + layer2, "refused"},
        {"damaged Gravis patch (SIGSEGV in the module loader)",
         std::string("GF1PATCH110\0ID#000002\0", 22) + std::string(108, '\0'), "refused"},
        {"MIDI", MidiFile(), "refused"},
        {"tracker module", ProTrackerModule(), "refused"},
        {"Vorbis claiming a rate of 1 Hz (played for hours)", WithVorbisRate(vorbis, 1), "refused"},
        {"Vorbis claiming a rate of 1 Hz, chained after a healthy stream",
         vorbis + WithSerial(WithVorbisRate(vorbis, 1), 0x44332211), "refused"},
        {"Vorbis with two healthy chained streams", vorbis + WithSerial(vorbis, 0x44332211), "played"},
        {"healthy Vorbis", vorbis, "played"},
    };
    std::vector<Case> files;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        files.push_back({m_folder / ("known" + std::to_string(i)), cases[i].label});
        WriteWhole(files.back().file, cases[i].bytes);
    }
    const auto outcomes = DecodeAll(TAPSTORM_SOUNDDECODE, files);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto found = outcomes.find(files[i].file.string());
        EXPECT_EQ(found != outcomes.end() ? found->second : "missing", cases[i].outcome) << cases[i].label;
    }
}

TEST_F(SoundFuzz, NoHeaderMutationCrashesTheDecoder)
{
    const auto count = static_cast<int>(FromEnvironment("TAPSTORM_FUZZ_CASES", kDefaultCases));
    const std::uint64_t seed = FromEnvironment("TAPSTORM_FUZZ_SEED", kDefaultSeed);
    const fs::path room = m_folder / "encoded";
    fs::create_directories(room);
    // The formats take turns, so each gets its share whatever its number of bases.
    const std::vector<std::pair<std::string, std::vector<Base>>> byFormat = {
        {"WAV", WavBases()},           {"AIFF", AiffBases()},         {"FLAC", FlacBases()},
        {"MP3", Mp3Bases()},           {"Vorbis", VorbisBases(room)}, {"Opus", OpusBases(room)},
    };

    // Every base as it is first: a base that does not play would fuzz nothing.
    std::vector<Case> cases;
    std::vector<std::string> formatOf;
    for (const auto& [format, bases] : byFormat) {
        for (const Base& base : bases) {
            cases.push_back({m_folder / ("base-" + base.name), base.name});
            formatOf.push_back(format);
            WriteWhole(cases.back().file, base.bytes);
        }
    }
    const std::size_t unmutated = cases.size();
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        const auto& [format, bases] = byFormat[std::size_t(i) % byFormat.size()];
        cases.push_back(MakeCase(m_folder, i, bases[random.Below(bases.size())], random));
        formatOf.push_back(format);
    }

    const auto start = std::chrono::steady_clock::now();
    const auto outcomes = DecodeAll(TAPSTORM_SOUNDDECODE, cases);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    std::map<std::string, std::map<std::string, int>> tally;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto found = outcomes.find(cases[i].file.string());
        const std::string outcome = found != outcomes.end() ? found->second : "missing";
        if (i < unmutated) {
            EXPECT_EQ(outcome, "played") << cases[i].recipe;
            continue;
        }
        ++tally[formatOf[i]][outcome];
        EXPECT_TRUE(outcome == "played" || outcome == "refused")
            << outcome << ": " << cases[i].file.filename() << " (" << cases[i].recipe << ")";
    }
    std::cout << "fuzz: " << count << " cases, seed " << seed << ", decoded in " << took.count() << " s (and the "
              << unmutated << " unmutated files)\n";
    for (const auto& [format, outcomes] : tally) {
        std::cout << "  " << format << ":";
        for (const auto& [outcome, number] : outcomes) std::cout << " " << outcome << " " << number;
        std::cout << "\n";
    }
}

}  // namespace
