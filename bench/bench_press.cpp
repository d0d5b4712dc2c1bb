// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one press by shape kind and route on full-HD and 4K screens,
// with the canvas route's full-client clear and composite as the baseline.
// Every iteration is a real ReactToPress, from a seed chosen so that the press
// draws the kind and route asked for; boxes and ellipses are also chosen to be
// about a quarter of the width and height, the typical size, so both routes
// draw shapes of the same size.

#include "playengine.h"
#include "random.h"
#include "windowsurface.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

class CBenchView : public CPlayEngine {
public:
    CBenchView(int width, int height)
    {
        m_window.Resize(width, height);
        CClientDC dc(&m_window);
        MakeCanvas(dc, width, height);
        m_window.Image().fill(PixelFromColour(kBackgroundColour));
        // Steady state: every glyph already rasterised once.
        for (char glyph : std::string_view(g_glyphs)) m_glyphFont.Glyph(static_cast<unsigned char>(glyph));
    }

protected:
    CWindowSurface* ReactionWindow() override { return &m_window; }

private:
    CWindowSurface m_window;
};

// Kept across benchmarks so each size rasterises its glyphs once; emptied
// before the application object goes.
std::map<std::pair<int, int>, std::unique_ptr<CBenchView>> g_views;

CBenchView& ViewFor(int width, int height)
{
    auto& view = g_views[{width, height}];
    if (!view) view = std::make_unique<CBenchView>(width, height);
    return *view;
}

// Seeds whose press draws this kind and route (0: canvas, 1: window) and,
// for boxes and ellipses, a shape within 10% of a quarter of each dimension.
std::vector<std::int32_t> SeedsFor(ShapeKind kind, int route, int width, int height, std::size_t count)
{
    std::vector<std::int32_t> seeds;
    for (std::int32_t seed = 1; seeds.size() < count; ++seed) {
        SeedRandom(seed);
        if (RandomShapeKind() != kind) continue;
        if (RandomCanvasRoute() != (route == 0)) continue;
        if (kind != ShapeKind::Glyph) {
            const RECT box = RandomBox(width, height);
            const int w = box.right - box.left;
            const int h = box.bottom - box.top;
            if (std::abs(w - width / 4) * 10 > width / 4 || std::abs(h - height / 4) * 10 > height / 4) continue;
        }
        seeds.push_back(seed);
    }
    return seeds;
}

// Arguments: kind, route (0 canvas, 1 window, 2 canvas with full-client clear and composite), width, height.
void BM_Press(benchmark::State& state)
{
    const auto kind = static_cast<ShapeKind>(state.range(0));
    const int route = static_cast<int>(state.range(1));
    const int width = static_cast<int>(state.range(2));
    const int height = static_cast<int>(state.range(3));
    const std::vector<std::int32_t> seeds = SeedsFor(kind, route == 1 ? 1 : 0, width, height, 64);
    CBenchView& view = ViewFor(width, height);
    view.SetFullCanvasComposite(route == 2);
    std::size_t next = 0;
    for (auto _ : state) {
        SeedRandom(seeds[next++ % seeds.size()]);
        view.ReactToPress();
    }
    view.SetFullCanvasComposite(false);
    static const char* const kKindNames[] = {"glyph", "box", "ellipse"};
    static const char* const kRouteNames[] = {"canvas", "window", "canvas-full-baseline"};
    state.SetLabel(std::string(kKindNames[static_cast<int>(kind)]) + " " + kRouteNames[route]);
}

// The one-off cost of a glyph the first time it is drawn at screen height.
void BM_GlyphFirstUse(benchmark::State& state)
{
    const int height = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        CFont font;
        CreateGlyphFont(font, height);
        state.ResumeTiming();
        font.Glyph('W');
    }
}

void PressArguments(benchmark::internal::Benchmark* bench)
{
    for (auto [width, height] : {std::pair{1920, 1080}, std::pair{3840, 2160}})
        for (int kind : {0, 1, 2})
            for (int route : {1, 0, 2}) bench->Args({kind, route, width, height});
}

}  // namespace

BENCHMARK(BM_Press)->Apply(PressArguments)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GlyphFirstUse)->Arg(1080)->Arg(2160)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_views.clear();
    return 0;
}
