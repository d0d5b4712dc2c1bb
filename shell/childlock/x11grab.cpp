// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11grab.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

xcb_connection_t* Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Why Qt refused the keyboard grab. Qt says no without asking the server when
// its grabs are turned off (-nograb, QT_XCB_NO_GRAB_SERVER, a debugger), so
// the server is asked here; a grab it grants is let go at once.
GrabResult WhyKeyboardRefused(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_grab_keyboard_cookie_t cookie =
        xcb_grab_keyboard(connection, 0, window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    const std::unique_ptr<xcb_grab_keyboard_reply_t, decltype(&std::free)> reply(
        xcb_grab_keyboard_reply(connection, cookie, nullptr), &std::free);
    if (!reply) return GrabResult::NoX11;
    switch (reply->status) {
    case XCB_GRAB_STATUS_SUCCESS:
        xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
        xcb_flush(connection);
        return GrabResult::TurnedOff;
    case XCB_GRAB_STATUS_NOT_VIEWABLE: return GrabResult::NotViewable;
    default: return GrabResult::Busy;
    }
}

GrabResult GrabPointer(xcb_connection_t* connection, xcb_window_t window)
{
    // Owner events: clicks on any of the program's own windows (one per
    // screen) still arrive there; everything else comes to the grab window.
    constexpr std::uint16_t kEvents = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                      XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW |
                                      XCB_EVENT_MASK_LEAVE_WINDOW;
    const xcb_grab_pointer_cookie_t cookie =
        xcb_grab_pointer(connection, 1, window, kEvents, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE,
                         XCB_NONE, XCB_CURRENT_TIME);
    const std::unique_ptr<xcb_grab_pointer_reply_t, decltype(&std::free)> reply(
        xcb_grab_pointer_reply(connection, cookie, nullptr), &std::free);
    if (!reply) return GrabResult::NoX11;
    switch (reply->status) {
    case XCB_GRAB_STATUS_SUCCESS: return GrabResult::Held;
    case XCB_GRAB_STATUS_NOT_VIEWABLE: return GrabResult::NotViewable;
    default: return GrabResult::Busy;
    }
}

}  // namespace

GrabResult GrabKeyboardAndPointer(QWindow* window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window || !window->handle()) return GrabResult::NoX11;
    if (!window->setKeyboardGrabEnabled(true))
        return WhyKeyboardRefused(connection, static_cast<xcb_window_t>(window->winId()));
    const GrabResult pointer = GrabPointer(connection, static_cast<xcb_window_t>(window->winId()));
    if (pointer != GrabResult::Held) window->setKeyboardGrabEnabled(false);
    return pointer;
}

void ReleaseKeyboardAndPointer(QWindow* window)
{
    xcb_connection_t* connection = Connection();
    if (!connection) return;
    if (window && window->handle()) window->setKeyboardGrabEnabled(false);
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_flush(connection);
}

std::vector<std::uint32_t> X11KeysDown()
{
    std::vector<std::uint32_t> keys;
    xcb_connection_t* connection = Connection();
    if (!connection) return keys;
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> reply(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
    if (!reply) return keys;
    // One bit per keycode, lowest keycode first.
    for (std::uint32_t code = 0; code < 256; ++code)
        if (reply->keys[code / 8] & (1u << (code % 8))) keys.push_back(code);
    return keys;
}

const char* GrabProblemText(GrabResult result)
{
    switch (result) {
    case GrabResult::Held: return "";
    case GrabResult::Busy:
        return QT_TRANSLATE_NOOP("ChildLock", "another program holds the keyboard or pointer; trying again.");
    case GrabResult::NotViewable:
        return QT_TRANSLATE_NOOP("ChildLock", "the lock window is not on the screen yet.");
    case GrabResult::TurnedOff:
        return QT_TRANSLATE_NOOP("ChildLock",
                                 "grabs are turned off (by -nograb, QT_XCB_NO_GRAB_SERVER or a debugger).");
    case GrabResult::NoX11: return QT_TRANSLATE_NOOP("ChildLock", "the X server did not answer.");
    }
    return "";
}
