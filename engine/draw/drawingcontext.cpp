// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawingcontext.h"

#include "glyphs.h"
#include "windowsurface.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// One flag per ResourceKind, indexed by its integer value: FailNextCreation raises one and the
// next creation of that kind consumes it.
bool g_failNext[3] = {false, false, false};

void ThrowIfFailing(ResourceKind kind)
{
    bool& fail = g_failNext[static_cast<int>(kind)];
    // The flag is cleared before the throw, so only one creation fails per FailNextCreation call.
    if (fail) {
        fail = false;
        throw CResourceException();
    }
}

// --- rectangles --------------------------------------------------------------

constexpr RECT kEverything{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

// A rectangle from wide coordinates, clamped into int so huge extents cannot wrap.
RECT RectFrom(long long left, long long top, long long right, long long bottom)
{
    // Callers pass sums such as x + width computed in long long; clamping them to the int range
    // keeps a rectangle near INT_MAX from wrapping to a negative edge.
    auto clamp = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); };
    return RECT{clamp(left), clamp(top), clamp(right), clamp(bottom)};
}

RECT ImageRect(const QImage* image)
{
    // A null image gives an empty rectangle, so any intersection with it is empty too.
    return image ? RECT{0, 0, image->width(), image->height()} : RECT{};
}

std::uint32_t* Row(QImage& image, int y)
{
    return reinterpret_cast<std::uint32_t*>(image.scanLine(y));
}

const std::uint32_t* Row(const QImage& image, int y)
{
    return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
}

// The two loops every press spends its time in, eight pixels at a step: at
// -O2 the compiler leaves plain loops at one pixel a cycle, which makes a
// screen-sized clear cost milliseconds.
using Pixels8 = std::uint32_t __attribute__((vector_size(32)));

// Whole groups of eight are stored from one vector filled with the pixel, and a tail loop writes
// the rest; for a count of 21, two vector stores cover 16 pixels and five single stores finish.
void FillPixels(std::uint32_t* to, std::size_t count, std::uint32_t pixel)
{
    const Pixels8 value = {pixel, pixel, pixel, pixel, pixel, pixel, pixel, pixel};
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) std::memcpy(to + i, &value, sizeof value);
    for (; i < count; ++i) to[i] = pixel;
}

// The memcpy loads and stores let the vector type work on pointers with any alignment; the tail
// loop handles count % 8 pixels.
void OrPixels(std::uint32_t* to, const std::uint32_t* from, std::size_t count)
{
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        Pixels8 a;
        Pixels8 b;
        std::memcpy(&a, to + i, sizeof a);
        std::memcpy(&b, from + i, sizeof b);
        a |= b;
        std::memcpy(to + i, &a, sizeof a);
    }
    for (; i < count; ++i) to[i] |= from[i];
}

void FillRow(QImage& image, int y, int left, int right, std::uint32_t pixel)
{
    // An empty or reversed range writes nothing.
    if (left < right) FillPixels(Row(image, y) + left, static_cast<std::size_t>(right - left), pixel);
}

void Fill(QImage& image, const RECT& r, std::uint32_t pixel)
{
    // No clipping here: every caller passes r already intersected with the drawable area.
    for (int y = r.top; y < r.bottom; ++y) FillRow(image, y, r.left, r.right, pixel);
}

// --- ellipse -----------------------------------------------------------------

struct Span {
    int left = 0;
    int right = 0;  // exclusive
};

