// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's retained image: the client area that window contexts draw on.
// Drawing happens here at once; the window shell is told which rectangle
// changed and copies just that to the screen when it next paints.

#include "gditypes.h"

#include <QImage>

#include <cstdint>
#include <functional>

class CWindowSurface {
public:
    using Presenter = std::function<void(const RECT& changed)>;

    // Sets the client area's size in device pixels, keeping what overlaps.
    void Resize(int width, int height);

    // (0, 0, width, height).
    RECT ClientRect() const;

    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }

    // Called with every rectangle a window context changes.
    void SetPresenter(Presenter presenter) { m_presenter = std::move(presenter); }
    void Present(const RECT& changed) const;

    // The bytes copied on the way from the drawing to the screen, counted where
    // each copy happens (device pixels, 4 bytes each). Always on: one addition
    // per copied rectangle. For benchmarks and tests.
    struct CopyCounts {
        std::uint64_t intoImage = 0;       // from another image (the canvas) into this image
        std::uint64_t toBackingStore = 0;  // from this image into the toolkit's backing store
        std::uint64_t toServer = 0;        // what the window's paints hand to the display server
    };
    CopyCounts& Copies() const { return m_copies; }

    static std::uint64_t BytesOf(const RECT& rect);

private:
    QImage m_image;
    Presenter m_presenter;
    mutable CopyCounts m_copies;
};
