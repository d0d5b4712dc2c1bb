// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window images are in device pixels; Qt's widget geometry is in logical ones.
// Conversions round outwards so a converted rectangle always covers the original.

#include "gditypes.h"

#include <QRect>
#include <QRegion>
#include <QSize>

RECT DeviceRectOf(const QRect& logical, qreal ratio);
QRect LogicalRectOf(const RECT& device, qreal ratio);
QRegion DeviceRegionOf(const QRegion& logical, qreal ratio);
QSize DeviceSizeOf(const QSize& logical, qreal ratio);

inline QRect QRectOf(const RECT& rect)
{
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

inline RECT RectOf(const QRect& rect)
{
    return RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}
