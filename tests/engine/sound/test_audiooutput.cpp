// SPDX-License-Identifier: GPL-3.0-or-later
// The real audio path: SDL's disk driver writes what the mixer plays to a raw
// file, which these tests read back.

#include "aifffile.h"
#include "audiooutput.h"
#include "playengine.h"
#include "random.h"
#include "soundcatalogue.h"
#include "soundfile.h"
#include "soundvolume.h"
#include "speech.h"
#include "wavfile.h"
#include "windowsurface.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr int kRate = kWavRate;
constexpr std::size_t kStereo = 2;
constexpr std::size_t kNotFound = std::string::npos;

std::size_t Samples(double seconds)
{
    return static_cast<std::size_t>(seconds * kRate) * kStereo;
}

// A 16-bit stereo sine tone at the device's own rate, so it reaches the output unchanged.
void WriteTone(const fs::path& path, double frequency, double amplitude, double seconds)
{
    WriteWav(path, ToneFrames(frequency, amplitude, static_cast<std::uint32_t>(seconds * kRate)));
}

std::size_t FirstAbove(const std::vector<std::int16_t>& samples, int threshold, std::size_t from = 0)
{
    for (std::size_t i = from; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > threshold) return i;
    }
    return kNotFound;
}

int Peak(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to)
{
    int peak = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

int LeftZeroCrossings(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to)
{
    int crossings = 0;
    from -= from % kStereo;
    for (std::size_t i = from + kStereo; i < std::min(to, samples.size()); i += kStereo) {
        if ((samples[i - kStereo] < 0) != (samples[i] < 0)) ++crossings;
    }
    return crossings;
}

// What the disk driver writes from the moment the output has fallen silent, so
// the tail of an earlier sound is never taken for a new one. The driver writes
// in real time, so reads poll with a generous limit instead of sleeping a fixed time.
class OutputTap {
public:
    explicit OutputTap(fs::path file) : m_file(std::move(file))
    {
        std::error_code ignored;
        m_offset = fs::file_size(m_file, ignored) & ~std::uintmax_t(3);  // whole stereo frames
        const std::size_t quiet = Samples(0.05);
        const auto samples = WaitUntil([&](const std::vector<std::int16_t>& written) {
            return written.size() >= quiet && Peak(written, written.size() - quiet, written.size()) == 0;
        });
        m_offset += samples.size() * sizeof(std::int16_t);
    }

    std::vector<std::int16_t> Read() const
    {
        std::ifstream in(m_file, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(m_offset));
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::int16_t> samples(bytes.size() / 4 * 2);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = static_cast<std::int16_t>(std::uint8_t(bytes[2 * i]) | (std::uint8_t(bytes[2 * i + 1]) << 8));
        }
        return samples;
    }

    std::vector<std::int16_t> WaitUntil(const std::function<bool(const std::vector<std::int16_t>&)>& done) const
    {
        // The caller judges what came, even when it is not what it waited for.
        std::vector<std::int16_t> samples;
        (void)QTest::qWaitFor([&] { return done(samples = Read()); }, 20000);
        return samples;
    }

    // Waits for a sample louder than threshold and then for `after` more samples.
    std::vector<std::int16_t> WaitForSound(int threshold, std::size_t after = 0) const
    {
        return WaitUntil([&](const std::vector<std::int16_t>& samples) {
            const std::size_t first = FirstAbove(samples, threshold);
            return first != kNotFound && samples.size() >= first + after;
        });
    }

private:
    fs::path m_file;
    std::uintmax_t m_offset = 0;
};

std::unique_ptr<QTemporaryDir> g_room;
fs::path g_folder;

std::string CurrentDirectory()
{
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? buffer : "";
}

class AudioOutputTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        g_room = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(g_room->isValid());
        g_folder = g_room->path().toStdString();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", Output().c_str(), 1);
    }

    static void TearDownTestSuite()
    {
        CloseAudioOutput();
        g_room.reset();
    }

    static fs::path Output() { return g_folder / "output.raw"; }

    void SetUp() override
    {
        m_startDirectory = CurrentDirectory();
        SetDisplayBell([this] {
            ++m_bells;
            m_bellThread = std::this_thread::get_id();
        });
        SetAlertSoundPath(nullptr);
        PlaySoundA(nullptr, nullptr, SND_ASYNC);  // opens the device, plays nothing
        ASSERT_TRUE(WaitForSoundThread());
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0) << "the disk driver did not open";
        ASSERT_EQ(frequency, kRate);
        ASSERT_EQ(format, AUDIO_S16LSB);
        ASSERT_EQ(channels, int(kStereo));
    }

    void TearDown() override
    {
        PlaySoundA(nullptr, nullptr, SND_ASYNC);
        EXPECT_TRUE(WaitForSoundThread());
        SetDisplayBell(nullptr);
        SetAlertSoundPath(nullptr);
        SetSoundVolume(SoundVolume::Normal);
        SetSoundBedtime(false);
        ResetSoundCatalogue();
        EXPECT_EQ(chdir(m_startDirectory.c_str()), 0);
    }

    static fs::path Tone(const std::string& name, double frequency, double amplitude, double seconds)
    {
        const fs::path path = g_folder / name;
        if (!fs::exists(path)) WriteTone(path, frequency, amplitude, seconds);
        return path;
    }

    // Asks for the file and waits for the sound thread; true when that file started.
    static bool Play(const fs::path& path)
    {
        const bool asked = PlaySoundA(path.c_str(), nullptr, SND_ASYNC);
        EXPECT_TRUE(asked);
        EXPECT_TRUE(WaitForSoundThread()) << "the sound thread is stuck on " << path;
        return asked && StartedSoundPath() == path.string();
    }

    // The alert expected on this machine: the theme's bell, or the display bell without it.
    void ExpectAlert(int bellsBefore = 0)
    {
        if (fs::exists(kThemeBell)) {
            EXPECT_EQ(StartedSoundPath(), kThemeBell);
            EXPECT_EQ(m_bells, bellsBefore);
        } else {
            EXPECT_EQ(StartedSoundPath(), "");
            EXPECT_EQ(m_bells, bellsBefore + 1);
        }
    }

    std::string m_startDirectory;
    int m_bells = 0;
    std::thread::id m_bellThread;
};

TEST_F(AudioOutputTest, ToneReachesTheOutput)
{
    const fs::path tone = Tone("tone440.wav", 440, 10000, 0.5);
    const OutputTap tap(Output());
    ASSERT_TRUE(Play(tone));

    const auto samples = tap.WaitForSound(1000, Samples(0.2));
    const std::size_t start = FirstAbove(samples, 1000);
    ASSERT_NE(start, kNotFound) << "nothing reached the output";
    const std::size_t end = start + Samples(0.1);
    ASSERT_GE(samples.size(), end);
    EXPECT_NEAR(Peak(samples, start, end), 10000, 200);
    EXPECT_NEAR(LeftZeroCrossings(samples, start, end), 88, 3);  // 440 Hz over 0.1 s
    EXPECT_EQ(m_bells, 0);
}

// The volume applies to what the mixer plays; a tone at full scale played loud
// comes out below full scale, so nothing clips. Bedtime takes 12 dB off whatever
// the volume gives.
TEST_F(AudioOutputTest, TheVolumeReachesTheOutputAndLoudNeverClips)
{
    const struct {
        const char* name;
        SoundVolume volume;
        bool bedtime;
        double amplitude;
        int peak;
    } cases[] = {
        {"quiet", SoundVolume::Quiet, false, 10000, 3162},
        {"loud", SoundVolume::Loud, false, 10000, 19942},
        {"loud at full scale", SoundVolume::Loud, false, 32767, 32687},
        {"normal at bedtime", SoundVolume::Normal, true, 10000, 2512},
        {"quiet at bedtime", SoundVolume::Quiet, true, 10000, 794},
        {"loud at full scale at bedtime", SoundVolume::Loud, true, 32767, 8211},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetSoundVolume(c.volume);
        SetSoundBedtime(c.bedtime);
        const fs::path tone = Tone("tone440-" + std::to_string(int(c.amplitude)) + ".wav", 440, c.amplitude, 0.3);
        const OutputTap tap(Output());
        ASSERT_TRUE(Play(tone));
        const auto samples = tap.WaitForSound(500, Samples(0.2));
        const std::size_t start = FirstAbove(samples, 500);
        ASSERT_NE(start, kNotFound) << "nothing reached the output";
        const std::size_t end = start + Samples(0.1);
        ASSERT_GE(samples.size(), end);
        EXPECT_NEAR(Peak(samples, start, end), c.peak, 20);
        EXPECT_LE(Peak(samples, start, end), 32687);
        PlaySoundA(nullptr, nullptr, SND_ASYNC);
        ASSERT_TRUE(WaitForSoundThread());
    }
}

