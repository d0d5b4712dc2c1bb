// SPDX-License-Identifier: GPL-3.0-or-later
#include "fivesounds.h"
#include "playengine.h"
#include "random.h"
#include "soundcatalogue.h"
#include "windowsurface.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// The play view as the engine sees it: a window surface and a canvas.
class CTestPlayView : public CPlayEngine {
public:
    CWindowSurface window;
    std::vector<RECT> presented;

    CTestPlayView(int width, int height, int screenWidth, int screenHeight)
    {
        window.Resize(width, height);
        window.SetPresenter([this](const RECT& r) { presented.push_back(r); });
        CClientDC dc(&window);
        MakeCanvas(dc, screenWidth, screenHeight);
        Wipe();
    }

    // What a repaint does: the whole client area light blue.
    void Wipe() { window.Image().fill(PixelFromColour(kBackgroundColour)); }
    void Resize(int width, int height)
    {
        window.Resize(width, height);
        Wipe();
    }
    QImage& Image() { return window.Image(); }
    CDC& Canvas() { return m_canvasDC; }
    CFont& GlyphFont() { return m_glyphFont; }
    using CPlayEngine::DrawShape;
    using CPlayEngine::MakeCanvas;

protected:
    CWindowSurface* ReactionWindow() override { return &window; }
};

// A scratch memory context for building expected images.
struct Scratch {
    CDC dc;
    CBitmap bitmap;
    Scratch(int width, int height, COLORREF background)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(RECT{0, 0, width, height}, background);
    }
    QImage& Image() { return *bitmap.Image(); }
};

::testing::AssertionResult SameImage(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size()) return ::testing::AssertionFailure() << "sizes differ";
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                return ::testing::AssertionFailure() << "first difference at " << x << "," << y << ": " << std::hex
                                                     << ColourFromPixel(actual.pixel(x, y)) << " instead of "
                                                     << ColourFromPixel(expected.pixel(x, y));
            }
        }
    }
    return ::testing::AssertionSuccess();
}

std::int32_t StateAfter(std::int32_t state, int draws)
{
    SeedRandom(state);
    for (int i = 0; i < draws; ++i) NextRandom();
    const std::int32_t after = g_seed;
    SeedRandom(state);
    return after;
}

// The first seed from which a press draws this kind and route (route 0: canvas).
std::int32_t SeedFor(int kind, bool canvas)
{
    for (std::int32_t seed = 1;; ++seed) {
        SeedRandom(seed);
        const int drawnKind = RandomBelow(3);
        const int route = RandomBelow(3);
        if (drawnKind == kind && (route == 0) == canvas) return seed;
    }
}

// The sound entry a press chose, read back from the stream's state after its last draw.
int SoundIndexDrawn(int count)
{
    return static_cast<int>(static_cast<std::int64_t>(g_seed) * count / 2147483647);
}

TEST(ReactToPress, ThreePressesFromStateOneOnA1024By768Window)
{
    FiveSounds sounds;
    CTestPlayView view(1024, 768, 1280, 1024);
    Scratch expected(1024, 768, kBackgroundColour);
    SeedRandom(1);

    // 1: "Y" at (515, 58), red 136, green 56, blue 12, through the canvas: ORed over the light blue.
    view.ReactToPress();
    EXPECT_EQ(SoundIndexDrawn(5), 3);
    {
        Scratch shape(1024, 768, 0);
        shape.dc.SelectObject(&view.GlyphFont());
        shape.dc.SetBkMode(TRANSPARENT);
        shape.dc.SetTextColor(RGB(136, 56, 12));
        shape.dc.TextOut(515, 58, "Y", 1);
        expected.dc.BitBlt(0, 0, 1024, 768, &shape.dc, 0, 0, SRCPAINT);
    }
    ASSERT_TRUE(SameImage(view.Image(), expected.Image()));
    EXPECT_EQ(view.Canvas().GetPixel(1023, 767), 0u);

    // 2: an ellipse in (523, 624, 555, 646), red 135, green 171, blue 1, straight onto the window.
    view.ReactToPress();
    EXPECT_EQ(SoundIndexDrawn(5), 1);
    {
        CPen pen(PS_SOLID, 1, RGB(135, 171, 1));
        CBrush brush(RGB(135, 171, 1));
        expected.dc.SelectObject(&pen);
        expected.dc.SelectObject(&brush);
        expected.dc.Ellipse(523, 624, 555, 646);
        expected.dc.SelectObject(static_cast<CPen*>(nullptr));
        expected.dc.SelectObject(static_cast<CBrush*>(nullptr));
    }
    ASSERT_TRUE(SameImage(view.Image(), expected.Image()));
    EXPECT_EQ(ColourFromPixel(view.Image().pixel(539, 635)), RGB(135, 171, 1));

    // 3: "D" at (468, 75), red 238, green 216, blue 134, straight onto the window.
    view.ReactToPress();
    EXPECT_EQ(SoundIndexDrawn(5), 3);
    expected.dc.SelectObject(&view.GlyphFont());
    expected.dc.SetBkMode(TRANSPARENT);
    expected.dc.SetTextColor(RGB(238, 216, 134));
    expected.dc.TextOut(468, 75, "D", 1);
    ASSERT_TRUE(SameImage(view.Image(), expected.Image()));
    expected.dc.SelectObject(static_cast<CFont*>(nullptr));

    // Each press presented only what it changed, never the whole window.
    for (const RECT& r : view.presented) EXPECT_NE(r, view.window.ClientRect());
}

