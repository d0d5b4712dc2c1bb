// SPDX-License-Identifier: GPL-3.0-or-later
#include "fadestep.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Per-row flags: changed is set once any pixel of the row was rewritten, apart once any pixel
// still differs from the target after the step; the vector part's flags are handed on to the
// scalar tail.
struct RowFade {
    bool changed = false;
    bool apart = false;
};

// Moves one byte towards the target by at most step without overshooting: value 10, target 12,
// step 5 gives min(15, 12) = 12, and value 200, target 0 gives 195.
std::uint8_t StepByte(std::uint8_t value, std::uint8_t target, int step)
{
    if (value < target) return static_cast<std::uint8_t>(std::min<int>(value + step, target));
    return static_cast<std::uint8_t>(std::max<int>(value - step, target));
}

// Pixel by pixel, for the few a vector does not cover.
RowFade FadePixels(std::uint32_t* pixels, int count, std::uint32_t target, int step, RowFade row)
{
    for (int i = 0; i < count; ++i) {
        const std::uint32_t before = pixels[i];
        std::uint32_t after = 0;
        // Steps each of the four bytes (shifts 0, 8, 16, 24) on its own, matching the vector path
        // byte for byte.
        for (int shift = 0; shift < 32; shift += 8)
            after |= std::uint32_t{StepByte(static_cast<std::uint8_t>(before >> shift),
                                            static_cast<std::uint8_t>(target >> shift), step)}
                     << shift;
        if (after != before) {
            pixels[i] = after;
            row.changed = true;
        }
        row.apart |= after != target;
    }
    return row;
}

RowFade FadeRow(std::uint32_t* pixels, int count, std::uint32_t target, int step)
{
    RowFade row;
    int done = 0;
#if defined(__SSE2__)
    // Each byte becomes the target clamped to [value - step, value + step], saturating.
    const __m128i steps = _mm_set1_epi8(static_cast<char>(step));
    const __m128i targets = _mm_set1_epi32(static_cast<int>(target));
    __m128i changed = _mm_setzero_si128();
    __m128i apart = _mm_setzero_si128();
    // Whole groups of four pixels go through the vector; with count 10, eight are done here and
    // the last two fall to FadePixels.
    for (; done + 4 <= count; done += 4) {
        auto* at = reinterpret_cast<__m128i*>(pixels + done);
        const __m128i before = _mm_loadu_si128(at);
        // Clamping the target into [before - step, before + step] equals StepByte; saturation
        // keeps the bounds in 0-255, so before 250, step 10, target 0 gives max(0, 240) = 240.
        const __m128i after = _mm_min_epu8(_mm_max_epu8(targets, _mm_subs_epu8(before, steps)),
                                           _mm_adds_epu8(before, steps));
        const __m128i difference = _mm_xor_si128(before, after);
        // Untouched memory stays unwritten: a calm part of the window costs only its reading.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(difference, _mm_setzero_si128())) != 0xFFFF) {
            _mm_storeu_si128(at, after);
            changed = _mm_or_si128(changed, difference);
        }
        apart = _mm_or_si128(apart, _mm_xor_si128(after, targets));
    }
    const __m128i zero = _mm_setzero_si128();
    // Any nonzero byte in the ORed differences sets the flag.
    row.changed = _mm_movemask_epi8(_mm_cmpeq_epi8(changed, zero)) != 0xFFFF;
    row.apart = _mm_movemask_epi8(_mm_cmpeq_epi8(apart, zero)) != 0xFFFF;
#endif
    return FadePixels(pixels + done, count - done, target, step, row);
}

}  // namespace

FadeStepResult FadeTowards(QImage& image, const RECT& area, COLORREF colour, int step)
{
    const RECT clipped = RectIntersection(area, RECT{0, 0, image.width(), image.height()});
    FadeStepResult result{};
    // Clamped so the step fits the byte that _mm_set1_epi8 broadcasts.
    step = std::clamp(step, 0, 255);
    // No pixel is checked here, so the whole clipped area is reported as still apart.
    if (IsRectEmpty(clipped) || step == 0) {
        result.apart = clipped;
        return result;
    }
    const std::uint32_t target = PixelFromColour(colour);
    const int width = clipped.right - clipped.left;
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        auto* pixels = reinterpret_cast<std::uint32_t*>(image.scanLine(y)) + clipped.left;
        const RowFade row = FadeRow(pixels, width, target, step);
        // Each row with a flag adds its full clipped width, so the results widen only across rows.
        const RECT line{clipped.left, y, clipped.right, y + 1};
        if (row.changed) result.changed = RectUnion(result.changed, line);
        if (row.apart) result.apart = RectUnion(result.apart, line);
    }
    return result;
}
