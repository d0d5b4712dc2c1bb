#pragma once
// The sound service the catalogue plays through, on SDL2_mixer.

#include <functional>
#include <string>

constexpr unsigned SND_ASYNC = 0x0001;

// Starts the file at path (relative to the working directory) playing and
// returns at once; stops whatever this program was still playing. The file is
// streamed, so its size does not matter, and anything that is not a regular
// file (a named pipe, a device node, a folder) is never opened. A file that
// cannot be played gives the desktop's alert sound. The audio device is opened
// on first use; without one the program stays silent (one line on stderr).
// A null path only stops the current sound. Only SND_ASYNC behaviour exists;
// module is ignored. Returns whether the file itself started.
bool PlaySoundA(const char* path, void* module, unsigned flags);

// What sounds the alert when the desktop's alert sound file cannot be played
// (the window shell installs the display's bell here).
void SetDisplayBell(std::function<void()> bell);

// Stops the sound and closes the audio device; the next PlaySoundA opens it
// again. Runs by itself when the process exits.
void CloseAudioOutput();

// Seams for tests.
// The path of the file the latest PlaySoundA started (the requested file or
// the alert sound); empty when nothing started or after CloseAudioOutput.
std::string StartedSoundPath();
// The alert sound file; nullptr restores the freedesktop theme's bell.
void SetAlertSoundPath(const char* path);
