// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speech helper's output as it arrives, checked part by part against
// speechprotocol.h: the toy trusts none of it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class SpeechOutput {
public:
    // Called for each clip as soon as its samples are in; index into kSpeechNames.
    using ClipTaken = std::function<void(std::size_t index, const std::vector<std::int16_t>& samples, int rate)>;
    explicit SpeechOutput(ClipTaken onClip) : m_onClip(std::move(onClip)) {}

    // Takes the bytes read, in any pieces.
    void Take(const char* bytes, std::size_t size);
    // Every clip and the end arrived.
    bool Complete() const { return m_stage == Stage::Done && m_error.empty(); }
    // Something arrived that the protocol does not allow; nothing more is taken.
    bool Broken() const { return m_stage == Stage::Broken; }
    // The helper's own "error" line, made safe to print; empty when it sent none.
    const std::string& Error() const { return m_error; }
    const std::string& Voice() const { return m_voice; }

private:
    enum class Stage { Greeting, Voice, ClipLine, Samples, End, Done, Broken };

    bool Step();
    Stage NextAfter(const std::string& line);
    Stage AfterVoice(const std::string& line);
    Stage AfterClipLine(const std::string& line);
    bool TakeSamples();

    ClipTaken m_onClip;
    std::string m_buffer;
    Stage m_stage = Stage::Greeting;
    std::string m_voice;
    std::string m_error;
    int m_rate = 0;
    std::size_t m_clip = 0;
    long m_samplesWanted = 0;
};
