// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawingcontext.h"
#include "playengine.h"
#include "windowsurface.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A memory context drawing on its own small bitmap.
struct MemoryCanvas {
    // This is a memory context created compatible with the screen (null), with its own bitmap
    // selected as the target.
    CDC dc;
    CBitmap bitmap;
    MemoryCanvas(int width, int height, COLORREF background = 0)
    {
        dc.CreateCompatibleDC(nullptr);
        EXPECT_TRUE(bitmap.CreateCompatibleBitmap(&dc, width, height));
        dc.SelectObject(&bitmap);
        // The fill gives every pixel a known starting colour, which is black unless another
        // background is passed.
        dc.FillSolidRect(RECT{0, 0, width, height}, background);
    }
    QImage& Image() { return *bitmap.Image(); }
    // At reads the QImage pixel and converts it back to a COLORREF, so comparisons work in RGB()
    // terms.
    COLORREF At(int x, int y) { return ColourFromPixel(Image().pixel(x, y)); }
};

// A paint context, as the window shell makes one for a repaint.
class CPaintContext : public CDC {
public:
    // The context is attached to `surface` with a clip rectangle. The PaintContext test checks
    // that drawing stays inside `clip` and that the presenter is never called.
    CPaintContext(CWindowSurface* surface, const RECT& clip) { AttachWindow(surface, clip, false); }
};