fs::path WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// The mixer reads WAV and AIFF files through a view rebuilt from their checked
// headers; every layout must still reach the output sample for sample.
struct ToneLayout {
    const char* label;
    std::function<std::string(const std::string& frames)> make;  // frames: 16-bit stereo, little-endian
};

std::string ExtensibleFormatChunk()
{
    const std::string subFormatTail("\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 12);
    return RiffChunk("fmt ", LittleEndian(0xFFFE, 2) + LittleEndian(2, 2) + LittleEndian(kWavRate, 4) +
                                 LittleEndian(kWavRate * kWavFrameBytes, 4) + LittleEndian(kWavFrameBytes, 2) +
                                 LittleEndian(16, 2) + LittleEndian(22, 2) + LittleEndian(16, 2) + LittleEndian(3, 4) +
                                 LittleEndian(1, 4) + subFormatTail);
}

const std::vector<ToneLayout> kToneLayouts = {
    {"WAV with sampler, list and fact chunks before the data",
     [](const std::string& frames) {
         return RiffWave(FormatChunk({}) + SamplerChunk(1, 1) + RiffChunk("LIST", "INFOINAM\3\0\0\0ab\0") +
                         RiffChunk("fact", LittleEndian(0, 4)) + RiffChunk("data", frames));
     }},
    {"WAV in the extensible layout",
     [](const std::string& frames) { return RiffWave(ExtensibleFormatChunk() + RiffChunk("data", frames)); }},
    {"WAV whose data chunk claims more than the file holds",
     [](const std::string& frames) { return RiffWave(FormatChunk({}) + RiffChunk("data", frames, 1 << 30)); }},
    {"AIFF", [](const std::string& frames) { return AiffFile({}, SwapSampleBytes(frames)); }},
    {"AIFF-C, little-endian", [](const std::string& frames) { return AiffFile({2, 16, kWavRate, "sowt"}, frames); }},
};

TEST_F(AudioOutputTest, ToneReachesTheOutputFromEveryCheckedLayout)
{
    const std::string frames = ToneFrames(440, 10000, kWavRate / 2);
    for (std::size_t i = 0; i < kToneLayouts.size(); ++i) {
        SCOPED_TRACE(kToneLayouts[i].label);
        const fs::path file = g_folder / ("layout" + std::to_string(i));
        WriteBytes(file, kToneLayouts[i].make(frames));
        PlaySoundA(nullptr, nullptr, SND_ASYNC);
        ASSERT_TRUE(WaitForSoundThread());
        const OutputTap tap(Output());
        ASSERT_TRUE(Play(file));

        const auto samples = tap.WaitForSound(1000, Samples(0.8));
        const std::size_t start = FirstAbove(samples, 1000);
        ASSERT_NE(start, kNotFound) << "nothing reached the output";
        ASSERT_GE(samples.size(), start + Samples(0.8));
        EXPECT_NEAR(Peak(samples, start, start + Samples(0.1)), 10000, 200);
        EXPECT_NEAR(LeftZeroCrossings(samples, start, start + Samples(0.1)), 88, 3);  // 440 Hz over 0.1 s
        EXPECT_EQ(Peak(samples, start + Samples(0.55), start + Samples(0.8)), 0) << "played once, then silence";
    }
    EXPECT_EQ(m_bells, 0);
}

TEST_F(AudioOutputTest, SecondStartCutsTheFirst)
{
    const fs::path longTone = Tone("long440.wav", 440, 8000, 4.0);
    const fs::path shortTone = Tone("short880.wav", 880, 16000, 0.3);
    const OutputTap tap(Output());
    ASSERT_TRUE(Play(longTone));
    ASSERT_NE(FirstAbove(tap.WaitForSound(6000), 6000), kNotFound);

    ASSERT_TRUE(Play(shortTone));
    const auto samples = tap.WaitForSound(12000, Samples(0.9));
    const std::size_t start = FirstAbove(samples, 12000);
    ASSERT_NE(start, kNotFound);
    ASSERT_GE(samples.size(), start + Samples(0.9));
    // The long tone mixed in would push peaks towards 24000; left running it would sound after the short one.
    EXPECT_LE(Peak(samples, start, start + Samples(0.25)), 16400);
    EXPECT_EQ(Peak(samples, start + Samples(0.4), start + Samples(0.9)), 0);
}

struct UnplayableCase {
    const char* label;
    std::function<fs::path(const fs::path& folder)> make;
};

const std::vector<UnplayableCase> kUnplayable = {
    {"text file",
     [](const fs::path& folder) {
         std::ofstream(folder / "readme.txt") << "Put your sounds here.\n";
         return folder / "readme.txt";
     }},
    {"empty file",
     [](const fs::path& folder) {
         std::ofstream(folder / "empty.wav");
         return folder / "empty.wav";
     }},
    {"corrupt WAV",
     [](const fs::path& folder) {
         static const char bytes[] = "RIFF\x10\0\0\0WAVEfmt \xff\xff\xff\xff garbage";
         std::ofstream(folder / "corrupt.wav", std::ios::binary).write(bytes, sizeof bytes - 1);
         return folder / "corrupt.wav";
     }},
    // Each of these three once crashed the process inside the mixer.
    {"WAV claiming 0 channels",
     [](const fs::path& folder) {
         const std::string data = RiffChunk("data", ToneFrames(440, 8000, 441));
         return WriteBytes(folder / "nochannels.wav", RiffWave(FormatChunk({1, 0, kWavRate, 0, 16}) + data));
     }},
    {"A-law WAV claiming 0 channels and a rate of 0",
     [](const fs::path& folder) {
         return WriteBytes(folder / "alaw.wav",
                           RiffWave(FormatChunk({6, 0, 0, 0, 8}) + RiffChunk("data", std::string(1000, '\x55'))));
     }},
    {"WAV whose smpl chunk claims 0xFFFFFFFF loops",
     [](const fs::path& folder) {
         const std::string data = RiffChunk("data", ToneFrames(440, 8000, 441));
         return WriteBytes(folder / "loops.wav", RiffWave(FormatChunk({}) + data + SamplerChunk(0xFFFFFFFF, 1)));
     }},
    {"missing file", [](const fs::path& folder) { return folder / "deleted.wav"; }},
    {"folder",
     [](const fs::path& folder) {
         fs::create_directories(folder / "subfolder");
         return folder / "subfolder";
     }},
    {"device node", [](const fs::path&) { return fs::path("/dev/zero"); }},
    // Taken for a tracker module by the mixer's guess, it crashed the module loader.
    {"damaged Gravis patch",
     [](const fs::path& folder) {
         return WriteBytes(folder / "x.pat", std::string("GF1PATCH110\0ID#000002\0", 22) + std::string(108, '\0'));
     }},
};

TEST_F(AudioOutputTest, UnplayableEntriesGiveTheAlert)
{
    for (const UnplayableCase& unplayable : kUnplayable) {
        SCOPED_TRACE(unplayable.label);
        const fs::path path = unplayable.make(g_folder);
        const int bells = m_bells;
        EXPECT_FALSE(Play(path));
        ExpectAlert(bells);
    }
}

TEST_F(AudioOutputTest, LargeFilesPlayByTheirSignature)
{
    const fs::path longWav = Tone("thirty-seconds.wav", 440, 10000, 30);  // over 5 MB
    EXPECT_TRUE(Play(longWav));

    const fs::path text = g_folder / "big.txt";
    std::ofstream(text) << std::string(6 << 20, 'a');
    EXPECT_FALSE(Play(text));
    ExpectAlert();
}

// 2 GB files that cost no disk: their first bytes, then a hole. Each one only
// begins like a sound, and each used to hold a press for seconds while the
// mixer read it whole into memory.
struct HugeCase {
    const char* label;
    std::string head;
    off_t size = off_t(2) << 30;
};

const std::vector<HugeCase> kHugeSparse = {
    {"MIDI header", "MThd"},
    {"RIFF of no sound kind (taken for a tracker module)", "RIFF"},
    {"WAV with a 2 GB LIST chunk", std::string("RIFF\xf0\xff\xff\xff" "WAVE" "LIST\xf0\xff\xff\x7f", 20)},
    {"MP3 with a 256 MB ID3 tag", std::string("ID3\x04\x00\x00\x7f\x7f\x7f\x7f", 10)},
    // Small enough for the mixer's module loader to read it whole.
    {"MPEG layer II (taken for a tracker module)", std::string("\xff\xfd\x90\x00", 4), off_t(15) << 20},
};

void WriteSparse(const fs::path& path, const std::string& head, off_t size)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, head.data(), head.size()), ssize_t(head.size()));
    ASSERT_EQ(ftruncate(fd, size), 0);
    close(fd);
}

