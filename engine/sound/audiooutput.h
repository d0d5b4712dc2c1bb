// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound service the catalogue plays through, on SDL2_mixer.
//
// One sound thread owns the audio device and every mixer call; the calls below
// only hand it requests, so no file, however large, slow or strange, and no
// audio device, however slow to open, ever holds up the caller. The process
// has at most one such thread in its life: the first request starts it and
// closing ends it for good.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

constexpr unsigned SND_ASYNC = 0x0001;

// Asks for the file at path (a relative path is taken against the working
// directory at the time the sound thread opens it) to play, and returns at once. The sound thread
// stops whatever this program was still playing, then opens and starts the
// file. Only the newest request counts: one that has not started yet when a
// newer one comes is dropped, even in the middle of opening its file.
// Anything that is not a regular file (a named pipe, a device node, a folder)
// is never opened; formats the mixer reads whole are not opened past 4 MB, and
// probing any other file reads at most 16 MB of it (soundfile.h). A file that cannot
// be played gives the desktop's alert sound. The audio device is opened on
// first use; without one the program stays silent (one line on stderr).
// A null path only stops the current sound. Only SND_ASYNC behaviour exists;
// module is ignored. Returns whether a file was asked for: whether it started
// shows only later (StartedSoundPath). After CloseAudioOutput nothing is asked
// for and nothing plays.
bool PlaySoundA(const char* path, void* module, unsigned flags);

// A sound held in memory: a whole RIFF WAV file, and a name to report it by.
struct SoundClip {
    std::string name;
    std::vector<unsigned char> wav;
    std::chrono::microseconds length{0};  // how long it plays; zero when not known
};

// Asks for the clip to play, exactly as PlaySoundA asks for a file: it stops
// what was playing and the next request cuts it. A clip the mixer cannot read
// gives the alert sound. Returns whether a clip was asked for.
bool PlaySoundClip(std::shared_ptr<const SoundClip> clip);

// What sounds the alert when the desktop's alert sound file cannot be played
// (the window shell installs the display's bell here). While a QCoreApplication
// exists the bell is rung on its thread, from its event loop; without one, on
// the sound thread.
void SetDisplayBell(std::function<void()> bell);

// Stops the sound, closes the audio device and ends the sound thread, for the
// rest of the process. A sound thread stuck in a file for more than two seconds
// is left behind rather than waited for; it touches neither the device nor the
// mixer again. Its owner (AudioOutput) calls it; in a process without one
// (a test's bare view) it runs by itself at whichever comes first: the
// destruction of the QCoreApplication that existed when the thread started,
// or the process's exit. Calls after the first do nothing.
void CloseAudioOutput();

// The owner of the process's sound thread: whoever holds it (the application)
// ends the thread, and the device with it, by closing or destroying it. The
// thread itself still starts with the first request, and the device is the
// process's, so a second owner owns the same, already closed, output.
class AudioOutput {
public:
    AudioOutput() = default;
    ~AudioOutput() { Close(); }
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    void Close() { CloseAudioOutput(); }
};

// Seams for tests.
// Waits until the sound thread has dealt with every request made so far, at
// most `limit`, then rings on this thread the display bells posted to it;
// returns whether the sound thread caught up (at once when there is none).
// A test that needs a device opened afresh runs in a process of its own.
bool WaitForSoundThread(std::chrono::milliseconds limit = std::chrono::seconds(20));
// The path of the file the latest request started (the requested file, the
// alert sound, or a clip's name); empty when nothing started or after CloseAudioOutput.
std::string StartedSoundPath();
// The alert sound file; nullptr restores the freedesktop theme's bell.
void SetAlertSoundPath(const char* path);
// While a sink is set, PlaySoundA and PlaySoundClip hand it their request
// (path, or clip with a null path) instead of the sound thread; nullptr
// restores the sound thread.
using SoundSink = std::function<void(const char* path, const std::shared_ptr<const SoundClip>& clip)>;
void SetSoundSink(SoundSink sink);

// The freedesktop sound theme's bell: the alert sound unless SetAlertSoundPath chose another.
inline constexpr char kThemeBell[] = "/usr/share/sounds/freedesktop/stereo/bell.oga";
