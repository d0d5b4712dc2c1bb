// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing-context classes the engine draws through: a thin stand-in for
// the platform's device contexts and graphics objects, over QImage.
// Pixels are 0xFFRRGGBB in every image (QImage::Format_RGB32); a COLORREF is
// converted to that in exactly one place, gditypes.h. Every operation is
// clipped to its target and never reads outside its source.

#include "gditypes.h"

#include <QFont>
#include <QImage>

#include <array>
#include <exception>
#include <memory>
#include <string_view>

class CWindowSurface;

// Raised when the system cannot supply a window context, pen or brush.
// The event dispatcher catches it and shows "A required resource was unavailable."
class CResourceException : public std::exception {
public:
    const char* what() const noexcept override { return "A required resource was unavailable."; }
};

// Test seam: the next creation of that kind fails as if the system were out
// of the object, so the failure paths can be exercised. Cleared once used.
enum class ResourceKind { ClientDC, Pen, Brush };
void FailNextCreation(ResourceKind kind);

class CGdiObject {
public:
    virtual ~CGdiObject() = default;
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual bool DeleteObject() = 0;
};

// What pens and brushes share: one solid colour. Making one raises
// CResourceException when the system cannot supply it.
class CSolidObject : public CGdiObject {
public:
    bool DeleteObject() override;
    bool IsValid() const { return m_valid; }
    COLORREF Colour() const { return m_colour; }

protected:
    CSolidObject() = default;
    CSolidObject(ResourceKind kind, COLORREF colour);

private:
    friend class CDC;
    bool m_valid = false;
    COLORREF m_colour = 0;
};

// A solid pen. Every pen draws solid lines one pixel wide, whatever style and width are asked.
class CPen : public CSolidObject {
public:
    CPen() = default;
    CPen(int /*style*/, int /*width*/, COLORREF colour) : CSolidObject(ResourceKind::Pen, colour) {}
};

// A solid brush.
class CBrush : public CSolidObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) : CSolidObject(ResourceKind::Brush, colour) {}
};

class CDC;

class CBitmap : public CGdiObject {
public:
    // A black bitmap in the display's pixel format. Fails (returns false,
    // leaves the bitmap empty) for sizes that cannot be allocated.
    bool CreateCompatibleBitmap(CDC* compatibleWith, int width, int height);
    bool DeleteObject() override;
    QImage* Image() { return m_image.get(); }

private:
    std::unique_ptr<QImage> m_image;
};

struct GlyphMask;
class GlyphPreparation;

class CFont : public CGdiObject {
public:
    CFont();
    ~CFont() override;

    // A positive height is the whole cell (ascent + descent) in pixels; a
    // negative one is the character height without internal leading; 0 picks
    // a default. A missing face falls back to the system's nearest match.
    // Text is always drawn upright, in the face's own proportions and without
    // antialiasing: width, escapement, orientation, character set, precisions
    // and quality are accepted and ignored.
    bool CreateFontA(int height, int width, int escapement, int orientation, int weight,
                     std::uint8_t italic, std::uint8_t underline, std::uint8_t strikeOut,
                     std::uint8_t charSet, std::uint8_t outPrecision, std::uint8_t clipPrecision,
                     std::uint8_t quality, std::uint8_t pitchAndFamily, const char* faceName);
    bool DeleteObject() override;
    const QFont* Font() const { return m_font.get(); }

    // Height of the character cell (ascent + descent) in pixels; 0 when empty.
    int CellHeight() const { return m_ascent + m_descent; }
    int Ascent() const { return m_ascent; }

    // The rasterised glyph of an 8-bit character, kept with the font, since a
    // screen-tall glyph is slow to rasterise. Made on first use unless a
    // preparation has made it already; never waits for the preparation: a
    // glyph it has not finished is rasterised here, and its copy is dropped.
    const GlyphMask& Glyph(unsigned char character) const;