// The process's resident size in bytes: its peak since ResetPeakResident when
// the kernel keeps one, else its current size.
std::int64_t ResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::int64_t peak = -1;
    std::int64_t now = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) peak = std::stoll(line.substr(6)) * 1024;
        if (line.rfind("VmRSS:", 0) == 0) now = std::stoll(line.substr(6)) * 1024;
    }
    return std::max(peak, now);
}

// The sanitizers write shadow memory for every allocation, so a decoder's
// untouched allocation for a chunk it then fails to read counts as resident
// there, though it costs nothing in a normal build.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kAllocationsCostShadow = true;
#else
constexpr bool kAllocationsCostShadow = false;
#endif

// What the process has read so far, from files and pipes alike.
std::int64_t BytesRead()
{
    std::ifstream io("/proc/self/io");
    for (std::string line; std::getline(io, line);) {
        if (line.rfind("rchar:", 0) == 0) return std::stoll(line.substr(6));
    }
    return 0;
}

void ResetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

TEST_F(AudioOutputTest, HugeSparseFilesHoldUpNoPressAndFillNoMemory)
{
    const fs::path room = g_folder / "hugeroom";
    ASSERT_EQ(chdir(g_folder.c_str()), 0);
    for (const HugeCase& huge : kHugeSparse) {
        SCOPED_TRACE(huge.label);
        fs::remove_all(room);
        fs::create_directories(room / "sounds");
        WriteSparse(room / "sounds" / "huge", huge.head, huge.size);
        ASSERT_EQ(chdir(room.c_str()), 0);
        ResetSoundCatalogue();
        LoadSounds();
        ASSERT_EQ(g_soundCount, 1);

        ResetPeakResident();
        const std::int64_t before = ResidentBytes();
        const std::int64_t readBefore = BytesRead();
        const int bells = m_bells;
        // Every press used to block for seconds; the best of three keeps a
        // busy machine's scheduling out of the bound of one frame.
        auto fastest = std::chrono::steady_clock::duration::max();
        for (int press = 0; press < 3; ++press) {
            const auto start = std::chrono::steady_clock::now();
            PlayRandomSound();
            fastest = std::min(fastest, std::chrono::steady_clock::now() - start);
        }
        EXPECT_LT(fastest, 16ms) << "a press waited on the file";
        ASSERT_TRUE(WaitForSoundThread(10s)) << "the sound thread is stuck on the file";
        ExpectAlert(bells);
        EXPECT_LE(BytesRead() - readBefore, std::int64_t(1) << 20) << "a file that is no sound was read";
        if (!kAllocationsCostShadow) {
            EXPECT_LE(ResidentBytes() - before, std::int64_t(64) << 20);
        }
        ASSERT_EQ(chdir(g_folder.c_str()), 0);
    }
    fs::remove_all(room);
}

