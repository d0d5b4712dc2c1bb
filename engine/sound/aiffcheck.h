// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checking an AIFF or AIFF-C file before the mixer sees it. The mixer reads
// these with its WAV reader, which trusts their header as it trusts a WAV
// file's: 0 channels crash it, a rate of 0 stalls it, and text chunks are read
// into buffers sized from their own length fields. So the mixer is given a
// view instead: a header of our own (the form, a version chunk for AIFF-C, a
// "COMM" chunk from checked fields, the "SSND" chunk's own header) followed by
// the file's sample bytes, without any other chunk.

#include "samplelimits.h"
#include "soundview.h"

#include <cstddef>
#include <optional>

// Whether the first bytes announce an AIFF or AIFF-C file ("FORM" .. "AIFF" or "AIFC").
bool IsAiffFile(const unsigned char* head, std::size_t length);

// Reads the chunk list of the file open at fd, fileSize bytes long, with pread
// only. Returns the view when the first "COMM" chunk is whole and claims 1 to
// kMostChannels channels, a sample size that is a whole number of bytes (8 to
// 64 bits) and a rate from kLowestSampleRate to kHighestSampleRate, and the
// first "SSND" chunk holds at least one frame after its offset. The walk ends
// at the file's end or at a chunk that runs past it: an "SSND" chunk cut short
// plays what is there. Whether the mixer decodes the compression an AIFF-C
// file names is left to the mixer. Anything else is not a sound: nullopt.
std::optional<SoundView> CheckAiffFile(int fd, long long fileSize);

// A real file has a handful of chunks; past this the walk gives up.
constexpr int kMostAiffChunks = 1024;