bool Inside(int x, int y, const RECT& r)
{
    // The test treats right and bottom as exclusive, the same way the drawing calls treat them.
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Whether every pixel has the colour expected(x, y) gives; names the first that does not.
template <typename Expected>
::testing::AssertionResult PixelsAre(MemoryCanvas& canvas, Expected expected)
{
    // The scan runs in rows from the top and stops at the first mismatch, so a failure names only
    // that one pixel.
    for (int y = 0; y < canvas.Image().height(); ++y) {
        for (int x = 0; x < canvas.Image().width(); ++x) {
            const COLORREF want = expected(x, y);
            if (canvas.At(x, y) != want)
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex
                                                     << canvas.At(x, y) << " instead of " << want;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(ColourConversion, ChannelsLandInTheirOwnPlaces)
{
    // The bitmap is two pixels wide so that x = 2 lies just past its right edge.
    MemoryCanvas canvas(2, 1);
    canvas.dc.FillSolidRect(RECT{0, 0, 1, 1}, RGB(0x11, 0x22, 0x33));
    const QRgb pixel = canvas.Image().pixel(0, 0);
    EXPECT_EQ(qRed(pixel), 0x11);
    EXPECT_EQ(qGreen(pixel), 0x22);
    EXPECT_EQ(qBlue(pixel), 0x33);
    EXPECT_EQ(canvas.dc.GetPixel(0, 0), RGB(0x11, 0x22, 0x33));
    // Reading outside the bitmap gives CLR_INVALID rather than a colour.
    EXPECT_EQ(canvas.dc.GetPixel(2, 0), CLR_INVALID);

    // COLORREF holds red in its low byte and blue in bits 16–23. The checks confirm that each
    // channel keeps its place through PixelFromColour and round-trips unchanged.
    for (COLORREF colour : {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), kBackgroundColour}) {
        EXPECT_EQ(ColourFromPixel(PixelFromColour(colour)), colour);
        EXPECT_EQ(qRed(PixelFromColour(colour)), static_cast<int>(colour & 0xFF));
        EXPECT_EQ(qBlue(PixelFromColour(colour)), static_cast<int>(colour >> 16 & 0xFF));
    }
}

TEST(FillSolidRect, RightAndBottomAreExclusiveAndClipped)
{
    struct Case {
        RECT rect;
        RECT painted;  // what lands on an 8 x 6 target
    };
    // Each case lists what lands on the 8 × 6 target. For example, {6,4,100,100} is cut down to
    // {6,4,8,6}, and empty or inverted rectangles paint nothing.
    const Case cases[] = {
        {{2, 1, 5, 4}, {2, 1, 5, 4}},
        {{-3, -2, 2, 2}, {0, 0, 2, 2}},
        {{6, 4, 100, 100}, {6, 4, 8, 6}},
        {{3, 3, 3, 5}, {}},     // zero width
        {{5, 2, 2, 4}, {}},     // inverted
        {{-50, 0, -10, 6}, {}}, // wholly outside
    };
    for (const Case& c : cases) {
        MemoryCanvas canvas(8, 6, kBackgroundColour);
        canvas.dc.FillSolidRect(c.rect, RGB(9, 8, 7));
        EXPECT_TRUE(PixelsAre(canvas, [&](int x, int y) {
            return Inside(x, y, c.painted) ? RGB(9, 8, 7) : kBackgroundColour;
        })) << "rect " << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;
        // After filling, the context's background colour is the fill colour.
        EXPECT_EQ(canvas.dc.GetBkColor(), RGB(9, 8, 7));
    }
}

// The painted set, row by row, as [left, right) spans; -1 marks an empty row.
std::vector<std::pair<int, int>> RowSpans(MemoryCanvas& canvas, COLORREF background)
{
    // The code expects each row to hold one unbroken run. If inked pixels appear after the run has
    // ended, that is reported as a gap.
    std::vector<std::pair<int, int>> spans;
    for (int y = 0; y < canvas.Image().height(); ++y) {
        int left = -1;
        int right = -1;
        for (int x = 0; x < canvas.Image().width(); ++x) {
            if (canvas.At(x, y) == background) continue;
            if (left < 0) left = x;
            EXPECT_EQ(right, -1) << "row " << y << " has a gap at " << x;
            // The right edge is set at the last inked pixel before background or the image border,
            // which makes it exclusive.
            if (x + 1 == canvas.Image().width() || canvas.At(x + 1, y) == background) right = x + 1;
        }
        spans.emplace_back(left, right);
    }
    return spans;
}

TEST(Ellipse, FillsInsideItsRectangleAndTouchesAllFourEdges)
{
    // The rectangles range from a 16 × 16 press size down to one pixel wide, two rows tall and 2 ×
    // 2, so that rounding at small sizes is exercised.
    const RECT rects[] = {
        {4, 4, 20, 20},  // the smallest box a press makes: 16 x 16
        {3, 5, 40, 12},  // wide, odd width
        {6, 2, 9, 38},   // tall and thin
        {2, 2, 3, 9},    // one pixel wide
        {2, 9, 42, 11},  // flat: two rows
        {5, 5, 7, 7},    // 2 x 2
        {1, 3, 34, 30},
    };
    const COLORREF colour = RGB(200, 10, 90);
    for (const RECT& r : rects) {
        SCOPED_TRACE(testing::Message() << "rect " << r.left << "," << r.top << "," << r.right << "," << r.bottom);
        MemoryCanvas canvas(44, 40, kBackgroundColour);
        CPen pen(PS_SOLID, 1, colour);
        CBrush brush(colour);
        canvas.dc.SelectObject(&pen);
        canvas.dc.SelectObject(&brush);
        EXPECT_TRUE(canvas.dc.Ellipse(r.left, r.top, r.right, r.bottom));
        const auto spans = RowSpans(canvas, kBackgroundColour);
        // The expected image is computed from the canvas itself. A pixel passes only if it is
        // background, or if it is the shape's colour and lies inside the rectangle. Any other
        // colour, or any ink outside the rectangle, fails.
        EXPECT_TRUE(PixelsAre(canvas, [&](int x, int y) {
            const COLORREF at = canvas.At(x, y);
            return at == colour && Inside(x, y, r) ? colour : kBackgroundColour;
        })) << "only the shape's colour, only inside its rectangle";
        int leftmost = 1000;
        int rightmost = -1;
        // Every row inside the rectangle must hold some ink. The loop also tracks the widest
        // extent across all rows.
        for (int y = r.top; y < r.bottom; ++y) {
            EXPECT_GE(spans[y].first, 0) << "row " << y << " is empty";
            leftmost = std::min(leftmost, spans[y].first);
            rightmost = std::max(rightmost, spans[y].second);
            // Mirror symmetry across both axes of the rectangle.
            const auto& mirrored = spans[r.top + r.bottom - 1 - y];
            EXPECT_EQ(spans[y].first, mirrored.first);
            EXPECT_EQ(spans[y].first - r.left, r.right - spans[y].second);
        }
        // Some row must reach the left edge and some row the right edge, with right being
        // exclusive.
        EXPECT_EQ(leftmost, r.left);
        EXPECT_EQ(rightmost, r.right);
        const int width = r.right - r.left;
        const int height = r.bottom - r.top;
        // A very small ellipse may fill its corners, so the corners are checked only at sizes of 4
        // × 4 and above.
        if (width >= 4 && height >= 4) {
            EXPECT_EQ(canvas.At(r.left, r.top), kBackgroundColour) << "corners stay clear";
            EXPECT_EQ(canvas.At(r.right - 1, r.bottom - 1), kBackgroundColour);
        }
    }
}

TEST(Ellipse, OutlineTakesThePenAndTheInsideTheBrush)
{
    MemoryCanvas canvas(30, 30);
    CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
    CBrush brush(RGB(0, 0, 255));
    canvas.dc.SelectObject(&pen);
    canvas.dc.SelectObject(&brush);
    canvas.dc.Ellipse(2, 2, 28, 22);
    // The four extreme points of the 2,2,28,22 ellipse take the pen colour: 27 is the last column
    // before the exclusive right edge of 28, and 21 is the last row. Points one pixel inside take
    // the brush colour.
    EXPECT_EQ(canvas.At(2, 12), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(27, 11), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(15, 2), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(15, 21), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(15, 12), RGB(0, 0, 255));
    EXPECT_EQ(canvas.At(3, 12), RGB(0, 0, 255));
}

TEST(Ellipse, ClippedAtTheTargetsEdges)
{
    MemoryCanvas canvas(10, 10, kBackgroundColour);
    CBrush brush(RGB(1, 2, 3));
    CPen pen(PS_SOLID, 1, RGB(1, 2, 3));
    canvas.dc.SelectObject(&pen);
    canvas.dc.SelectObject(&brush);
    // An ellipse far larger than the 10 × 10 target covers all of it. Coordinates near the limits
    // of 16 bits must still draw without failing.
    EXPECT_TRUE(canvas.dc.Ellipse(-20, -20, 30, 30));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(canvas.At(x, y), RGB(1, 2, 3));
    EXPECT_TRUE(canvas.dc.Ellipse(-32000, -32000, 32000, 32000));
}

// The rectangle of pixels that differ from the background; empty when none do.
RECT InkBounds(const QImage& image, COLORREF background)
{
    // The rectangle starts empty and grows by a 1 × 1 rectangle for each pixel that differs from
    // the background, so it stays empty when no pixel differs.
    const QRgb blank = PixelFromColour(background);
    RECT ink{};
    for (int y = 0; y < image.height(); ++y) {
        // Each row is read as QRgb words, which requires the image to store 32-bit pixels. The
        // words are compared against the background's raw pixel value.
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] != blank) ink = RectUnion(ink, RECT{x, y, x + 1, y + 1});
    }
    return ink;
}

// Draws one character with its cell's top-left at (x, y) and returns where its ink landed.
RECT InkOf(CFont& font, char character, int width, int height, int x, int y)
{
    MemoryCanvas canvas(width, height, kBackgroundColour);
    canvas.dc.SelectObject(&font);
    // In transparent mode only the glyph's own pixels change, so the ink bounds exclude the cell's
    // background.
    canvas.dc.SetBkMode(TRANSPARENT);
    canvas.dc.TextOut(x, y, &character, 1);
    return InkBounds(canvas.Image(), kBackgroundColour);
}

TEST(Font, PositiveHeightIsTheWholeCellAndAGlyphInksWithinIt)
{
    for (int height : {12, 16, 64, 100, 768, 1080, 2160}) {
        CFont font;
        ASSERT_TRUE(CreateGlyphFont(font, height));
        EXPECT_EQ(font.CellHeight(), height);
        // Drawn with room all round, so ink outside the cell would show.
        const int x = height / 2;
        const int y = height / 2;
        const RECT ink = InkOf(font, 'H', 2 * height, 2 * height, x, y);
        EXPECT_FALSE(IsRectEmpty(ink)) << "height " << height;
        // If the ink lies wholly inside the cell, its intersection with the cell is the ink
        // itself.
        EXPECT_EQ(RectIntersection(ink, RECT{x, y, x + height, y + height}), ink) << "height " << height;
    }
    CFont font;
    // A cell one million pixels tall is refused.
    EXPECT_FALSE(CreateGlyphFont(font, 1'000'000));
}

TEST(Font, AMissingFaceFallsBackByItsFamilyAndStillDraws)
{
    struct Case {
        std::uint8_t pitchAndFamily;
        QFont::StyleHint hint;
    };
    // The high nibble of pitchAndFamily chooses the fallback style: 0x10 gives Serif, 0x20
    // SansSerif, 0x30 Monospace and 0x00 AnyStyle.
    const Case cases[] = {
        {0x12, QFont::Serif}, {0x22, QFont::SansSerif}, {0x32, QFont::Monospace}, {0x02, QFont::AnyStyle}};
    for (const Case& c : cases) {
        CFont font;
        // The face name matches no installed font, so the family bits alone decide the substitute.
        ASSERT_TRUE(font.CreateFontA(40, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, c.pitchAndFamily, "No Such Face Anywhere"));
        EXPECT_EQ(font.Font()->styleHint(), c.hint) << "family bits " << int(c.pitchAndFamily);
        EXPECT_EQ(font.CellHeight(), 40);
        EXPECT_FALSE(IsRectEmpty(InkOf(font, 'H', 80, 80, 10, 10))) << "family bits " << int(c.pitchAndFamily);
    }
}

// A light-blue canvas with the glyph font of the given cell height selected.
struct TextCanvas : MemoryCanvas {
    CFont font;
    TextCanvas(int cellHeight, int width, int height) : MemoryCanvas(width, height, kBackgroundColour)
    {
        CreateGlyphFont(font, cellHeight);
        dc.SelectObject(&font);
    }
};

TEST(TextOut, TransparentModePaintsOnlyGlyphPixelsInTheExactColour)
{
    TextCanvas canvas(64, 80, 90);
    canvas.dc.SetTextColor(RGB(12, 56, 136));
    // A new context starts in OPAQUE mode, and SetBkMode returns the previous mode.
    EXPECT_EQ(canvas.dc.SetBkMode(TRANSPARENT), OPAQUE);
    ASSERT_TRUE(canvas.dc.TextOut(10, 20, "A", 1));

    int inked = 0;
    RECT ink{1000, 1000, -1, -1};
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 80; ++x) {
            const COLORREF at = canvas.At(x, y);
            // Glyph edges must not be anti-aliased: every pixel is either background or exactly
            // the text colour.
            ASSERT_TRUE(at == kBackgroundColour || at == RGB(12, 56, 136)) << "halo at " << x << "," << y;
            if (at == kBackgroundColour) continue;
            ++inked;
            ink = RECT{std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), std::max(ink.bottom, y + 1)};
        }
    }
    EXPECT_GT(inked, 200);
    // A capital sits inside its cell: below the cell's top, on the baseline.
    EXPECT_GT(ink.top, 20);
    // A capital letter's lowest ink row sits on the baseline, which is the cell top plus the
    // font's ascent.
    EXPECT_EQ(ink.bottom, 20 + canvas.font.Ascent());
    EXPECT_GE(ink.left, 10);
    EXPECT_LT(ink.right, 10 + 50);
    // Apex of the A is in the middle, its legs apart at the bottom.
    const int apexRow = ink.top + 1;
    const int middle = (ink.left + ink.right) / 2;
    EXPECT_EQ(canvas.At(middle, apexRow), RGB(12, 56, 136));
    EXPECT_EQ(canvas.At(middle, ink.bottom - 1), kBackgroundColour);
}

