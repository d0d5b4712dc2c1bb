// SPDX-License-Identifier: GPL-3.0-or-later
#include "flaccheck.h"

#include "byteorder.h"
#include "readat.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// Checks a native FLAC file's metadata and builds a replacement header that holds only its stream
// information block. CheckFlacFile walks the 4-byte metadata block headers until one carries the
// last-block flag, keeping the first block, which must be stream information. ReadStreamInfo then
// takes the rate and channel count from that block, FrameChannels checks that the first frame
// agrees, and MakeHeader writes the view's header.
constexpr std::size_t kStreamInfoBytes = 34;
constexpr unsigned kStreamInfoType = 0;
constexpr unsigned char kLastBlock = 0x80;

struct StreamInfo {
    std::uint32_t rate;
    unsigned channels;
};

StreamInfo ReadStreamInfo(const unsigned char* block)
{
    // The rate is 20 bits from byte 10: all of bytes 10 and 11, then the high nibble of byte 12.
    // The channel count, stored minus one, is the next three bits.
    const std::uint32_t rate = std::uint32_t{block[10]} << 12 | std::uint32_t{block[11]} << 4 | block[12] >> 4;
    return {rate, ((block[12] >> 1) & 7u) + 1};
}

// The channel count a frame header gives; nullopt when the bytes are no frame header.
std::optional<unsigned> FrameChannels(const unsigned char* header)
{
    if (header[0] != 0xFF || (header[1] & 0xFE) != 0xF8) return std::nullopt;
    const unsigned assignment = header[3] >> 4;
    // Assignments 0 to 7 are 1 to 8 independent channels.
    if (assignment <= 7) return assignment + 1;
    if (assignment <= 10) return 2;  // left/side, right/side, mid/side
    return std::nullopt;
}

std::string MakeHeader(const unsigned char* streamInfo)
{
    std::string header = "fLaC";
    header += static_cast<char>(kLastBlock | kStreamInfoType);
    // The block length as 24 bits big-endian: 0, 0, 34.
    header += std::string("\0\0", 2) + static_cast<char>(kStreamInfoBytes);
    header.append(reinterpret_cast<const char*>(streamInfo), kStreamInfoBytes);
    return header;
}

}  // namespace

bool IsFlacFile(const unsigned char* head, std::size_t length)
{
    return length >= 4 && std::memcmp(head, "fLaC", 4) == 0;
}

std::optional<SoundView> CheckFlacFile(int fd, long long fileSize)
{
    unsigned char streamInfo[kStreamInfoBytes];
    long long at = 4;
    for (int blocks = 0;; ++blocks) {
        unsigned char header[4];
        if (blocks == kMostFlacMetadataBlocks || !ReadAt(fd, off_t(at), header, sizeof header)) return std::nullopt;
        const std::uint32_t length = BigEndian(header + 1, 3);
        if (blocks == 0 && ((header[0] & 0x7F) != kStreamInfoType || length < kStreamInfoBytes ||
                            !ReadAt(fd, off_t(at + 4), streamInfo, sizeof streamInfo)))
            return std::nullopt;
        at += 4 + length;
        if (header[0] & kLastBlock) break;
    }
    const StreamInfo info = ReadStreamInfo(streamInfo);
    unsigned char frame[4];
    // The frames must hold at least a frame header and fit the view's 32-bit length.
    if (info.rate < kLowestSampleRate || info.rate > kHighestSampleRate || fileSize - at < 4 ||
        fileSize - at > std::numeric_limits<std::uint32_t>::max() || !ReadAt(fd, off_t(at), frame, sizeof frame) ||
        FrameChannels(frame) != info.channels)
        return std::nullopt;
    return SoundView{MakeHeader(streamInfo), off_t(at), static_cast<std::uint32_t>(fileSize - at)};
}
