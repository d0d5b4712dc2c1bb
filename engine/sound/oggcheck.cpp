// SPDX-License-Identifier: GPL-3.0-or-later
#include "oggcheck.h"

#include "byteorder.h"
#include "readat.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

namespace {

// The fixed part of an Ogg page header; lacing values follow from byte 27, so a one-segment first
// page has its packet at byte 28.
constexpr std::size_t kPageHeaderBytes = 27;
constexpr std::size_t kSegmentCountAt = 26;
// Header-type flags in byte 5: a page that continues a packet from an earlier page cannot carry a
// stream's first header.
constexpr unsigned char kContinuedPacket = 0x01;
constexpr unsigned char kFirstPage = 0x02;
constexpr std::size_t kVorbisHeaderBytes = 30;
constexpr std::size_t kOpusHeaderBytes = 19;
// From a capture pattern to the last header byte checked: the page header, at
// most 255 lacing values, then the first packet's header.
constexpr std::size_t kLookAhead = kPageHeaderBytes + 255 + kVorbisHeaderBytes;
// Patterns are sought 64 KiB at a time; each read takes kLookAhead bytes more, which the next
// chunk reads again.
constexpr std::size_t kChunkBytes = 1 << 16;
constexpr std::string_view kVorbisMagic("\x01vorbis", 7);
constexpr std::string_view kOpusMagic("OpusHead", 8);

// Bytes 7 to 10 hold the version, which must be 0, byte 11 the channel count, and bytes 12 to 15
// the little-endian rate.
bool VorbisHeaderIsSane(const unsigned char* header)
{
    const unsigned channels = header[11];
    const std::uint32_t rate = LittleEndian(header + 12, 4);
    return LittleEndian(header + 7, 4) == 0 && channels >= 1 && channels <= kMostChannels && rate >= kLowestSampleRate &&
           rate <= kHighestSampleRate;
}

// Only the version byte's high nibble must be 0; no rate is checked.
bool OpusHeaderIsSane(const unsigned char* header)
{
    const unsigned channels = header[9];
    return header[8] >> 4 == 0 && channels >= 1 && channels <= kMostChannels;
}

enum class Page { Other, Vorbis, Opus, Insane };

// What the page that the capture pattern at `page` would start means to a
// decoder; `bytes` of the file follow it here (fewer at the file's end). Only
// the first packet of a stream's first page can carry the header that sets a
// stream's rate and channels, and the decoders take it from there alone.
Page ReadPage(const unsigned char* page, std::size_t bytes)
{
    if (bytes < kPageHeaderBytes || page[4] != 0 || !(page[5] & kFirstPage) || page[5] & kContinuedPacket)
        return Page::Other;
    const std::size_t segments = page[kSegmentCountAt];
    if (segments == 0) return Page::Other;
    const std::size_t body = kPageHeaderBytes + segments;
    if (bytes < body) return Page::Other;
    // The first packet's bytes on this page: the first lacing value, cut to the bytes present. A
    // value of 255 continues the packet, but 255 bytes already cover either header.
    const std::size_t held = std::min<std::size_t>(bytes - body, page[kPageHeaderBytes]);
    const auto starts = [&](std::string_view magic) {
        const std::size_t compared = std::min(held, magic.size());
        // The compare is cut to held so it never reads past the packet; a packet shorter than the
        // magic is Other, not Insane.
        return std::memcmp(page + body, magic.data(), compared) == 0 && held >= magic.size();
    };
    if (starts(kVorbisMagic))
        return held >= kVorbisHeaderBytes && VorbisHeaderIsSane(page + body) ? Page::Vorbis : Page::Insane;
    if (starts(kOpusMagic))
        return held >= kOpusHeaderBytes && OpusHeaderIsSane(page + body) ? Page::Opus : Page::Insane;
    return Page::Other;
}

}  // namespace

bool IsVorbisFile(const unsigned char* head, std::size_t length)
{
    return length >= kPageHeaderBytes + 1 + kVorbisMagic.size() && std::memcmp(head, "OggS", 4) == 0 &&
           std::memcmp(head + kPageHeaderBytes + 1, kVorbisMagic.data(), kVorbisMagic.size()) == 0;
}

bool IsOpusFile(const unsigned char* head, std::size_t length)
{
    return length >= kPageHeaderBytes + 1 + kOpusMagic.size() && std::memcmp(head, "OggS", 4) == 0 &&
           std::memcmp(head + kPageHeaderBytes + 1, kOpusMagic.data(), kOpusMagic.size()) == 0;
}

std::optional<SoundView> CheckOggFile(int fd, long long fileSize, const std::function<bool()>& abandoned)
{
    // The upper bound keeps the size within the view's 32-bit byte count.
    if (fileSize < static_cast<long long>(kPageHeaderBytes) || fileSize > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    std::vector<unsigned char> chunk(kChunkBytes + kLookAhead);
    bool first = true;
    for (long long at = 0; at < fileSize; at += kChunkBytes) {
        if (abandoned()) return std::nullopt;
        const auto bytes = static_cast<std::size_t>(std::min<long long>(chunk.size(), fileSize - at));
        if (!ReadAt(fd, off_t(at), chunk.data(), bytes)) return std::nullopt;
        // Only offsets below kChunkBytes are tried here; the next chunk's read begins there. For
        // example, the second chunk reads bytes 65536 to 131383 and tries 65536 to 131071.
        const std::size_t starts = std::min(bytes, kChunkBytes);
        for (std::size_t i = 0; i < starts; ++i) {
            const void* found = std::memchr(chunk.data() + i, 'O', starts - i);
            if (!found) break;
            // The ++i then resumes just past the found 'O'.
            i = static_cast<std::size_t>(static_cast<const unsigned char*>(found) - chunk.data());
            if (bytes - i < 4 || std::memcmp(chunk.data() + i, "OggS", 4) != 0) continue;
            const Page page = ReadPage(chunk.data() + i, bytes - i);
            // The first pattern must be at offset 0 and start a Vorbis or Opus stream; after that
            // only an Insane page rejects the file.
            if (page == Page::Insane || (first && (at != 0 || i != 0 || page == Page::Other))) return std::nullopt;
            first = false;
        }
        // Only reached with first still true after the first chunk, when it held no pattern at
        // all.
        if (first) return std::nullopt;
    }
    return SoundView{std::string(), 0, static_cast<std::uint32_t>(fileSize)};
}