TEST(TextOut, OpaqueModeFillsTheCellWithTheBackgroundColour)
{
    TextCanvas canvas(20, 40, 40);
    canvas.dc.SetBkColor(RGB(1, 1, 1));
    canvas.dc.TextOut(5, 5, "I", 1);
    // With a 20-pixel cell at y = 5, rows 5..24 take the opaque background colour and row 25 does
    // not. Column 4 lies left of the cell.
    EXPECT_EQ(canvas.At(5, 5), RGB(1, 1, 1));
    EXPECT_EQ(canvas.At(5, 24), RGB(1, 1, 1));
    EXPECT_EQ(canvas.At(5, 25), kBackgroundColour);
    EXPECT_EQ(canvas.At(4, 5), kBackgroundColour);
}

TEST(TextOut, ACellFarOutsideTheTargetDrawsNothing)
{
    TextCanvas canvas(30, 20, 20);
    canvas.dc.SetBkMode(TRANSPARENT);
    // Positions near the int limits must not wrap around into view, and a cell at -40,-40 lies
    // wholly off the target.
    for (auto [x, y] : {std::pair{-2'000'000'000, 0}, {2'000'000'000, 0}, {0, 2'000'000'000}, {0, -2'000'000'000}, {-40, -40}}) {
        canvas.dc.TextOut(x, y, "W", 1);
    }
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(canvas.At(x, y), kBackgroundColour);
}

