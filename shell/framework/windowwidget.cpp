// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowwidget.h"

#include "devicepixels.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

WindowWidget::WindowWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
}

WindowWidget::~WindowWidget() = default;

bool WindowWidget::event(QEvent* event)
{
    if (!m_owner) return QWidget::event(event);
    switch (event->type()) {
    case QEvent::WindowActivate:
        m_owner->OnActivate();
        return QWidget::event(event);
    case QEvent::Resize:
        m_owner->OnClientResize();
        break;
    case QEvent::Paint:
        Paint(static_cast<QPaintEvent*>(event));
        return true;
    default:
        break;
    }
    const UINT message = MessageOf(*event);
    if (message == WM_NULL) return QWidget::event(event);
    m_owner->WindowProc(message, event);
    return true;
}

void WindowWidget::keyPressEvent(QKeyEvent* event)
{
    // A plain key stops here; system keys go on to the frame (menu, close).
    if (MessageOf(*event) == WM_KEYDOWN)
        event->accept();
    else
        event->ignore();
}

void WindowWidget::Paint(QPaintEvent* event)
{
    // The screen's scale can change while the size in logical pixels does not.
    m_owner->OnClientResize();
    const qreal ratio = Ratio();
    const QRegion deviceRegion = DeviceRegionOf(event->region(), ratio);
    m_owner->SetPaintRegion(deviceRegion);
    m_owner->WindowProc(WM_PAINT, event);
    m_owner->ValidatePaintRegion();

    CWindowSurface* surface = m_owner->Surface();
    const QImage& image = surface->Image();
    CWindowSurface::CopyCounts& copies = surface->Copies();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& device : deviceRegion) {
        // Qt flushes the painted region of the window to the display server after the paint.
        copies.toServer += CWindowSurface::BytesOf(RectOf(device));
        const QRectF source = QRectF(device) & QRectF(image.rect());
        if (source.isEmpty()) continue;
        const QRectF target(source.x() / ratio, source.y() / ratio, source.width() / ratio,
                            source.height() / ratio);
        painter.drawImage(target, image, source);
        copies.toBackingStore += CWindowSurface::BytesOf(RectOf(source.toAlignedRect()));
    }
}