TEST_F(AudioOutputTest, NewestPressWinsOverFilesNotStartedYet)
{
    const fs::path tone = Tone("tone440.wav", 440, 10000, 0.5);
    std::vector<fs::path> huge;
    for (std::size_t i = 0; i < kHugeSparse.size(); ++i) {
        huge.push_back(g_folder / ("huge" + std::to_string(i)));
        WriteSparse(huge.back(), kHugeSparse[i].head, kHugeSparse[i].size);
    }
    // Alerts for the files dealt with before the tone came ring the display
    // bell, so the output holds nothing but the tone.
    SetAlertSoundPath("/nonexistent/bell.oga");
    const OutputTap tap(Output());
    for (int round = 0; round < 5; ++round) {
        for (const fs::path& path : huge) PlaySoundA(path.c_str(), nullptr, SND_ASYNC);
    }
    PlaySoundA(tone.c_str(), nullptr, SND_ASYNC);
    ASSERT_TRUE(WaitForSoundThread(10s));
    EXPECT_EQ(StartedSoundPath(), tone.string());

    // What is heard last is the tone, whole: neither cut short nor followed by an alert.
    const auto samples = tap.WaitUntil([&](const std::vector<std::int16_t>& written) {
        const std::size_t start = FirstAbove(written, 9000);
        return start != kNotFound && written.size() >= start + Samples(0.8);
    });
    const std::size_t start = FirstAbove(samples, 9000);
    ASSERT_NE(start, kNotFound) << "the tone was never heard";
    ASSERT_GE(samples.size(), start + Samples(0.8));
    EXPECT_NEAR(LeftZeroCrossings(samples, start, start + Samples(0.4)), 352, 6);  // 440 Hz over 0.4 s
    EXPECT_EQ(Peak(samples, start + Samples(0.55), start + Samples(0.8)), 0);
    for (const fs::path& path : huge) fs::remove(path);
}

