// SPDX-License-Identifier: GPL-3.0-or-later
#include "chunkwalk.h"

#include "byteorder.h"
#include "readat.h"

#include <algorithm>

namespace {

// Walks a chunk list from just past the form header, reading each 8-byte chunk header with ReadAt
// and handing the chunk to the visitor. An odd size moves the next header one byte further, unless
// the list allows a missing pad and that byte is not zero.
constexpr long long kFormHeaderBytes = 12;
constexpr long long kChunkHeaderBytes = 8;

bool PaddedAt(int fd, off_t at)
{
    // Starts non-zero so that a failed read counts as no pad.
    unsigned char pad = 1;
    return ReadAt(fd, at, &pad, 1) && pad == 0;
}

}  // namespace

bool WalkChunks(int fd, long long fileSize, const ChunkList& list, const std::function<bool(const Chunk&)>& visit)
{
    long long at = kFormHeaderBytes;
    for (int chunks = 0; at + kChunkHeaderBytes <= fileSize; ++chunks) {
        unsigned char head[kChunkHeaderBytes];
        if (chunks == list.mostChunks || !ReadAt(fd, off_t(at), head, sizeof head)) return false;
        Chunk chunk{};
        std::memcpy(chunk.id, head, sizeof chunk.id);
        chunk.size = list.bigEndian ? BigEndian(head + 4, 4) : LittleEndian(head + 4, 4);
        const long long body = at + kChunkHeaderBytes;
        chunk.body = off_t(body);
        chunk.held = std::min<long long>(chunk.size, fileSize - body);
        if (!visit(chunk)) return false;
        if (!chunk.Whole()) break;
        const long long end = body + chunk.size;
        // A size of 5 with its body at 20 ends at 25; a zero byte there puts the next header at
        // 26.
        const bool padded = chunk.size & 1 && (!list.padMayBeMissing || PaddedAt(fd, off_t(end)));
        at = end + (padded ? 1 : 0);
    }
    return true;
}
