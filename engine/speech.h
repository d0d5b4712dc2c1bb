// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spoken names of the glyphs (A to Z, 0 to 9), made once by libespeak-ng
// and kept in memory as clips that the audio output plays like any other
// sound. Presses never wait for them.
//
// espeak-ng runs in a helper process of its own (tapstorm-speech, installed
// beside the program), never in the toy: damaged speech data crashes it and
// data that blocks (a pipe, a dead network mount) hangs it. The helper sends
// the clips back through a pipe, is given kSpeechTimeLimit, and is killed
// when the toy ends, so neither a crash nor a hang reaches the toy.

#include "audiooutput.h"
#include "speechvoice.h"

#include <QStringList>

#include <chrono>
#include <memory>
#include <string>

// How long the helper may take over all 36 clips, its start included.
inline constexpr std::chrono::milliseconds kSpeechTimeLimit{10000};

// Starts making the 36 clips in the voice ChooseSpeechVoice picks, unless
// they were started before; returns at once. When they cannot be made (the
// helper cannot start, espeak-ng cannot start, crashes or takes too long),
// one line on stderr says why, the clips made so far are dropped and no clip
// ever becomes ready.
void StartSpeech(const QStringList& uiLanguages);

// Kills the helper, should it still be at work, and waits for no more than
// that; says nothing. Also done when the process exits.
void StopSpeech();

// The clip saying the name of glyph ('A'-'Z', '0'-'9'); nullptr while it is
// not ready yet, when speech could not start, and for any other character.
std::shared_ptr<const SoundClip> SpokenName(char glyph);

// Seams for tests and benchmarks.
// Waits for the clips being made, at most `limit`; true when that is over,
// made or not.
bool WaitForSpeech(std::chrono::milliseconds limit = std::chrono::seconds(20));
// The voice the clips were made in; empty before they are done or when they could not be made.
std::string SpeechVoice();
// How long making all the clips took, from StartSpeech, the helper's start included.
std::chrono::microseconds SpeechSynthesisTime();
// How long the first clip took to arrive, from StartSpeech.
std::chrono::microseconds SpeechFirstNameTime();
// Stops the helper, then forgets the clips and what was said, so StartSpeech makes them again.
void ResetSpeech();
// The folder espeak-ng looks for its data in (the one holding "espeak-ng-data");
// nullptr: espeak-ng's own order (ESPEAK_DATA_PATH, ~/espeak-ng-data, the system's).
void SetSpeechDataPath(const char* path);
// The helper program; nullptr: the one installed beside the running program.
void SetSpeechHelper(const char* path);
// The helper's time limit; zero restores kSpeechTimeLimit.
void SetSpeechTimeLimit(std::chrono::milliseconds limit);
