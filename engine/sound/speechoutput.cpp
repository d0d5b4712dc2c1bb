// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechoutput.h"

#include "byteorder.h"
#include "speechprotocol.h"

namespace {

// A whole number of at most `digits` digits and nothing else, or -1.
long PlainNumber(const std::string& text, std::size_t digits)
{
    // The digit cap keeps the value well inside a long. Leading zeros pass, so "08000" gives 8000,
    // while "480000" with 5 digits allowed gives -1.
    if (text.empty() || text.size() > digits) return -1;
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

void SpeechOutput::Take(const char* bytes, std::size_t size)
{
    m_buffer.append(bytes, size);
    // One Take may complete several lines and clips, so Step runs until it needs more bytes or the
    // output is over.
    while (Step()) {
    }
}

// Takes one part from the buffer; false when it needs more bytes or is over.
bool SpeechOutput::Step()
{
    if (m_stage == Stage::Done || m_stage == Stage::Broken) return false;
    if (m_stage == Stage::Samples) return TakeSamples();
    const std::size_t end = m_buffer.find('\n');
    // A line whose newline falls beyond kSpeechMaxLine is never taken. Once 512 bytes are buffered
    // without an acceptable line, the output is Broken; below that, Step waits for more.
    if (end == std::string::npos || end + 1 > kSpeechMaxLine) {
        if (m_buffer.size() >= kSpeechMaxLine) m_stage = Stage::Broken;
        return false;
    }
    const std::string line = m_buffer.substr(0, end);
    m_buffer.erase(0, end + 1);
    m_stage = NextAfter(line);
    return true;
}

SpeechOutput::Stage SpeechOutput::NextAfter(const std::string& line)
{
    switch (m_stage) {
    case Stage::Greeting: return line == kSpeechGreeting ? Stage::Voice : Stage::Broken;
    case Stage::Voice: return AfterVoice(line);
    case Stage::ClipLine: return AfterClipLine(line);
    case Stage::End: return line == "end" ? Stage::Done : Stage::Broken;
    default: return Stage::Broken;
    }
}

SpeechOutput::Stage SpeechOutput::AfterVoice(const std::string& line)
{
    if (line.starts_with("error ")) {
        m_error = line.substr(6);
        // Shown on a terminal: nothing that could move the cursor or change colours.
        for (char& c : m_error)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
        // An error line ends the output, but Complete stays false because m_error is set. "error "
        // followed by nothing is Broken.
        return m_error.empty() ? Stage::Broken : Stage::Done;
    }
    const std::size_t space = line.rfind(' ');
    // The rate is the text after the last space, so the identifier may contain spaces. "voice
    // 22050" puts that space at 5, which leaves an empty identifier and is Broken.
    if (!line.starts_with("voice ") || space <= 6) return Stage::Broken;
    // PlainNumber's -1 fails the range check below.
    m_rate = static_cast<int>(PlainNumber(line.substr(space + 1), 5));
    if (m_rate < kSpeechMinRate || m_rate > kSpeechMaxRate) return Stage::Broken;
    m_voice = line.substr(6, space - 6);
    return Stage::ClipLine;
}

SpeechOutput::Stage SpeechOutput::AfterClipLine(const std::string& line)
{
    // Clips must arrive in kSpeechNames order, so the third clip line must start "clip C ".
    const std::string expected = std::string("clip ") + kSpeechNames[m_clip] + ' ';
    if (!line.starts_with(expected)) return Stage::Broken;
    m_samplesWanted = PlainNumber(line.substr(expected.size()), 7);
    return m_samplesWanted >= 0 && m_samplesWanted <= kSpeechMaxClipSamples ? Stage::Samples : Stage::Broken;
}

bool SpeechOutput::TakeSamples()
{
    // The line-length limit does not apply here: up to 240000 samples, or 480000 bytes, are
    // buffered before the clip is taken. A count of 0 passes at once with an empty clip.
    const auto bytes = static_cast<std::size_t>(m_samplesWanted) * 2;
    if (m_buffer.size() < bytes) return false;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(m_samplesWanted));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(m_buffer.data() + 2 * i);
        samples[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(LittleEndian(bytes, 2)));
    }
    m_buffer.erase(0, bytes);
    m_onClip(m_clip, samples, m_rate);
    // After the 36th clip only "end" is accepted.
    m_stage = ++m_clip == kSpeechClipCount ? Stage::End : Stage::ClipLine;
    return true;
}
