// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of espeak-ng's voices says the names: plain C++, shared by the toy
// and its speech helper.

#include <string>
#include <vector>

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
std::string ChooseSpeechVoice(const std::vector<std::string>& uiLanguages, const std::vector<VoiceLanguage>& voices);
