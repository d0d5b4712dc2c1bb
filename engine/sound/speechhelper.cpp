// SPDX-License-Identifier: GPL-3.0-or-later
// tapstorm-speech: makes the 36 spoken names with libespeak-ng and writes them
// to its standard output (speechprotocol.h). The toy runs it as a process of
// its own because espeak-ng trusts its data: damaged data crashes it, and a
// pipe or a dead network mount in its place blocks it for ever. Here that
// costs only this short-lived process, which the toy kills when it takes too long.

#include "byteorder.h"
#include "speechprotocol.h"
#include "speechvoice.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Should the toy vanish without killing it, the helper ends by itself.
constexpr unsigned kOwnLimitSeconds = 60;

bool WriteAll(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool WriteLine(const std::string& line)
{
    const std::string text = line.substr(0, kSpeechMaxLine - 1) + '\n';
    return WriteAll(text.data(), text.size());
}

// The line's text without line breaks, which would end it early.
std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

[[noreturn]] void Fail(const std::string& why)
{
    WriteLine("error " + OneLine(why));
    _exit(1);
}

// The languages list of a voice is a run of {priority byte, name, NUL}, ended by a zero priority.
std::vector<VoiceLanguage> InstalledVoices()
{
    std::vector<VoiceLanguage> voices;
    const espeak_VOICE** list = espeak_ListVoices(nullptr);
    for (; list && *list; ++list) {
        const char* entry = (*list)->languages;
        while (entry && *entry) {
            voices.push_back({(*list)->identifier, entry + 1, static_cast<unsigned char>(*entry)});
            entry += std::strlen(entry + 1) + 2;
        }
    }
    return voices;
}

int CollectSamples(short* samples, int count, espeak_EVENT* events)
{
    auto* into = static_cast<std::vector<std::int16_t>*>(events ? events->user_data : nullptr);
    if (into && samples && count > 0) into->insert(into->end(), samples, samples + count);
    return 0;
}

void StartEspeak(const char* dataFolder)
{
    espeak_ng_InitializePath(dataFolder);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    if (status == ENS_OK) status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (status != ENS_OK) {
        char reason[256] = "";
        espeak_ng_GetStatusCodeMessage(status, reason, sizeof reason);
        Fail(std::string("espeak-ng did not start (") + reason + ")");
    }
    espeak_SetSynthCallback(CollectSamples);
}

bool WriteClip(char glyph, const std::vector<std::int16_t>& samples)
{
    if (!WriteLine(std::string("clip ") + glyph + ' ' + std::to_string(samples.size()))) return false;
    std::string bytes;
    bytes.reserve(samples.size() * 2);
    for (const std::int16_t sample : samples) PutLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    return WriteAll(bytes.data(), bytes.size());
}

}  // namespace

int main(int argc, char** argv)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::alarm(kOwnLimitSeconds);
    const char* dataFolder = nullptr;
    std::vector<std::string> languages;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc)
            dataFolder = argv[++i];
        else
            languages.emplace_back(argv[i]);
    }
    if (!WriteLine(kSpeechGreeting)) return 1;
    StartEspeak(dataFolder);
    const std::string voice = ChooseSpeechVoice(languages, InstalledVoices());
    if (voice.empty()) Fail("no voice for the desktop's languages, nor for English");
    if (espeak_ng_SetVoiceByName(voice.c_str()) != ENS_OK) Fail("voice " + voice + " did not load");
    const int rate = espeak_ng_GetSampleRate();
    if (!WriteLine("voice " + OneLine(voice) + ' ' + std::to_string(rate))) return 1;
    for (std::size_t i = 0; i < kSpeechClipCount; ++i) {
        const char text[2] = {kSpeechNames[i], '\0'};
        std::vector<std::int16_t> samples;
        espeak_Synth(text, sizeof text, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples);
        if (!WriteClip(kSpeechNames[i], samples)) return 1;
    }
    // Straight out: espeak-ng's own teardown is of no use to a process that ends.
    _exit(WriteLine("end") ? 0 : 1);
}
