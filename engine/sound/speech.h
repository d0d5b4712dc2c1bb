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

// The clips and the thread that runs the helper for them. Whoever holds it
// (the application) ends the helper and the thread by destroying it.
class Speech {
public:
    Speech();
    // Stop(), so no helper and no thread outlive their owner.
    ~Speech();
    Speech(const Speech&) = delete;
    Speech& operator=(const Speech&) = delete;

    // Starts making the 36 clips in the voice ChooseSpeechVoice picks, unless
    // they were started before; returns at once. When they cannot be made (no
    // event to stop the helper by, the helper cannot start, espeak-ng cannot
    // start, crashes, takes too long, or the helper's output is not
    // understood), one line on stderr says why, the clips made so far are
    // dropped and no clip ever becomes ready. A clip the helper sends empty
    // is no failure: that one name stays unready, and nothing is said.
    void Start(const QStringList& uiLanguages);

    // Kills the helper, should it still be at work, and waits for no more than
    // that and the thread reading it; says nothing.
    void Stop();

    // The clip saying the name of glyph ('A'-'Z', '0'-'9'); nullptr while it is
    // not ready yet, when speech could not start, and for any other character.
    std::shared_ptr<const SoundClip> SpokenName(char glyph) const;

    // Seams for tests and benchmarks.
    // Waits for the clips being made, at most `limit`; true when that is over,
    // made or not.
    bool Wait(std::chrono::milliseconds limit = std::chrono::seconds(20)) const;
    // The voice the clips were made in; empty before they are done or when they could not be made.
    std::string Voice() const;
    // How long making all the clips took, from Start, the helper's start included.
    std::chrono::microseconds SynthesisTime() const;
    // How long the first clip took to arrive, from Start.
    std::chrono::microseconds FirstNameTime() const;
    // The folder espeak-ng looks for its data in (the one holding "espeak-ng-data");
    // nullptr: espeak-ng's own order (ESPEAK_DATA_PATH, ~/espeak-ng-data, the system's).
    void SetDataPath(const char* path);
    // The helper program; nullptr: the one installed beside the running program.
    void SetHelper(const char* path);
    // The helper's time limit; zero restores kSpeechTimeLimit.
    void SetTimeLimit(std::chrono::milliseconds limit);

    struct State;

private:
    std::unique_ptr<State> m_state;
};
