// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken names: made by the real libespeak-ng in the speech helper, in the
// voice the interface's languages call for. Whatever goes wrong there (no data,
// damaged data, data that blocks, a helper that is missing or talks nonsense)
// is said once on stderr and reaches the toy as no clips, never as a crash or a hang.

#include "speech.h"
#include "speechoutput.h"
#include "speechprotocol.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <random>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr char kNames[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

class SpeechTest : public testing::Test {
protected:
    void SetUp() override { SetSpeechHelper(TAPSTORM_SPEECH_HELPER); }
    void TearDown() override
    {
        ResetSpeech();
        SetSpeechDataPath(nullptr);
        SetSpeechHelper(nullptr);
        SetSpeechTimeLimit({});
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
    EXPECT_GT(SpeechFirstNameTime().count(), 0);
    EXPECT_LE(SpeechFirstNameTime(), SpeechSynthesisTime());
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
        std::vector<std::string> languages;
        const char* voice;
    } cases[] = {
        {{"en-GB"}, "gmw/en"},
        {{"en_US"}, "gmw/en-US"},
        {{"en-AU"}, "gmw/en"},          // no Australian voice: English by its best priority
        {{"pt-PT"}, "roa/pt"},
        {{"PT-br"}, "roa/pt-BR"},
        {{"pt-Latn-BR"}, "roa/pt-BR"},  // the script part is left out
        {{"ja-JP", "de-AT"}, "gmw/de"},  // the first language with a voice
        {{"ja-JP"}, "gmw/en"},
        {{}, "gmw/en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseSpeechVoice(c.languages, voices), c.voice) << (c.languages.empty() ? "" : c.languages[0]);
    EXPECT_EQ(ChooseSpeechVoice({"ja-JP"}, {{"gmw/de", "de", 5}}), "");
}

// What a helper sends: the greeting, a voice line, and a clip of `samples`
// samples for each name.
std::string HelperStream(const std::string& voiceLine, long samples)
{
    std::string stream = std::string(kSpeechGreeting) + "\n" + voiceLine + "\n";
    for (const char* name = kNames; *name; ++name)
        stream += std::string("clip ") + *name + ' ' + std::to_string(samples) + '\n' +
                  std::string(static_cast<std::size_t>(samples) * 2, '\x01');
    return stream + "end\n";
}

// The toy takes nothing from the helper on trust.
TEST(SpeechOutput, TakesOnlyWhatTheProtocolAllows)
{
    const std::string good = HelperStream("voice gmw/en-US 22050", 3);
    std::string outOfOrder = good;
    outOfOrder.replace(outOfOrder.find("clip B"), 6, "clip C");
    const struct {
        const char* label;
        std::string stream;
        bool complete;
        bool broken;
    } cases[] = {
        {"36 clips and the end", good, true, false},
        {"no end yet", good.substr(0, good.size() - 4), false, false},
        {"another greeting", "tapstorm-speech 2\nvoice v 22050\n", false, true},
        {"a rate of 1 Hz", HelperStream("voice gmw/en-US 1", 3), false, true},
        {"no rate", "tapstorm-speech 1\nvoice gmw/en-US\n", false, true},
        {"a clip longer than five seconds",
         "tapstorm-speech 1\nvoice v 22050\nclip A " + std::to_string(kSpeechMaxClipSamples + 1) + "\n", false, true},
        {"clips out of order", outOfOrder, false, true},
        {"a line without end", "tapstorm-speech 1\n" + std::string(kSpeechMaxLine, 'x'), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        int clips = 0;
        SpeechOutput output([&](std::size_t, const std::vector<std::int16_t>& samples, int rate) {
            ++clips;
            EXPECT_EQ(samples, (std::vector<std::int16_t>(3, 0x0101)));
            EXPECT_EQ(rate, 22050);
        });
        for (const char byte : c.stream) output.Take(&byte, 1);  // in the smallest pieces
        EXPECT_EQ(output.Complete(), c.complete);
        EXPECT_EQ(output.Broken(), c.broken);
        if (c.complete) EXPECT_EQ(clips, 36);
    }
    SpeechOutput refused([](std::size_t, const std::vector<std::int16_t>&, int) { FAIL(); });
    const std::string error = std::string(kSpeechGreeting) + "\nerror no data \x1b[31mhere\n";
    refused.Take(error.data(), error.size());
    EXPECT_FALSE(refused.Complete());
    EXPECT_EQ(refused.Error(), "no data ?[31mhere") << "no terminal escapes";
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

// One line, "tapstorm: cannot speak: <why>; playing sounds instead"; the why, or the whole text when it is not that.
std::string SaidOnce(const std::string& said)
{
    const std::string start = "tapstorm: cannot speak: ";
    const std::string end = "; playing sounds instead\n";
    const bool once = std::count(said.begin(), said.end(), '\n') == 1 && said.starts_with(start) && said.ends_with(end);
    return once ? said.substr(start.size(), said.size() - start.size() - end.size()) : "NOT ONE LINE: " + said;
}

// Starts speech, waits for it to be over, and checks no clip came of it.
std::string FailedStart(std::chrono::milliseconds wait = std::chrono::seconds(20))
{
    return CaptureStderr([&] {
        StartSpeech({QStringLiteral("en-US")});
        EXPECT_TRUE(WaitForSpeech(wait)) << "still at work";
        StartSpeech({QStringLiteral("en-US")});  // started once only: nothing more is said
        WaitForSpeech(wait);
        for (const char* name = kNames; *name; ++name) EXPECT_EQ(SpokenName(*name), nullptr) << *name;
        EXPECT_EQ(SpeechVoice(), "");
    });
}

TEST_F(SpeechTest, WithoutItsDataEspeakSaysWhyOnceAndNoClipAppears)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QByteArray path = empty.path().toLocal8Bit();
    SetSpeechDataPath(path.constData());
    EXPECT_TRUE(SaidOnce(FailedStart()).starts_with("espeak-ng did not start (")) << FailedStart();
}

// A copy of the installed data: links to every file but the one damaged.
class DamagedData {
public:
    explicit DamagedData(const std::string& name)
    {
        const fs::path data = m_room.path().toStdString() + "/espeak-ng-data";
        fs::create_directory(data);
        for (const fs::directory_entry& entry : fs::directory_iterator(TAPSTORM_ESPEAK_DATA)) {
            if (entry.path().filename() != name) fs::create_symlink(entry.path(), data / entry.path().filename());
        }
        m_damaged = data / name;
        m_original = fs::path(TAPSTORM_ESPEAK_DATA) / name;
    }
    std::string Folder() const { return m_room.path().toStdString(); }
    // The first `bytes` of the real file.
    void Truncate(std::size_t bytes) const
    {
        std::ifstream in(m_original, std::ios::binary);
        std::string content(bytes, '\0');
        in.read(content.data(), static_cast<std::streamsize>(bytes));
        std::ofstream(m_damaged, std::ios::binary).write(content.data(), in.gcount());
    }
    // The real file with every byte from `from` on replaced by seeded noise.
    void Garble(std::size_t from) const
    {
        std::ifstream in(m_original, std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::mt19937 noise(23);
        for (std::size_t i = from; i < content.size(); ++i) content[i] = static_cast<char>(noise());
        std::ofstream(m_damaged, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    void MakePipe() const { ASSERT_EQ(mkfifo(m_damaged.c_str(), 0600), 0); }

private:
    QTemporaryDir m_room;
    fs::path m_damaged;
    fs::path m_original;
};

struct DamageCase {
    const char* label;
    const char* file;
    std::function<void(const DamagedData&)> damage;
};

// Each of these crashed the toy in espeak_ng_Initialize when it ran espeak-ng itself.
TEST_F(SpeechTest, DamagedDataIsSaidOnceAndNeverReachesTheToy)
{
    const DamageCase cases[] = {
        {"emptied phontab", "phontab", [](const DamagedData& d) { d.Truncate(0); }},
        {"garbled phontab", "phontab", [](const DamagedData& d) { d.Garble(8); }},
        {"emptied phonindex", "phonindex", [](const DamagedData& d) { d.Truncate(0); }},
        {"garbled phonindex", "phonindex", [](const DamagedData& d) { d.Garble(0); }},
        {"emptied intonations", "intonations", [](const DamagedData& d) { d.Truncate(0); }},
        {"truncated en_dict", "en_dict", [](const DamagedData& d) { d.Truncate(1000); }},
        {"truncated phondata", "phondata", [](const DamagedData& d) { d.Truncate(1000); }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.label);
        ResetSpeech();
        const DamagedData data(c.file);
        c.damage(data);
        SetSpeechDataPath(data.Folder().c_str());
        const std::string why = SaidOnce(FailedStart());
        EXPECT_FALSE(why.starts_with("NOT ONE LINE")) << why;
    }
}

// A pipe in place of the dictionary blocks espeak-ng for ever: the helper is
// given its time limit, and ending the toy meanwhile waits for nothing.
TEST_F(SpeechTest, DataThatBlocksEndsAtTheTimeLimitAndStoppingNeverWaits)
{
    const DamagedData data("en_dict");
    data.MakePipe();
    SetSpeechDataPath(data.Folder().c_str());

    SetSpeechTimeLimit(std::chrono::milliseconds(1500));
    EXPECT_EQ(SaidOnce(FailedStart()), "espeak-ng did not finish within 1.5 seconds");

    ResetSpeech();
    SetSpeechTimeLimit({});
    const std::string said = CaptureStderr([] {
        StartSpeech({QStringLiteral("en-US")});
        EXPECT_FALSE(WaitForSpeech(std::chrono::milliseconds(500))) << "the pipe did not block";
        // Stopping kills the helper; waiting for it would take for ever.
        auto stopped = std::async(std::launch::async, StopSpeech);
        ASSERT_EQ(stopped.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "stopping waits";
        EXPECT_TRUE(WaitForSpeech(std::chrono::milliseconds(0)));
        EXPECT_EQ(SpokenName('A'), nullptr);
    });
    EXPECT_EQ(said, "") << "stopping is no failure to report";
}

TEST_F(SpeechTest, AHelperThatIsMissingOrTalksNonsenseIsSaidOnce)
{
    const struct {
        const char* helper;
        const char* why;
    } cases[] = {
        {"/nonexistent/tapstorm-speech", "the speech helper /nonexistent/tapstorm-speech cannot start (No such file or directory)"},
        {"/bin/echo", "the speech helper's output was not understood"},
        {"/bin/false", "the speech helper ended without the names (exit status 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.helper);
        ResetSpeech();
        SetSpeechHelper(c.helper);
        EXPECT_EQ(SaidOnce(FailedStart()), c.why);
    }
}

}  // namespace
