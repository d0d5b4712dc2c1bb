// A press through Qt's event path until the changed rectangle reaches the
// backing store, and a burst of queued key-downs draining from the event queue.

#include "childlock/lockwindow.h"
#include "framework/systemmetrics.h"
#include "random.h"
#include "tapstormview.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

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

void BM_QueuedKeyBurst(benchmark::State& state)
{
    constexpr int burst = 1000;
    auto view = MakeView(1920, 1080);
    const long residentBefore = ResidentKilobytes();
    for (auto _ : state) {
        for (int i = 0; i < burst; ++i)
            QCoreApplication::postEvent(view->Widget(),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a", i > 0));
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * burst);
    state.counters["per_press_us"] =
        benchmark::Counter(static_cast<double>(state.iterations() * burst),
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
