// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowwidget.h"

#include "devicepixels.h"

#include <QBackingStore>
#include <QChildEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cstring>
#include <utility>

WindowWidget::WindowWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
}

WindowWidget::~WindowWidget()
{
    KeepOwnImage();
}

bool WindowWidget::MayMoveStore(const QWidget* widget, QEvent::Type type)
{
    switch (type) {
    case QEvent::Move:
        // A window moving on the screen keeps its backing store.
        return !widget->isWindow();
    case QEvent::Resize:
    case QEvent::Hide:
    case QEvent::ParentAboutToChange:
    case QEvent::ParentChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::WindowStateChange:
    case QEvent::WinIdChange:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

bool WindowWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->isWidgetType() && MayMoveStore(static_cast<QWidget*>(watched), event->type())) KeepOwnImage();
    return QWidget::eventFilter(watched, event);
}

void WindowWidget::StopWatching()
{
    for (const QPointer<QWidget>& ancestor : std::as_const(m_watched))
        if (ancestor) ancestor->removeEventFilter(this);
    m_watched.clear();
    m_sharedBits = nullptr;
}

void WindowWidget::KeepOwnImage()
{
    if (!SharedStoreIntact()) {
        BeforeDrawing();
        return;
    }
    StopWatching();
    if (m_owner) m_owner->Surface()->Keep();
}

bool WindowWidget::SharedStoreIntact() const
{
    if (!m_sharedBits) return true;
    QBackingStore* store = backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return false;
    const auto* image = static_cast<const QImage*>(device);
    return image->constBits() == m_storeBits && image->bytesPerLine() == m_storeStride && image->size() == m_storeSize;
}

// Qt may replace its backing store without an event we can act on first (a
// change of scale on the same screen): the old memory is gone then, so the
// pixels are dropped rather than read, and the window is painted anew.
void WindowWidget::BeforeDrawing()
{
    if (SharedStoreIntact()) return;
    StopWatching();
    if (m_owner) m_owner->Surface()->Drop();
    update();
}

bool WindowWidget::event(QEvent* event)
{
    if (MayMoveStore(this, event->type()) ||
        (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType()))
        KeepOwnImage();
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

QImage* WindowWidget::PaintedStore() const
{
    QBackingStore* store = backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    QPoint redirect;
    // This paint goes to the backing store (not to a grab's pixmap, say).
    if (!device || device->devType() != QInternal::Image || redirected(&redirect) != device) return nullptr;
    return static_cast<QImage*>(device);
}

QImage* WindowWidget::SharableStore(QPoint* at) const
{
    static const bool platformKeepsStore = [] {
        const QString platform = QGuiApplication::platformName();
        return platform == QLatin1String("xcb") || platform == QLatin1String("offscreen");
    }();
    if (!platformKeepsStore || !m_owner) return nullptr;
    QImage* image = PaintedStore();
    if (!image) return nullptr;
    // Window pixels are opaque 0xFFRRGGBB: the same bytes in either format (X11's store is premultiplied).
    if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied) return nullptr;
    // Nothing else paints over the widget.
    for (const QObject* child : children())
        if (child->isWidgetType()) return nullptr;
    if (!isWindow()) {
        if (testAttribute(Qt::WA_NativeWindow)) return nullptr;
        for (const QObject* sibling : parentWidget()->children()) {
            if (sibling == this || !sibling->isWidgetType()) continue;
            const auto* widget = static_cast<const QWidget*>(sibling);
            if (!widget->isWindow() && widget->isVisible() && widget->geometry().intersects(geometry())) return nullptr;
        }
    }
    const qreal ratio = Ratio();
    const QPointF exact = QPointF(mapTo(window(), QPoint(0, 0))) * ratio;
    const QPoint device0 = exact.toPoint();
    if (QPointF(device0) != exact) return nullptr;
    const QImage& own = m_owner->Surface()->Image();
    if (own.isNull() || own.format() != QImage::Format_RGB32) return nullptr;
    if (!image->rect().contains(QRect(device0, own.size()))) return nullptr;
    *at = device0;
    return image;
}

void WindowWidget::ShareStore(QImage& store, QPoint at)
{
    CWindowSurface* surface = m_owner->Surface();
    const QImage& own = surface->Image();
    // const: writing through the backing store's own image must not detach it.
    auto* bits = const_cast<uchar*>(store.constBits()) + at.y() * store.bytesPerLine() + at.x() * 4;
    const std::size_t row = static_cast<std::size_t>(own.width()) * 4;
    for (int y = 0; y < own.height(); ++y) std::memcpy(bits + y * store.bytesPerLine(), own.constScanLine(y), row);
    surface->Copies().toBackingStore += CWindowSurface::BytesOf(surface->ClientRect());
    surface->Share(QImage(bits, own.width(), own.height(), store.bytesPerLine(), QImage::Format_RGB32));
    m_sharedBits = bits;
    m_storeBits = store.constBits();
    m_storeStride = store.bytesPerLine();
    m_storeSize = store.size();
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        ancestor->installEventFilter(this);
        m_watched.append(ancestor);
        if (ancestor->isWindow()) break;
    }
}

void WindowWidget::Paint(QPaintEvent* event)
{
    BeforeDrawing();
    CWindowSurface* surface = m_owner->Surface();
    QPoint at;
    QImage* store = SharableStore(&at);
    // Moved without notice, or the image detached from the store (a copy of it
    // was kept while drawing): take the pixels back, and share again below.
    if (surface->IsShared() &&
        (surface->Image().constBits() != m_sharedBits || (!store && PaintedStore()) ||
         (store && m_sharedBits != store->constBits() + at.y() * store->bytesPerLine() + at.x() * 4)))
        KeepOwnImage();

    // The screen's scale can change while the size in logical pixels does not.
    m_owner->OnClientResize();
    const qreal ratio = Ratio();
    const QRegion deviceRegion = DeviceRegionOf(event->region(), ratio);
    m_owner->SetPaintRegion(deviceRegion);
    m_owner->WindowProc(WM_PAINT, event);
    m_owner->ValidatePaintRegion();

    CWindowSurface::CopyCounts& copies = surface->Copies();
    if (store && (store = SharableStore(&at)) != nullptr) {
        if (!surface->IsShared()) ShareStore(*store, at);
        // The pixels are in the backing store already: Qt flushes the painted region from there.
        for (const QRect& device : deviceRegion) copies.toServer += CWindowSurface::BytesOf(RectOf(device));
        return;
    }

    const QImage& image = surface->Image();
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
