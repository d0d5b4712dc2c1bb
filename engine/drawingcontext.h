#pragma once
// The drawing-context classes the engine draws through: a thin stand-in for
// the platform's device contexts and graphics objects, over QImage.
// Pixels are 0xFFRRGGBB in every image (QImage::Format_RGB32); a COLORREF is
// converted to that in exactly one place. Every operation is clipped to its
// target and never reads outside its source.

#include "gditypes.h"

#include <QFont>
#include <QImage>

#include <exception>
#include <memory>

class CWindowSurface;

// Raised when the system cannot supply a window context, pen or brush.
// The event dispatcher catches it and shows "A required resource was unavailable."
class CResourceException : public std::exception {
public:
    const char* what() const noexcept override { return "A required resource was unavailable."; }
};

class CGdiObject {
public:
    virtual ~CGdiObject() = default;
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual bool DeleteObject() = 0;
};

// A solid pen; the constructor raises CResourceException when it cannot be made.
class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF colour);
    bool DeleteObject() override;
    bool IsValid() const { return m_valid; }
    COLORREF Colour() const { return m_colour; }

private:
    bool m_valid = false;
    COLORREF m_colour = 0;
};

// A solid brush; the constructor raises CResourceException when it cannot be made.
class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour);
    bool DeleteObject() override;
    bool IsValid() const { return m_valid; }
    COLORREF Colour() const { return m_colour; }

private:
    bool m_valid = false;
    COLORREF m_colour = 0;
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

class CFont : public CGdiObject {
public:
    // A positive height is the whole cell (ascent + descent) in pixels.
    // A missing face falls back to the system's nearest match.
    bool CreateFontA(int height, int width, int escapement, int orientation, int weight,
                     std::uint8_t italic, std::uint8_t underline, std::uint8_t strikeOut,
                     std::uint8_t charSet, std::uint8_t outPrecision, std::uint8_t clipPrecision,
                     std::uint8_t quality, std::uint8_t pitchAndFamily, const char* faceName);
    bool DeleteObject() override;
    const QFont* Font() const { return m_font.get(); }

private:
    std::unique_ptr<QFont> m_font;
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
    COLORREF GetBkColor() const { return m_bkColour; }

    void FillSolidRect(const RECT& rect, COLORREF colour);
    bool Ellipse(int left, int top, int right, int bottom);
    bool TextOut(int x, int y, const char* text, int count);
    bool BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop);
    bool PatBlt(int x, int y, int width, int height, DWORD rop);

    // The pixels this context draws on, or nullptr.
    QImage* Target();

protected:
    // A window context draws on the surface and presents what it changes;
    // a paint context (present = false) is clipped to the region being painted.
    void AttachWindow(CWindowSurface* surface, const RECT& clip, bool present);

private:
    // ... state owned by the implementation
};

// A context on a window's client area. Raises CResourceException when the
// window has no surface to draw on.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWindowSurface* window);
};
