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

// xcb replies are allocated with malloc and must be released with free; this owns one.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The server's first master pointer, the client pointer of a client that never chose one.
constexpr xcb_input_device_id_t kVirtualCorePointer = 2;

// Null outside Qt's xcb platform, which makes every function below answer NoX11 or do nothing.
xcb_connection_t* Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Qt's grabs turned off by the environment: the root grab, made past Qt,
// keeps to it too.
bool GrabsTurnedOff()
{
    // Any non-empty value counts as turned off.
    return !qEnvironmentVariableIsEmpty("QT_XCB_NO_GRAB_SERVER");
}

// Why Qt refused the keyboard grab. Qt says no without asking the server when
// its grabs are turned off (-nograb, QT_XCB_NO_GRAB_SERVER, a debugger), so
// the server is asked here; a grab it grants is let go at once.
GrabResult WhyKeyboardRefused(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_grab_keyboard_cookie_t cookie =
        xcb_grab_keyboard(connection, 0, window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    // A missing reply (an error or a lost connection) is reported as the display not answering.
    const Reply<xcb_grab_keyboard_reply_t> reply(xcb_grab_keyboard_reply(connection, cookie, nullptr), &std::free);
    if (!reply) return GrabResult::NoX11;
    switch (reply->status) {
    // The server grants what Qt refused, so the refusal came from Qt's switch; the probe's grab is
    // released and flushed at once so it holds nothing.
    case XCB_GRAB_STATUS_SUCCESS:
        xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
        xcb_flush(connection);
        return GrabResult::TurnedOff;
    case XCB_GRAB_STATUS_NOT_VIEWABLE: return GrabResult::NotViewable;
    // Any other status, such as a grab held elsewhere or a frozen device, counts as Busy.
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
    // No confine window and no cursor of its own; the pointer may still move over every screen.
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

bool HasXInput2(xcb_connection_t* connection)
{
    // present is false when the server has no XInput extension; then no further masters are looked
    // for.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_input_id);
    return extension && extension->present;
}

// Every master keyboard and pointer but the pair the core grabs hold (this
// connection's client pointer and its keyboard): each further pair, made with
// `xinput create-master`, has a focus and bindings of its own.
std::vector<xcb_input_device_id_t> OtherMasters(xcb_connection_t* connection)
{
    std::vector<xcb_input_device_id_t> masters;
    if (!HasXInput2(connection)) return masters;
    // XCB_NONE asks for this connection's own client pointer.
    const Reply<xcb_input_xi_get_client_pointer_reply_t> client(
        xcb_input_xi_get_client_pointer_reply(connection, xcb_input_xi_get_client_pointer(connection, XCB_NONE),
                                              nullptr),
        &std::free);
    const Reply<xcb_input_xi_query_device_reply_t> devices(
        xcb_input_xi_query_device_reply(connection, xcb_input_xi_query_device(connection, XCB_INPUT_DEVICE_ALL_MASTER),
                                        nullptr),
        &std::free);
    // Either query failing yields no further masters, so only the core pair is grabbed.
    if (!client || !devices) return masters;
    // When the client never chose a pointer, the server's first master pointer is the client
    // pointer.
    const xcb_input_device_id_t corePointer = client->set ? client->deviceid : kVirtualCorePointer;
    for (auto it = xcb_input_xi_query_device_infos_iterator(devices.get()); it.rem; xcb_input_xi_device_info_next(&it)) {
        const xcb_input_xi_device_info_t* info = it.data;
        // A master keyboard's attachment is its paired master pointer, which picks out the core
        // keyboard. With the core pair and one created pair, only the created pair's two ids are
        // returned.
        const bool coreKeyboard =
            info->type == XCB_INPUT_DEVICE_TYPE_MASTER_KEYBOARD && info->attachment == corePointer;
        if (info->deviceid != corePointer && !coreKeyboard) masters.push_back(info->deviceid);
    }
    return masters;
}

// A further master's keys and buttons all come to the lock window: Qt reads
// the pointer's, and the keyboard's reach no other client.
GrabResult GrabMaster(xcb_connection_t* connection, xcb_window_t window, xcb_input_device_id_t device)
{
    // One mask word covers the device's keys, buttons and motion.
    const std::uint32_t mask = XCB_INPUT_XI_EVENT_MASK_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_KEY_RELEASE |
                               XCB_INPUT_XI_EVENT_MASK_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_BUTTON_RELEASE |
                               XCB_INPUT_XI_EVENT_MASK_MOTION;
    const Reply<xcb_input_xi_grab_device_reply_t> reply(
        xcb_input_xi_grab_device_reply(
            connection,
            xcb_input_xi_grab_device(connection, window, XCB_CURRENT_TIME, XCB_NONE, device,
                                     XCB_INPUT_GRAB_MODE_22_ASYNC, XCB_INPUT_GRAB_MODE_22_ASYNC,
                                     XCB_INPUT_GRAB_OWNER_OWNER, 1, &mask),
            nullptr),
        &std::free);
    if (!reply) return GrabResult::NoX11;
    switch (reply->status) {
    case XCB_GRAB_STATUS_SUCCESS: return GrabResult::Held;
    case XCB_GRAB_STATUS_NOT_VIEWABLE: return GrabResult::NotViewable;
    // Refusal on a further master is told apart from the core grabs' Busy.
    default: return GrabResult::OthersBusy;
    }
}

}  // namespace

GrabResult GrabKeyboardAndPointer(QWindow* window)
{
    xcb_connection_t* connection = Connection();
    // A window without a native handle has no id to grab on.
    if (!connection || !window || !window->handle()) return GrabResult::NoX11;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // The keyboard goes through Qt so Qt knows it holds the grab.
    if (!window->setKeyboardGrabEnabled(true)) {
        // The server granting what Qt was just refused may only mean the window
        // became viewable in between: Qt's grabs are off only if it refuses again.
        const GrabResult why = WhyKeyboardRefused(connection, id);
        // Busy, NotViewable or NoX11 from the probe is returned as is. On TurnedOff Qt gets one
        // more try: success goes on to the pointer, failure returns TurnedOff.
        if (why != GrabResult::TurnedOff || !window->setKeyboardGrabEnabled(true)) return why;
    }
    const GrabResult pointer = GrabPointer(connection, id);
    // The keyboard is let go so a failed call never leaves only half the grab held.
    if (pointer != GrabResult::Held) {
        window->setKeyboardGrabEnabled(false);
        return pointer;
    }
    GrabResult all = GrabResult::Held;
    // A failed further master does not undo anything: the core grabs and the other masters stay
    // held, and the result becomes OthersBusy.
    for (const xcb_input_device_id_t master : OtherMasters(connection)) {
        const GrabResult result = GrabMaster(connection, id, master);
        if (result != GrabResult::Held) all = GrabResult::OthersBusy;
    }
    return all;
}

GrabResult GrabKeyboardAndPointerOnRoot()
{
    xcb_connection_t* connection = Connection();
    if (!connection) return GrabResult::NoX11;
    // Honours the same variable Qt reads, since this grab is made past Qt.
    if (GrabsTurnedOff()) return GrabResult::TurnedOff;
    // The first screen's root window.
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
    // As in GrabKeyboardAndPointer, the keyboard is let go when the pointer cannot be had.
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
    // With a native window Qt releases its own keyboard grab so its bookkeeping stays right;
    // otherwise, as after a root grab, the server is asked directly.
    if (window && window->handle())
        window->setKeyboardGrabEnabled(false);
    else
        xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
    // The pointer is always released directly, since GrabPointer went past Qt.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    // The further masters are looked up again, as they are now.
    for (const xcb_input_device_id_t master : OtherMasters(connection))
        xcb_input_xi_ungrab_device(connection, XCB_CURRENT_TIME, master);
    xcb_flush(connection);
}

// Grabs every physical (slave) keyboard and pointer on the root with an empty event mask. Master
// devices are skipped.
CX11InputBridge::CX11InputBridge()
{
    xcb_connection_t* connection = Connection();
    if (!connection) return;
    const std::unique_ptr<xcb_input_xi_query_device_reply_t, decltype(&std::free)> devices(
        xcb_input_xi_query_device_reply(connection, xcb_input_xi_query_device(connection, XCB_INPUT_DEVICE_ALL),
                                        nullptr),
        &std::free);
    // Without the device list nothing is grabbed and m_holds is not set.
    if (!devices) return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // m_holds starts true and turns false at the first refused grab; with no slave devices it
    // stays true.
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
        // Devices whose grab succeeded are kept even when others failed, so the destructor still
        // releases them.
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
    // Releases only the devices this bridge grabbed.
    for (const std::uint16_t device : m_devices) xcb_input_xi_ungrab_device(connection, XCB_CURRENT_TIME, device);
    xcb_flush(connection);
}

int X11ConnectionFd()
{
    xcb_connection_t* connection = Connection();
    // -1 when not on X11, which makes the watcher link try Wayland next.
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

// Returns the untranslated source text marked for the ChildLock context; the caller translates it,
// and Held gives an empty text.
const char* GrabProblemText(GrabResult result)
{
    switch (result) {
    case GrabResult::Held: return "";
    case GrabResult::Busy:
    case GrabResult::OthersBusy:
        // Core and further-master refusals read the same to the user.
        return QT_TRANSLATE_NOOP("ChildLock", "another program holds the keyboard or mouse; trying again.");
    case GrabResult::NotViewable:
        return QT_TRANSLATE_NOOP("ChildLock", "the lock window is not on the screen yet.");
    case GrabResult::TurnedOff:
        return QT_TRANSLATE_NOOP("ChildLock",
                                 "grabs are turned off (by -nograb, QT_XCB_NO_GRAB_SERVER or a debugger).");
    case GrabResult::NoX11: return QT_TRANSLATE_NOOP("ChildLock", "the display did not answer.");
    }
    // Reached only for a value outside the enum.
    return "";
}

CInputHierarchyWatch::CInputHierarchyWatch(std::function<void()> onChanged) : m_onChanged(std::move(onChanged))
{
    xcb_connection_t* connection = Connection();
    // Without XInput 2 no filter is installed and m_opcode stays unset, so the destructor removes
    // nothing.
    if (!connection || !HasXInput2(connection)) return;
    // XInput's generic events carry this major opcode in their extension field.
    m_opcode = xcb_get_extension_data(connection, &xcb_input_id)->major_opcode;
    qApp->installNativeEventFilter(this);
}

CInputHierarchyWatch::~CInputHierarchyWatch()
{
    // The application object may already be gone when this is destroyed.
    if (m_opcode && qApp) qApp->removeNativeEventFilter(this);
}

bool CInputHierarchyWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_ge_generic_event_t*>(message);
    // The low seven bits drop the flag set on events sent by another client.
    if ((event->response_type & 0x7F) == XCB_GE_GENERIC && event->extension == m_opcode &&
        event->event_type == XCB_INPUT_HIERARCHY)
        m_onChanged();
    // Always false: Qt still handles every event this looks at.
    return false;
}
