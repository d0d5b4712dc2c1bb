// SPDX-License-Identifier: GPL-3.0-or-later
// Bold colours and shapes as plain values: which colours are pushed and
// where to, and how thin boxes grow.

#include "boldshapes.h"
#include "playengine.h"
#include "random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

// Adds the squared differences of the three low bytes of a COLORREF (red, green, then blue). For
// example, black against white gives 3 × 255² = 195075.
long long DistanceSquared(COLORREF a, COLORREF b)
{
    long long sum = 0;
    for (int shift : {0, 8, 16}) {
        // The shift binds tighter than &, so each term is one channel from 0 to 255, and the
        // difference can be negative before it is squared.
        const int d = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
        sum += static_cast<long long>(d) * d;
    }
    return sum;
}

// The threshold is kept squared so it can be compared with DistanceSquared without a square root.
// The table rows show the edge: (224, 128, 255) is 96² = 9216 from light blue (128, 128, 255) and
// is kept, while (223, 128, 255) is 95² = 9025 away and is pushed.
constexpr long long kFarEnough = static_cast<long long>(kBoldColourDistance) * kBoldColourDistance;

TEST(BoldColour, PushesOnlyWhatShowsTooNearTheBackground)
{
    // When ored is set, the colour that shows is drawn | background, and that shown colour is what
    // must end far enough away. The expected value is still the colour to draw, not the one that
    // shows.
    const struct {
        const char* name;
        COLORREF drawn;
        COLORREF background;
        bool ored;
        COLORREF expected;
    } cases[] = {
        {"black, far from light blue", RGB(0, 0, 0), kBackgroundColour, false, RGB(0, 0, 0)},
        {"near light blue: straight away, each step rounded up", RGB(140, 120, 240), kBackgroundColour, false,
         RGB(184, 91, 185)},
        {"light blue itself: towards white", RGB(128, 128, 255), kBackgroundColour, false, RGB(196, 196, 255)},
        {"exactly 96 away: kept", RGB(224, 128, 255), kBackgroundColour, false, RGB(224, 128, 255)},
        {"95 away: to 96", RGB(223, 128, 255), kBackgroundColour, false, RGB(224, 128, 255)},
        {"only bluer or less blue is possible", RGB(128, 128, 200), kBackgroundColour, false, RGB(128, 128, 159)},
        // ORed onto light blue, what shows is drawn | light blue.
        {"ORed black shows as light blue", RGB(0, 0, 0), kBackgroundColour, true, RGB(196, 196, 255)},
        {"ORed grey shows as (192, 192, 255): pushed on along that line", RGB(64, 64, 64), kBackgroundColour, true,
         RGB(196, 196, 255)},
        {"ORed, shows pale", RGB(32, 16, 0), kBackgroundColour, true, RGB(214, 171, 255)},
        {"ORed, shows white: kept as drawn", RGB(127, 127, 0), kBackgroundColour, true, RGB(127, 127, 0)},
        {"ORed red shows pink, far enough: kept", RGB(255, 0, 0), kBackgroundColour, true, RGB(255, 0, 0)},
        {"near white on white", RGB(250, 240, 250), RGB(255, 255, 255), false, RGB(226, 168, 226)},
        {"white on white: towards black", RGB(255, 255, 255), RGB(255, 255, 255), false, RGB(199, 199, 199)},
        {"ORed black on black: towards white", RGB(0, 0, 0), RGB(0, 0, 0), true, RGB(56, 56, 56)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BoldColour(c.drawn, c.background, c.ored), c.expected);
    }
}

// Across a grid of every 3rd level of each channel, straight and ORed: a far
// colour is kept, a near one ends at least the distance away, which a second
// push then keeps.
TEST(BoldColour, EveryColourShowsAtLeastTheDistanceAway)
{
    // With a step of 3, each channel takes 86 levels from 0 to 255. That makes 636056 colours per
    // mode, so ASSERT stops at the first bad colour rather than reporting thousands.
    for (const bool ored : {false, true}) {
        for (int red = 0; red < 256; red += 3) {
            for (int green = 0; green < 256; green += 3) {
                for (int blue = 0; blue < 256; blue += 3) {
                    const COLORREF drawn = RGB(red, green, blue);
                    // This mirrors the OR composite, so the distance is judged on what the window
                    // would show.
                    const COLORREF shown = ored ? drawn | kBackgroundColour : drawn;
                    const COLORREF bold = BoldColour(drawn, kBackgroundColour, ored);
                    const COLORREF boldShown = ored ? bold | kBackgroundColour : bold;
                    if (DistanceSquared(shown, kBackgroundColour) >= kFarEnough) {
                        ASSERT_EQ(bold, drawn) << std::hex << drawn;
                    } else {
                        ASSERT_GE(DistanceSquared(boldShown, kBackgroundColour), kFarEnough) << std::hex << drawn;
                        // A second push must leave a bold colour unchanged, so applying BoldColour
                        // twice is harmless.
                        ASSERT_EQ(BoldColour(bold, kBackgroundColour, ored), bold) << std::hex << drawn;
                    }
                }
            }
        }
    }
}