TEST_F(AudioOutputTest, AlertSoundReachesTheOutput)
{
    if (!fs::exists(kThemeBell)) GTEST_SKIP() << "sound-theme-freedesktop is not installed";
    std::ofstream(g_folder / "notes.txt") << "not a sound";
    const OutputTap tap(Output());
    EXPECT_FALSE(Play(g_folder / "notes.txt"));
    EXPECT_NE(FirstAbove(tap.WaitForSound(1000), 1000), kNotFound);
}

TEST_F(AudioOutputTest, WithoutTheThemeTheDisplayBellRings)
{
    std::ofstream(g_folder / "notes.txt") << "not a sound";
    for (const char* alert : {"/nonexistent/bell.oga", "/dev/zero"}) {
        SCOPED_TRACE(alert);
        SetAlertSoundPath(alert);
        const int bells = m_bells;
        EXPECT_FALSE(Play(g_folder / "notes.txt"));
        EXPECT_EQ(m_bells, bells + 1);
        // The display belongs to the application's thread, never to the sound thread.
        EXPECT_EQ(m_bellThread, std::this_thread::get_id());
        EXPECT_EQ(StartedSoundPath(), "");
    }
}

TEST_F(AudioOutputTest, NamedPipeDoesNotBlock)
{
    const fs::path pipe = g_folder / "pipe.wav";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    PlaySoundA(pipe.c_str(), nullptr, SND_ASYNC);
    const bool caughtUp = WaitForSoundThread(10s);
    if (!caughtUp) {
        // Give the blocked open a writer so the test can finish and report.
        const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
    }
    ASSERT_TRUE(caughtUp) << "opening a named pipe blocked the sound thread";
    EXPECT_NE(StartedSoundPath(), pipe.string());
    ExpectAlert();
    fs::remove(pipe);
}

TEST_F(AudioOutputTest, ShippedSoundsAllPlayAndSayNothing)
{
    ASSERT_EQ(chdir(TAPSTORM_SOURCE_DIR), 0);
    LoadSounds();
    EXPECT_GE(g_soundCount, 6);
    EXPECT_LE(g_soundCount, 10);
    std::set<std::string> formats;
    testing::internal::CaptureStderr();
    for (std::int32_t i = 0; i < g_soundCount; ++i) {
        const std::string path = g_soundPaths[i];
        SCOPED_TRACE(path);
        formats.insert(fs::path(path).extension().string());
        PlaySoundA(nullptr, nullptr, SND_ASYNC);
        ASSERT_TRUE(WaitForSoundThread());
        const OutputTap tap(Output());
        EXPECT_TRUE(Play(path));
        EXPECT_NE(FirstAbove(tap.WaitForSound(1000), 1000), kNotFound) << "silent";
    }
    const OutputTap heardToTheEnd(Output());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(formats, (std::set<std::string>{".flac", ".mp3", ".ogg", ".wav"}));
    EXPECT_EQ(m_bells, 0);
}

