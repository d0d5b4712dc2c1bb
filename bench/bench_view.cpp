// SPDX-License-Identifier: GPL-3.0-or-later
// A press through Qt's event path until the changed rectangle reaches the
// backing store, and a burst of queued key-downs draining from the event queue.
// BM_PressCopies counts the bytes each press copies on its way to the screen.
// BM_FadeTick and BM_PressWhileFading: what Fade Old Shapes costs, alone and
// in a press's latency.

#include "childlock.h"
#include "lockwindow.h"
#include "playengine.h"
#include "playtime.h"
#include "random.h"
#include "systemmetrics.h"
#include "tapstormview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

long ResidentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4;
}

std::unique_ptr<CTapstormView> MakeView(int width, int height)
{
    SetScreenSizeOverride(QSize(width, height));
    auto view = std::make_unique<CTapstormView>();
    view->Create(nullptr);
    view->Widget()->resize(width, height);
    view->ShowWindow(SW_SHOW);
    view->OnInitialUpdate();
    view->UpdateWindow();
    QApplication::processEvents();
    SeedRandom(1);
    return view;
}

void BM_PressThroughEventPath(benchmark::State& state)
{
    auto view = MakeView(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(view->Widget(), &press);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PressThroughEventPath)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);

// The same press in a child-lock window covering a screen of that size.
void BM_PressInLockWindow(benchmark::State& state)
{
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    CLockWindow window(nullptr);
    window.Create(nullptr);
    window.Widget()->resize(size);
    window.ShowWindow(SW_SHOW);
    window.SetUp(size);
    window.UpdateWindow();
    QApplication::processEvents();
    SeedRandom(1);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(window.Widget(), &press);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PressInLockWindow)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);

// A key going down and up in the running child lock: the lock's own watch
// over every key (the way out) comes on top of the drawing.
void BM_PressInChildLock(benchmark::State& state)
{
    CChildLock lock([] {});
    lock.Start();
    QWidget* widget = lock.PrimaryWindow()->Widget();
    QApplication::processEvents();
    SeedRandom(1);
    constexpr quint32 kKeyA = 38;  // X keycode
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, kKeyA, 0, 0, "a");
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, kKeyA, 0, 0, "a");
        QApplication::sendEvent(widget, &release);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PressInChildLock)->Unit(benchmark::kMicrosecond);

