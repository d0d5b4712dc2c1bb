// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a file from the `sounds` folder for the mixer, without letting the
// file decide how long that takes or how much memory it costs: the files are
// whatever was dropped there, of any size and content.

#include <functional>

typedef struct _Mix_Music Mix_Music;

// Opens the file at path as music for Mix_PlayMusic, or returns nullptr when it
// is not a regular file or not a sound. Anything that is not a regular file (a
// named pipe, a device node, a folder) is never opened, and nothing blocks on
// it. A sound is a WAV, AIFF, FLAC, MP3 (MPEG layer III), Ogg Vorbis or Opus
// file, recognised by its own signature and handed to that format's decoder
// by name; the mixer never guesses. The decoders trust header fields that
// crash or stall them, so a file is checked before the mixer sees it: a WAV,
// AIFF or native FLAC file reaches the mixer only as the view its check
// rebuilds (wavcheck.h, aiffcheck.h, flaccheck.h), an MP3 file only as its
// audio frames without its tags (mp3check.h), an Ogg file only when every
// stream it could hold claims a sane layout (oggcheck.h); a file failing its
// check is not a sound.
// While the mixer probes the file, at most kOpeningReadLimit bytes are read,
// and `abandoned` is asked before every read (and while an Ogg file is
// checked): once it says true the opening fails at the next read. After a
// successful opening, reads (made by the mixer while it plays) are neither
// limited nor abandoned.
// Call on the thread that owns the mixer, with the audio device open.
Mix_Music* OpenSoundFile(const char* path, std::function<bool()> abandoned);

// What probing a file that decodes as it plays may read before it counts as
// unplayable: far above any real header, far below the size of memory.
constexpr long long kOpeningReadLimit = 16 << 20;
