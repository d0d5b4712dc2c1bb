// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt widget behind a plain window (a view, or a top-level play window):
// paints from the window's retained image and turns events into messages.
//
// Where it can, the retained image is the window's part of Qt's backing store
// itself (the memory Qt flushes to the display server), so that a changed
// rectangle is drawn there at once and only flushed, not copied again: on the
// raster platforms whose backing store keeps its memory from paint to paint
// (X11, offscreen), for a widget nothing else paints over. Anything that may
// move or reallocate that memory (a resize, a move, a new child, hiding, a
// screen change, of the widget or an ancestor) first takes the pixels back
// into an image of the window's own; the next paint shares again.

#include "wnd.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

class WindowWidget : public QWidget, public WindowHost {
    Q_OBJECT
public:
    explicit WindowWidget(QWidget* parent);
    ~WindowWidget() override;

    bool DefaultEvent(QEvent* event) override { return QWidget::event(event); }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A plain window never moves the focus on Tab; Tab is a key like any other.
    bool focusNextPrevChild(bool) override { return false; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint(QPaintEvent* event);
    // The backing store image, when this paint draws into it.
    QImage* PaintedStore() const;
    // The backing store image this paint draws into and where the window's
    // pixels sit in it (device pixels), when they can live there.
    QImage* SharableStore(QPoint* at) const;
    void ShareStore(QImage& store, QPoint at);
    // Takes the pixels back from the backing store, if shared.
    void KeepOwnImage();
    void StopWatching();
    // Whether the backing store still has the memory the pixels were shared in.
    bool SharedStoreIntact() const;
    void BeforeDrawing() override;
    static bool MayMoveStore(const QWidget* widget, QEvent::Type type);
    qreal Ratio() const { return devicePixelRatioF(); }

    QList<QPointer<QWidget>> m_watched;  // ancestors watched while shared
    const uchar* m_sharedBits = nullptr;
    // The backing store image shared, as it was: a change means Qt replaced it.
    const uchar* m_storeBits = nullptr;
    qsizetype m_storeStride = 0;
    QSize m_storeSize;
};
