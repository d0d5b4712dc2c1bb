// SPDX-License-Identifier: GPL-3.0-or-later
#include "mp3check.h"

#include "byteorder.h"
#include "readat.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace {

constexpr long long kId3HeaderBytes = 10;
constexpr unsigned char kId3FooterFlag = 0x10;
constexpr long long kId3v1Bytes = 128;
constexpr long long kApeFooterBytes = 32;
constexpr std::uint32_t kApeHasHeader = 0x80000000u;
constexpr long long kLyricsEndBytes = 15;  // six digits of length, then "LYRICS200"
constexpr std::size_t kPaddingLook = 4096;

// The audio lies in [start, end) of the file.
struct Span {
    long long start;
    long long end;
};

// An MPEG audio frame header of layer III, the one layer the mixer decodes as
// MP3, with a version, a bitrate and a rate that exist.
bool IsFrameHeader(const unsigned char* bytes)
{
    const unsigned version = (bytes[1] >> 3) & 3u;
    const unsigned bitrate = bytes[2] >> 4;
    const unsigned rate = (bytes[2] >> 2) & 3u;
    return bytes[0] == 0xFF && (bytes[1] & 0xE6) == 0xE2 && version != 1 && bitrate != 15 && rate != 3;
}

// The size of the ID3v2 tag at `at`, header and footer included; 0 when there
// is none, -1 when its size field is damaged.
long long Id3v2Bytes(int fd, long long at)
{
    unsigned char header[kId3HeaderBytes];
    if (!ReadAt(fd, off_t(at), header, sizeof header) || std::memcmp(header, "ID3", 3) != 0) return 0;
    long long size = 0;
    for (int i = 6; i < 10; ++i) {
        if (header[i] & 0x80) return -1;  // each size byte holds seven bits
        size = size << 7 | header[i];
    }
    return kId3HeaderBytes + size + (header[5] & kId3FooterFlag ? kId3HeaderBytes : 0);
}

bool SkipLeadingTags(int fd, Span& span)
{
    for (int tags = 0;; ++tags) {
        const long long bytes = Id3v2Bytes(fd, span.start);
        if (bytes == 0) break;
        if (bytes < 0 || tags == kMostMp3Tags || bytes > span.end - span.start) return false;
        span.start += bytes;
    }
    unsigned char padding[kPaddingLook];
    const auto look = static_cast<std::size_t>(std::min<long long>(sizeof padding, span.end - span.start));
    if (!ReadAt(fd, off_t(span.start), padding, look)) return false;
    std::size_t zeros = 0;
    while (zeros < look && padding[zeros] == 0) ++zeros;
    span.start += static_cast<long long>(zeros);
    return true;
}

// How many bytes the tag ending at span.end takes, or 0 when none ends there.
// A tag whose length field is damaged loses only the part that marks its end.
long long TrailingTagBytes(int fd, const Span& span)
{
    const long long room = span.end - span.start;
    unsigned char tail[kApeFooterBytes];
    if (room >= kId3v1Bytes && ReadAt(fd, off_t(span.end - kId3v1Bytes), tail, 3) && std::memcmp(tail, "TAG", 3) == 0)
        return kId3v1Bytes;
    if (room >= kApeFooterBytes && ReadAt(fd, off_t(span.end - kApeFooterBytes), tail, kApeFooterBytes) &&
        std::memcmp(tail, "APETAGEX", 8) == 0) {
        const long long bytes =
            LittleEndian(tail + 12, 4) + (LittleEndian(tail + 20, 4) & kApeHasHeader ? kApeFooterBytes : 0);
        return bytes >= kApeFooterBytes && bytes <= room ? bytes : kApeFooterBytes;
    }
    if (room >= kLyricsEndBytes && ReadAt(fd, off_t(span.end - kLyricsEndBytes), tail, kLyricsEndBytes) &&
        std::memcmp(tail + 6, "LYRICS200", 9) == 0) {
        long long size = 0;
        for (int i = 0; i < 6; ++i) size = tail[i] >= '0' && tail[i] <= '9' ? size * 10 + (tail[i] - '0') : -1 - room;
        return size >= 0 && kLyricsEndBytes + size <= room ? kLyricsEndBytes + size : kLyricsEndBytes;
    }
    return 0;
}

bool SkipTrailingTags(int fd, Span& span)
{
    for (int tags = 0;; ++tags) {
        const long long bytes = TrailingTagBytes(fd, span);
        if (bytes == 0) return true;
        if (tags == kMostMp3Tags) return false;
        span.end -= bytes;
    }
}

}  // namespace

bool IsMp3File(const unsigned char* head, std::size_t length)
{
    return length >= 3 && (std::memcmp(head, "ID3", 3) == 0 || IsFrameHeader(head));
}

std::optional<SoundView> CheckMp3File(int fd, long long fileSize)
{
    Span span{0, fileSize};
    if (!SkipLeadingTags(fd, span) || !SkipTrailingTags(fd, span)) return std::nullopt;
    unsigned char first[3];
    if (span.end - span.start < 4 || span.end - span.start > std::numeric_limits<std::uint32_t>::max() ||
        !ReadAt(fd, off_t(span.start), first, sizeof first) || !IsFrameHeader(first))
        return std::nullopt;
    return SoundView{std::string(), off_t(span.start), static_cast<std::uint32_t>(span.end - span.start)};
}
