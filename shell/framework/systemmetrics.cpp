// SPDX-License-Identifier: GPL-3.0-or-later
#include "systemmetrics.h"

#include "devicepixels.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

std::optional<QSize> g_screenSizeOverride;

QSize PrimaryScreenSize()
{
    // The override comes first, so tests get a fixed size even with no screen at all.
    if (g_screenSizeOverride) return *g_screenSizeOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return QSize(0, 0);
    // QScreen reports its size in device-independent units; DeviceSizeOf with the screen's ratio
    // turns it into device pixels.
    return DeviceSizeOf(screen->size(), screen->devicePixelRatio());
}

}  // namespace

void SetScreenSizeOverride(std::optional<QSize> size)
{
    g_screenSizeOverride = size;
}

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN: return PrimaryScreenSize().width();
    case SM_CYSCREEN: return PrimaryScreenSize().height();
    // Every index other than the two screen sizes gives 0.
    default: return 0;
    }
}
