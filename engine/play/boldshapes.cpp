// SPDX-License-Identifier: GPL-3.0-or-later
#include "boldshapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Channels = std::array<int, 3>;  // red, green, blue

Channels ChannelsOf(COLORREF colour)
{
    return {static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
            static_cast<int>(colour >> 16 & 0xFF)};
}

long long LengthSquared(const Channels& v)
{
    long long sum = 0;
    for (const int c : v) sum += static_cast<long long>(c) * c;
    return sum;
}

// `component` of a vector of squared length `lengthSquared`, in the same vector
// stretched to kBoldColourDistance, rounded away from zero. Whole numbers only,
// so no rounding of a square root can change a pixel.
int Stretched(int component, long long lengthSquared)
{
    const long long target = static_cast<long long>(component) * component * kBoldColourDistance * kBoldColourDistance;
    auto reaches = [&](long long k) { return k * k * lengthSquared >= target; };
    long long k = std::llround(std::sqrt(static_cast<double>(target) / static_cast<double>(lengthSquared)));
    while (!reaches(k)) ++k;
    while (k > 0 && reaches(k - 1)) --k;
    return static_cast<int>(component < 0 ? -k : k);
}

// Grows [low, high) to `thickness` about its middle, then slides it inside [0, limit).
void Thicken(int& low, int& high, int thickness, int limit)
{
    if (high - low >= thickness) return;
    low -= (thickness - (high - low)) / 2;
    high = low + thickness;
    if (high > limit) {
        low -= high - limit;
        high = limit;
    }
    if (low < 0) {
        high -= low;
        low = 0;
    }
}

}  // namespace

COLORREF BoldColour(COLORREF drawn, COLORREF background, bool ored)
{
    const Channels base = ChannelsOf(background);
    const Channels shown = ChannelsOf(ored ? drawn | background : drawn);
    Channels away{};
    for (int i = 0; i < 3; ++i) away[i] = shown[i] - base[i];
    long long length = LengthSquared(away);
    if (length >= static_cast<long long>(kBoldColourDistance) * kBoldColourDistance) return drawn;
    if (length == 0) {
        // No direction to push in: take the one towards white, which an ORed shape can reach.
        for (int i = 0; i < 3; ++i) away[i] = 255 - base[i];
        if (LengthSquared(away) == 0) away = {-255, -255, -255};
        length = LengthSquared(away);
    }
    Channels pushed{};
    for (int i = 0; i < 3; ++i) pushed[i] = std::clamp(base[i] + Stretched(away[i], length), 0, 255);
    return RGB(pushed[0], pushed[1], pushed[2]);
}

int BoldThickness(int width, int height)
{
    return (std::min(width, height) + 19) / 20;
}

RECT BoldBox(const RECT& box, int width, int height)
{
    const int thickness = BoldThickness(width, height);
    RECT bold = box;
    Thicken(bold.left, bold.right, thickness, width - 1);
    Thicken(bold.top, bold.bottom, thickness, height - 1);
    return bold;
}