TEST(BoldBox, ThinSidesGrowAboutTheirMiddleAndStayInside)
{
    // The rows use the 640 × 480 thickness of 24. A 16-wide side needs 8 more pixels, split 4 and
    // 4, which turns 100..116 into 96..120. At 17 wide it needs 7, split 3 and 4, with the odd
    // pixel on the right.
    const struct {
        const char* name;
        int width, height;
        RECT box;
        RECT expected;
    } cases[] = {
        {"wide enough: kept", 640, 480, {100, 100, 124, 124}, {100, 100, 124, 124}},
        {"16 wide: 4 more each side", 640, 480, {100, 100, 116, 300}, {96, 100, 120, 300}},
        {"17 wide: the odd pixel on the right", 640, 480, {100, 100, 117, 300}, {97, 100, 121, 300}},
        {"23 wide: one on the right", 640, 480, {100, 100, 123, 300}, {100, 100, 124, 300}},
        {"at the left edge: slides right", 640, 480, {0, 100, 16, 300}, {0, 100, 24, 300}},
        {"at the right edge: slides left, a pixel short", 640, 480, {623, 100, 639, 300}, {615, 100, 639, 300}},
        {"at the bottom edge", 640, 480, {300, 463, 600, 479}, {300, 455, 600, 479}},
        {"thin both ways", 640, 480, {10, 20, 26, 36}, {6, 16, 30, 40}},
        {"1920 x 1080: 54, from the top-left corner", 1920, 1080, {100, 0, 116, 16}, {81, 0, 135, 54}},
        {"320 x 240: a twentieth is 12, under the 16 every box has", 320, 240, {0, 0, 16, 16}, {0, 0, 16, 16}},
    };
    // SCOPED_TRACE labels any failure with the row's name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BoldBox(c.box, c.width, c.height), c.expected);
    }
}

// The cases are worked as min(width, height) / 20 rounded up. For example, 768 / 20 = 38.4 gives
// 39, and 341 / 20 = 17.05 gives 18.
TEST(BoldBox, ThicknessIsATwentiethOfTheShorterSideRoundedUp)
{
    const struct {
        int width, height, thickness;
    } cases[] = {
        {640, 480, 24}, {1024, 768, 39}, {1920, 1080, 54}, {1080, 1920, 54}, {3840, 2160, 108}, {341, 400, 18},
    };
    for (const auto& c : cases) EXPECT_EQ(BoldThickness(c.width, c.height), c.thickness) << c.width << "x" << c.height;
}

// Every box the random stream gives, at sizes from small to 4K.
TEST(BoldBox, EveryDrawnBoxEndsThickEnoughAndInside)
{
    // The stream is reseeded for each size, so every size sees the same sequence of boxes. The
    // saved state is put back at the end so the stream is left where this test found it.
    const std::int32_t saved = g_seed;
    for (const auto [width, height] : {std::array{400, 340}, {1024, 768}, {1920, 1080}, {3840, 2160}}) {
        SeedRandom(7);
        const int thickness = BoldThickness(width, height);
        for (int i = 0; i < 2000; ++i) {
            const RECT drawn = RandomBox(width, height);
            const RECT bold = BoldBox(drawn, width, height);
            SCOPED_TRACE(testing::Message() << width << "x" << height << " box " << drawn.left << "," << drawn.top
                                            << "," << drawn.right << "," << drawn.bottom);
            // A side is only ever grown, and only up to the thickness: a side already thicker than
            // that keeps its exact length.
            ASSERT_EQ(bold.right - bold.left, std::max(drawn.right - drawn.left, thickness));
            ASSERT_EQ(bold.bottom - bold.top, std::max(drawn.bottom - drawn.top, thickness));
            ASSERT_GE(bold.left, 0);
            ASSERT_GE(bold.top, 0);
            // The last row and column stay free: width - 1 is the largest allowed right edge,
            // matching the "a pixel short" row in the table above.
            ASSERT_LE(bold.right, width - 1);
            ASSERT_LE(bold.bottom, height - 1);
        }
    }
    g_seed = saved;
}

}  // namespace
