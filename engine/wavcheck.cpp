// SPDX-License-Identifier: GPL-3.0-or-later
#include "wavcheck.h"

#include "readat.h"

#include <algorithm>
#include <cstring>

namespace {

// The format codes the fmt chunk's first field can hold. kExtensible means the real code is the
// sub-format, which ReadFormat reads at byte 24 of the chunk.
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kALaw = 6;
constexpr std::uint16_t kMuLaw = 7;
constexpr std::uint16_t kExtensible = 0xFFFE;

// ReadFormat reads 16 bytes of the fmt chunk, or 40 when the chunk is at least that long. An
// extensible layout's extension-size field (bytes 16-17) must be at least kExtensionBytes.
constexpr std::uint32_t kPlainFormatBytes = 16;
constexpr std::uint32_t kExtensibleFormatBytes = 40;
constexpr std::uint16_t kExtensionBytes = 22;
// Every sub-format GUID for the codes above ends in these bytes, after its code.
constexpr unsigned char kSubFormatTail[12] = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// SamplerFits uses this sampler chunk layout: a 36-byte header whose loop count is at byte 28,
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

// The fmt chunk's fields at offsets 0, 2, 4, 12 and 14. The byte rate at offset 8 is not kept,
// because MakeHeader works it out again.
struct Format {
    std::uint16_t code;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint16_t blockAlign;
    std::uint16_t bits;
};

struct DataChunk {
    off_t offset;
    // This is less than the declared size when the file ends inside the chunk.
    long long bytes;  // what the file holds of it
};

// Little-endian, so the bytes {0x34, 0x12} give 0x1234.
std::uint16_t Le16(const unsigned char* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::uint32_t Le32(const unsigned char* bytes)
{
    return std::uint32_t{Le16(bytes)} | std::uint32_t{Le16(bytes + 2)} << 16;
}

// Writes the low byte first, so PutLe(out, 16, 4) appends 0x10, 0, 0, 0.
void PutLe(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

bool IsDecoded(const Format& format)
{
    const bool known = std::any_of(std::begin(kDecoded), std::end(kDecoded), [&](const Encoding& encoding) {
        return encoding.code == format.code && encoding.bits == format.bits;
    });
    // blockAlign must equal channels * bits / 8, e.g. 4 for two 16-bit channels. Any other value
    // rejects the file.
    return known && format.channels >= 1 && format.channels <= kMostChannels && format.rate >= kLowestSampleRate &&
           format.rate <= kHighestSampleRate && format.blockAlign == format.channels * format.bits / 8;
}

// The format chunk's fields, with an extensible layout's sub-format taken as the code.
std::optional<Format> ReadFormat(int fd, off_t at, std::uint32_t size)
{
    if (size < kPlainFormatBytes) return std::nullopt;
    // Zeroed so that the extension bytes are zero after a plain 16-byte read.
    unsigned char bytes[kExtensibleFormatBytes] = {};
    const std::uint32_t wanted = size >= kExtensibleFormatBytes ? kExtensibleFormatBytes : kPlainFormatBytes;
    if (!ReadAt(fd, at, bytes, wanted)) return std::nullopt;
    Format format{Le16(bytes), Le16(bytes + 2), Le32(bytes + 4), Le16(bytes + 12), Le16(bytes + 14)};
    if (format.code == kExtensible) {
        const std::uint32_t subFormat = Le32(bytes + 24);
        // An extensible format is rejected unless the full 40 bytes were read, the extension is
        // big enough, the code fits 16 bits and the GUID tail matches.
        if (wanted < kExtensibleFormatBytes || Le16(bytes + 16) < kExtensionBytes || subFormat > 0xFFFF ||
            std::memcmp(bytes + 28, kSubFormatTail, sizeof kSubFormatTail) != 0)
            return std::nullopt;
        format.code = static_cast<std::uint16_t>(subFormat);
    }
    if (!IsDecoded(format)) return std::nullopt;
    return format;
}

// Whether the loop records a sampler chunk claims fit inside it.
bool SamplerFits(int fd, off_t at, std::uint32_t size)
{
    unsigned char count[4];
    if (size < kSamplerHeaderBytes || !ReadAt(fd, at + kSamplerLoopCountAt, count, sizeof count)) return false;
    // The 64-bit product cannot wrap for a huge claimed count. For example, a size of 84 fits 36 +
    // 24 * 2, so it fits exactly two loops.
    return kSamplerHeaderBytes + std::uint64_t{kSampleLoopBytes} * Le32(count) <= size;
}

// Chunks start on even offsets, after a zero pad byte; some writers leave the
// pad out, and then the next chunk's id starts right there.
bool PaddedAt(int fd, off_t at)
{
    // Starts nonzero so that a failed read counts as no pad.
    unsigned char pad = 1;
    return ReadAt(fd, at, &pad, 1) && pad == 0;
}

// Always writes a plain 44-byte header with the resolved code, so an extensible file comes out
// plain. The RIFF size is 36 + dataBytes, and the byte rate for 44100 Hz with blockAlign 4 is
// 176400.
std::string MakeHeader(const Format& format, std::uint32_t dataBytes)
{
    std::string header = "RIFF";
    PutLe(header, 4 + 8 + kPlainFormatBytes + 8 + dataBytes, 4);
    header += "WAVEfmt ";
    PutLe(header, kPlainFormatBytes, 4);
    PutLe(header, format.code, 2);
    PutLe(header, format.channels, 2);
    PutLe(header, format.rate, 4);
    PutLe(header, format.rate * format.blockAlign, 4);
    PutLe(header, format.blockAlign, 2);
    PutLe(header, format.bits, 2);
    header += "data";
    PutLe(header, dataBytes, 4);
    return header;
}

}  // namespace

// The RIFF size in bytes 4-7 is not checked.
bool IsWaveFile(const unsigned char* head, std::size_t length)
{
    return length >= 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
}

std::optional<SoundView> CheckWaveFile(int fd, long long fileSize)
{
    unsigned char riff[12];
    if (fileSize < 12 || !ReadAt(fd, 0, riff, sizeof riff) || !IsWaveFile(riff, sizeof riff)) return std::nullopt;
    std::optional<Format> format;
    std::optional<DataChunk> data;
    long long at = sizeof riff;
    // The walk is bounded by the file size, never by the RIFF size field, and it goes on while a
    // whole 8-byte chunk header fits.
    for (int chunks = 0; at + 8 <= fileSize; ++chunks) {
        unsigned char head[8];
        if (chunks == kMostWavChunks || !ReadAt(fd, off_t(at), head, sizeof head)) return std::nullopt;
        const std::uint32_t size = Le32(head + 4);
        const long long body = at + 8;
        const long long held = std::min<long long>(size, fileSize - body);
        // The data chunk is kept before the truncation check below, so a file cut off inside its
        // data still plays what it holds.
        if (std::memcmp(head, "data", 4) == 0 && !data) data = DataChunk{off_t(body), held};
        // A truncated chunk ends the walk. A fmt chunk that comes after it is never seen, and the
        // file is rejected.
        if (held < size) break;
        if (std::memcmp(head, "fmt ", 4) == 0 && !format) {
            format = ReadFormat(fd, off_t(body), size);
            if (!format) return std::nullopt;
        }
        if (std::memcmp(head, "smpl", 4) == 0 && !SamplerFits(fd, off_t(body), size)) return std::nullopt;
        // An odd size skips a pad byte only when that byte is zero. For example, a chunk at 12
        // with size 5 leads to 25, or to 26 when byte 25 is zero.
        at = body + size + (size & 1 && PaddedAt(fd, off_t(body + size)));
    }
    if (!format || !data) return std::nullopt;
    // Rounds down to whole frames, so 1003 bytes with blockAlign 4 give 1000.
    const auto dataBytes = static_cast<std::uint32_t>(data->bytes - data->bytes % format->blockAlign);
    if (dataBytes == 0) return std::nullopt;
    return SoundView{MakeHeader(*format, dataBytes), data->offset, dataBytes};
}
