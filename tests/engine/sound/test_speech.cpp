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
#include <cmath>
#include <future>
#include <optional>
#include <random>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr char kNames[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Each start gets a speech of its own, running the helper from the build;
// the one before it is stopped and gone first.
class SpeechTest : public testing::Test {
protected:
    void SetUp() override { Renew(); }

    Speech& Renew()
    {
        m_speech.reset();
        m_speech.emplace();
        m_speech->SetHelper(TAPSTORM_SPEECH_HELPER);
        return *m_speech;
    }
    Speech& speech() { return *m_speech; }

private:
    std::optional<Speech> m_speech;
};

TEST_F(SpeechTest, MakesThirtySixDistinctNonEmptyClips)
{
    EXPECT_EQ(speech().SpokenName('A'), nullptr) << "nothing before speech starts";
    speech().Start({QStringLiteral("en-US")});
    ASSERT_TRUE(speech().Wait());
    std::set<std::vector<unsigned char>> distinct;
    for (const char* name = kNames; *name; ++name) {
        SCOPED_TRACE(*name);
        const auto clip = speech().SpokenName(*name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, std::string("speech:") + *name);
        ASSERT_GT(clip->wav.size(), 44u + 2 * 2205) << "at least a tenth of a second";
        EXPECT_EQ(std::string(clip->wav.begin(), clip->wav.begin() + 4), "RIFF");
        distinct.insert(clip->wav);
    }
    EXPECT_EQ(distinct.size(), 36u);
    EXPECT_EQ(speech().SpokenName('a'), nullptr) << "only the upper-case glyphs have names";
    EXPECT_EQ(speech().SpokenName('!'), nullptr);
    EXPECT_EQ(speech().SpokenName('\0'), nullptr);
    EXPECT_GT(speech().FirstNameTime().count(), 0);
    EXPECT_LE(speech().FirstNameTime(), speech().SynthesisTime());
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
        Speech& speech = Renew();
        speech.Start(QLocale(QString::fromLatin1(c.locale)).uiLanguages());
        ASSERT_TRUE(speech.Wait());
        EXPECT_EQ(speech.Voice(), c.voice);
        EXPECT_NE(speech.SpokenName('Z'), nullptr);
    }
}

// How a spoken name ends: its last 80 ms of sound, the quiet after it left out.
struct Ending {
    double crossingsPerSecond;
    double loudness;  // root mean square
};

Ending EndingOf(const SoundClip& clip)
{
    const auto rate = static_cast<std::size_t>(clip.wav[24] | clip.wav[25] << 8 | clip.wav[26] << 16);
    std::vector<int> samples;
    for (std::size_t i = 44; i + 1 < clip.wav.size(); i += 2)
        samples.push_back(static_cast<std::int16_t>(clip.wav[i] | clip.wav[i + 1] << 8));
    std::size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < 500) --end;
    const std::size_t length = rate * 80 / 1000;
    if (end < length + 1) return {0, 0};
    int crossings = 0;
    double energy = 0;
    for (std::size_t i = end - length; i < end; ++i) {
        crossings += (samples[i] >= 0) != (samples[i - 1] >= 0);
        energy += double(samples[i]) * samples[i];
    }
    return {crossings * 1000.0 / 80, std::sqrt(energy / double(length))};
}

