// SPDX-License-Identifier: GPL-3.0-or-later
#include "aiffcheck.h"

#include "byteorder.h"
#include "chunkwalk.h"
#include "readat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Checks an AIFF or AIFF-C file read through a descriptor. It confirms the FORM header, then walks
// the chunks for the first SSND chunk and the first whole COMM chunk. It then builds a fresh
// header describing only the whole frames the file holds, and returns it with the sound data's
// file offset and byte count.
constexpr std::uint32_t kPlainCommonBytes = 18;   // AIFF's "COMM" body
constexpr std::uint32_t kCompressedCommonBytes = 22;  // AIFF-C's adds the compression type
constexpr std::uint32_t kSoundHeaderBytes = 8;    // "SSND": offset, block size
constexpr std::uint32_t kAiffcVersion1 = 0xA2805140;

struct Common {
    std::uint16_t channels;
    std::uint16_t sampleBits;
    std::uint32_t rate;
    char compression[4];
};

struct SoundData {
    off_t offset;
    long long bytes;  // what the file holds of it
};

// The rate, an 80-bit extended float, in whole hertz; 0 for anything outside the sane range.
std::uint32_t ReadRate(const unsigned char* bytes)
{
    // Example: 44100 Hz is stored with exponent 16383 + 15 and mantissa 44100 << 48. ldexp by 15 -
    // 63 = -48 gives back 44100; any fractional hertz is truncated by the cast.
    const int exponent = static_cast<int>(BigEndian(bytes, 2));  // the sign bit set makes it far too large
    const std::uint64_t mantissa = std::uint64_t{BigEndian(bytes + 2, 4)} << 32 | BigEndian(bytes + 6, 4);
    const long double rate = std::ldexp(static_cast<long double>(mantissa), exponent - 16383 - 63);
    if (!(rate >= kLowestSampleRate && rate <= kHighestSampleRate)) return 0;
    return static_cast<std::uint32_t>(rate);
}

// The rate written back as the mixer expects it: normalised, the integer part exact.
void PutRate(std::string& out, std::uint32_t rate)
{
    // The rate must not be 0, since the loop looks for its highest set bit. Example: for 44100,
    // top is 15, giving exponent 16398 and mantissa 44100 << 48.
    int top = 31;
    while (!(rate >> top & 1u)) --top;
    PutBigEndian(out, static_cast<std::uint64_t>(16383 + top), 2);
    PutBigEndian(out, std::uint64_t{rate} << (63 - top), 8);
}

std::optional<Common> ReadCommon(int fd, off_t at, std::uint32_t size, bool compressed)
{
    unsigned char bytes[kCompressedCommonBytes] = {};
    const std::uint32_t wanted = compressed ? kCompressedCommonBytes : kPlainCommonBytes;
    if (size < wanted || !ReadAt(fd, at, bytes, wanted)) return std::nullopt;
    // Channels come from offset 0 and sample bits from 6, and the rate is read at 8. The frame
    // count at 2 is ignored, because the header is rebuilt from the data actually held.
    Common common{static_cast<std::uint16_t>(BigEndian(bytes, 2)), static_cast<std::uint16_t>(BigEndian(bytes + 6, 2)),
                  ReadRate(bytes + 8), {}};
    std::memcpy(common.compression, compressed ? bytes + 18 : reinterpret_cast<const unsigned char*>("NONE"), 4);
    if (common.channels < 1 || common.channels > kMostChannels || common.sampleBits % 8 != 0 ||
        common.sampleBits < 8 || common.sampleBits > 64 || common.rate == 0)
        return std::nullopt;
    return common;
}

std::string MakeHeader(const Common& common, bool compressed, std::uint32_t frames, std::uint32_t dataBytes)
{
    std::string chunks;
    if (compressed) {
        chunks += "FVER";
        PutBigEndian(chunks, 4, 4);
        PutBigEndian(chunks, kAiffcVersion1, 4);
    }
    chunks += "COMM";
    // An AIFF-C COMM body is 22 bytes plus two for the empty name.
    PutBigEndian(chunks, compressed ? kCompressedCommonBytes + 2 : kPlainCommonBytes, 4);
    PutBigEndian(chunks, common.channels, 2);
    PutBigEndian(chunks, frames, 4);
    PutBigEndian(chunks, common.sampleBits, 2);
    PutRate(chunks, common.rate);
    if (compressed) chunks += std::string(common.compression, 4) + std::string(2, '\0');  // and an empty name
    chunks += "SSND";
    PutBigEndian(chunks, kSoundHeaderBytes + std::uint64_t{dataBytes}, 4);
    PutBigEndian(chunks, 0, 8);
    std::string header = "FORM";
    // The FORM size counts the four-byte form type, the chunks and the data. Example: a plain file
    // with 1000 data bytes has 26 bytes of COMM and 16 of SSND header, so the FORM size is 4 + 42
    // + 1000 = 1046.
    PutBigEndian(header, 4 + chunks.size() + std::uint64_t{dataBytes}, 4);
    return header + (compressed ? "AIFC" : "AIFF") + chunks;
}

}  // namespace

bool IsAiffFile(const unsigned char* head, std::size_t length)
{
    return length >= 12 && std::memcmp(head, "FORM", 4) == 0 &&
           (std::memcmp(head + 8, "AIFF", 4) == 0 || std::memcmp(head + 8, "AIFC", 4) == 0);
}

std::optional<SoundView> CheckAiffFile(int fd, long long fileSize)
{
    unsigned char form[12];
    if (fileSize < 12 || !ReadAt(fd, 0, form, sizeof form) || !IsAiffFile(form, sizeof form)) return std::nullopt;
    const bool compressed = std::memcmp(form + 8, "AIFC", 4) == 0;
    std::optional<Common> common;
    std::optional<SoundData> sound;
    const auto visit = [&](const Chunk& chunk) {
        // The first SSND chunk is taken even if the file cuts it short: bytes is what follows its
        // offset in the file, never below 0. COMM counts only when whole, and a bad one stops the
        // walk.
        if (chunk.Is("SSND") && !sound) {
            unsigned char offset[4];
            if (chunk.held < kSoundHeaderBytes || !ReadAt(fd, chunk.body, offset, sizeof offset)) return false;
            const long long start = kSoundHeaderBytes + static_cast<long long>(BigEndian(offset, 4));
            sound = SoundData{off_t(chunk.body + start), std::max(0LL, chunk.held - start)};
        }
        if (!chunk.Whole() || !chunk.Is("COMM") || common) return true;
        common = ReadCommon(fd, chunk.body, chunk.size, compressed);
        return common.has_value();
    };
    if (!WalkChunks(fd, fileSize, {true, false, kMostAiffChunks}, visit)) return std::nullopt;
    if (!common || !sound) return std::nullopt;
    const std::uint32_t frameBytes = common->channels * (common->sampleBits / 8u);
    // A trailing partial frame is dropped. Example: stereo 16-bit frames are 4 bytes, so 1003
    // bytes give 250 frames and 1000 data bytes.
    const auto frames = static_cast<std::uint32_t>(sound->bytes / frameBytes);
    if (frames == 0) return std::nullopt;
    const std::uint32_t dataBytes = frames * frameBytes;
    return SoundView{MakeHeader(*common, compressed, frames, dataBytes), sound->offset, dataBytes};
}
