// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken names: made by the real libespeak-ng, in the voice the
// interface's languages call for, and a broken install said once on stderr.

#include "speech.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <unistd.h>

namespace {

constexpr char kNames[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

class SpeechTest : public testing::Test {
protected:
    void TearDown() override
    {
        ResetSpeech();
        SetSpeechDataPath(nullptr);
    }
};

TEST_F(SpeechTest, MakesThirtySixDistinctNonEmptyClips)
{
    EXPECT_EQ(SpokenName('A'), nullptr) << "nothing before speech starts";
    StartSpeech({QStringLiteral("en-US")});
    ASSERT_TRUE(WaitForSpeech());
    std::set<std::vector<unsigned char>> distinct;
    for (const char* name = kNames; *name; ++name) {
        SCOPED_TRACE(*name);
        const auto clip = SpokenName(*name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, std::string("speech:") + *name);
        ASSERT_GT(clip->wav.size(), 44u + 2 * 2205) << "at least a tenth of a second";
        EXPECT_EQ(std::string(clip->wav.begin(), clip->wav.begin() + 4), "RIFF");
        distinct.insert(clip->wav);
    }
    EXPECT_EQ(distinct.size(), 36u);
    EXPECT_EQ(SpokenName('a'), nullptr) << "only the upper-case glyphs have names";
    EXPECT_EQ(SpokenName('!'), nullptr);
    EXPECT_EQ(SpokenName('\0'), nullptr);
}

TEST_F(SpeechTest, VoiceFollowsTheInterfaceLanguageWithEnglishLast)
{
    const struct {
        const char* locale;
        const char* voice;
    } cases[] = {
        {"de_DE", "gmw/de"},      {"fr_FR", "roa/fr"},    {"en_GB", "gmw/en"},
        {"en_US", "gmw/en-US"},   {"pt_BR", "roa/pt-BR"}, {"xx_YY", "gmw/en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        ResetSpeech();
        StartSpeech(QLocale(QString::fromLatin1(c.locale)).uiLanguages());
        ASSERT_TRUE(WaitForSpeech());
        EXPECT_EQ(SpeechVoice(), c.voice);
        EXPECT_NE(SpokenName('Z'), nullptr);
    }
}

TEST_F(SpeechTest, BritishAndAmericanSayZDifferently)
{
    StartSpeech({QStringLiteral("en-GB")});
    ASSERT_TRUE(WaitForSpeech());
    const auto british = SpokenName('Z');
    ResetSpeech();
    StartSpeech({QStringLiteral("en-US")});
    ASSERT_TRUE(WaitForSpeech());
    const auto american = SpokenName('Z');
    ASSERT_TRUE(british && american);
    // "zed" is a syllable longer than "zee" is not, but both end in voiced sound: compare lengths.
    EXPECT_NE(british->wav, american->wav);
}

TEST(ChooseSpeechVoice, PrefersTheRegionThenTheLanguageThenEnglish)
{
    const std::vector<VoiceLanguage> voices = {
        {"gmw/en", "en-gb", 2},    {"gmw/en", "en", 2},      {"gmw/en-US", "en-us", 2},
        {"gmw/en-US", "en", 3},    {"gmw/en-GB-x-rp", "en-gb", 4}, {"roa/pt", "pt", 5},
        {"roa/pt-BR", "pt-br", 5}, {"roa/pt-BR", "pt", 6},   {"gmw/de", "de", 5},
    };
    const struct {
        QStringList languages;
        const char* voice;
    } cases[] = {
        {{"en-GB"}, "gmw/en"},
        {{"en_US"}, "gmw/en-US"},
        {{"en-AU"}, "gmw/en"},          // no Australian voice: English by its best priority
        {{"pt-PT"}, "roa/pt"},
        {{"PT-br"}, "roa/pt-BR"},
        {{"ja-JP", "de-AT"}, "gmw/de"},  // the first language with a voice
        {{"ja-JP"}, "gmw/en"},
        {{}, "gmw/en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseSpeechVoice(c.languages, voices), c.voice) << c.languages.join(',').toStdString();
    EXPECT_EQ(ChooseSpeechVoice({"ja-JP"}, {{"gmw/de", "de", 5}}), "");
}

// Runs `body` with stderr going to a file, and returns what was written.
std::string CaptureStderr(const std::function<void()>& body)
{
    char path[] = "/tmp/tapstorm-stderr-XXXXXX";
    const int file = mkstemp(path);
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(file, STDERR_FILENO);
    body();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    close(file);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    unlink(path);
    return text.str();
}

// espeak-ng starts once per process, so the broken install gets a process of its own.
TEST(SpeechDeathTest, WithoutItsDataEspeakSaysWhyOnceAndNoClipAppears)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QByteArray path = empty.path().toLocal8Bit();
    EXPECT_EXIT(
        {
            const std::string said = CaptureStderr([&] {
                SetSpeechDataPath(path.constData());
                StartSpeech({QStringLiteral("en-US")});
                WaitForSpeech();
                ResetSpeech();
                StartSpeech({QStringLiteral("en-US")});  // tried once only: nothing more is said
                WaitForSpeech();
            });
            const bool once = std::count(said.begin(), said.end(), '\n') == 1 &&
                              said.starts_with("tapstorm: cannot speak: espeak-ng did not start (");
            std::fprintf(stderr, "%s", once ? "said once\n" : said.c_str());
            std::exit(once && SpokenName('A') == nullptr && SpeechVoice().empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "said once");
}

}  // namespace
