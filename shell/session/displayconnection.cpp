// SPDX-License-Identifier: GPL-3.0-or-later
#include "displayconnection.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

int WaylandConnectionFd()
{
    // Only Wayland has a wl_display. Every step after this one (native interface, resource,
    // display) can also come back empty, and each empty step gives -1.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return -1;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    return display ? wl_display_get_fd(display) : -1;
}