// The pixels of row y inside the ellipse inscribed in r, sampled at pixel
// centres. The middle row(s) run the full width and every row keeps its
// middle pixel(s), so the shape touches all four sides of its rectangle.
Span EllipseRow(const RECT& r, int y)
{
    // Width and height are computed in long long so right - left cannot overflow for extreme
    // coordinates.
    const long long width = static_cast<long long>(r.right) - r.left;
    const long long height = static_cast<long long>(r.bottom) - r.top;
    // For height 4 from top 0, midTop is 1 and midBottom 2, so both middle rows run full width;
    // for height 5 both are 2.
    const int midTop = static_cast<int>(r.top + (height - 1) / 2);
    const int midBottom = static_cast<int>(r.top + height / 2);
    if (y >= midTop && y <= midBottom) return Span{r.left, r.right};

    const double a = width / 2.0;
    const double b = height / 2.0;
    // t is the row centre's offset from the ellipse centre in units of the vertical radius, from
    // -1 to 1.
    const double t = (y + 0.5 - (r.top + b)) / b;
    const double half = a * std::sqrt(std::max(0.0, 1.0 - t * t));
    const double centre = r.left + a;
    // A pixel is in when its centre lies within the half-width; for r = {0,0,10,10} and y = 0,
    // half is about 2.18 around centre 5, giving left 3 and right 7.
    long long left = static_cast<long long>(std::ceil(centre - half - 0.5));
    long long right = static_cast<long long>(std::floor(centre + half - 0.5)) + 1;
    // These keep the middle pixel(s) on every row: for width 10, left is at most 4 and right at
    // least 6; for width 9, pixel 4 always stays.
    left = std::min<long long>(left, r.left + (width - 1) / 2);
    right = std::max<long long>(right, r.left + width / 2 + 1);
    return Span{static_cast<int>(std::max<long long>(left, r.left)), static_cast<int>(std::min<long long>(right, r.right))};
}

// --- text ------------------------------------------------------------------------

// Paints the glyph with its cell's top-left at (x, y), inside clip.
RECT PaintGlyph(QImage& image, const RECT& clip, const GlyphMask& glyph, long long x, long long y, std::uint32_t pixel)
{
    // Glyph bounds are offsets from the cell's top-left, so they are moved to (x, y) and cut to
    // the clip before any row is touched.
    const RECT drawn = RectIntersection(clip, RectFrom(x + glyph.bounds.left, y + glyph.bounds.top, x + glyph.bounds.right,
                                                y + glyph.bounds.bottom));
    if (IsRectEmpty(drawn)) return RECT{};
    for (int row = drawn.top; row < drawn.bottom; ++row) {
        // rowRuns holds, per glyph row, a range of indices into runs, whose entries come in
        // start/end pairs of offsets from x.
        const std::size_t index = static_cast<std::size_t>(row - (y + glyph.bounds.top));
        std::uint32_t* line = Row(image, row);
        for (std::uint32_t run = glyph.rowRuns[index]; run < glyph.rowRuns[index + 1]; run += 2) {
            const long long left = std::max<long long>(x + glyph.runs[run], drawn.left);
            const long long right = std::min<long long>(x + glyph.runs[run + 1], drawn.right);
            if (left < right) FillPixels(line + left, static_cast<std::size_t>(right - left), pixel);
        }
    }
    return drawn;
}

const CFont& SystemFont()
{
    // Never destroyed: a font must not outlive the application object's font database.
    static CFont* const font = [] {
        auto* made = new CFont;
        // The font is built once, on the first call that needs it; a static initialiser runs once
        // even under concurrent first calls.
        made->CreateFontA(16, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x20, "Helvetica");
        return made;
    }();
    return *font;
}

}  // namespace

void FailNextCreation(ResourceKind kind)
{
    g_failNext[static_cast<int>(kind)] = true;
}

// --- pens and brushes ---------------------------------------------------------

CSolidObject::CSolidObject(ResourceKind kind, COLORREF colour)
{
    ThrowIfFailing(kind);
    m_valid = true;
    m_colour = colour;
}

bool CSolidObject::DeleteObject()
{
    // Returns whether the object was valid, so a second delete reports false.
    const bool was = m_valid;
    m_valid = false;
    return was;
}

// --- bitmaps -------------------------------------------------------------------

