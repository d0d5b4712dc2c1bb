// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checking an Ogg Vorbis or Opus file before the mixer's decoders see it. The
// mixer builds its converter from the rate and channel count the stream's
// first header claims, and again for every further stream chained after it: a
// Vorbis stream claiming 1 Hz plays a few kilobytes for hours, in memory that
// grows all the while. The decoders find a stream's first page wherever the
// capture pattern "OggS" starts one, also inside damaged data they skip, so
// every such place in the file is looked at.

#include "samplelimits.h"
#include "soundview.h"

#include <cstddef>
#include <functional>
#include <optional>

// Whether the first bytes announce an Ogg file whose first stream is Vorbis
// (its identification header right after the first page's header, as the
// mixer itself tells the two apart) or Opus ("OpusHead" there).
bool IsVorbisFile(const unsigned char* head, std::size_t length);
bool IsOpusFile(const unsigned char* head, std::size_t length);

// Reads the file open at fd, fileSize bytes long, with pread only. Returns
// the view (the whole file, unchanged) when it starts with the first page of a
// Vorbis or Opus stream and every place in the file that could start a
// stream's first page with a Vorbis or Opus header claims 1 to kMostChannels
// channels and, for Vorbis, a rate from kLowestSampleRate to
// kHighestSampleRate (Opus always decodes at 48 kHz). Anything else is not a
// sound: nullopt, also once `abandoned` says true (the whole file is read).
std::optional<SoundView> CheckOggFile(int fd, long long fileSize, const std::function<bool()>& abandoned);
