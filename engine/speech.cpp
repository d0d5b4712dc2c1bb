// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <pthread.h>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

namespace {

constexpr char kNames[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kClipCount = sizeof kNames - 1;

struct SpeechState {
    std::mutex lock;
    std::condition_variable done;
    std::array<std::shared_ptr<const SoundClip>, kClipCount> clips;
    std::thread thread;
    bool started = false;
    bool finished = false;
    std::string voice;
    std::chrono::microseconds took{0};
    std::optional<std::string> dataPath;
};

// Never destroyed: the thread may still be at work while the process exits.
SpeechState& g_speech = *new SpeechState;

int ClipIndexOf(char glyph)
{
    const char* found = glyph ? std::strchr(kNames, glyph) : nullptr;
    return found ? static_cast<int>(found - kNames) : -1;
}

// Lower case with "-" between parts, and without a script part ("en-Latn-US" is "en-us"):
// espeak-ng names its languages by language and region alone.
std::string Normalised(QString tag)
{
    QStringList parts = tag.replace(QLatin1Char('_'), QLatin1Char('-')).toLower().split(QLatin1Char('-'));
    if (parts.size() > 1 && parts[1].size() == 4) parts.removeAt(1);
    return parts.join(QLatin1Char('-')).toStdString();
}

// The best voice for exactly this language, or empty.
std::string VoiceFor(const std::string& language, const std::vector<VoiceLanguage>& voices)
{
    const VoiceLanguage* best = nullptr;
    for (const VoiceLanguage& candidate : voices)
        if (candidate.language == language && (!best || candidate.priority < best->priority)) best = &candidate;
    return best ? best->voice : std::string();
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

// A RIFF WAV file around 16-bit mono samples.
std::vector<unsigned char> WavFile(const std::vector<std::int16_t>& samples, int rate)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<unsigned char> wav;
    wav.reserve(44 + dataBytes);
    const auto text = [&](const char* four) { wav.insert(wav.end(), four, four + 4); };
    const auto number = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<unsigned char>(value >> (8 * i)));
    };
    text("RIFF");
    number(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    number(16, 4);
    number(1, 2);  // PCM
    number(1, 2);  // mono
    number(static_cast<std::uint32_t>(rate), 4);
    number(static_cast<std::uint32_t>(rate) * 2, 4);
    number(2, 2);
    number(16, 2);
    text("data");
    number(dataBytes, 4);
    for (const std::int16_t sample : samples) number(static_cast<std::uint16_t>(sample), 2);
    return wav;
}

int CollectSamples(short* samples, int count, espeak_EVENT* events)
{
    auto* into = static_cast<std::vector<std::int16_t>*>(events ? events->user_data : nullptr);
    if (into && samples && count > 0) into->insert(into->end(), samples, samples + count);
    return 0;
}

void ReportCannotStart(espeak_ng_STATUS status, espeak_ng_ERROR_CONTEXT context)
{
    char reason[512] = "";
    espeak_ng_GetStatusCodeMessage(status, reason, sizeof reason);
    std::fprintf(stderr, "tapstorm: cannot speak: espeak-ng did not start (%s); playing sounds instead\n",
                 reason);
    std::fflush(stderr);
    espeak_ng_ClearErrorContext(&context);
}

void Publish(std::size_t index, std::shared_ptr<const SoundClip> clip)
{
    const std::lock_guard lock(g_speech.lock);
    g_speech.clips[index] = std::move(clip);
}

enum class Library { Untried, Ready, Failed };
// Touched only by the speech thread; there is never more than one.
Library g_library = Library::Untried;

// espeak-ng is started once per process and never terminated: its
// terminate waits for a helper thread that a second start never brings
// back, so starting it again after terminating hangs.
bool StartLibrary(const std::optional<std::string>& dataPath)
{
    if (g_library != Library::Untried) return g_library == Library::Ready;
    g_library = Library::Failed;
    espeak_ng_InitializePath(dataPath ? dataPath->c_str() : nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    if (status != ENS_OK) {
        ReportCannotStart(status, context);
        return false;
    }
    if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) return false;
    espeak_SetSynthCallback(CollectSamples);
    g_library = Library::Ready;
    return true;
}

// espeak-ng keeps global state and is not safe across threads: only the
// speech thread ever calls it.
void MakeClips(const QStringList& uiLanguages, std::optional<std::string> dataPath)
{
    pthread_setname_np(pthread_self(), "tapstorm-speech");
    const auto start = std::chrono::steady_clock::now();
    std::string voice;
    if (StartLibrary(dataPath)) {
        voice = ChooseSpeechVoice(uiLanguages, InstalledVoices());
        if (voice.empty() || espeak_ng_SetVoiceByName(voice.c_str()) != ENS_OK) voice.clear();
        const int rate = espeak_ng_GetSampleRate();
        for (std::size_t i = 0; !voice.empty() && i < kClipCount; ++i) {
            const char text[2] = {kNames[i], '\0'};
            std::vector<std::int16_t> samples;
            espeak_Synth(text, sizeof text, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples);
            if (samples.empty()) continue;
            auto clip = std::make_shared<SoundClip>();
            clip->name = std::string("speech:") + kNames[i];
            clip->wav = WavFile(samples, rate);
            Publish(i, std::move(clip));
        }
    }
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    const std::lock_guard lock(g_speech.lock);
    g_speech.voice = voice;
    g_speech.took = took;
    g_speech.finished = true;
    g_speech.done.notify_all();
}

// A process ending while the clips are being made waits for them: espeak-ng
// must not be torn down under the thread.
void JoinAtExit()
{
    if (g_speech.thread.joinable()) g_speech.thread.join();
}

}  // namespace

