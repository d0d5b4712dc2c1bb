#pragma once
// Plain values shared by the drawing stand-in and its callers.

#include <cstdint>

using COLORREF = std::uint32_t;  // 0x00BBGGRR: red in the low byte
using DWORD = std::uint32_t;

constexpr COLORREF RGB(int red, int green, int blue)
{
    return static_cast<COLORREF>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

// left, top, right, bottom in pixels; right and bottom exclusive.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const RECT&, const RECT&) = default;
};

constexpr DWORD SRCPAINT = 0x00EE0086;  // target |= source
constexpr DWORD PATCOPY = 0x00F00021;   // target := selected brush

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr int PS_SOLID = 0;
constexpr int BLACK_BRUSH = 4;
