// SPDX-License-Identifier: GPL-3.0-or-later
#include "wavcheck.h"

#include "byteorder.h"
#include "chunkwalk.h"
#include "readat.h"
#include "wavheader.h"

#include <algorithm>
#include <cstring>

namespace {

// Format codes as read from the first two bytes of a "fmt " chunk. For kExtensible, the code that
// counts is taken from the sub-format field instead.
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kALaw = 6;
constexpr std::uint16_t kMuLaw = 7;
constexpr std::uint16_t kExtensible = 0xFFFE;

// ReadFormat needs at least the 16 plain bytes. It reads 40 only when the chunk is that long, and
// then the extension size at byte 16 must be at least 22.
constexpr std::uint32_t kPlainFormatBytes = 16;
constexpr std::uint32_t kExtensibleFormatBytes = 40;
constexpr std::uint16_t kExtensionBytes = 22;
// Every sub-format GUID for the codes above ends in these bytes, after its code.
constexpr unsigned char kSubFormatTail[12] = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// The sampler chunk as SamplerFits reads it: a 36-byte fixed part with the loop count at byte 28,
// then 24 bytes per loop record.
constexpr std::uint32_t kSamplerHeaderBytes = 36;
constexpr std::uint32_t kSamplerLoopCountAt = 28;
constexpr std::uint32_t kSampleLoopBytes = 24;

struct Encoding {
    std::uint16_t code;
    std::uint16_t bits;
};

// What the mixer's WAV reader decodes.
constexpr Encoding kDecoded[] = {{kPcm, 8},   {kPcm, 16},   {kPcm, 24},  {kPcm, 32},
                                 {kFloat, 32}, {kFloat, 64}, {kALaw, 8},  {kMuLaw, 8}};

// The format chunk's fields are the ones the view's own header carries.
using Format = WavLayout;

// bytes is how much of the first "data" chunk lies inside the file. It is less than the declared
// size when the file is cut short.
struct DataChunk {
    off_t offset;
    long long bytes;  // what the file holds of it
};

bool IsDecoded(const Format& format)
{
    // The code and the bit depth must match one listed pair together, so a float of 16 bits or
    // A-law of 16 bits is refused although each code is known.
    const bool known = std::any_of(std::begin(kDecoded), std::end(kDecoded), [&](const Encoding& encoding) {
        return encoding.code == format.code && encoding.bits == format.bits;
    });
    // Block align must be exactly one frame. For example, 2 channels of 24 bits give 2*24/8 = 6,
    // so a header claiming 4 is refused.
    return known && format.channels >= 1 && format.channels <= kMostChannels && format.rate >= kLowestSampleRate &&
           format.rate <= kHighestSampleRate && format.blockAlign == format.channels * format.bits / 8;
}

// The format chunk's fields, with an extensible layout's sub-format taken as the code.
std::optional<Format> ReadFormat(int fd, off_t at, std::uint32_t size)
{
    // Anything shorter than the plain 16 bytes cannot hold the block align and bits, so the file
    // is refused.
    if (size < kPlainFormatBytes) return std::nullopt;
    // Zero-filled so the buffer is defined when only 16 bytes are read. The extension bytes are
    // only looked at when all 40 were read.
    unsigned char bytes[kExtensibleFormatBytes] = {};
    const std::uint32_t wanted = size >= kExtensibleFormatBytes ? kExtensibleFormatBytes : kPlainFormatBytes;
    if (!ReadAt(fd, at, bytes, wanted)) return std::nullopt;
    // Offsets: code 0, channels 2, rate 4, block align 12, bits 14. The byte rate at 8 is skipped
    // because WavHeader derives its own.
    Format format{static_cast<std::uint16_t>(LittleEndian(bytes, 2)), static_cast<std::uint16_t>(LittleEndian(bytes + 2, 2)),
                  LittleEndian(bytes + 4, 4), static_cast<std::uint16_t>(LittleEndian(bytes + 12, 2)),
                  static_cast<std::uint16_t>(LittleEndian(bytes + 14, 2))};
    if (format.code == kExtensible) {
        const std::uint32_t subFormat = LittleEndian(bytes + 24, 4);
        // An extensible chunk must be read whole and declare at least 22 extension bytes. Its
        // sub-format must also hold a 16-bit code followed by exactly kSubFormatTail; anything
        // else refuses the file.
        if (wanted < kExtensibleFormatBytes || LittleEndian(bytes + 16, 2) < kExtensionBytes || subFormat > 0xFFFF ||
            std::memcmp(bytes + 28, kSubFormatTail, sizeof kSubFormatTail) != 0)
            return std::nullopt;
        // The sub-format code replaces 0xFFFE, so an extensible 16-bit PCM file is described by a
        // plain code-1 header in the view.
        format.code = static_cast<std::uint16_t>(subFormat);
    }
    if (!IsDecoded(format)) return std::nullopt;
    return format;
}

// Whether the loop records a sampler chunk claims fit inside it.
bool SamplerFits(int fd, off_t at, std::uint32_t size)
{
    unsigned char count[4];
    // A chunk shorter than the fixed part, or whose count cannot be read, does not fit.
    if (size < kSamplerHeaderBytes || !ReadAt(fd, at + kSamplerLoopCountAt, count, sizeof count)) return false;
    // Computed in 64 bits so a huge count cannot wrap. A count of 3 needs 36 + 72 = 108 bytes,
    // while a count near 2^32 simply exceeds the size.
    return kSamplerHeaderBytes + std::uint64_t{kSampleLoopBytes} * LittleEndian(count, 4) <= size;
}

}  // namespace

bool IsWaveFile(const unsigned char* head, std::size_t length)
{
    // The 4-byte RIFF size between the two tags is not checked.
    return length >= 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
}

std::optional<SoundView> CheckWaveFile(int fd, long long fileSize)
{
    unsigned char riff[12];
    if (fileSize < 12 || !ReadAt(fd, 0, riff, sizeof riff) || !IsWaveFile(riff, sizeof riff)) return std::nullopt;
    std::optional<Format> format;
    std::optional<DataChunk> data;
    // The first "data" chunk is noted before the Whole check, so a truncated data chunk still
    // plays. A "fmt " or "smpl" chunk cut short is skipped rather than read.
    const auto visit = [&](const Chunk& chunk) {
        if (chunk.Is("data") && !data) data = DataChunk{chunk.body, chunk.held};
        if (!chunk.Whole()) return true;
        // Only the first "fmt " counts: a bad one stops the walk and refuses the file, and later
        // ones are ignored.
        if (chunk.Is("fmt ") && !format) {
            format = ReadFormat(fd, chunk.body, chunk.size);
            if (!format) return false;
        }
        return !chunk.Is("smpl") || SamplerFits(fd, chunk.body, chunk.size);
    };
    // A visit returning false, or WalkChunks reporting failure, refuses the file.
    if (!WalkChunks(fd, fileSize, {false, true, kMostWavChunks}, visit)) return std::nullopt;
    if (!format || !data) return std::nullopt;
    // Trimmed to whole frames: 1003 bytes with a block align of 4 keep 1000. IsDecoded has already
    // made blockAlign nonzero.
    const auto dataBytes = static_cast<std::uint32_t>(data->bytes - data->bytes % format->blockAlign);
    // Less than one frame leaves nothing to play.
    if (dataBytes == 0) return std::nullopt;
    // A header built here is paired with the file's own sample bytes at the data offset, so no
    // other chunk reaches the mixer.
    return SoundView{WavHeader(*format, dataBytes), data->offset, dataBytes};
}