TEST(BitBlt, OrCompositesStoredPixelValues)
{
    const COLORREF colours[] = {RGB(136, 56, 12), RGB(135, 171, 1), RGB(0, 0, 0), RGB(255, 255, 255), RGB(1, 2, 4)};
    for (COLORREF c : colours) {
        MemoryCanvas window(4, 4, kBackgroundColour);
        // The source starts black, so an OR leaves the window unchanged outside the square. Inside
        // the square, each channel becomes c | background.
        MemoryCanvas source(4, 4, 0);
        source.dc.FillSolidRect(RECT{1, 1, 3, 3}, c);
        EXPECT_TRUE(window.dc.BitBlt(0, 0, 4, 4, &source.dc, 0, 0, SRCPAINT));
        EXPECT_TRUE(PixelsAre(window, [&](int x, int y) {
            return Inside(x, y, RECT{1, 1, 3, 3}) ? (c | kBackgroundColour) : kBackgroundColour;
        })) << "colour " << std::hex << c;
    }
}

TEST(BitBlt, NeverReadsOutsideItsSource)
{
    // A window larger than the canvas: the part with no canvas behind it stays as it was.
    MemoryCanvas window(12, 10, kBackgroundColour);
    MemoryCanvas source(5, 4, RGB(0, 255, 0));
    ASSERT_TRUE(window.dc.BitBlt(0, 0, 12, 10, &source.dc, 0, 0, SRCPAINT));
    ASSERT_TRUE(window.dc.BitBlt(-3, 6, 9, 9, &source.dc, 0, 0, SRCCOPY));
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 12; ++x) {
            COLORREF expected = kBackgroundColour;
            if (Inside(x, y, RECT{0, 0, 5, 4})) expected = RGB(0, 255, 0) | kBackgroundColour;
            if (Inside(x, y, RECT{0, 6, 2, 10})) expected = RGB(0, 255, 0);
            ASSERT_EQ(window.At(x, y), expected) << x << "," << y;
        }
    }
    // Offsets that leave no overlap still report success while drawing nothing. A null source is
    // refused.
    EXPECT_TRUE(window.dc.BitBlt(0, 0, 2'000'000'000, 2'000'000'000, &source.dc, 2'000'000'000, 0, SRCPAINT));
    EXPECT_TRUE(window.dc.BitBlt(-2'000'000'000, 0, 5, 5, &source.dc, -5, -5, SRCPAINT));
    EXPECT_FALSE(window.dc.BitBlt(0, 0, 4, 4, nullptr, 0, 0, SRCPAINT));
}

TEST(PatBlt, PaintsTheSelectedBrushAndTheStockBlackBrushIsBlack)
{
    MemoryCanvas canvas(6, 6, kBackgroundColour);
    // A new context has no brush selected, so the first selection returns null. PATCOPY at (1,1),
    // 3 wide and 2 tall, paints {1,1,4,3}.
    EXPECT_EQ(canvas.dc.SelectStockObject(BLACK_BRUSH), nullptr);
    ASSERT_TRUE(canvas.dc.PatBlt(1, 1, 3, 2, PATCOPY));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) ASSERT_EQ(canvas.At(x, y), Inside(x, y, RECT{1, 1, 4, 3}) ? 0u : kBackgroundColour);
    // The stock brush survives being deselected and selected again.
    CBrush* stock = canvas.dc.SelectObject(static_cast<CBrush*>(nullptr));
    ASSERT_NE(stock, nullptr);
    EXPECT_TRUE(stock->IsValid());
    EXPECT_EQ(stock->Colour(), 0u);
    // After being deselected, the stock brush's first reselection finds nothing selected. The
    // second returns the same stock object, so its pointer stays stable.
    EXPECT_EQ(canvas.dc.SelectStockObject(BLACK_BRUSH), nullptr);
    EXPECT_EQ(canvas.dc.SelectStockObject(BLACK_BRUSH), stock);
}

TEST(Selections, EachReturnsThePreviousOne)
{
    MemoryCanvas canvas(2, 2);
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
    // Pens and fonts each keep their own selection slot, so selecting a font first returns null
    // even while a pen is selected.
    EXPECT_EQ(canvas.dc.SelectObject(&red), nullptr);
    EXPECT_EQ(canvas.dc.SelectObject(&blue), &red);
    CFont font;
    EXPECT_EQ(canvas.dc.SelectObject(&font), nullptr);
    EXPECT_EQ(canvas.dc.SelectObject(static_cast<CFont*>(nullptr)), &font);
    EXPECT_EQ(canvas.dc.SetTextColor(RGB(1, 2, 3)), 0u);
    EXPECT_EQ(canvas.dc.SetTextColor(0), RGB(1, 2, 3));
    EXPECT_EQ(canvas.dc.SetBkMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(canvas.dc.SetBkMode(OPAQUE), TRANSPARENT);
}

TEST(Bitmap, UnusableSizesFailAndAContextWithoutOneDrawsNothing)
{
    CBitmap bitmap;
    // A zero width or negative height fails and leaves no image. A valid bitmap then starts out
    // black.
    EXPECT_FALSE(bitmap.CreateCompatibleBitmap(nullptr, 0, 10));
    EXPECT_FALSE(bitmap.CreateCompatibleBitmap(nullptr, 10, -1));
    EXPECT_EQ(bitmap.Image(), nullptr);
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 3, 2));
    EXPECT_EQ(bitmap.Image()->pixel(2, 1), PixelFromColour(0));

    // A context with no bitmap ignores fills. Ellipse, TextOut and PatBlt return false, and it
    // cannot serve as a BitBlt source.
    CDC empty;
    empty.FillSolidRect(RECT{0, 0, 5, 5}, 0);
    EXPECT_FALSE(empty.Ellipse(0, 0, 5, 5));
    EXPECT_FALSE(empty.TextOut(0, 0, "A", 1));
    EXPECT_FALSE(empty.PatBlt(0, 0, 5, 5, PATCOPY));
    EXPECT_EQ(empty.Target(), nullptr);
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    EXPECT_FALSE(memory.BitBlt(0, 0, 5, 5, &empty, 0, 0, SRCPAINT));
}

TEST(WindowContext, DrawsOnTheSurfaceAndPresentsWhatChanged)
{
    CWindowSurface surface;
    surface.Resize(20, 10);
    std::vector<RECT> presented;
    surface.SetPresenter([&](const RECT& r) { presented.push_back(r); });
    CClientDC dc(&surface);
    // The fill is clipped to the 20 × 10 window as {0,2,8,10} and presented once. A fill wholly
    // off the window presents nothing, and column 8 keeps the surface's initial black.
    dc.FillSolidRect(RECT{-5, 2, 8, 30}, RGB(4, 5, 6));
    dc.FillSolidRect(RECT{30, 0, 40, 5}, RGB(4, 5, 6));  // off the window: nothing to present
    ASSERT_EQ(presented.size(), 1u);
    EXPECT_EQ(presented[0], (RECT{0, 2, 8, 10}));
    EXPECT_EQ(ColourFromPixel(surface.Image().pixel(7, 9)), RGB(4, 5, 6));
    EXPECT_EQ(ColourFromPixel(surface.Image().pixel(8, 9)), 0u);
}

TEST(PaintContext, IsClippedToThePaintedRegionAndPresentsNothing)
{
    CWindowSurface surface;
    surface.Resize(20, 10);
    int presented = 0;
    surface.SetPresenter([&](const RECT&) { ++presented; });
    // Filling the whole client area through the paint context changes only {5,2,12,6} and never
    // calls the presenter.
    CPaintContext dc(&surface, RECT{5, 2, 12, 6});
    dc.FillSolidRect(surface.ClientRect(), kBackgroundColour);
    EXPECT_EQ(presented, 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(ColourFromPixel(surface.Image().pixel(x, y)),
                      Inside(x, y, RECT{5, 2, 12, 6}) ? kBackgroundColour : 0u);
}

TEST(ResourceFailure, ContextsPensAndBrushesRaiseTheResourceException)
{
    CWindowSurface surface;
    surface.Resize(4, 4);
    // A null surface always throws. FailNextCreation makes only the next creation of that kind
    // fail, so the repeat attempt succeeds.
    EXPECT_THROW(CClientDC{nullptr}, CResourceException);
    FailNextCreation(ResourceKind::ClientDC);
    EXPECT_THROW(CClientDC{&surface}, CResourceException);
    EXPECT_NO_THROW(CClientDC{&surface});
    FailNextCreation(ResourceKind::Pen);
    EXPECT_THROW(CPen(PS_SOLID, 1, 0), CResourceException);
    EXPECT_NO_THROW(CPen(PS_SOLID, 1, 0));
    FailNextCreation(ResourceKind::Brush);
    EXPECT_THROW(CBrush(0), CResourceException);
    EXPECT_NO_THROW(CBrush(0));
}

}  // namespace
