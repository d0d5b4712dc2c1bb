#pragma once
// The sound service the catalogue plays through, on SDL2_mixer.

#include <functional>

constexpr unsigned SND_ASYNC = 0x0001;

// Starts the file at path (relative to the working directory) playing and
// returns at once; stops whatever this program was still playing. A file that
// cannot be played gives the desktop's alert sound. With no audio device the
// program stays silent. Returns whether the file itself started.
bool PlaySoundA(const char* path, void* module, unsigned flags);

// What sounds the alert when the desktop's alert sound file is missing
// (the window shell installs the display's bell here).
void SetDisplayBell(std::function<void()> bell);
