// SPDX-License-Identifier: GPL-3.0-or-later
// How long a press waits on sound: PlayRandomSound for a small WAV, a 200 MB
// WAV, MP3s, a 200 MB file that is not a sound (it plays the alert), 2 GB
// sparse files that only begin like a MIDI file or a RIFF file, and LoadSounds
// over a folder of 10,000 files. Reported times are the mean of the
// timed calls; median_us is the figure to hold against the targets (a play
// under 1 ms, a scan under 50 ms). A play only hands the file to the sound
// thread; settle_ms is how long that thread then took to start the last press's
// sound (or its alert).

#include "audiooutput.h"
#include "soundcatalogue.h"
#include "wavfile.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path g_scratch;

// A WAV of a repeated 441 Hz tone, about `megabytes` long.
void WriteLongWav(const fs::path& path, std::uint32_t megabytes)
{
    const std::string block = ToneFrames(441, 8000, kWavRate / 441 * 2600);  // whole periods, about 1 MB
    WriteWav(path, block, std::max<std::uint32_t>(1, megabytes * (1u << 20) / std::uint32_t(block.size())));
}

// A large file that is not a sound at all, such as a video dropped into the folder.
void WriteNotSound(const fs::path& path, std::uint32_t megabytes)
{
    const std::string block(1 << 20, 'x');
    std::ofstream out(path, std::ios::binary);
    for (std::uint32_t i = 0; i < megabytes; ++i) out << block;
}

// A 2 GB file that costs no disk: the signature, then a hole.
void WriteSparse(const fs::path& path, const char* signature)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return;
    const bool written = write(fd, signature, std::strlen(signature)) == ssize_t(std::strlen(signature));
    if (!written || ftruncate(fd, off_t(2) << 30) != 0) std::fprintf(stderr, "cannot make %s\n", path.c_str());
    close(fd);
}

// The shipped Ogg Vorbis file, then a hole up to 2 GB: the Ogg check reads all
// of it, then the decoder's search for the last page gives up at the opening's read limit.
void WriteSparseOgg(const fs::path& path)
{
    fs::copy_file(fs::path(TAPSTORM_SOURCE_DIR) / "sounds" / "chime.ogg", path);
    fs::resize_file(path, std::uintmax_t(2) << 30);
}

