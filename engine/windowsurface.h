// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's retained image: the client area that window contexts draw on.
// Drawing happens here at once; the window shell is told which rectangle
// changed and copies just that to the screen when it next paints.

#include "gditypes.h"

#include <QImage>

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

private:
    QImage m_image;
    Presenter m_presenter;
};
