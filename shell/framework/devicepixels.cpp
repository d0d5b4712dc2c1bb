// SPDX-License-Identifier: GPL-3.0-or-later
#include "devicepixels.h"

#include <cmath>

// The left and top edges are floored and the right and bottom edges ceiled, so the device
// rectangle covers every device pixel the logical one touches. For example, logical (1, 1) sized
// 3x3 at ratio 1.5 gives left floor(1.5) = 1 and right ceil(4 * 1.5) = 6.
RECT DeviceRectOf(const QRect& logical, qreal ratio)
{
    return RECT{static_cast<int>(std::floor(logical.left() * ratio)),
                static_cast<int>(std::floor(logical.top() * ratio)),
                static_cast<int>(std::ceil((logical.left() + logical.width()) * ratio)),
                static_cast<int>(std::ceil((logical.top() + logical.height()) * ratio))};
}

QRect LogicalRectOf(const RECT& device, qreal ratio)
{
    // The inverse conversion rounds outwards too, so a device rectangle at a fractional ratio
    // grows by up to one logical pixel on each side.
    const int left = static_cast<int>(std::floor(device.left / ratio));
    const int top = static_cast<int>(std::floor(device.top / ratio));
    const int right = static_cast<int>(std::ceil(device.right / ratio));
    const int bottom = static_cast<int>(std::ceil(device.bottom / ratio));
    return QRect(left, top, right - left, bottom - top);
}

QRegion DeviceRegionOf(const QRegion& logical, qreal ratio)
{
    // At ratio 1 the region is returned as it is, without rebuilding it rectangle by rectangle.
    if (ratio == 1.0) return logical;
    QRegion device;
    // Each rectangle is grown on its own; rectangles that overlap after rounding merge in the
    // union.
    for (const QRect& rect : logical) device += QRectOf(DeviceRectOf(rect, ratio));
    return device;
}

QSize DeviceSizeOf(const QSize& logical, qreal ratio)
{
    // At ratio 1.25, a logical size of 101x51 gives ceil(126.25) = 127 by ceil(63.75) = 64.
    return QSize(static_cast<int>(std::ceil(logical.width() * ratio)),
                 static_cast<int>(std::ceil(logical.height() * ratio)));
}
