// Sound files with damaged headers, each decoded the way the toy plays it, in
// a child process of its own (the sounddecode helper): whatever a file holds,
// it plays or is refused, and never crashes or hangs the decoder.
//
// The fuzzed cases are made here from a seed, from the shipped sounds and from
// WAV files written on the spot; nothing is stored. TAPSTORM_FUZZ_CASES and
// TAPSTORM_FUZZ_SEED change the count and the seed (`make fuzz` runs many more).

#include "aifffile.h"
#include "wavfile.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kDefaultCases = 300;
constexpr std::uint64_t kDefaultSeed = 14;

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
    // Maps a draw into [0, bound); a bound of 0 yields 0 instead of dividing by zero, which Mutate
    // relies on once a file has been cut to nothing.
    std::size_t Below(std::size_t bound) { return bound ? static_cast<std::size_t>(Next() % bound) : 0; }

private:
    std::uint64_t m_state;
};

std::string ReadWhole(const fs::path& path)
{
    // A file that cannot be opened yields an empty string rather than an error.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWhole(const fs::path& path, const std::string& bytes)
{
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // any helper opens the file.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::uint32_t ReadLe32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    // Builds the value from the highest byte down: bytes 78 56 34 12 give 0x12345678. The caller
    // must leave four bytes at `at`.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    return value;
}

// ---- The files the cases start from ----

struct Field {
    // Byte position in the file; Put skips any part of the field beyond the file's end.
    std::size_t offset;
    // Either 2 or 4 in every field made here.
    int width;
    // Read only by the field-directed mutation; the random-field mutation picks its own byte
    // order.
    bool bigEndian = false;
};

struct Base {
    std::string name;  // ends in the format's usual extension
    std::string bytes;
    std::size_t window;         // mutations fall within the first `window` bytes: the headers
    std::vector<Field> fields;  // WAV, AIFF: the header's numbers, hit more often than chance would
};

// The size fields of every chunk and the numbers of "fmt " and "smpl".
std::vector<Field> WavFields(const std::string& bytes, std::size_t& headerEnd)
{
    // The RIFF size at offset 4 is always a field; the chunk scan starts at 12, past "RIFF", that
    // size and "WAVE".
    std::vector<Field> fields{{4, 4}};
    std::size_t at = 12;
    // Without a data chunk the whole file is the window.
    headerEnd = bytes.size();
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = ReadLe32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Every chunk's size field counts, whatever its id.
        fields.push_back({at + 4, 4});
        if (id == "fmt ") {
            // Offsets into the fmt body: format tag, channels, rate, block align, bits, extension
            // size, valid bits and the start of the subformat, each kept only if the declared size
            // reaches it. A 16-byte fmt gets the first five, since 16 + 2 > 16.
            for (const Field field : {Field{0, 2}, Field{2, 2}, Field{4, 4}, Field{12, 2}, Field{14, 2}, Field{16, 2},
                                      Field{18, 2}, Field{24, 4}})
                if (field.offset + std::size_t(field.width) <= size) fields.push_back({body + field.offset, field.width});
        }
        if (id == "smpl") {
            // From offset 28 of the smpl body, which holds the loop count, every 4-byte word up to
            // the declared size is a field.
            for (std::size_t offset = 28; offset + 4 <= size; offset += 4) fields.push_back({body + offset, 4});
        }
        // The window ends 16 bytes into the sample data, so mutations hit the headers plus the
        // first samples.
        if (id == "data") headerEnd = std::min(bytes.size(), body + 16);
        // Chunks are padded to even length: a 3-byte chunk at 12 puts the next at 12 + 8 + 3 + 1 =
        // 24. A size reaching past the file ends the loop.
        at = body + size + (size & 1);
    }
    return fields;
}

Base WavBase(const std::string& name, const std::string& bytes)
{
    // WavFields fills in the window through its reference argument.
    Base base{name, bytes, 0, {}};
    base.fields = WavFields(bytes, base.window);
    return base;
}