bool CBitmap::CreateCompatibleBitmap(CDC* /*compatibleWith*/, int width, int height)
{
    // The old image is released first, so any failure below leaves the bitmap with no image.
    m_image.reset();
    if (width <= 0 || height <= 0) return false;
    auto image = std::make_unique<QImage>(width, height, QImage::Format_RGB32);
    if (image->isNull()) return false;
    // A new bitmap starts filled with colour 0.
    image->fill(PixelFromColour(0));
    m_image = std::move(image);
    return true;
}

bool CBitmap::DeleteObject()
{
    const bool was = m_image != nullptr;
    m_image.reset();
    return was;
}

// --- contexts -------------------------------------------------------------------

CDC::~CDC() = default;

bool CDC::CreateCompatibleDC(CDC* /*compatibleWith*/)
{
    // Every earlier state, including a window attachment, is dropped before the context becomes a
    // memory context.
    DeleteDC();
    m_kind = Kind::Memory;
    return true;
}

bool CDC::DeleteDC()
{
    // Selections are only pointers, so they are dropped without deleting the objects; colours and
    // mode return to their defaults.
    const bool was = m_kind != Kind::None;
    m_kind = Kind::None;
    m_surface = nullptr;
    m_clip = RECT{};
    m_present = false;
    m_bitmap = nullptr;
    m_font = nullptr;
    m_pen = nullptr;
    m_brush = nullptr;
    m_textColour = 0x00000000;
    m_bkColour = 0x00FFFFFF;
    m_bkMode = OPAQUE;
    m_bounds = RECT{};
    return was;
}

void CDC::AttachWindow(CWindowSurface* surface, const RECT& clip, bool present)
{
    // Starting from DeleteDC means no bitmap or selection from an earlier use carries over.
    DeleteDC();
    m_kind = Kind::Window;
    m_surface = surface;
    m_clip = clip;
    m_present = present;
}

CClientDC::CClientDC(CWindowSurface* window)
{
    ThrowIfFailing(ResourceKind::ClientDC);
    if (!window) throw CResourceException();
    // The clip covers every coordinate, so only the surface's own size limits drawing, and each
    // drawn rectangle is presented at once.
    AttachWindow(window, kEverything, true);
}

QImage* CDC::Target()
{
    QImage* image = nullptr;
    // A memory context draws into its selected bitmap and a window context into its surface; a
    // null image yields nullptr, which makes the drawing calls return early.
    if (m_kind == Kind::Memory && m_bitmap) image = m_bitmap->Image();
    if (m_kind == Kind::Window && m_surface) image = &m_surface->Image();
    return image && !image->isNull() ? image : nullptr;
}

const QImage* CDC::Target() const
{
    return const_cast<CDC*>(this)->Target();
}

RECT CDC::DrawableRect() const
{
    const RECT whole = ImageRect(Target());
    // Window contexts are further limited to the clip given at attachment.
    return m_kind == Kind::Window ? RectIntersection(whole, m_clip) : whole;
}

void CDC::Drawn(const RECT& rect)
{
    if (IsRectEmpty(rect)) return;
    // Bounds accumulate across calls until GetBoundsRect is asked to reset them.
    m_bounds = RectUnion(m_bounds, rect);
    if (m_kind == Kind::Window && m_present && m_surface) m_surface->Present(rect);
}

UINT CDC::GetBoundsRect(RECT* bounds, UINT flags)
{
    if (bounds) *bounds = m_bounds;
    // DCB_RESET is returned for empty bounds and DCB_SET otherwise; a DCB_RESET flag clears the
    // bounds after they are reported.
    const UINT result = IsRectEmpty(m_bounds) ? DCB_RESET : DCB_SET;
    if (flags & DCB_RESET) m_bounds = RECT{};
    return result;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    // Only a memory context takes a bitmap; a window context returns nullptr and keeps none.
    if (m_kind != Kind::Memory) return nullptr;
    CBitmap* previous = m_bitmap;
    m_bitmap = bitmap;
    return previous;
}

CFont* CDC::SelectObject(CFont* font)
{
    return std::exchange(m_font, font);
}

CPen* CDC::SelectObject(CPen* pen)
{
    return std::exchange(m_pen, pen);
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return std::exchange(m_brush, brush);
}