// The shipped MP3 repeated end to end: a long stream of valid frames.
void WriteLongMp3(const fs::path& path, int repeats)
{
    std::ifstream in(fs::path(TAPSTORM_SOURCE_DIR) / "sounds" / "whistle.mp3", std::ios::binary);
    const std::string frames((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < repeats; ++i) out << frames;
}

double MedianUs(std::vector<double> seconds)
{
    if (seconds.empty()) return 0;
    std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
    return seconds[seconds.size() / 2] * 1e6;
}

void Report(benchmark::State& state, const std::vector<double>& seconds)
{
    if (seconds.empty()) return;
    state.counters["median_us"] = MedianUs(seconds);
    state.counters["max_us"] = *std::max_element(seconds.begin(), seconds.end()) * 1e6;
}

template <typename Call>
double Timed(benchmark::State& state, Call call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    return seconds;
}

// Runs in a room whose sounds/ folder holds the one file, so every draw plays it.
void PlayOne(benchmark::State& state, const fs::path& file, const char* expectedStart = nullptr)
{
    const fs::path room = g_scratch / ("room-" + file.filename().string());
    fs::create_directories(room / "sounds");
    std::error_code notLinked;
    fs::create_hard_link(file, room / "sounds" / file.filename(), notLinked);
    if (notLinked) fs::copy_file(file, room / "sounds" / file.filename());
    char home[PATH_MAX];
    if (!getcwd(home, sizeof home) || chdir(room.c_str()) != 0) {
        state.SkipWithError("cannot enter the scratch folder");
        return;
    }
    ResetSoundCatalogue();
    LoadSounds();
    char scanned[PATH_MAX];
    const std::string expected = expectedStart ? expectedStart
                                 : getcwd(scanned, sizeof scanned)
                                     ? std::string(scanned) + "/sounds/" + file.filename().string()
                                     : std::string();

    std::vector<double> seconds;
    for (auto _ : state) seconds.push_back(Timed(state, PlayRandomSound));
    const auto settling = std::chrono::steady_clock::now();
    const bool settled = WaitForSoundThread(std::chrono::minutes(5));
    const std::chrono::duration<double, std::milli> settle = std::chrono::steady_clock::now() - settling;
    if (!settled || StartedSoundPath() != expected) state.SkipWithError(("did not start: " + expected).c_str());
    Report(state, seconds);
    state.counters["settle_ms"] = settle.count();

    PlaySoundA(nullptr, nullptr, SND_ASYNC);
    WaitForSoundThread();
    ResetSoundCatalogue();
    if (chdir(home) != 0) state.SkipWithError("cannot return to the working folder");
    fs::remove_all(room);
}

void BM_PlaySmallWav(benchmark::State& state)
{
    PlayOne(state, fs::path(TAPSTORM_SOURCE_DIR) / "sounds" / "boing.wav");
}

void BM_PlayWav200MB(benchmark::State& state)
{
    PlayOne(state, g_scratch / "huge.wav");
}

void BM_PlayMp3(benchmark::State& state)
{
    PlayOne(state, fs::path(TAPSTORM_SOURCE_DIR) / "sounds" / "whistle.mp3");
}

void BM_PlayMp3Long(benchmark::State& state)
{
    PlayOne(state, g_scratch / "long.mp3");
}

void BM_PlayNotSound200MB(benchmark::State& state)
{
    PlayOne(state, g_scratch / "huge.bin", kThemeBell);
}

void BM_PlaySparseMidi2GB(benchmark::State& state)
{
    PlayOne(state, g_scratch / "sparse.mid", kThemeBell);
}

void BM_PlaySparseRiff2GB(benchmark::State& state)
{
    PlayOne(state, g_scratch / "sparse.wav", kThemeBell);
}

void BM_PlaySparseOgg2GB(benchmark::State& state)
{
    PlayOne(state, g_scratch / "sparse.ogg", kThemeBell);
}

void BM_LoadSounds10000(benchmark::State& state)
{
    const fs::path room = g_scratch / "room-many";
    fs::create_directories(room / "sounds");
    for (int i = 0; i < 10000; ++i) std::ofstream(room / "sounds" / ("sound" + std::to_string(i) + ".wav"));
    char home[PATH_MAX];
    if (!getcwd(home, sizeof home) || chdir(room.c_str()) != 0) {
        state.SkipWithError("cannot enter the scratch folder");
        return;
    }
    std::vector<double> seconds;
    for (auto _ : state) {
        ResetSoundCatalogue();
        seconds.push_back(Timed(state, LoadSounds));
        if (g_soundCount != 10000) state.SkipWithError("not every file was listed");
    }
    Report(state, seconds);
    ResetSoundCatalogue();
    if (chdir(home) != 0) state.SkipWithError("cannot return to the working folder");
    fs::remove_all(room);
}

BENCHMARK(BM_PlaySmallWav)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayWav200MB)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayMp3)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayMp3Long)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayNotSound200MB)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaySparseMidi2GB)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaySparseRiff2GB)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaySparseOgg2GB)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSounds10000)->UseManualTime()->Iterations(50)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Measure the mixer's real work without sounding the speakers, unless told otherwise.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    const QTemporaryDir scratch;
    if (!scratch.isValid()) return 1;
    g_scratch = scratch.path().toStdString();
    WriteLongWav(g_scratch / "huge.wav", 200);
    WriteLongMp3(g_scratch / "long.mp3", 2000);
    WriteNotSound(g_scratch / "huge.bin", 200);
    WriteSparse(g_scratch / "sparse.mid", "MThd");
    WriteSparse(g_scratch / "sparse.wav", "RIFF");
    WriteSparseOgg(g_scratch / "sparse.ogg");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseAudioOutput();
    return 0;
}
