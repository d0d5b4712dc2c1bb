// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeping an MP3 file's tags away from the mixer. The mixer reads ID3, APE
// and Lyrics3 tags with parsers of its own that trust the tags' length fields,
// and a damaged tag crashes or stalls them; the sound needs none of it. So the
// mixer is given a view instead: the audio frames alone, without the tags at
// either end.

#include "soundview.h"

#include <cstddef>
#include <optional>

// Whether the first bytes announce an MP3 file: an ID3v2 tag or an MPEG layer III frame.
bool IsMp3File(const unsigned char* head, std::size_t length);

// Finds the audio frames of the file open at fd, fileSize bytes long, with
// pread only: past every ID3v2 tag at the start and the zero bytes padding it
// out, and short of the ID3v1, APE and Lyrics3 tags at the end. Returns the
// view (an empty header, then those bytes of the file) when they start with an
// MPEG layer III frame header (layers I and II are no MP3 to the mixer);
// otherwise the file is not a sound: nullopt.
std::optional<SoundView> CheckMp3File(int fd, long long fileSize);

// A file has one or two tags at each end; past this the walk gives up.
constexpr int kMostMp3Tags = 16;
