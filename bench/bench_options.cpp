// SPDX-License-Identifier: GPL-3.0-or-later
// What the play options cost. A press with each option on against all off
// (median and 99th percentile of single presses); making the 36 spoken names
// (time to the first name and to all of them, the speech helper's start
// included, and resident memory added to the toy); and the mouse moved 10,000
// times a second for 2 s over a real play view (shapes drawn, and how long
// the event queue takes to empty once the moves stop).
//
// Speech runs first, so the memory it adds (the clips; espeak-ng runs in
// the helper) is all its own. Presses hand their sound to a sink that
// does nothing, so every option is measured without the sound thread.

#include "audiooutput.h"
#include "random.h"
#include "soundcatalogue.h"
#include "playtime.h"
#include "speech.h"
#include "systemmetrics.h"
#include "tapstormview.h"
#include "windowsurface.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

class CBenchEngine : public CPlayEngine {
public:
    CBenchEngine()
    {
        m_window.Resize(kWidth, kHeight);
        CClientDC dc(&m_window);
        MakeCanvas(dc, kWidth, kHeight);
        m_window.Image().fill(PixelFromColour(kBackgroundColour));
        for (char glyph : std::string(g_glyphs)) m_glyphFont.Glyph(static_cast<unsigned char>(glyph));
    }
    ~CBenchEngine() override { ReleaseCanvas(); }

protected:
    CWindowSurface* ReactionWindow() override { return &m_window; }

private:
    CWindowSurface m_window;
};

double ThreadCpuMicros()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// One catalogue entry, so every press hands the sink a request.
char g_entry[] = "sounds/one.wav";
char* g_entries[] = {g_entry};
std::atomic<int> g_requests{0};

void UseCountingSink()
{
    g_soundPaths = g_entries;
    g_soundCount = g_soundCapacity = 1;
    SetSoundSink([](const char*, const std::shared_ptr<const SoundClip>&) { ++g_requests; });
}

// The spoken names the presses below play, made once by the first benchmark.
Speech& BenchSpeech()
{
    static Speech speech;
    return speech;
}