// The way-out logic alone for the same key down and up, without drawing.
void BM_ExitChordKeyDownUp(benchmark::State& state)
{
    std::int64_t now = 0;
    ExitChord chord([&now] { return now; });
    constexpr quint32 kKeyA = 38;
    for (auto _ : state) {
        now += 40;
        chord.OnKeyPress(kKeyA, Qt::Key_A, false);
        now += 40;
        chord.OnKeyRelease(kKeyA, Qt::Key_A, false);
        benchmark::DoNotOptimize(chord.Poll());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExitChordKeyDownUp)->Unit(benchmark::kNanosecond);

// This thread's processor time: unlike the wall clock, it leaves out the time
// other processes on a busy machine take from a press.
double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Keeps the event loop running for a while, as the window does between presses.
void IdleFor(std::chrono::milliseconds span)
{
    const auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {
        QApplication::processEvents();
        QThread::msleep(1);
    }
}

// The times of a run of presses at a steady interval, each through the event path.
struct PressTimes {
    std::vector<double> wall;
    double slowest = 0;
    double slowestCpu = 0;

    void Press(CTapstormView& view, int count, std::chrono::milliseconds interval)
    {
        for (int i = 0; i < count; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const double startCpu = ThreadMilliseconds();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
            QApplication::sendEvent(view.Widget(), &press);
            QApplication::processEvents();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            wall.push_back(ms);
            slowest = std::max(slowest, ms);
            slowestCpu = std::max(slowestCpu, ThreadMilliseconds() - startCpu);
            IdleFor(interval);
        }
    }
};

// The first presses after a set-up meet a fresh glyph font. Each iteration is a
// set-up (as File New does), a pause before the first press, then 100 presses
// at a steady interval. Reports the slowest of those presses and the spread of
// all of them by the wall clock, and the slowest by the window thread's
// processor time. The same 100 presses are then drawn again with the font
// warm, so the warm_ figures show what the shapes themselves cost.
// Arguments: width, height, pause before the first press and between presses (ms).
void BM_FirstPressesAfterSetUp(benchmark::State& state)
{
    constexpr int kPresses = 100;
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const std::chrono::milliseconds settle(state.range(2));
    const std::chrono::milliseconds interval(state.range(3));
    auto view = MakeView(width, height);
    PressTimes first;
    PressTimes warm;
    std::int32_t seed = 1;
    for (auto _ : state) {
        view->OnInitialUpdate();
        view->Invalidate();
        view->UpdateWindow();
        QApplication::processEvents();
        SeedRandom(seed);
        IdleFor(settle);
        first.Press(*view, kPresses, interval);
        state.PauseTiming();
        SeedRandom(seed++);
        warm.Press(*view, kPresses, interval);
        state.ResumeTiming();
    }
    std::sort(first.wall.begin(), first.wall.end());
    auto at = [&](double fraction) {
        return first.wall[static_cast<std::size_t>(fraction * static_cast<double>(first.wall.size() - 1))];
    };
    state.counters["slowest_ms"] = first.slowest;
    state.counters["slowest_cpu_ms"] = first.slowestCpu;
    state.counters["p50_ms"] = at(0.5);
    state.counters["p90_ms"] = at(0.9);
    state.counters["p99_ms"] = at(0.99);
    state.counters["warm_slowest_ms"] = warm.slowest;
    state.counters["warm_slowest_cpu_ms"] = warm.slowestCpu;
}
BENCHMARK(BM_FirstPressesAfterSetUp)
    ->Args({1920, 1080, 0, 0})
    ->Args({3840, 2160, 0, 0})
    ->Args({1920, 1080, 500, 20})
    ->Args({3840, 2160, 500, 20})
    ->ArgNames({"width", "height", "settle_ms", "interval_ms"})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The kinds of press BM_PressCopies measures.
enum class PressCase { SmallShape, FullShape, Glyph };

// Seeds whose press, as the view draws it, is that case by that route (0: straight
// on the window image, 1: on the canvas, then ORed onto the window image). A
// small shape is a box at most a tenth of each dimension; a full-window shape a
// box covering at least four fifths of each. Follows the order in which
// ReactToPress draws its random numbers: kind, route, then the shape.
std::vector<std::int32_t> PressSeeds(PressCase which, int route, int width, int height, std::size_t count)
{
    std::vector<std::int32_t> seeds;
    for (std::int32_t seed = 1; seeds.size() < count; ++seed) {
        SeedRandom(seed);
        const ShapeKind kind = RandomShapeKind();
        if (RandomCanvasRoute() != (route == 1)) continue;
        if (which == PressCase::Glyph) {
            if (kind == ShapeKind::Glyph) seeds.push_back(seed);
            continue;
        }
        if (kind != ShapeKind::Box) continue;
        const RECT box = RandomBox(width, height);
        const long long w = box.right - box.left;
        const long long h = box.bottom - box.top;
        const bool small = w * 10 <= width && h * 10 <= height;
        const bool full = w * 5 >= 4LL * width && h * 5 >= 4LL * height;
        if (which == PressCase::SmallShape ? small : full) seeds.push_back(seed);
    }
    return seeds;
}

// The bytes one press copies on its way to the screen, counted by the window
// surface where the copies happen, for a small shape, a full-window shape and a
// glyph, by either route: into the window image (from the canvas), from the
// window image into Qt's backing store, and the painted region Qt hands on to
// the display server (nothing reaches a server on the offscreen platform, but
// the region is the same; run under Xvfb with QT_QPA_PLATFORM=xcb for the
// server's part in the times). These figures depend only on the design, not on
// the machine's load; the wall-clock p50/p90/p99 of the same presses (key event
// to the paint's end, processEvents included) stand beside them. Every seed is
// pressed once before the measured run, so glyphs are already rasterised.
// Arguments: case (0 small shape, 1 full-window shape, 2 glyph), route, width, height.
void BM_PressCopies(benchmark::State& state)
{
    constexpr std::size_t kSeeds = 16;
    const auto which = static_cast<PressCase>(state.range(0));
    const int route = static_cast<int>(state.range(1));
    const int width = static_cast<int>(state.range(2));
    const int height = static_cast<int>(state.range(3));
    auto view = MakeView(width, height);
    const RECT client = view->GetClientRect();
    const std::vector<std::int32_t> seeds = PressSeeds(which, route, client.right, client.bottom, kSeeds);
    auto press = [&](std::int32_t seed) {
        SeedRandom(seed);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(view->Widget(), &key);
        QApplication::processEvents();
    };
    for (std::int32_t seed : seeds) press(seed);
    CWindowSurface::CopyCounts& copies = view->Surface()->Copies();
    const CWindowSurface::CopyCounts before = copies;
    std::vector<double> wall;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        press(seeds[next++ % seeds.size()]);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const double presses = static_cast<double>(wall.size());
    const double intoImage = static_cast<double>(copies.intoImage - before.intoImage) / presses;
    const double toBackingStore = static_cast<double>(copies.toBackingStore - before.toBackingStore) / presses;
    const double toServer = static_cast<double>(copies.toServer - before.toServer) / presses;
    std::sort(wall.begin(), wall.end());
    auto at = [&](double fraction) {
        return wall[static_cast<std::size_t>(fraction * static_cast<double>(wall.size() - 1))];
    };
    state.counters["into_image_B"] = intoImage;
    state.counters["to_backing_store_B"] = toBackingStore;
    state.counters["to_server_B"] = toServer;
    state.counters["copied_B"] = intoImage + toBackingStore + toServer;
    // The same in full-window copies, to show whether any press copies more than its region.
    state.counters["window_copies"] = (intoImage + toBackingStore + toServer) / static_cast<double>(CWindowSurface::BytesOf(client));
    state.counters["p50_ms"] = at(0.5);
    state.counters["p90_ms"] = at(0.9);
    state.counters["p99_ms"] = at(0.99);
    state.counters["rss_MB"] = static_cast<double>(ResidentKilobytes()) / 1024.0;
    static const char* const kCaseNames[] = {"small shape", "full-window shape", "glyph"};
    static const char* const kRouteNames[] = {"window", "canvas"};
    state.SetLabel(std::string(kCaseNames[state.range(0)]) + " " + kRouteNames[route]);
}

void PressCopiesArguments(benchmark::internal::Benchmark* bench)
{
    for (auto [width, height] : {std::pair{1920, 1080}, std::pair{3840, 2160}})
        for (int which : {0, 1, 2})
            for (int route : {0, 1}) bench->Args({which, route, width, height});
}
BENCHMARK(BM_PressCopies)
    ->Apply(PressCopiesArguments)
    ->ArgNames({"case", "route", "width", "height"})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

// Fade Old Shapes on a window full of black, the farthest any colour is from
// the light blue: every pixel changes at every pass. Each iteration is one tick
// as the window's timer runs it (the band stepped, then its paint), driven here
// by hand with the timer stopped. cpu_percent is the share of one core the
// fading takes at the pace the window ticks: time per tick times ticks a second.
// max_tick_ms is the longest a press could wait behind a tick.
// Arguments: width, height.
void BM_FadeTick(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    auto view = MakeView(width, height);
    const RECT client = view->GetClientRect();
    auto fillBlack = [&] {
        view->Surface()->Image().fill(0xFF000000);
        view->Surface()->Present(client);
        QApplication::processEvents();
        view->ApplyPlayOptions({});
        view->ApplyPlayOptions({.fade = true});
        view->KillTimer(CTapstormView::kFadeTimer);
    };
    fillBlack();
    // 32 passes from black stay full-window: every channel still 128 or more levels away.
    const int ticksPerPass = Fader::TicksPerPass(client);
    const int ticksFromBlack = ticksPerPass * 32;
    int ticks = 0;
    double cpu = 0;
    double slowest = 0;
    for (auto _ : state) {
        if (ticks > 0 && ticks % ticksFromBlack == 0) {
            state.PauseTiming();
            fillBlack();
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        const double startCpu = ThreadMilliseconds();
        view->FadeTick();
        QApplication::processEvents();
        cpu += ThreadMilliseconds() - startCpu;
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++ticks;
    }
    const double ticksPerSecond = 1000.0 / static_cast<double>(Fader::TickInterval(client).count());
    state.counters["ticks_per_pass"] = ticksPerPass;
    state.counters["ticks_per_s"] = ticksPerSecond;
    state.counters["cpu_ms_per_tick"] = cpu / ticks;
    state.counters["max_tick_ms"] = slowest;
    state.counters["cpu_percent"] = cpu / ticks * ticksPerSecond / 10.0;
}
BENCHMARK(BM_FadeTick)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->ArgNames({"width", "height"})
    ->Iterations(1536)
    ->Unit(benchmark::kMicrosecond);

// Press latency in a real run with fading off, on, or every option on: the window's own
// timer ticks while the event loop idles between presses, as in play, and a
// tick that falls due meanwhile runs in the press's own event processing. The
// window starts full of black, so the whole window fades throughout the run
// (600 presses over about 12 s, under the 15 s fading takes). Each press is
// timed from its key event to the end of its paint, as BM_PressCopies does, by
// the wall clock and by this thread's processor time (which leaves out what
// other processes on a busy machine take); the gaps between presses vary from
// 5 to 34 ms so presses meet the ticks at every phase.
// The third case turns on every option a parent may set that changes a
// press (all but speech, which needs the spoken names made first), with a
// play time limit that every press checks and that is not reached.
// Arguments: width, height, options (0 all off, 1 fading, 2 all on).
const PlayOptions kLatencyCases[] = {
    {},
    {.fade = true},
    {.showKey = true, .clearEvery = kMenuClearEvery, .bold = true, .volume = kVolumeLoud, .fade = true,
     .bedtime = true, .playTime = kPlayTime30},
};
const char* const kLatencyNames[] = {"fading off", "fading on", "all options on"};

void BM_PressWhileFading(benchmark::State& state)
{
    constexpr int kPresses = 600;
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const PlayOptions& options = kLatencyCases[state.range(2)];
    auto view = MakeView(width, height);
    PlayTime playTime;
    playTime.SetLimit(std::chrono::minutes(kPlayTimeMinutes[options.playTime]), PlayTime::Clock::now());
    view->SetPlayTime(&playTime);
    std::vector<double> wall;
    std::vector<double> cpu;
    for (auto _ : state) {
        view->Surface()->Image().fill(0xFF000000);
        view->Surface()->Present(view->GetClientRect());
        QApplication::processEvents();
        view->ApplyPlayOptions(options);
        SeedRandom(1);
        for (int i = 0; i < kPresses; ++i) {
            IdleFor(std::chrono::milliseconds(5 + i * 37 % 30));
            const auto start = std::chrono::steady_clock::now();
            const double startCpu = ThreadMilliseconds();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
            QApplication::sendEvent(view->Widget(), &press);
            QApplication::processEvents();
            wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            cpu.push_back(ThreadMilliseconds() - startCpu);
        }
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    auto at = [](const std::vector<double>& sorted, double fraction) {
        return sorted[static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1))];
    };
    state.counters["p50_ms"] = at(wall, 0.5);
    state.counters["p90_ms"] = at(wall, 0.9);
    state.counters["p99_ms"] = at(wall, 0.99);
    state.counters["cpu_p50_ms"] = at(cpu, 0.5);
    state.counters["cpu_p90_ms"] = at(cpu, 0.9);
    state.counters["cpu_p99_ms"] = at(cpu, 0.99);
    state.SetLabel(kLatencyNames[state.range(2)]);
}
BENCHMARK(BM_PressWhileFading)
    ->ArgsProduct({{1920}, {1080}, {0, 1, 2}})
    ->ArgsProduct({{3840}, {2160}, {0, 1, 2}})
    ->ArgNames({"width", "height", "options"})
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

void BM_QueuedKeyBurst(benchmark::State& state)
{
    constexpr int kBurst = 1000;
    auto view = MakeView(1920, 1080);
    const long residentBefore = ResidentKilobytes();
    for (auto _ : state) {
        for (int i = 0; i < kBurst; ++i)
            QCoreApplication::postEvent(view->Widget(),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a", i > 0));
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kBurst);
    state.counters["per_press_us"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kBurst),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["rss_growth_kB"] = static_cast<double>(ResidentKilobytes() - residentBefore);
}
BENCHMARK(BM_QueuedKeyBurst)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