std::uint32_t ReadBe32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The size fields of every chunk and the numbers of "COMM" and "SSND", all big-endian.
Base AiffBase(const std::string& name, const std::string& bytes)
{
    // The window starts as the whole file; the FORM size at offset 4 is always a field.
    Base base{name, bytes, bytes.size(), {{4, 4, true}}};
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = ReadBe32(bytes, at + 4);
        const std::size_t body = at + 8;
        base.fields.push_back({at + 4, 4, true});
        if (id == "COMM") {
            // COMM offsets: channels, frame count, sample size, two parts of the 10-byte extended
            // rate, and at 18 the AIFF-C compression type. A plain 18-byte COMM excludes that last
            // one, since 18 + 4 > 18.
            for (const Field field : {Field{0, 2}, Field{2, 4}, Field{6, 2}, Field{8, 2}, Field{10, 4}, Field{18, 4}})
                if (field.offset + std::size_t(field.width) <= size)
                    base.fields.push_back({body + field.offset, field.width, true});
        }
        if (id == "SSND") {
            // The SSND offset word at the start of its body.
            base.fields.push_back({body, 4, true});
            // The window covers the 8 bytes of offset and block size plus 16 bytes of samples.
            base.window = std::min(bytes.size(), body + 24);
        }
        at = body + size + (size & 1);
    }
    return base;
}

std::vector<Base> AiffBases()
{
    // Plain AIFF stores samples big-endian, so tone.aiff gets swapped bytes, while the "sowt"
    // AIFF-C takes the tone's bytes as they are.
    const std::string tone = ToneFrames(440, 8000, 4410);
    return {
        AiffBase("tone.aiff", AiffFile({}, SwapSampleBytes(tone))),
        AiffBase("sowt.aifc", AiffFile({2, 16, kWavRate, "sowt"}, tone)),
        AiffBase("mono8.aiff", AiffFile({1, 8, 8000}, std::string(4000, '\x10'))),
    };
}

std::string ExtensibleMono24()
{
    // Mono, 22050 Hz, 3-byte frames, 24 bits, an extension of 22 bytes, 24 valid bits and channel
    // mask 4, followed by the subformat.
    std::string format = LittleEndian(0xFFFE, 2) + LittleEndian(1, 2) + LittleEndian(22050, 4) +
                         LittleEndian(22050 * 3, 4) + LittleEndian(3, 2) + LittleEndian(24, 2) + LittleEndian(22, 2) +
                         LittleEndian(24, 2) + LittleEndian(4, 4) + LittleEndian(1, 4) +
                         std::string("\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 12);
    std::string samples;
    // 2205 frames make a tenth of a second; the largest value, 2204 * 2000 = 4,408,000, fits in 24
    // bits, so each 3-byte sample holds it whole.
    for (int i = 0; i < 2205; ++i) samples += LittleEndian(static_cast<std::uint32_t>(i * 2000), 3);
    return RiffWave(RiffChunk("fmt ", format) + RiffChunk("data", samples));
}

std::string Bytes(int count, Random& random)
{
    std::string bytes;
    // Keeps the low byte of each draw.
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(random.Next());
    return bytes;
}

std::vector<Base> WavBases()
{
    // A fixed seed of its own keeps the A-law data the same whatever the fuzz seed is.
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
        WavBase("float32.wav", RiffWave(FormatChunk({3, 2, kWavRate, 8, 32}) + RiffChunk("data", std::string(8000, '\0')))),
    };
    // The shipped sounds come from the source tree and get their window and fields from the same
    // chunk scan.
    for (const char* shipped : {"boing.wav", "drum.wav", "honk.wav"})
        bases.push_back(WavBase(shipped, ReadWhole(fs::path(TAPSTORM_SOURCE_DIR) / "sounds" / shipped)));
    return bases;
}

