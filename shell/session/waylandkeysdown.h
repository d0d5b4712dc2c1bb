// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which keys were down when one of the program's windows last gained the
// keyboard on a Wayland session. The compositor lists them in its keyboard
// "enter" event, which Qt reads but does not pass on, so this binds the seat
// itself and, once the seat has a keyboard (asking earlier is a protocol
// error that ends the connection), a keyboard of its own, and listens to
// that event alone. Off Wayland it does nothing and knows no keys.

#include <cstddef>
#include <cstdint>
#include <vector>

struct wl_keyboard;
struct wl_registry;
struct wl_seat;

class CWaylandKeysDown {
public:
    CWaylandKeysDown();
    ~CWaylandKeysDown();
    CWaylandKeysDown(const CWaylandKeysDown&) = delete;
    CWaylandKeysDown& operator=(const CWaylandKeysDown&) = delete;

    // The X keycodes (evdev code + 8, as Qt reports them) of the keys down at
    // the last enter; empty before the first. Events arrive on the window
    // thread. Under sway this listener hears an enter before Qt reports the
    // same focus change; the protocol does not promise it, so the lock's test
    // of a key held down before it starts (test_waylandlock) fails should
    // the order ever change.
    const std::vector<std::uint32_t>& AtLastEnter() const { return m_keys; }

    // For the Wayland listeners only.
    void OnSeatAnnounced(wl_registry* registry, std::uint32_t name, std::uint32_t version);
    void OnSeatCapabilities(std::uint32_t capabilities);
    void OnEnter(const std::uint32_t* codes, std::size_t count);

private:
    wl_registry* m_registry = nullptr;
    wl_seat* m_seat = nullptr;
    wl_keyboard* m_keyboard = nullptr;
    std::vector<std::uint32_t> m_keys;
};