CBrush& CDC::StockBlackBrush()
{
    // Made directly rather than through the constructor: stock objects always exist.
    static CBrush brush;
    // Set on every call, so a DeleteObject on the stock brush is undone the next time it is
    // selected.
    brush.m_valid = true;
    brush.m_colour = 0x00000000;
    return brush;
}

CGdiObject* CDC::SelectStockObject(int index)
{
    // BLACK_BRUSH is the only stock object supported; any other index selects nothing.
    if (index != BLACK_BRUSH) return nullptr;
    return SelectObject(&StockBlackBrush());
}

COLORREF CDC::SetTextColor(COLORREF colour)
{
    return std::exchange(m_textColour, colour);
}

int CDC::SetBkMode(int mode)
{
    // An unknown mode returns 0 and leaves the current mode.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return std::exchange(m_bkMode, mode);
}

COLORREF CDC::SetBkColor(COLORREF colour)
{
    return std::exchange(m_bkColour, colour);
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const QImage* image = Target();
    const RECT area = m_kind == Kind::Window ? RectIntersection(ImageRect(image), m_clip) : ImageRect(image);
    // Points outside the image or, for a window, outside its clip give CLR_INVALID.
    if (!image || x < area.left || x >= area.right || y < area.top || y >= area.bottom) return CLR_INVALID;
    return ColourFromPixel(Row(*image, y)[x]);
}

void CDC::FillSolidRect(const RECT& rect, COLORREF colour)
{
    // The background colour changes even when there is nothing to fill, and later opaque text uses
    // it.
    m_bkColour = colour;
    QImage* image = Target();
    if (!image) return;
    const RECT area = RectIntersection(rect, DrawableRect());
    if (IsRectEmpty(area)) return;
    Fill(*image, area, PixelFromColour(colour));
    Drawn(area);
}

bool CDC::Ellipse(int left, int top, int right, int bottom)
{
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const RECT shape{left, top, right, bottom};
    QImage* image = Target();
    // An empty shape fails, but a shape fully clipped away still succeeds.
    if (!image || IsRectEmpty(shape)) return false;
    const RECT area = RectIntersection(shape, DrawableRect());
    if (IsRectEmpty(area)) return true;

    // Without a selected pen the outline is colour 0; without a brush the inside is 0x00FFFFFF.
    const std::uint32_t outline = PixelFromColour(m_pen ? m_pen->m_colour : 0x00000000);
    const std::uint32_t inside = PixelFromColour(m_brush ? m_brush->m_colour : 0x00FFFFFF);
    const Span none{};
    for (int y = area.top; y < area.bottom; ++y) {
        const Span row = EllipseRow(shape, y);
        // Rows beyond the shape count as empty spans, so its top and bottom rows come out all
        // outline.
        const Span above = y > top ? EllipseRow(shape, y - 1) : none;
        const Span below = y + 1 < bottom ? EllipseRow(shape, y + 1) : none;
        // Interior pixels have all four neighbours inside; the rest is outline.
        const int innerLeft = std::max({row.left + 1, above.left, below.left});
        const int innerRight = std::min({row.right - 1, above.right, below.right});
        const int clipLeft = std::max(row.left, area.left);
        const int clipRight = std::min(row.right, area.right);
        if (clipLeft >= clipRight) continue;
        if (innerLeft >= innerRight) {
            FillRow(*image, y, clipLeft, clipRight, outline);
            continue;
        }
        // The outline, inside and outline segments are each clamped to the clipped part of the
        // row.
        FillRow(*image, y, clipLeft, std::clamp(innerLeft, clipLeft, clipRight), outline);
        FillRow(*image, y, std::clamp(innerLeft, clipLeft, clipRight), std::clamp(innerRight, clipLeft, clipRight), inside);
        FillRow(*image, y, std::clamp(innerRight, clipLeft, clipRight), clipRight, outline);
    }
    Drawn(area);
    return true;
}