// The first pages of an Ogg Vorbis file hold its three headers, setup included.
std::vector<Base> OtherBases()
{
    const struct {
        const char* name;
        std::size_t window;
    } shipped[] = {{"chime.ogg", 4096}, {"pop.ogg", 4096}, {"twinkle.ogg", 4096}, {"bubbles.flac", 512}, {"whistle.mp3", 512}};
    std::vector<Base> bases;
    for (const auto& file : shipped) {
        const std::string bytes = ReadWhole(fs::path(TAPSTORM_SOURCE_DIR) / "sounds" / file.name);
        // Clamped to the file's size; with no fields, Mutate offers these files only its four
        // generic mutations.
        bases.push_back({file.name, bytes, std::min(file.window, bytes.size()), {}});
    }
    return bases;
}

// ---- Mutations ----

constexpr std::array<std::uint32_t, 18> kInteresting = {
    0, 1, 2, 3, 7, 8, 0x7F, 0x80, 0xFF, 0x100, 0x7FFF, 0x8000, 0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE,
    0xFFFFFFFF};

void Put(std::string& bytes, Field field, std::uint32_t value, bool bigEndian)
{
    // Bytes beyond the end are skipped, so a field overlapping the end is written only in part.
    for (int i = 0; i < field.width && field.offset + std::size_t(i) < bytes.size(); ++i) {
        // For 0x12345678 in 4 bytes, big-endian gives 12 34 56 78 and little-endian 78 56 34 12;
        // in 2 bytes big-endian only 56 78 is written.
        const int shift = 8 * (bigEndian ? field.width - 1 - i : i);
        bytes[field.offset + std::size_t(i)] = static_cast<char>((value >> shift) & 0xFF);
    }
}

// Applies one mutation and says what it did, for the report of a failing case.
std::string Mutate(std::string& bytes, const Base& base, Random& random)
{
    // Clamped to the current length, which an earlier cut may have shrunk, and to at least 1.
    const std::size_t window = std::max<std::size_t>(1, std::min(base.window, bytes.size()));
    std::ostringstream said;
    // The fifth choice, the header-field mutation, exists only for bases with fields.
    switch (random.Below(base.fields.empty() ? 4 : 5)) {
    case 0: {
        const std::size_t at = random.Below(window);
        const auto value = static_cast<char>(random.Next());
        // Needed for an empty file, where the window is still 1 but no byte 0 exists.
        if (at < bytes.size()) bytes[at] = value;
        said << "byte " << at << " := " << int(static_cast<unsigned char>(value));
        break;
    }
    case 1: {
        const std::size_t at = random.Below(window);
        const int bit = static_cast<int>(random.Below(8));
        if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
        said << "bit " << bit << " of byte " << at << " flipped";
        break;
    }
    case 2: {
        // This field may straddle the window's or the file's end; Put writes only what fits.
        const Field field{random.Below(window), random.Below(2) ? 4 : 2};
        const std::uint32_t value = kInteresting[random.Below(kInteresting.size())];
        const bool bigEndian = random.Below(2) == 1;
        Put(bytes, field, value, bigEndian);
        said << (bigEndian ? "big" : "little") << "-endian " << field.width << " bytes at " << field.offset
             << " := " << value;
        break;
    }
    case 3: {
        // Always strictly shorter, since Below gives at most size - 1; an empty file stays empty.
        const std::size_t length = random.Below(bytes.size());
        bytes.resize(length);
        said << "cut to " << length << " bytes";
        break;
    }
    default: {
        // Offsets were taken from the unmutated base, so after a cut a field may lie past the end
        // and nothing is written.
        const Field field = base.fields[random.Below(base.fields.size())];
        const std::uint32_t value = kInteresting[random.Below(kInteresting.size())];
        Put(bytes, field, value, field.bigEndian);
        said << "field at " << field.offset << " := " << value;
        break;
    }
    }
    return said.str();
}

