// SPDX-License-Identifier: GPL-3.0-or-later
// A press through Qt's event path until the changed rectangle reaches the
// backing store, and a burst of queued key-downs draining from the event queue.

#include "childlock/childlock.h"
#include "childlock/lockwindow.h"
#include "framework/systemmetrics.h"
#include "random.h"
#include "tapstormview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <memory>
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
