// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spoken names of the glyphs (A to Z, 0 to 9), made once by libespeak-ng
// on a thread of their own and kept in memory as clips that the audio output
// plays like any other sound. Presses never wait for them.

#include "audiooutput.h"

#include <QStringList>

#include <chrono>
#include <memory>
#include <string>

// Starts making the 36 clips in the voice ChooseSpeechVoice picks, unless
// they were started before; returns at once. When espeak-ng cannot start,
// one line on stderr says why and no clip ever becomes ready.
void StartSpeech(const QStringList& uiLanguages);

// The clip saying the name of glyph ('A'-'Z', '0'-'9'); nullptr while it is
// not ready yet, when speech could not start, and for any other character.
std::shared_ptr<const SoundClip> SpokenName(char glyph);

// One of espeak-ng's voices and a language it speaks; a lower priority is a better match.
struct VoiceLanguage {
    std::string voice;     // the voice's identifier, e.g. "gmw/en-US"
    std::string language;  // lower case, e.g. "en-us"
    int priority;
};

// The voice for the first of uiLanguages (BCP 47 tags, "en-GB", "pt_BR")
// that has one: a voice for the language and region ("en-gb" and "en-us"
// differ on Z) before one for the language alone. English when none has one;
// empty when there is no English voice either.
std::string ChooseSpeechVoice(const QStringList& uiLanguages, const std::vector<VoiceLanguage>& voices);

// Seams for tests and benchmarks.
// Waits for the clips being made, at most `limit`; true when the thread is done.
bool WaitForSpeech(std::chrono::milliseconds limit = std::chrono::seconds(20));
// The voice the clips were made in; empty before they are done or when espeak-ng could not start.
std::string SpeechVoice();
// How long making the clips took on their thread, espeak-ng's start included.
std::chrono::microseconds SpeechSynthesisTime();
// Waits for the thread, then forgets the clips, so StartSpeech makes them again.
void ResetSpeech();
// The folder espeak-ng looks for its data in (the one holding "espeak-ng-data");
// nullptr restores its built-in default. espeak-ng starts once per process,
// so this counts only before the first StartSpeech.
void SetSpeechDataPath(const char* path);
