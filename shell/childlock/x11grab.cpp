// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11grab.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdlib>
#include <memory>

namespace {

xcb_connection_t* Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

bool GrabsTurnedOff()
{
    return !qEnvironmentVariableIsEmpty("QT_XCB_NO_GRAB_SERVER");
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
    if (!window->setKeyboardGrabEnabled(true)) {
        if (GrabsTurnedOff()) return GrabResult::TurnedOff;
        return window->isExposed() ? GrabResult::Busy : GrabResult::NotViewable;
    }
    const GrabResult pointer = GrabPointer(connection, static_cast<xcb_window_t>(window->winId()));
    if (pointer != GrabResult::Held) window->setKeyboardGrabEnabled(false);
    return pointer;
}

GrabResult GrabKeyboardAndPointerOnRoot()
{
    xcb_connection_t* connection = Connection();
    if (!connection) return GrabResult::NoX11;
    if (GrabsTurnedOff()) return GrabResult::TurnedOff;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::unique_ptr<xcb_grab_keyboard_reply_t, decltype(&std::free)> reply(
        xcb_grab_keyboard_reply(connection,
                                xcb_grab_keyboard(connection, 1, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC,
                                                  XCB_GRAB_MODE_ASYNC),
                                nullptr),
        &std::free);
    if (!reply) return GrabResult::NoX11;
    if (reply->status != XCB_GRAB_STATUS_SUCCESS)
        return reply->status == XCB_GRAB_STATUS_NOT_VIEWABLE ? GrabResult::NotViewable : GrabResult::Busy;
    const GrabResult pointer = GrabPointer(connection, root);
    if (pointer != GrabResult::Held) {
        xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
    return pointer;
}

void ReleaseKeyboardAndPointer(QWindow* window)
{
    xcb_connection_t* connection = Connection();
    if (!connection) return;
    if (window && window->handle())
        window->setKeyboardGrabEnabled(false);
    else
        xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_flush(connection);
}

CX11InputBridge::CX11InputBridge()
{
    xcb_connection_t* connection = Connection();
    if (!connection) return;
    const std::unique_ptr<xcb_input_xi_query_device_reply_t, decltype(&std::free)> devices(
        xcb_input_xi_query_device_reply(connection, xcb_input_xi_query_device(connection, XCB_INPUT_DEVICE_ALL),
                                        nullptr),
        &std::free);
    if (!devices) return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    m_holds = true;
    for (auto info = xcb_input_xi_query_device_infos_iterator(devices.get()); info.rem;
         xcb_input_xi_device_info_next(&info)) {
        const std::uint16_t type = info.data->type;
        if (type != XCB_INPUT_DEVICE_TYPE_SLAVE_KEYBOARD && type != XCB_INPUT_DEVICE_TYPE_SLAVE_POINTER) continue;
        const std::uint32_t noEvents = 0;
        const std::unique_ptr<xcb_input_xi_grab_device_reply_t, decltype(&std::free)> grab(
            xcb_input_xi_grab_device_reply(
                connection,
                xcb_input_xi_grab_device(connection, root, XCB_CURRENT_TIME, XCB_CURSOR_NONE, info.data->deviceid,
                                         XCB_INPUT_GRAB_MODE_22_ASYNC, XCB_INPUT_GRAB_MODE_22_ASYNC,
                                         XCB_INPUT_GRAB_OWNER_NO_OWNER, 1, &noEvents),
                nullptr),
            &std::free);
        if (grab && grab->status == XCB_GRAB_STATUS_SUCCESS)
            m_devices.push_back(info.data->deviceid);
        else
            m_holds = false;
    }
}

CX11InputBridge::~CX11InputBridge()
{
    xcb_connection_t* connection = Connection();
    if (!connection) return;
    for (const std::uint16_t device : m_devices) xcb_input_xi_ungrab_device(connection, XCB_CURRENT_TIME, device);
    xcb_flush(connection);
}

int X11ConnectionFd()
{
    xcb_connection_t* connection = Connection();
    return connection ? xcb_get_file_descriptor(connection) : -1;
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
        return QT_TRANSLATE_NOOP("ChildLock", "grabs are turned off (QT_XCB_NO_GRAB_SERVER).");
    case GrabResult::NoX11: return QT_TRANSLATE_NOOP("ChildLock", "the X server did not answer.");
    }
    return "";
}