// Ogg pages carry a checksum; without a fresh one every damaged page would be
// dropped before any decoder looked at it.
std::uint32_t OggChecksum(const std::string& page)
{
    // Processes the high bit first, starts from zero and applies no final inversion.
    std::uint32_t crc = 0;
    for (const char byte : page) {
        crc ^= std::uint32_t(static_cast<unsigned char>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

void FixOggChecksums(std::string& bytes)
{
    std::size_t at = bytes.find("OggS");
    while (at != std::string::npos && at + 27 <= bytes.size()) {
        // Byte 26 is the segment count and the table after it gives each segment's length:
        // segments of 255 and 10 make a page of 27 + 2 + 265 = 294 bytes.
        const std::size_t segments = static_cast<unsigned char>(bytes[at + 26]);
        std::size_t length = 27 + segments;
        for (std::size_t i = 0; i < segments && at + 27 + i < bytes.size(); ++i)
            length += static_cast<unsigned char>(bytes[at + 27 + i]);
        // A page running past the end, as after a cut, stops the pass; it and any later pages keep
        // their old checksums.
        if (at + length > bytes.size()) break;
        // The checksum is computed over the page with its own four checksum bytes zeroed, so they
        // are cleared first.
        Put(bytes, {at + 22, 4}, 0, false);
        Put(bytes, {at + 22, 4}, OggChecksum(bytes.substr(at, length)), false);
        // Searching resumes after this page, so a page whose capture pattern was damaged is
        // skipped over.
        at = bytes.find("OggS", at + length);
    }
}

struct Case {
    fs::path file;
    std::string recipe;
};

Case MakeCase(const fs::path& folder, int number, const Base& base, Random& random)
{
    std::string bytes = base.bytes;
    std::string recipe = base.name;
    // One to three mutations land on the same bytes in turn, so later ones see earlier cuts.
    const std::size_t mutations = 1 + random.Below(3);
    for (std::size_t i = 0; i < mutations; ++i) recipe += "; " + Mutate(bytes, base, random);
    // Runs after every mutation so the checksums match the final bytes; FLAC and MP3 files get no
    // such repair.
    if (base.name.ends_with(".ogg")) FixOggChecksums(bytes);
    // The base's name ends the file name, so the extension is kept, and the number keeps names
    // unique in the folder.
    const fs::path file = folder / ("case" + std::to_string(number) + "-" + base.name);
    WriteWhole(file, bytes);
    return {file, recipe};
}

// ---- Running the cases ----

// Runs the helper on a batch of files; its outcome lines are added to `outcomes`.
void DecodeBatch(const std::vector<Case>& batch, std::map<std::string, std::string>& outcomes)
{
    // The first argument is the helper's path, which posix_spawn also runs.
    std::vector<std::string> arguments{TAPSTORM_SOUNDDECODE};
    for (const Case& c : batch) arguments.push_back(c.file.string());
    std::vector<char*> argv;
    // argv points into `arguments`, which must stay unchanged until posix_spawn returns.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int pipeEnds[2];
    // Without a pipe nothing is recorded, so every file in the batch counts as missing.
    if (pipe(pipeEnds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The helper's standard output goes into the pipe; its standard error stays the test's.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t helper = -1;
    const bool spawned = posix_spawn(&helper, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end so fgets sees end of file once the helper exits; if spawning
    // failed, this gives end of file at once.
    close(pipeEnds[1]);
    FILE* output = fdopen(pipeEnds[0], "r");
    char line[4096];
    while (output && std::fgets(line, sizeof line, output)) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        const std::size_t space = text.find(' ');
        // Each line is an outcome, a space and a path; splitting at the first space lets paths
        // hold spaces. A line without a space is ignored, and a later line for the same path
        // overwrites.
        if (space != std::string::npos) outcomes[text.substr(space + 1)] = text.substr(0, space);
    }
    if (output) std::fclose(output);
    // The helper's exit status is not examined; only its printed lines count.
    if (spawned) waitpid(helper, nullptr, 0);
}

// Each file's outcome by its path; a file the helper never reported is absent.
std::map<std::string, std::string> DecodeAll(const std::vector<Case>& cases)
{
    constexpr std::size_t kBatch = 500;  // keeps each command line far below the system's limit
    std::map<std::string, std::string> outcomes;
    // 1200 cases go out as batches of 500, 500 and 200; the default 316 fits in one.
    for (std::size_t first = 0; first < cases.size(); first += kBatch) {
        const auto end = cases.begin() + static_cast<std::ptrdiff_t>(std::min(cases.size(), first + kBatch));
        DecodeBatch(std::vector<Case>(cases.begin() + static_cast<std::ptrdiff_t>(first), end), outcomes);
    }
    return outcomes;
}

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* value = std::getenv(name);
    // An unset or empty variable gives the fallback; text that is not a number parses as 0.
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

class SoundFuzz : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so the array then holds the folder's name.
        char pattern[] = "/tmp/tapstorm-fuzz-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }

    void TearDown() override
    {
        // On failure the folder is left for rerunning its files by hand.
        if (HasFailure()) {
            std::cout << "the failing files are kept in " << m_folder << "\n";
            return;
        }
        // Removal errors are ignored so cleanup cannot fail the test.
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
    // The only outcome the helper may report for this file.
    const char* outcome;
};

// The shipped FLAC file with its stream information changed by `change`.
std::string ShippedFlac(const std::function<void(std::string& bytes)>& change)
{
    std::string bytes = ReadWhole(fs::path(TAPSTORM_SOURCE_DIR) / "sounds" / "bubbles.flac");
    change(bytes);
    return bytes;
}

// Byte 18 of a native FLAC file starts its rate (20 bits), then 3 bits of channels less one.
void SetFlacRate(std::string& bytes, std::uint32_t rate)
{
    // Byte 18 follows "fLaC", the 4-byte block header and 10 bytes of block and frame sizes. For
    // 44100 = 0x0AC44 this writes 0x0A, 0xC4 and a high nibble of 4.
    bytes[18] = static_cast<char>(rate >> 12);
    bytes[19] = static_cast<char>(rate >> 4);
    // The low nibble, holding channels and the top bit of the bit depth, is kept.
    bytes[20] = static_cast<char>((bytes[20] & 0x0F) | (rate & 0x0F) << 4);
}

void SetFlacSixChannels(std::string& bytes)
{
    // Bits 3 to 1 hold channels less one, so 5 means six; the mask keeps the rate's nibble and bit
    // 0.
    bytes[20] = static_cast<char>((bytes[20] & 0xF1) | 5 << 1);
}

// The comment block follows the stream information and a seek table; its one
// comment's length field sits after the vendor string.
void EmptyTheFirstComment(std::string& bytes)
{
    // The block header and the vendor length take the eight bytes before the vendor string.
    const std::size_t block = bytes.find("reference libFLAC") - 8;
    // The low seven bits of the header byte are the block type; a failed ASSERT here only leaves
    // this helper, but still fails the test.
    ASSERT_EQ(bytes[block] & 0x7F, 4) << "not the comment block";
    const std::size_t vendor = ReadLe32(bytes, block + 4);
    // Skips the vendor string and the 4-byte comment count to reach the first comment's length.
    const std::size_t firstComment = block + 8 + vendor + 4;
    // The length becomes zero; nothing else in the block changes.
    for (std::size_t i = 0; i < 4; ++i) bytes[firstComment + i] = 0;
}

TEST_F(SoundFuzz, DamagedHeadersAreRefusedAndHealthyOnesPlay)
{
    const std::string tone = ToneFrames(440, 8000, 4410);
    const std::string data = RiffChunk("data", tone);
    const std::string aiffSamples = SwapSampleBytes(tone);
    // Each case is built whole in memory and paired with the one outcome it may have.
    const std::vector<KnownCase> cases = {
        {"0 channels", RiffWave(FormatChunk({1, 0, kWavRate, 0, 16}) + data), "refused"},
        {"A-law with 0 channels and rate 0", RiffWave(FormatChunk({6, 0, 0, 0, 8}) + data), "refused"},
        {"smpl claiming 0xFFFFFFFF loops, after the data", RiffWave(FormatChunk({}) + data + SamplerChunk(0xFFFFFFFF, 0)),
         "refused"},
        {"smpl claiming 0xFFFFFFFF loops, before the data", RiffWave(FormatChunk({}) + SamplerChunk(0xFFFFFFFF, 1) + data),
         "refused"},
        {"smpl too short for its loop count", RiffWave(FormatChunk({}) + RiffChunk("smpl", std::string(20, '\0')) + data),
         "refused"},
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
    };
    std::vector<Case> files;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Files are named by index without an extension, and the label serves as the recipe.
        files.push_back({m_folder / ("known" + std::to_string(i)), cases[i].label});
        WriteWhole(files.back().file, cases[i].bytes);
    }
    // All known cases go to the helper in a single run.
    const auto outcomes = DecodeAll(files);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto found = outcomes.find(files[i].file.string());
        // A file the helper never reported counts as "missing", which matches no expected outcome.
        EXPECT_EQ(found != outcomes.end() ? found->second : "missing", cases[i].outcome) << cases[i].label;
    }
}

TEST_F(SoundFuzz, NoHeaderMutationCrashesTheDecoder)
{
    const auto count = static_cast<int>(FromEnvironment("TAPSTORM_FUZZ_CASES", kDefaultCases));
    const std::uint64_t seed = FromEnvironment("TAPSTORM_FUZZ_SEED", kDefaultSeed);
    const std::vector<Base> wav = WavBases();
    const std::vector<Base> aiff = AiffBases();
    const std::vector<Base> others = OtherBases();
    // WAV bases come first, then AIFF, then the shipped others in OtherBases' order, which
    // byFormat below relies on.
    std::vector<Base> bases = wav;
    bases.insert(bases.end(), aiff.begin(), aiff.end());
    bases.insert(bases.end(), others.begin(), others.end());

    // Every base as it is first: a base that does not play would fuzz nothing.
    std::vector<Case> cases;
    for (const Base& base : bases) {
        cases.push_back({m_folder / ("base-" + base.name), base.name});
        WriteWhole(cases.back().file, base.bytes);
    }
    // Cases before this index are the unmutated bases.
    const std::size_t unmutated = cases.size();
    // The formats take turns, so each gets its share whatever its number of bases.
    const std::vector<std::vector<Base>> byFormat = {
        wav, aiff, {others[0], others[1], others[2]}, {others[3]}, {others[4]}};
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        // Case i takes format i mod 5, so 300 cases give WAV, AIFF, Ogg, FLAC and MP3 sixty each.
        const std::vector<Base>& format = byFormat[std::size_t(i) % byFormat.size()];
        // One generator serves the choice of base and every mutation, so each case depends on the
        // draws before it; the same seed with a larger count repeats the earlier cases.
        cases.push_back(MakeCase(m_folder, i, format[random.Below(format.size())], random));
    }

    const auto start = std::chrono::steady_clock::now();
    const auto outcomes = DecodeAll(cases);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    std::map<std::string, int> tally;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto found = outcomes.find(cases[i].file.string());
        const std::string outcome = found != outcomes.end() ? found->second : "missing";
        ++tally[outcome];
        if (i < unmutated) {
            // An unmutated base must play, or its mutants would test nothing.
            EXPECT_EQ(outcome, "played") << cases[i].recipe;
        } else {
            // A mutated file must play or be refused; anything else, missing included, fails with
            // its file name and recipe.
            EXPECT_TRUE(outcome == "played" || outcome == "refused")
                << outcome << ": " << cases[i].file.filename() << " (" << cases[i].recipe << ")";
        }
    }
    // The tally counts every outcome seen, the unmutated files included.
    std::cout << "fuzz: " << count << " cases, seed " << seed << ", decoded in " << took.count() << " s:";
    for (const auto& [outcome, number] : tally) std::cout << " " << outcome << " " << number;
    std::cout << " (the " << unmutated << " unmutated files included)\n";
}

}  // namespace
