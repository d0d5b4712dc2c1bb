// SPDX-License-Identifier: GPL-3.0-or-later
// Fading: one step of it on plain pixels, then the engine's passes over what
// presses drew, by the window route and the canvas route, Fade Old Shapes off
// and on, and fading the whole window away.

#include "fadestep.h"
#include "playengine.h"
#include "random.h"
#include "windowsurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kLightBlue = PixelFromColour(kBackgroundColour);

TEST(FadeStep, EachChannelMovesAtMostTheStepAndStopsAtTheColour)
{
    const struct {
        std::uint32_t before;
        int step;
        std::uint32_t after;
    } cases[] = {
        {0xFF000000, 4, 0xFF040404},  // black: every channel up
        {0xFFFFFFFF, 4, 0xFFFBFBFF},  // white: red and green down, blue already there
        {0xFF7E82FC, 4, 0xFF8080FF},  // within the step: exactly the colour
        {0xFF808000, 255, 0xFF8080FF},
        {0xFF8080FF, 4, 0xFF8080FF},
        {0xFF10F0F0, 1, 0xFF11EFF1},
        {0xFF000000, 0, 0xFF000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        SCOPED_TRACE(c.step);
        // Seven pixels: the vector path and the pixels left over both see the case.
        QImage image(7, 1, QImage::Format_RGB32);
        image.fill(c.before);
        const FadeStepResult result = FadeTowards(image, RECT{0, 0, 7, 1}, kBackgroundColour, c.step);
        for (int x = 0; x < 7; ++x) EXPECT_EQ(image.pixel(x, 0), c.after) << x;
        EXPECT_EQ(IsRectEmpty(result.changed), c.before == c.after);
        EXPECT_EQ(IsRectEmpty(result.apart), c.after == kLightBlue);
    }
}

TEST(FadeStep, TouchesOnlyItsAreaAndBoundsTheRowsThatChangeOrStayApart)
{
    QImage image(40, 10, QImage::Format_RGB32);
    image.fill(kLightBlue);
    image.setPixel(5, 3, 0xFF7F80FF);  // one step from light blue
    image.setPixel(30, 6, 0xFF000000);
    image.setPixel(39, 9, 0xFF000000);  // outside the area
    const FadeStepResult result = FadeTowards(image, RECT{2, 1, 35, 8}, kBackgroundColour, 1);
    EXPECT_EQ(result.changed, (RECT{2, 3, 35, 7}));
    EXPECT_EQ(result.apart, (RECT{2, 6, 35, 7}));
    EXPECT_EQ(image.pixel(5, 3), kLightBlue);
    EXPECT_EQ(image.pixel(30, 6), 0xFF010101u);
    EXPECT_EQ(image.pixel(39, 9), 0xFF000000u);
    EXPECT_EQ(FadeTowards(image, RECT{-5, -5, 100, 100}, kBackgroundColour, 1).apart, (RECT{0, 6, 40, 10}));
}

TEST(FadePace, TicksPerPassGrowWithTheWindowSoBandsStaySmall)
{
    const struct {
        RECT client;
        int ticks;
        std::chrono::milliseconds interval;
    } cases[] = {
        {RECT{0, 0, 200, 100}, 4, 60ms},
        {RECT{0, 0, 1920, 1080}, 12, 20ms},
        {RECT{0, 0, 3840, 2160}, 48, 5ms},
        {RECT{0, 0, 7680, 4320}, 48, 5ms},
        {RECT{}, 4, 60ms},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fader::TicksPerPass(c.client), c.ticks) << c.client.right;
        EXPECT_EQ(Fader::TickInterval(c.client), c.interval) << c.client.right;
    }
    // 64 passes take any colour to the background: about 15 seconds.
    EXPECT_EQ(255 * 256 / Fader::kOldShapesRate + 1, 64);
    EXPECT_EQ(Fader::RateToFadeWithin(60s), 262);
    EXPECT_EQ(Fader::RateToFadeWithin(0ms), 255 * 256);
}

// An engine on a plain surface that counts the tick requests it gets.
class CFadingEngine : public CPlayEngine {
public:
    CWindowSurface window;
    std::vector<std::chrono::milliseconds> requests;

    CFadingEngine(int width, int height)
    {
        window.Resize(width, height);
        CClientDC dc(&window);
        MakeCanvas(dc, width, height);
        window.Image().fill(kLightBlue);
    }
    ~CFadingEngine() override { ReleaseCanvas(); }

    // One pass: as many ticks as a pass over this window takes. False when a tick said nothing is left.
    bool Pass()
    {
        bool more = true;
        for (int i = 0; i < Fader::TicksPerPass(window.ClientRect()); ++i) more = FadeTick();
        return more;
    }

protected:
    CWindowSurface* ReactionWindow() override { return &window; }
    bool SetPlayTimer(unsigned timer, std::chrono::milliseconds interval) override
    {
        if (timer == kFadeTimer) requests.push_back(interval);
        return true;
    }
};