TEST(ReactToPress, TenDrawsPerPressWithASoundAndNineOrTenWithout)
{
    CTestPlayView view(640, 480, 640, 480);
    for (std::int32_t seed : {SeedFor(0, false), SeedFor(1, true), SeedFor(2, false)}) {
        SeedRandom(seed);
        const int kind = RandomBelow(3);
        const int draws = kind == 0 ? 9 : 10;  // kind, route, six or seven, sound
        const std::int32_t expected = StateAfter(seed, draws);
        view.ReactToPress();
        EXPECT_EQ(g_seed, expected) << "seed " << seed;
    }
}

// A box's bounds leave the last row and column free when the client area is
// over 16 pixels; at 16 or less the box covers the whole extent.
TEST(DrawShape, TinyClientAreasGiveBoxesCoveringTheWholeExtent)
{
    struct Case {
        int width;
        int height;
    };
    const Case cases[] = {{1, 1}, {5, 40}, {15, 15}, {16, 16}, {17, 17}, {40, 3}, {16, 300}, {0, 10}};
    for (const Case& c : cases) {
        CTestPlayView view(c.width, c.height, 64, 320);
        SeedRandom(777);
        for (int press = 0; press < 60; ++press) {
            view.Wipe();
            {
                CClientDC dc(&view.window);
                view.DrawShape(dc, ShapeKind::Box, false);
            }
            RECT painted{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
            int count = 0;
            for (int y = 0; y < c.height; ++y) {
                for (int x = 0; x < c.width; ++x) {
                    if (view.Image().pixel(x, y) == PixelFromColour(kBackgroundColour)) continue;
                    ++count;
                    painted = RECT{std::min(painted.left, x), std::min(painted.top, y), std::max(painted.right, x + 1),
                                   std::max(painted.bottom, y + 1)};
                }
            }
            if (count == 0) continue;  // a light-blue box, or no client area at all
            EXPECT_EQ(count, (painted.right - painted.left) * (painted.bottom - painted.top)) << "a solid box";
            if (c.width <= 16) {
                EXPECT_EQ(painted.left, 0);
                EXPECT_EQ(painted.right, c.width);
            } else {
                EXPECT_LE(painted.right, c.width - 1);
                EXPECT_GE(painted.right - painted.left, 16);
            }
            if (c.height <= 16) {
                EXPECT_EQ(painted.top, 0);
                EXPECT_EQ(painted.bottom, c.height);
            } else {
                EXPECT_LE(painted.bottom, c.height - 1);
            }
        }
        for (int press = 0; press < 60; ++press) view.ReactToPress();
    }
}

// Past 32767 pixels only the low 16 bits of a bound count, so places and sizes
// wrap; the press must still only draw inside the window.
TEST(ReactToPress, HugeClientAreasDrawOnlyInsideTheWindow)
{
    for (auto [width, height] : {std::pair{70000, 24}, std::pair{24, 40000}, std::pair{32790, 40}}) {
        CTestPlayView view(width, height, width, height);
        SeedRandom(2024);
        for (int press = 0; press < 40; ++press) view.ReactToPress();
        for (const RECT& r : view.presented) {
            EXPECT_EQ(RectIntersection(r, view.window.ClientRect()), r);
        }
    }
}

TEST(DrawShape, ABoxWithNoExtraWidthOrHeightIsExactly16By16)
{
    // In a 17 x 17 client area every bound is 1, so every draw is 0.
    CTestPlayView view(17, 17, 17, 17);
    SeedRandom(4242);
    CClientDC dc(&view.window);
    view.DrawShape(dc, ShapeKind::Box, false);
    const QRgb light = PixelFromColour(kBackgroundColour);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x) ASSERT_EQ(view.Image().pixel(x, y) != light, x < 16 && y < 16) << x << "," << y;
}

