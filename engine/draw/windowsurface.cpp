// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowsurface.h"

#include <QPainter>

#include <algorithm>

void CWindowSurface::Resize(int width, int height)
{
    // Negative sizes count as zero, so Resize(-5, 10) asks for a 0 x 10 image.
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (m_image.width() == width && m_image.height() == height) return;
    // Copies shared pixels into the surface's own memory first, since the shared memory is only
    // valid until Keep.
    Keep();
    QImage resized(width, height, QImage::Format_RGB32);
    // A size that cannot be allocated leaves a null image, which ClientRect reports as (0, 0, 0,
    // 0).
    if (resized.isNull()) {
        m_image = QImage();
        return;
    }
    resized.fill(PixelFromColour(0));
    if (!m_image.isNull()) {
        QPainter painter(&resized);
        // Source mode copies the old pixels unchanged where they overlap; growth stays black.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, m_image);
    }
    m_image = std::move(resized);
}

RECT CWindowSurface::ClientRect() const
{
    return RECT{0, 0, m_image.width(), m_image.height()};
}

void CWindowSurface::Present(const RECT& changed) const
{
    if (m_presenter && changed.right > changed.left && changed.bottom > changed.top) m_presenter(changed);
}

std::uint64_t CWindowSurface::BytesOf(const RECT& rect)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top) return 0;
    // Counted in 64 bits so large areas cannot overflow: a 10 x 20 rectangle gives 800 bytes.
    return static_cast<std::uint64_t>(rect.right - rect.left) * static_cast<std::uint64_t>(rect.bottom - rect.top) * 4;
}

void CWindowSurface::Share(QImage shared)
{
    m_image = std::move(shared);
    m_shared = true;
}

void CWindowSurface::Drop()
{
    if (!m_shared) return;
    m_shared = false;
    QImage own(m_image.width(), m_image.height(), QImage::Format_RGB32);
    if (!own.isNull()) own.fill(PixelFromColour(0));
    m_image = std::move(own);
}

void CWindowSurface::Keep()
{
    if (!m_shared) return;
    m_shared = false;
    // copy() moves the pixels into memory the surface owns.
    m_image = m_image.copy();
}
