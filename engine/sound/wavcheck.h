// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checking a RIFF/WAVE file before the mixer's WAV reader sees it. That reader
// trusts the header: it divides by the channel count and the rate, and walks
// as many loop records as a `smpl` chunk claims, so a few wrong bytes crash
// the process. The mixer is therefore never shown the file itself, only a view
// of it made here from checked fields: a plain header of our own followed by
// the file's sample bytes, without any other chunk.

#include "samplelimits.h"
#include "soundview.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// Whether the first bytes announce a RIFF/WAVE file.
bool IsWaveFile(const unsigned char* head, std::size_t length);

// Reads the chunk list of the RIFF/WAVE file open at fd, fileSize bytes long,
// with pread only. Returns the view (its header "RIFF", "WAVE", a 16-byte
// "fmt " chunk and the "data" chunk's own header) when the first "fmt " chunk describes
// samples the mixer decodes (PCM of 8, 16, 24 or 32 bits, float of 32 or 64
// bits, A-law or mu-law of 8 bits, plain or in the extensible layout; 1 to
// kMostChannels channels; a rate from kLowestSampleRate to kHighestSampleRate;
// a block align that is one frame), the first "data" chunk holds at least one frame, and no
// `smpl` chunk claims more loop records than it holds. The walk ends at the
// file's end or at a chunk that runs past it: a "data" chunk cut short plays
// what is there, and whatever follows the last whole chunk is ignored.
// Anything else is not a sound: nullopt.
std::optional<SoundView> CheckWaveFile(int fd, long long fileSize);

// A real file has a dozen chunks at most; past this the walk gives up.
constexpr int kMostWavChunks = 1024;