// "zed" ends in the burst of its stop, quiet and hissing; "zee" ends in the
// vowel that "E" ends in. Each voice's own "E" is the yardstick, so a voice
// that is merely louder or slower than the other cannot pass for "zed".
TEST_F(SpeechTest, BritishSayZedAndAmericansZee)
{
    const auto endings = [&](const char* language) {
        Speech& speech = Renew();
        speech.Start({QString::fromLatin1(language)});
        EXPECT_TRUE(speech.Wait());
        const auto e = speech.SpokenName('E');
        const auto z = speech.SpokenName('Z');
        EXPECT_TRUE(e && z) << language;
        return e && z ? std::pair(EndingOf(*e), EndingOf(*z)) : std::pair(Ending{}, Ending{});
    };
    const auto [britishE, britishZ] = endings("en-GB");
    EXPECT_GT(britishZ.crossingsPerSecond, 1.5 * britishE.crossingsPerSecond) << "zed: a hiss at the end";
    EXPECT_LT(britishZ.loudness, 0.5 * britishE.loudness) << "zed: no vowel at the end";
    const auto [americanE, americanZ] = endings("en-US");
    EXPECT_LT(americanZ.crossingsPerSecond, 1.25 * americanE.crossingsPerSecond) << "zee: the vowel of E";
    EXPECT_GT(americanZ.loudness, 0.6 * americanE.loudness) << "zee: the vowel of E";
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
        if (c.complete) {
            EXPECT_EQ(clips, 36);
        }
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
std::string FailedStart(Speech& speech, std::chrono::milliseconds wait = std::chrono::seconds(20))
{
    return CaptureStderr([&] {
        speech.Start({QStringLiteral("en-US")});
        EXPECT_TRUE(speech.Wait(wait)) << "still at work";
        speech.Start({QStringLiteral("en-US")});  // started once only: nothing more is said
        speech.Wait(wait);
        for (const char* name = kNames; *name; ++name) EXPECT_EQ(speech.SpokenName(*name), nullptr) << *name;
        EXPECT_EQ(speech.Voice(), "");
    });
}

TEST_F(SpeechTest, WithoutItsDataEspeakSaysWhyOnceAndNoClipAppears)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QByteArray path = empty.path().toLocal8Bit();
    speech().SetDataPath(path.constData());
    const std::string said = FailedStart(speech());
    EXPECT_TRUE(SaidOnce(said).starts_with("espeak-ng did not start (")) << said;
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
        Speech& speech = Renew();
        const DamagedData data(c.file);
        c.damage(data);
        speech.SetDataPath(data.Folder().c_str());
        const std::string why = SaidOnce(FailedStart(speech));
        EXPECT_FALSE(why.starts_with("NOT ONE LINE")) << why;
    }
}

// A pipe in place of the dictionary blocks espeak-ng for ever: the helper is
// given its time limit, and ending the toy meanwhile waits for nothing.
TEST_F(SpeechTest, DataThatBlocksEndsAtTheTimeLimitAndStoppingNeverWaits)
{
    const DamagedData data("en_dict");
    data.MakePipe();
    speech().SetDataPath(data.Folder().c_str());
    speech().SetTimeLimit(std::chrono::milliseconds(1500));
    EXPECT_EQ(SaidOnce(FailedStart(speech())), "espeak-ng did not finish within 1.5 seconds");

    Speech& speech = Renew();
    speech.SetDataPath(data.Folder().c_str());
    const std::string said = CaptureStderr([&] {
        speech.Start({QStringLiteral("en-US")});
        EXPECT_FALSE(speech.Wait(std::chrono::milliseconds(500))) << "the pipe did not block";
        // Stopping kills the helper; waiting for it would take for ever.
        auto stopped = std::async(std::launch::async, [&] { speech.Stop(); });
        ASSERT_EQ(stopped.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "stopping waits";
        EXPECT_TRUE(speech.Wait(std::chrono::milliseconds(0)));
        EXPECT_EQ(speech.SpokenName('A'), nullptr);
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
        Speech& speech = Renew();
        speech.SetHelper(c.helper);
        EXPECT_EQ(SaidOnce(FailedStart(speech)), c.why);
    }
}

// The one clip the helper sends empty is no failure: the other names play,
// that one stays unready, and nothing is said.
TEST_F(SpeechTest, AnEmptyClipLeavesOnlyItsOwnNameUnreadyAndSaysNothing)
{
    QTemporaryDir room;
    ASSERT_TRUE(room.isValid());
    const std::string helper = room.path().toStdString() + "/helper";
    std::ofstream(helper) << "#!/bin/sh\n"
                             "printf 'tapstorm-speech 1\\nvoice fake 22050\\nclip A 0\\n'\n"
                             "for c in B C D E F G H I J K L M N O P Q R S T U V W X Y Z 0 1 2 3 4 5 6 7 8 9; do\n"
                             "  printf 'clip %s 1\\n\\001\\001' $c\n"
                             "done\n"
                             "printf 'end\\n'\n";
    fs::permissions(helper, fs::perms::owner_all);
    speech().SetHelper(helper.c_str());
    const std::string said = CaptureStderr([&] {
        speech().Start({QStringLiteral("en-US")});
        ASSERT_TRUE(speech().Wait());
    });
    EXPECT_EQ(said, "");
    EXPECT_EQ(speech().Voice(), "fake");
    EXPECT_EQ(speech().SpokenName('A'), nullptr);
    for (const char* name = kNames + 1; *name; ++name) EXPECT_NE(speech().SpokenName(*name), nullptr) << *name;
}

}  // namespace
