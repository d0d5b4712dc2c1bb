// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checking a native FLAC file before the mixer's FLAC decoder sees it. The
// mixer builds its converter from the stream information block and, for every
// frame, reads as many channels as that block claims, whatever the frame
// holds: a rate of a few hertz stalls the decoder, more channels than the
// frames have crash it, and so does an empty comment in a comment block. So
// the mixer is given a view instead: the stream information alone as the
// metadata, then the file's frames.

#include "samplelimits.h"
#include "soundview.h"

#include <cstddef>
#include <optional>

// Whether the first bytes announce a native FLAC file ("fLaC").
bool IsFlacFile(const unsigned char* head, std::size_t length);

// Reads the metadata blocks of the file open at fd, fileSize bytes long, with
// pread only. Returns the view ("fLaC" and the stream information block as
// the last metadata block, then the file from its first frame to its end) when
// the first metadata block is a whole stream information block claiming a
// rate from kLowestSampleRate to kHighestSampleRate, the metadata blocks end
// within the file, and the first frame after them carries the channel count
// the stream information claims. Anything else is not a sound: nullopt.
std::optional<SoundView> CheckFlacFile(int fd, long long fileSize);

// A real file has a handful of metadata blocks; past this the walk gives up.
constexpr int kMostFlacMetadataBlocks = 1024;