// A newer press ends the opening of a file at its next read, whichever that is.
TEST_F(AudioOutputTest, ShippedSoundsCutShortWhileOpeningSayNothing)
{
    ASSERT_EQ(chdir(TAPSTORM_SOURCE_DIR), 0);
    LoadSounds();
    ASSERT_TRUE(WaitForSoundThread());  // the sound thread idles, so this one may use the mixer
    testing::internal::CaptureStderr();
    for (std::int32_t i = 0; i < g_soundCount; ++i) {
        for (int reads = 0; reads < 64; ++reads) {
            int asked = 0;
            Mix_Music* music = OpenSoundFile(g_soundPaths[i], [&] { return ++asked > reads; });
            if (music) Mix_FreeMusic(music);
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A file cut short under the toy while its opening reads it: each shipped
// sound, emptied before each of its opening's first 64 reads. Some decoders
// look behind a file's end again and again for a page that is gone; the
// opening must still end, and promptly.
TEST_F(AudioOutputTest, FileEmptiedWhileOpeningEndsTheOpening)
{
    ASSERT_EQ(chdir(TAPSTORM_SOURCE_DIR), 0);
    LoadSounds();
    ASSERT_TRUE(WaitForSoundThread());  // the sound thread idles, so this one may use the mixer
    const fs::path copy = g_folder / "shrinking";
    for (std::int32_t i = 0; i < g_soundCount; ++i) {
        SCOPED_TRACE(g_soundPaths[i]);
        for (int reads = 0; reads < 64; ++reads) {
            fs::copy_file(g_soundPaths[i], copy, fs::copy_options::overwrite_existing);
            auto ended = std::make_shared<std::promise<void>>();
            std::thread([ended, copy, reads] {
                int asked = 0;
                Mix_Music* music = OpenSoundFile(copy.c_str(), [&] {
                    if (asked++ == reads) fs::resize_file(copy, 0);
                    return false;
                });
                if (music) Mix_FreeMusic(music);
                SDL_TLSCleanup();  // SDL's error text, kept for threads it did not make
                ended->set_value();
            }).detach();
            ASSERT_EQ(ended->get_future().wait_for(10s), std::future_status::ready) << "emptied at read " << reads;
        }
    }
}

TEST_F(AudioOutputTest, OddByteNameIsPlayedExactly)
{
    const fs::path room = g_folder / "odd\xfe room\n";  // the folder the scan finds is kept as bytes too
    const std::string name = "\xff\xfe a 'b\" c\\d\ne.wav";
    fs::create_directories(room / "sounds");
    fs::copy_file(Tone("tone440.wav", 440, 10000, 0.5), room / "sounds" / name);
    ASSERT_EQ(chdir(room.c_str()), 0);
    LoadSounds();
    ASSERT_EQ(g_soundCount, 1);

    PlayRandomSound();
    ASSERT_TRUE(WaitForSoundThread());
    EXPECT_EQ(StartedSoundPath(), CurrentDirectory() + "/sounds/" + name);
    EXPECT_EQ(m_bells, 0);
}

// File Open and Save As move the working directory; what was scanned before
// must go on playing its own files, not names looked up in the new folder.
TEST_F(AudioOutputTest, EntriesPlayTheirOwnFilesAfterTheWorkingDirectoryMoves)
{
    const fs::path scanned = g_folder / "scannedroom";
    const fs::path elsewhere = g_folder / "elsewhere";
    fs::create_directories(scanned / "sounds");
    fs::create_directories(elsewhere);
    fs::copy_file(Tone("tone440.wav", 440, 10000, 0.5), scanned / "sounds" / "tone.wav");
    ASSERT_EQ(chdir(scanned.c_str()), 0);
    LoadSounds();
    ASSERT_EQ(g_soundCount, 1);
    const std::string expected = CurrentDirectory() + "/sounds/tone.wav";

    ASSERT_EQ(chdir(elsewhere.c_str()), 0);
    for (int press = 0; press < 3; ++press) {
        PlayRandomSound();
        ASSERT_TRUE(WaitForSoundThread());
        EXPECT_EQ(StartedSoundPath(), expected) << "press " << press;
    }
    EXPECT_EQ(m_bells, 0);
}

TEST_F(AudioOutputTest, SpokenNamesPlayThroughTheMixerAndANewPressCutsThem)
{
    Speech speech;
    speech.SetHelper(TAPSTORM_SPEECH_HELPER);
    speech.Start({QStringLiteral("en-US")});
    ASSERT_TRUE(speech.Wait());
    const auto clip = speech.SpokenName('W');
    ASSERT_NE(clip, nullptr);
    const OutputTap tap(Output());
    ASSERT_TRUE(PlaySoundClip(clip));
    ASSERT_TRUE(WaitForSoundThread());
    EXPECT_EQ(StartedSoundPath(), "speech:W");
    const auto spoken = tap.WaitForSound(1000, Samples(0.1));
    EXPECT_NE(FirstAbove(spoken, 1000), kNotFound) << "the name reached the output";

    const fs::path tone = Tone("tone440.wav", 440, 10000, 0.5);
    EXPECT_TRUE(Play(tone)) << "a new press cuts the name";
    EXPECT_EQ(m_bells, 0);

    // A clip the mixer cannot read is an unplayable sound like any other.
    const int bells = m_bells;
    ASSERT_TRUE(PlaySoundClip(std::make_shared<SoundClip>(SoundClip{"speech:?", {'n', 'o', 'p', 'e'}})));
    ASSERT_TRUE(WaitForSoundThread());
    ExpectAlert(bells);
}

// With sound off not even an unplayable entry's alert sounds.
TEST_F(AudioOutputTest, SoundOffReachesNothingAtAll)
{
    class CPlainEngine : public CPlayEngine {
    public:
        CWindowSurface window;
        CPlainEngine()
        {
            window.Resize(64, 64);
            CClientDC dc(&window);
            MakeCanvas(dc, 64, 64);
        }
        ~CPlainEngine() override { ReleaseCanvas(); }

    protected:
        CWindowSurface* ReactionWindow() override { return &window; }
    } engine;
    const fs::path folder = g_folder / "silent";
    fs::create_directories(folder / "sounds");
    std::ofstream(folder / "sounds" / "broken.wav") << "not a sound";
    ASSERT_EQ(chdir(folder.c_str()), 0);
    LoadSounds();
    ASSERT_EQ(g_soundCount, 1);

    engine.SetPlayOptions({.speak = true, .sound = false});
    for (int i = 0; i < 5; ++i) engine.ReactToPress('a');
    ASSERT_TRUE(WaitForSoundThread());
    EXPECT_EQ(StartedSoundPath(), "");
    EXPECT_EQ(m_bells, 0);

    engine.SetPlayOptions({});
    engine.ReactToPress();
    ASSERT_TRUE(WaitForSoundThread());
    ExpectAlert(0);  // the same press with sound on
}

TEST_F(AudioOutputTest, EmptyCatalogueTakesTheDrawAndPlaysNothing)
{
    const fs::path tone = Tone("tone440.wav", 440, 10000, 0.5);
    ASSERT_TRUE(Play(tone));
    SeedRandom(1);
    PlayRandomSound();
    ASSERT_TRUE(WaitForSoundThread());
    EXPECT_EQ(g_seed, 16807);
    EXPECT_EQ(StartedSoundPath(), tone.string());  // the sound already playing goes on
    EXPECT_EQ(m_bells, 0);
}

// Cases about the device's first opening. A process opens its output once and
// closing ends it for good, so ctest runs each of these in a process of its own
// (--gtest_filter=FirstOpening.<case>); among other tests they are skipped.
class FirstOpening : public testing::Test {
protected:
    void SetUp() override
    {
        if (testing::UnitTest::GetInstance()->test_to_run_count() != 1) GTEST_SKIP() << "needs a process of its own";
        ASSERT_TRUE(m_room.isValid());
        WriteTone(m_tone, 440, 10000, 0.5);
        SetDisplayBell([this] { ++m_bells; });
    }

    void TearDown() override { SetDisplayBell(nullptr); }

    // Asks for the file and waits for the sound thread; true when that file started.
    static bool Play(const fs::path& path)
    {
        const bool asked = PlaySoundA(path.c_str(), nullptr, SND_ASYNC);
        EXPECT_TRUE(WaitForSoundThread()) << "the sound thread is stuck on " << path;
        return asked && StartedSoundPath() == path.string();
    }

    QTemporaryDir m_room;
    int m_bells = 0;
    const fs::path m_tone = fs::path(m_room.path().toStdString()) / "tone440.wav";
};

TEST_F(FirstOpening, WithoutADeviceStaysSilentSaysSoOnceAndClosesForGood)
{
    setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Play(m_tone));
        EXPECT_FALSE(Play("readme.txt"));
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("no audio device"), kNotFound) << said;
    EXPECT_EQ(m_bells, 0);
    EXPECT_EQ(StartedSoundPath(), "");

    // A device that would open now is never tried: the output is closed for the rest of the process.
    CloseAudioOutput();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(PlaySoundA(m_tone.c_str(), nullptr, SND_ASYNC));
    EXPECT_TRUE(WaitForSoundThread(0ms));
    EXPECT_EQ(StartedSoundPath(), "");
    CloseAudioOutput();
}

TEST_F(FirstOpening, OpeningTheDeviceLeavesTheProcessSignalsAlone)
{
    const auto handler = [](int signal) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        return action.sa_handler;
    };
    const int watched[] = {SIGINT, SIGTERM, SIGHUP};
    std::vector<void (*)(int)> before;
    for (int signal : watched) before.push_back(handler(signal));
    ASSERT_TRUE(Play(m_tone));
    for (std::size_t i = 0; i < std::size(watched); ++i) {
        EXPECT_EQ(handler(watched[i]), before[i]) << "signal " << watched[i];
    }
}

}  // namespace