TEST(DrawShape, AKindOutsideTheEnumerationDrawsNothing)
{
    CTestPlayView view(40, 30, 40, 30);
    SeedRandom(4242);
    CClientDC dc(&view.window);
    view.DrawShape(dc, static_cast<ShapeKind>(3), false);
    EXPECT_EQ(g_seed, 4242) << "no random draws";
    EXPECT_TRUE(view.presented.empty());
}

// Every canvas-route press changes the window by ORing in just the new shape:
// earlier canvas shapes never come back, and pixels outside the shape stay.
TEST(ReactToPress, CanvasRouteOrsOnlyTheNewShapeOntoTheWindow)
{
    struct Case {
        int width, height, screenWidth, screenHeight;
    };
    const Case cases[] = {{240, 180, 320, 240}, {300, 200, 120, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " on a " << c.screenWidth << "x"
                                         << c.screenHeight << " screen");
        [&] {  // a failing ASSERT ends only this row
            CTestPlayView view(c.width, c.height, c.screenWidth, c.screenHeight);
            SeedRandom(31337);
            int canvasPresses = 0;
            for (int press = 0; press < 120; ++press) {
                const QImage before = view.Image().copy();
                const std::int32_t state = g_seed;
                const int kind = RandomBelow(3);
                const bool canvasRoute = RandomBelow(3) == 0;
                SeedRandom(state);
                view.ReactToPress();
                if (!canvasRoute) continue;
                ++canvasPresses;
                COLORREF colour = CLR_INVALID;
                for (int y = 0; y < c.height; ++y) {
                    for (int x = 0; x < c.width; ++x) {
                        const bool onCanvas = x < c.screenWidth && y < c.screenHeight;
                        const COLORREF canvas = onCanvas ? view.Canvas().GetPixel(x, y) : 0;
                        const COLORREF was = ColourFromPixel(before.pixel(x, y));
                        ASSERT_EQ(ColourFromPixel(view.Image().pixel(x, y)), was | canvas) << x << "," << y;
                        if (canvas == 0) continue;
                        if (colour == CLR_INVALID) colour = canvas;
                        ASSERT_EQ(canvas, colour) << "the canvas holds one shape, kind " << kind;
                        if (was == kBackgroundColour) {
                            ASSERT_EQ(ColourFromPixel(view.Image().pixel(x, y)), colour | kBackgroundColour);
                        }
                    }
                }
            }
            EXPECT_GT(canvasPresses, 25);
        }();
    }
}

TEST(ReactToPress, WindowContextFailureEndsThePressAfterTheKindDraw)
{
    CTestPlayView view(200, 150, 200, 150);
    const QImage before = view.Image().copy();
    view.presented.clear();
    SeedRandom(99);
    const std::int32_t afterKind = StateAfter(99, 1);
    FailNextCreation(ResourceKind::ClientDC);
    EXPECT_THROW(view.ReactToPress(), CResourceException);
    EXPECT_EQ(g_seed, afterKind);
    EXPECT_TRUE(SameImage(view.Image(), before));
    EXPECT_TRUE(view.presented.empty());
    view.ReactToPress();  // and the next press goes ahead
    EXPECT_FALSE(view.presented.empty());
}