bool CDC::TextOut(int x, int y, const char* text, int count)
{
    QImage* image = Target();
    if (!image || !text || count <= 0) return false;
    // With no font selected, or one without a built font, the shared system font is used.
    const CFont& font = m_font && m_font->Font() ? *m_font : SystemFont();
    const RECT clip = DrawableRect();
    const std::uint32_t ink = PixelFromColour(m_textColour);
    long long penX = x;
    for (int i = 0; i < count; ++i) {
        // Each byte is one glyph; the unsigned char cast keeps bytes above 127 from becoming
        // negative indices.
        const GlyphMask& glyph = font.Glyph(static_cast<unsigned char>(text[i]));
        if (m_bkMode == OPAQUE) {
            // In opaque mode the whole advance cell, one font cell high, is filled with the
            // background before the ink.
            const RECT cell = RectIntersection(clip, RectFrom(penX, y, penX + glyph.advance, static_cast<long long>(y) + font.CellHeight()));
            if (!IsRectEmpty(cell)) {
                Fill(*image, cell, PixelFromColour(m_bkColour));
                Drawn(cell);
            }
        }
        if (!IsRectEmpty(glyph.bounds)) Drawn(PaintGlyph(*image, clip, glyph, penX, y, ink));
        penX += glyph.advance;
    }
    return true;
}

bool CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop)
{
    QImage* image = Target();
    const QImage* from = source ? source->Target() : nullptr;
    // Only SRCPAINT and SRCCOPY are supported; an empty size succeeds without drawing.
    if (!image || !from || (rop != SRCPAINT && rop != SRCCOPY)) return false;
    if (width <= 0 || height <= 0) return true;

    // Clip to the target, then to the source: pixels whose source lies outside
    // the source image are left as they are.
    const long long dx = static_cast<long long>(sourceX) - x;
    const long long dy = static_cast<long long>(sourceY) - y;
    RECT area = RectIntersection(RectFrom(x, y, static_cast<long long>(x) + width, static_cast<long long>(y) + height), DrawableRect());
    // The source image is placed in target coordinates: with x = 10, sourceX = 0 and a source 5
    // wide, only target columns 10 to 14 can be written.
    area = RectIntersection(area, RectFrom(-dx, -dy, from->width() - dx, from->height() - dy));
    if (IsRectEmpty(area)) return true;

    // Blitting an image onto itself reads from a copy so rows cannot overlap.
    QImage copy;
    // from->copy() gives a separate image, so overlapping source and target rows cannot read
    // pixels already overwritten.
    if (from == image) {
        copy = from->copy();
        from = &copy;
    }
    const int span = area.right - area.left;
    for (int row = area.top; row < area.bottom; ++row) {
        std::uint32_t* to = Row(*image, row) + area.left;
        const std::uint32_t* in = Row(*from, static_cast<int>(row + dy)) + (area.left + dx);
        if (rop == SRCCOPY) {
            std::memcpy(to, in, static_cast<std::size_t>(span) * sizeof(std::uint32_t));
        } else {
            OrPixels(to, in, static_cast<std::size_t>(span));
        }
    }
    // Window surfaces count the bytes copied into their image.
    if (m_kind == Kind::Window && m_surface) m_surface->Copies().intoImage += CWindowSurface::BytesOf(area);
    Drawn(area);
    return true;
}

bool CDC::PatBlt(int x, int y, int width, int height, DWORD rop)
{
    QImage* image = Target();
    if (!image || rop != PATCOPY) return false;
    long long left = x;
    long long top = y;
    long long right = left + width;
    long long bottom = top + height;
    // Negative sizes are flipped: x = 10 with width -4 fills columns 6 to 9.
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const RECT area = RectIntersection(RectFrom(left, top, right, bottom), DrawableRect());
    if (IsRectEmpty(area)) return true;
    // Without a selected brush the pattern is 0x00FFFFFF.
    Fill(*image, area, PixelFromColour(m_brush ? m_brush->m_colour : 0x00FFFFFF));
    Drawn(area);
    return true;
}
