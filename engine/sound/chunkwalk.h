// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The walk over the chunk list of a RIFF or IFF file (WAV, AIFF): after the
// 12-byte form header, chunks of an id, a size and a body, each padded to an
// even length.

#include <sys/types.h>

#include <cstdint>
#include <cstring>
#include <functional>

struct Chunk {
    char id[4];
    std::uint32_t size;  // as the chunk's header claims it
    off_t body;          // where its body starts in the file
    long long held;      // how much of the body the file holds: size, or less for a chunk cut short

    bool Is(const char* name) const { return std::memcmp(id, name, 4) == 0; }
    bool Whole() const { return held == size; }
};

struct ChunkList {
    bool bigEndian;  // IFF sizes are big-endian, RIFF ones little-endian
    // Some RIFF writers leave the pad byte out, and then the next chunk's id
    // starts right there: the pad is skipped only when it is a zero byte.
    bool padMayBeMissing;
    int mostChunks;  // past this the walk gives up
};

// Reads the chunks of the file open at fd, fileSize bytes long, with pread
// only, and hands each to `visit` in file order. The walk ends at the file's
// end or right after a chunk that runs past it (that chunk is still visited,
// with `held` short of `size`); whatever follows the last whole chunk is
// ignored. False when the file is no sound: more than mostChunks chunks, a
// chunk header that cannot be read, or `visit` said false.
bool WalkChunks(int fd, long long fileSize, const ChunkList& list, const std::function<bool(const Chunk&)>& visit);
