// SPDX-License-Identifier: GPL-3.0-or-later
#include "waylandkeysdown.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

// Binds its own wl_seat and wl_keyboard on Qt's Wayland display and keeps the keys the compositor
// lists as held in each keyboard enter event, as X keycodes. The constructor gets the registry,
// and OnGlobal passes each seat announcement to OnSeatAnnounced, which binds the first suitable
// one. The capabilities event then creates or releases the keyboard, and the enter event alone is
// recorded. The C callbacks reach the object through the listener's data pointer, which Self casts
// back.
CWaylandKeysDown* Self(void* data)
{
    return static_cast<CWaylandKeysDown*>(data);
}

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version)
{
    // Only seats matter; other globals are ignored and removals are not followed.
    if (std::strcmp(interface, wl_seat_interface.name) == 0) Self(data)->OnSeatAnnounced(registry, name, version);
}
void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

void OnCapabilities(void* data, wl_seat*, std::uint32_t capabilities)
{
    Self(data)->OnSeatCapabilities(capabilities);
}
void OnName(void*, wl_seat*, const char*) {}
const wl_seat_listener kSeatListener = {OnCapabilities, OnName};

void OnKeymap(void*, wl_keyboard*, std::uint32_t, std::int32_t fd, std::uint32_t)
{
    // The keymap arrives as a descriptor this side owns; nothing here reads it, so closing it
    // keeps each keymap event from leaking one.
    close(fd);
}
void OnEnter(void* data, wl_keyboard*, std::uint32_t, wl_surface*, wl_array* keys)
{
    // The array holds 32-bit codes, so its byte size over four is the count: 8 bytes means two
    // keys.
    Self(data)->OnEnter(static_cast<const std::uint32_t*>(keys->data), keys->size / sizeof(std::uint32_t));
}
void OnLeave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
void OnKey(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void OnModifiers(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void OnRepeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) {}
const wl_keyboard_listener kKeyboardListener = {OnKeymap, OnEnter, OnLeave, OnKey, OnModifiers, OnRepeatInfo};

}  // namespace

CWaylandKeysDown::CWaylandKeysDown()
{
    // Off Wayland or with no display, every handle stays null and the destructor frees nothing.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (!display) return;
    // Everything here lives on the display's default queue, which Qt dispatches on the window thread.
    m_registry = wl_display_get_registry(display);
    wl_registry_add_listener(m_registry, &kRegistryListener, this);
}

CWaylandKeysDown::~CWaylandKeysDown()
{
    if (m_keyboard) wl_keyboard_release(m_keyboard);
    if (m_seat) wl_seat_release(m_seat);
    if (m_registry) wl_registry_destroy(m_registry);
}

void CWaylandKeysDown::OnSeatAnnounced(wl_registry* registry, std::uint32_t name, std::uint32_t version)
{
    // The first seat is the one Qt uses too; release needs version 5.
    if (m_seat || version < WL_SEAT_RELEASE_SINCE_VERSION) return;
    // Bound at version 5 whatever the compositor offers, so the events sent match the listeners
    // here.
    m_seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, WL_SEAT_RELEASE_SINCE_VERSION));
    wl_seat_add_listener(m_seat, &kSeatListener, this);
}

void CWaylandKeysDown::OnSeatCapabilities(std::uint32_t capabilities)
{
    const bool hasKeyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
    // Capabilities can arrive again: a keyboard is made only once, and released, with its recorded
    // keys cleared, when the seat loses it.
    if (hasKeyboard && !m_keyboard) {
        m_keyboard = wl_seat_get_keyboard(m_seat);
        wl_keyboard_add_listener(m_keyboard, &kKeyboardListener, this);
    } else if (!hasKeyboard && m_keyboard) {
        wl_keyboard_release(m_keyboard);
        m_keyboard = nullptr;
        m_keys.clear();
    }
}

void CWaylandKeysDown::OnEnter(const std::uint32_t* codes, std::size_t count)
{
    // Evdev codes; X keycodes are 8 higher.
    m_keys.resize(count);
    // The vector is replaced at each enter, not appended to; evdev 30 becomes 38, and an enter
    // with no keys down leaves it empty.
    std::transform(codes, codes + count, m_keys.begin(), [](std::uint32_t code) { return code + 8; });
}