TEST(ReactToPress, PenOrBrushFailureLeavesTheWindowAndSelectionsAsTheyWere)
{
    struct Case {
        ResourceKind failing;
        bool canvasRoute;
    };
    const Case cases[] = {
        {ResourceKind::Pen, false}, {ResourceKind::Brush, false}, {ResourceKind::Pen, true}, {ResourceKind::Brush, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.failing == ResourceKind::Pen ? "pen" : "brush")
                                         << (c.canvasRoute ? " on the canvas route" : " on the window route"));
        CTestPlayView view(200, 150, 220, 160);
        SeedRandom(5);
        for (int press = 0; press < 6; ++press) view.ReactToPress();
        const QImage before = view.Image().copy();
        view.presented.clear();
        const std::int32_t seed = SeedFor(2, c.canvasRoute);
        const std::int32_t afterShape = StateAfter(seed, 9);  // kind, route, seven for the ellipse; no sound
        FailNextCreation(c.failing);
        EXPECT_THROW(view.ReactToPress(), CResourceException);
        EXPECT_EQ(g_seed, afterShape);
        EXPECT_TRUE(SameImage(view.Image(), before)) << "nothing drawn or composited";
        EXPECT_TRUE(view.presented.empty());

        // The canvas still has the stock black brush and no pen.
        CBrush* brush = view.Canvas().SelectObject(static_cast<CBrush*>(nullptr));
        ASSERT_NE(brush, nullptr);
        EXPECT_EQ(brush->Colour(), 0u);
        EXPECT_TRUE(brush->IsValid());
        view.Canvas().SelectObject(brush);
        EXPECT_EQ(view.Canvas().SelectObject(static_cast<CPen*>(nullptr)), nullptr);

        view.ReactToPress();
        EXPECT_FALSE(view.presented.empty());
    }
}

TEST(MakeCanvas, GivesABlackScreenSizedCanvasAndAScreenTallFont)
{
    CTestPlayView view(100, 80, 160, 120);
    ASSERT_NE(view.Canvas().Target(), nullptr);
    EXPECT_EQ(view.Canvas().Target()->size(), QSize(160, 120));
    for (int y = 0; y < 120; y += 7)
        for (int x = 0; x < 160; x += 7) ASSERT_EQ(view.Canvas().GetPixel(x, y), 0u);
    EXPECT_EQ(view.GlyphFont().CellHeight(), 120);
    // A second set-up replaces them.
    {
        CClientDC dc(&view.window);
        view.MakeCanvas(dc, 50, 40);
    }
    EXPECT_EQ(view.Canvas().Target()->size(), QSize(50, 40));
    EXPECT_EQ(view.GlyphFont().CellHeight(), 40);
}

// The regional clear and composite must give exactly the window that clearing
// and compositing the whole client area gives, press after press, including
// after the window shrinks and grows again over canvas ink left outside it.
TEST(CanvasComposite, RegionalMatchesFullClientPixelForPixel)
{
    struct Size {
        int width, height;
    };
    const Size sizes[] = {{200, 150}, {120, 260}, {260, 90}, {300, 200}, {200, 150}};
    for (std::int32_t seed : {1, 12345, 987654321}) {
        for (const Size screen : {Size{256, 192}, Size{150, 110}}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", screen " << screen.width << "x" << screen.height);
            [&] {  // a failing ASSERT ends only this row
                CTestPlayView regional(sizes[0].width, sizes[0].height, screen.width, screen.height);
                CTestPlayView full(sizes[0].width, sizes[0].height, screen.width, screen.height);
                full.SetFullCanvasComposite(true);
                SeedRandom(seed);
                for (int press = 0; press < 300; ++press) {
                    if (press % 60 == 59) {
                        const Size next = sizes[(press / 60 + 1) % std::size(sizes)];
                        regional.Resize(next.width, next.height);
                        full.Resize(next.width, next.height);
                    }
                    const std::int32_t state = g_seed;
                    regional.ReactToPress();
                    const std::int32_t after = g_seed;
                    SeedRandom(state);
                    full.ReactToPress();
                    ASSERT_EQ(g_seed, after);
                    ASSERT_TRUE(SameImage(regional.Image(), full.Image())) << "seed " << seed << " press " << press;
                }
            }();
        }
    }
}

}  // namespace