void BM_SpeechSynthesis(benchmark::State& state)
{
    Speech& speech = BenchSpeech();
    speech.SetHelper(TAPSTORM_SPEECH_HELPER);
    for (auto _ : state) {
        const double before = ResidentMegabytes();
        speech.Start({QStringLiteral("en-US")});
        speech.Wait();
        state.counters["first_name_ms"] = static_cast<double>(speech.FirstNameTime().count()) / 1000.0;
        state.counters["all_names_ms"] = static_cast<double>(speech.SynthesisTime().count()) / 1000.0;
        state.counters["rss_added_MB"] = ResidentMegabytes() - before;
        std::size_t bytes = 0;
        for (char glyph : std::string(g_glyphs))
            if (auto clip = speech.SpokenName(glyph)) bytes += clip->wav.size();
        state.counters["clips_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    }
    state.SetLabel(speech.Voice());
}

const PlayOptions kOptionCases[] = {
    {},
    {.showKey = true},
    {.speak = true},
    {.sound = false},
    {.drawOnMove = true},
    {.clearEvery = kMenuClearEvery},
    {.bold = true},
    {.fade = true},  // the press alone: bench_view times fading with its ticks
    {.bedtime = true},
    {.showKey = true, .speak = true, .sound = true, .drawOnMove = true, .clearEvery = kMenuClearEvery, .bold = true,
     .volume = kVolumeLoud, .fade = true, .bedtime = true, .playTime = kPlayTime30},
};
const char* const kOptionNames[] = {"all off", "show key", "speak", "sound off", "draw on move", "clear every 30",
                                    "bold", "fade", "bedtime", "all on"};

// Each iteration is one press typing 'a'..'z' in turn (a key press either way);
// the seed runs on, so kinds and routes mix as in play.
void BM_PressWithOption(benchmark::State& state)
{
    static CBenchEngine engine;
    UseCountingSink();
    engine.SetSpeech(&BenchSpeech());
    engine.SetPlayOptions(kOptionCases[state.range(0)]);
    // A limit that is not reached: every press checks it, as in play.
    static PlayTime playTime;
    playTime.SetLimit(std::chrono::minutes(kPlayTimeMinutes[kOptionCases[state.range(0)].playTime]),
                      PlayTime::Clock::now());
    engine.SetPlayTime(&playTime);
    SeedRandom(20240601);
    int next = 0;
    for (int i = 0; i < 300; ++i) engine.ReactToPress(static_cast<char>('a' + next++ % 26));  // warm caches
    std::vector<double> micros, cpuMicros;
    micros.reserve(static_cast<std::size_t>(state.max_iterations));
    cpuMicros.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const double cpuStart = ThreadCpuMicros();
        const auto start = std::chrono::steady_clock::now();
        engine.ReactToPress(static_cast<char>('a' + next++ % 26));
        const auto end = std::chrono::steady_clock::now();
        cpuMicros.push_back(ThreadCpuMicros() - cpuStart);
        const double us = std::chrono::duration<double, std::micro>(end - start).count();
        micros.push_back(us);
        state.SetIterationTime(us / 1e6);
    }
    std::sort(micros.begin(), micros.end());
    std::sort(cpuMicros.begin(), cpuMicros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    // The thread's own CPU time: the same presses without other processes' share of the cores.
    state.counters["cpu_median_us"] = cpuMicros[cpuMicros.size() / 2];
    state.counters["cpu_p99_us"] = cpuMicros[cpuMicros.size() * 99 / 100];
    state.SetLabel(kOptionNames[state.range(0)]);
    SetSoundSink(nullptr);
}

// A producer thread hands over 20,000 moves 100 us apart, one pixel each along a
// line that goes back and forth across the view; the window thread handles
// them as they come, as it would input from the display.
void BM_MouseMovesAt10kHz(benchmark::State& state)
{
    SetScreenSizeOverride(QSize(kWidth, kHeight));
    CTapstormView view;
    view.Create(nullptr);
    view.Widget()->resize(kWidth, kHeight);
    view.ShowWindow(SW_SHOW);
    view.OnInitialUpdate();
    view.ApplyPlayOptions({.drawOnMove = true});
    UseCountingSink();
    constexpr int kMoves = 20000;
    constexpr int kSpan = 1000;
    for (auto _ : state) {
        QCoreApplication::processEvents();
        g_requests = 0;
        std::atomic<bool> done{false};
        std::chrono::steady_clock::time_point lastPosted;
        std::thread producer([&] {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i <= kMoves; ++i) {
                std::this_thread::sleep_until(start + std::chrono::microseconds(100 * i));
                const int step = i % (2 * kSpan);
                const QPointF at(100 + (step < kSpan ? step : 2 * kSpan - step), 300);
                // Input events belong to the window thread (they register their
                // pointing device): only the hand-over is made on this thread.
                QWidget* widget = view.Widget();
                QMetaObject::invokeMethod(widget, [widget, at] {
                    QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                    QCoreApplication::sendEvent(widget, &move);
                }, Qt::QueuedConnection);
            }
            lastPosted = std::chrono::steady_clock::now();
            done = true;
        });
        while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        producer.join();
        QCoreApplication::processEvents();
        const auto drained = std::chrono::steady_clock::now();
        state.counters["shapes"] = g_requests.load();
        state.counters["expected_shapes"] = kMoves / (std::min(kWidth, kHeight) / 10.0);
        state.counters["backlog_ms"] = std::chrono::duration<double, std::milli>(drained - lastPosted).count();
    }
    SetSoundSink(nullptr);
    SetScreenSizeOverride(std::nullopt);
}

}  // namespace

BENCHMARK(BM_SpeechSynthesis)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressWithOption)
    ->DenseRange(0, static_cast<int>(std::size(kOptionCases)) - 1)
    ->Iterations(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MouseMovesAt10kHz)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_soundPaths = nullptr;
    g_soundCount = g_soundCapacity = 0;
    return 0;
}