    // Starts rasterising these characters' glyphs on a thread of the font's
    // own, so that their first use finds them ready. Replaces any earlier
    // preparation. Deleting or re-making the font abandons the preparation and
    // waits at most for the one glyph in progress, so a preparing font must be
    // deleted or emptied before the application object goes. The font itself
    // stays a one-thread object: the preparation touches none of it, working
    // on a font of its own made from the same description. Pixels are the
    // same as those of a glyph made on first use. Does nothing for an empty font.
    void PrepareGlyphs(std::string_view characters);
    // Waits until the preparation has finished or been abandoned. For tests and benchmarks.
    void WaitForPreparedGlyphs();
    // Whether the character's glyph is ready, kept or prepared, so that its use costs no rasterising.
    bool IsGlyphReady(unsigned char character) const;

private:
    std::unique_ptr<QFont> m_font;
    int m_ascent = 0;
    int m_descent = 0;
    mutable std::array<std::unique_ptr<GlyphMask>, 256> m_glyphs;
    std::unique_ptr<GlyphPreparation> m_preparation;
};

// A drawing target with its state. A context with no target draws nothing.
class CDC {
public:
    CDC() = default;
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A memory context; it draws on whatever bitmap is selected into it.
    bool CreateCompatibleDC(CDC* compatibleWith);
    bool DeleteDC();

    // Each returns the previous selection of that kind (nullptr if none).
    CBitmap* SelectObject(CBitmap* bitmap);
    CFont* SelectObject(CFont* font);
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CGdiObject* SelectStockObject(int index);  // BLACK_BRUSH

    COLORREF SetTextColor(COLORREF colour);
    int SetBkMode(int mode);
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const { return m_bkColour; }

    // The colour of one pixel, or CLR_INVALID outside the target or its clip.
    COLORREF GetPixel(int x, int y) const;

    // The rectangle covering every pixel drawn since the last reset, clipped to
    // the target; DCB_RESET empties it after reading. Returns DCB_RESET when
    // nothing was drawn, DCB_SET otherwise.
    UINT GetBoundsRect(RECT* bounds, UINT flags);

    // Fills the rectangle with the colour. Also makes that colour the
    // background colour (GetBkColor, opaque text cells), even when nothing is drawn.
    void FillSolidRect(const RECT& rect, COLORREF colour);

    // The drawing calls below return false only when they cannot draw at all:
    // no target, or arguments no call could draw. Drawing clipped away
    // entirely, or a zero size where noted, still returns true.

    // Fills the ellipse inscribed in the rectangle with the brush, outlined in
    // the pen. Corners may come in either order. False when there is no target
    // or the rectangle is empty.
    bool Ellipse(int left, int top, int right, int bottom);
    // Draws count 8-bit characters in the selected font, the cell's top-left
    // at (x, y). False when there is no target, text is null or count <= 0.
    bool TextOut(int x, int y, const char* text, int count);
    // Copies (SRCCOPY) or ORs (SRCPAINT) the source's pixels. False when either
    // context has no target or rop is another operation; true for a zero or
    // negative width or height, which draws nothing.
    bool BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop);
    // Fills with the selected brush (PATCOPY only); a negative width or height
    // extends left or up. False when there is no target or rop is another operation.
    bool PatBlt(int x, int y, int width, int height, DWORD rop);

    // The pixels this context draws on, or nullptr.
    QImage* Target();
    const QImage* Target() const;

protected:
    // A window context draws on the surface and presents what it changes;
    // a paint context (present = false) is clipped to the region being painted.
    void AttachWindow(CWindowSurface* surface, const RECT& clip, bool present);

private:
    enum class Kind { None, Memory, Window };

    // The part of the target that drawing may change.
    RECT DrawableRect() const;
    // Records a drawn rectangle (already clipped) and shows it on the window.
    void Drawn(const RECT& rect);
    static CBrush& StockBlackBrush();

    Kind m_kind = Kind::None;
    CWindowSurface* m_surface = nullptr;
    RECT m_clip{};
    bool m_present = false;

    CBitmap* m_bitmap = nullptr;
    CFont* m_font = nullptr;    // nullptr: the system font
    CPen* m_pen = nullptr;      // nullptr: the default black pen
    CBrush* m_brush = nullptr;  // nullptr: the default white brush
    COLORREF m_textColour = 0x00000000;
    COLORREF m_bkColour = 0x00FFFFFF;
    int m_bkMode = OPAQUE;
    RECT m_bounds{};
};

// A context on a window's client area. Raises CResourceException when the
// window has no surface to draw on.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWindowSurface* window);
};
