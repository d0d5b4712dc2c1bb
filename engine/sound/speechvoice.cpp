// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechvoice.h"

#include <cctype>

namespace {

// Lower case with "-" between parts, and without a script part ("en-Latn-US" is "en-us"):
// espeak-ng names its languages by language and region alone.
std::string Normalised(const std::string& tag)
{
    std::vector<std::string> parts(1);
    for (const char c : tag) {
        if (c == '-' || c == '_')
            parts.emplace_back();
        else
            parts.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (parts.size() > 1 && parts[1].size() == 4) parts.erase(parts.begin() + 1);
    std::string joined = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) joined += '-' + parts[i];
    return joined;
}

// The best voice for exactly this language, or empty.
std::string VoiceFor(const std::string& language, const std::vector<VoiceLanguage>& voices)
{
    const VoiceLanguage* best = nullptr;
    for (const VoiceLanguage& candidate : voices)
        if (candidate.language == language && (!best || candidate.priority < best->priority)) best = &candidate;
    return best ? best->voice : std::string();
}

}  // namespace

std::string ChooseSpeechVoice(const std::vector<std::string>& uiLanguages, const std::vector<VoiceLanguage>& voices)
{
    for (const std::string& tag : uiLanguages) {
        const std::string language = Normalised(tag);
        std::string voice = VoiceFor(language, voices);
        if (voice.empty()) voice = VoiceFor(language.substr(0, language.find('-')), voices);
        if (!voice.empty()) return voice;
    }
    return VoiceFor("en", voices);
}
