// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the speech helper (tapstorm-speech) hands the toy through its standard
// output. Its command line: [--data FOLDER] [LANGUAGE...], the folder being
// the one espeak-ng looks for its data in (without it: ESPEAK_DATA_PATH,
// ~/espeak-ng-data, then the system's). Its output, lines of text and samples:
//
//   tapstorm-speech 1\n
//   voice <identifier> <sample rate>\n      or   error <why>\n   (and nothing more)
//   clip <glyph> <sample count>\n<that many 16-bit little-endian samples>
//   ... one clip for each of kSpeechNames, in that order ...
//   end\n
//
// The toy trusts none of it: each line and clip is checked against these limits.

#include <cstddef>

inline constexpr char kSpeechNames[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
inline constexpr std::size_t kSpeechClipCount = sizeof kSpeechNames - 1;

inline constexpr char kSpeechGreeting[] = "tapstorm-speech 1";
inline constexpr std::size_t kSpeechMaxLine = 512;  // bytes, the line feed included
inline constexpr int kSpeechMinRate = 8000;
inline constexpr int kSpeechMaxRate = 48000;
// A name longer than five seconds is not a name.
inline constexpr long kSpeechMaxClipSamples = 5L * kSpeechMaxRate;