// Every channel of `from` moved `levels` towards light blue, stopping there.
QImage Faded(const QImage& from, int levels)
{
    QImage expected = from.copy();
    FadeTowards(expected, RECT{0, 0, from.width(), from.height()}, kBackgroundColour, levels);
    return expected;
}

int Distance(std::uint32_t pixel)
{
    int most = 0;
    for (int shift : {0, 8, 16})
        most = std::max(most, std::abs(static_cast<int>(pixel >> shift & 0xFF) -
                                       static_cast<int>(kLightBlue >> shift & 0xFF)));
    return most;
}

// The first seed whose press takes that route (true: the canvas).
std::int32_t SeedByRoute(bool canvas)
{
    for (std::int32_t seed = 1;; ++seed) {
        SeedRandom(seed);
        RandomShapeKind();
        if (RandomCanvasRoute() == canvas) return seed;
    }
}

class Fading : public testing::TestWithParam<bool> {};

// Fades with a rate of 4 levels a pass, to exactly light blue, then asks for no more ticks.
TEST_P(Fading, AShapeStepsFourLevelsAPassUntilExactlyTheBackground)
{
    CFadingEngine engine(200, 100);
    engine.SetPlayOptions({.fade = true});
    ASSERT_EQ(engine.requests, std::vector{60ms}) << "turning it on fades what is there";
    SeedRandom(SeedByRoute(GetParam()));
    engine.ReactToPress();
    const QImage drawn = engine.window.Image().copy();
    ASSERT_NE(drawn, Faded(drawn, 255));
    int farthest = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) farthest = std::max(farthest, Distance(drawn.pixel(x, y)));
    const int passes = (farthest + 3) / 4;
    for (int pass = 1; pass <= passes; ++pass) {
        const bool more = engine.Pass();
        ASSERT_EQ(engine.window.Image(), Faded(drawn, 4 * pass)) << pass;
        EXPECT_EQ(more, pass < passes) << pass;
    }
    EXPECT_EQ(engine.window.Image(), Faded(drawn, 255));
    EXPECT_FALSE(engine.FadeTick()) << "a calm window asks for no ticks";
    EXPECT_EQ(engine.requests, std::vector{60ms});
}

INSTANTIATE_TEST_SUITE_P(Routes, Fading, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Canvas" : "Window"; });

TEST(FadingEngine, APressMidPassFadesFromTheNextPassAndAsksForTicksAgainWhenCalm)
{
    CFadingEngine engine(200, 100);
    engine.SetPlayOptions({.fade = true});
    SeedRandom(1);
    engine.ReactToPress();
    engine.FadeTick();
    engine.ReactToPress();
    const QImage drawn = engine.window.Image().copy();
    EXPECT_EQ(engine.requests.size(), 1u) << "already ticking";
    while (engine.FadeTick()) {
    }
    EXPECT_EQ(engine.window.Image(), Faded(drawn, 255));
    engine.ReactToPress();
    EXPECT_EQ(engine.requests.size(), 2u);
}

TEST(FadingEngine, OffDrawsTheSamePixelsAndRandomStreamAndNeverTicks)
{
    CFadingEngine off(200, 100);
    CFadingEngine on(200, 100);
    on.SetPlayOptions({.fade = true});
    SeedRandom(5);
    for (int i = 0; i < 20; ++i) off.ReactToPress();
    const std::int32_t afterOff = g_seed;
    const QImage picture = off.window.Image().copy();
    EXPECT_FALSE(off.FadeTick());
    EXPECT_EQ(off.window.Image(), picture);
    EXPECT_TRUE(off.requests.empty());

    SeedRandom(5);
    for (int i = 0; i < 20; ++i) {
        on.ReactToPress();
        on.FadeTick();
    }
    EXPECT_EQ(g_seed, afterOff) << "fading draws no random values";
}

TEST(FadingEngine, FadeAwayTakesTheWholeWindowToTheBackgroundWithinItsTime)
{
    CFadingEngine engine(200, 100);
    engine.window.Image().fill(0xFF000000);
    engine.window.Image().setPixel(3, 3, 0xFFFFFFFF);
    engine.FadeAway(60s);
    EXPECT_EQ(engine.requests, std::vector{60ms});
    // 262/256 of a level a pass: 254 levels after 249 passes, 255 after 250 (60 s).
    for (int pass = 0; pass < 249; ++pass) ASSERT_TRUE(engine.Pass()) << pass;
    EXPECT_EQ(engine.window.Image().pixel(0, 0), 0xFF8080FEu);
    EXPECT_EQ(engine.window.Image().pixel(3, 3), 0xFF8080FFu);
    engine.Pass();
    EXPECT_EQ(engine.window.Image(), Faded(engine.window.Image(), 255));
    EXPECT_EQ(engine.window.Image().pixel(0, 0), kLightBlue);
    EXPECT_FALSE(engine.FadeTick());
    // And it stays so: whatever is drawn later fades at the same pace.
    SeedRandom(SeedByRoute(false));
    engine.ReactToPress();
    const QImage drawn = engine.window.Image().copy();
    engine.Pass();
    EXPECT_EQ(engine.window.Image(), Faded(drawn, 1));
}

}  // namespace
