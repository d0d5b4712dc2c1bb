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

    // The pixels. While shared (see Share) they live in memory the surface does not own.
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

    // Draws from now on straight in shared memory that the screen is shown
    // from (the window's backing store): an image over that memory, of the
    // surface's size and format, already holding the surface's pixels. The
    // memory must stay valid until Keep, which copies the pixels back into
    // memory of the surface's own; Resize does that first.
    void Share(QImage shared);
    void Keep();
    // Stops using shared memory that may already be gone, without reading it:
    // a black image of the same size takes its place (the window is painted
    // anew after the toolkit replaces its memory).
    void Drop();
    bool IsShared() const { return m_shared; }
    static std::uint64_t BytesOf(const RECT& rect);

private:
    QImage m_image;
    Presenter m_presenter;
    mutable CopyCounts m_copies;
    bool m_shared = false;
};
