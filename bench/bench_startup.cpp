// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first paint of the play view, in process and offscreen:
// the translations for the language loaded (as the program's entry does),
// InitInstance, and the events until the view has painted. The C locale
// (no translation) against German (the program's and Qt's translations).

#include "framewnd.h"
#include "tapstormapp.h"
#include "translations.h"
#include "view.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

void BM_StartUpToFirstPaint(benchmark::State& state)
{
    const QStringList languages{state.range(0) ? QStringLiteral("de") : QStringLiteral("C")};
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    for (auto _ : state) {
        AfxLoadTranslations(kTranslations, languages);
        auto app = std::make_unique<CTapstormApp>();
        if (!app->InitInstance()) {
            state.SkipWithError("InitInstance failed");
            break;
        }
        PaintWatch watch;
        QWidget* view = app->m_pMainWnd->GetActiveView()->Widget();
        view->installEventFilter(&watch);
        QElapsedTimer timeout;
        timeout.start();
        while (!watch.painted && timeout.elapsed() < 5000) QCoreApplication::processEvents();
        view->removeEventFilter(&watch);
        state.PauseTiming();
        app->ExitInstance();
        app.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    AfxLoadTranslations(kTranslations, {});
    state.SetLabel(languages.constFirst().toStdString());
}
BENCHMARK(BM_StartUpToFirstPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
