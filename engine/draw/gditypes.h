// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plain values shared by the drawing stand-in and its callers.

#include <cstdint>

using COLORREF = std::uint32_t;  // 0x00BBGGRR: red in the low byte
using DWORD = std::uint32_t;
using UINT = std::uint32_t;

constexpr COLORREF RGB(int red, int green, int blue)
{
    return static_cast<COLORREF>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

// The one conversion between a COLORREF (0x00BBGGRR) and an image pixel
// (QImage::Format_RGB32, 0xFFRRGGBB).
constexpr std::uint32_t PixelFromColour(COLORREF colour)
{
    return 0xFF000000u | (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
}
constexpr COLORREF ColourFromPixel(std::uint32_t pixel)
{
    return (pixel >> 16 & 0xFFu) | (pixel & 0xFF00u) | (pixel & 0xFFu) << 16;
}

// left, top, right, bottom in pixels; right and bottom exclusive.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const RECT&, const RECT&) = default;
};

constexpr bool IsRectEmpty(const RECT& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

// The overlap of two rectangles; an empty rectangle is always (0, 0, 0, 0).
constexpr RECT RectIntersection(const RECT& a, const RECT& b)
{
    const RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
                 a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    return IsRectEmpty(r) ? RECT{} : r;
}

// The smallest rectangle holding both; empty rectangles add nothing.
constexpr RECT RectUnion(const RECT& a, const RECT& b)
{
    if (IsRectEmpty(a)) return IsRectEmpty(b) ? RECT{} : b;
    if (IsRectEmpty(b)) return a;
    return RECT{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

constexpr DWORD SRCCOPY = 0x00CC0020;   // target := source
constexpr DWORD SRCPAINT = 0x00EE0086;  // target |= source
constexpr DWORD PATCOPY = 0x00F00021;   // target := selected brush

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr int PS_SOLID = 0;
constexpr int BLACK_BRUSH = 4;

// GetBoundsRect: as a flag DCB_RESET empties the accumulated bounds after
// reading them; as a result it means nothing was drawn, DCB_SET that something was.
constexpr UINT DCB_RESET = 0x0001;
constexpr UINT DCB_SET = 0x0003;