void StartSpeech(const QStringList& uiLanguages)
{
    const std::lock_guard lock(g_speech.lock);
    if (g_speech.started) return;
    g_speech.started = true;
    g_speech.finished = false;
    g_speech.thread = std::thread(MakeClips, uiLanguages, g_speech.dataPath);
    static const bool joinsAtExit = std::atexit(JoinAtExit) == 0;
    (void)joinsAtExit;
}

std::shared_ptr<const SoundClip> SpokenName(char glyph)
{
    const int index = ClipIndexOf(glyph);
    if (index < 0) return nullptr;
    const std::lock_guard lock(g_speech.lock);
    return g_speech.clips[static_cast<std::size_t>(index)];
}

std::string ChooseSpeechVoice(const QStringList& uiLanguages, const std::vector<VoiceLanguage>& voices)
{
    for (const QString& tag : uiLanguages) {
        const std::string language = Normalised(tag);
        std::string voice = VoiceFor(language, voices);
        if (voice.empty()) voice = VoiceFor(language.substr(0, language.find('-')), voices);
        if (!voice.empty()) return voice;
    }
    return VoiceFor("en", voices);
}

bool WaitForSpeech(std::chrono::milliseconds limit)
{
    std::unique_lock lock(g_speech.lock);
    return g_speech.done.wait_for(lock, limit, [] { return !g_speech.started || g_speech.finished; });
}

std::string SpeechVoice()
{
    const std::lock_guard lock(g_speech.lock);
    return g_speech.voice;
}

std::chrono::microseconds SpeechSynthesisTime()
{
    const std::lock_guard lock(g_speech.lock);
    return g_speech.took;
}

void ResetSpeech()
{
    std::thread thread;
    {
        const std::lock_guard lock(g_speech.lock);
        thread = std::move(g_speech.thread);
    }
    if (thread.joinable()) thread.join();
    const std::lock_guard lock(g_speech.lock);
    g_speech.clips = {};
    g_speech.started = false;
    g_speech.finished = false;
    g_speech.voice.clear();
    g_speech.took = {};
}

void SetSpeechDataPath(const char* path)
{
    const std::lock_guard lock(g_speech.lock);
    g_speech.dataPath = path ? std::optional<std::string>(path) : std::nullopt;
}
