// SPDX-License-Identifier: GPL-3.0-or-later
// A keyboard and a mouse for tests, made of a wlroots compositor's virtual
// keyboard and virtual pointer. Unlike tools that send a keymap of their own
// per call, the keyboard carries the standard US keymap, so a compositor
// nested inside (which reads key codes against its own US map) sees the very
// keys sent. It reads one command a line from stdin and answers each with
// "ok" once the compositor has it:
//   press CODE | release CODE   an evdev key code (BTN_LEFT 272 and above: a mouse button)
//   point X Y WIDTH HEIGHT      the pointer to X,Y of a WIDTH x HEIGHT layout
// It prints "ready" when both devices exist; end of input ends it.

#include "virtualinput-client-protocol.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr std::uint32_t kFirstButton = 0x110;
constexpr std::uint32_t kXkbOffset = 8;  // an X keycode is the evdev code plus 8

struct Globals {
    wl_seat* seat = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboards = nullptr;
    zwlr_virtual_pointer_manager_v1* pointers = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t)
{
    auto* globals = static_cast<Globals*>(data);
    const auto bind = [&](const wl_interface* wanted) { return wl_registry_bind(registry, name, wanted, 1); };
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = static_cast<wl_seat*>(bind(&wl_seat_interface));
    else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        globals->keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(bind(&zwp_virtual_keyboard_manager_v1_interface));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(bind(&zwlr_virtual_pointer_manager_v1_interface));
}

void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemove};

std::uint32_t Now()
{
    using namespace std::chrono;
    return std::uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The keymap as text in a sealed memory file, as the protocol takes it.
bool UploadKeymap(zwp_virtual_keyboard_v1* keyboard, xkb_keymap* keymap)
{
    char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    if (!text) return false;
    const std::size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    const bool written = fd >= 0 && write(fd, text, size) == ssize_t(size);
    std::free(text);
    if (written) zwp_virtual_keyboard_v1_keymap(keyboard, XKB_KEYMAP_FORMAT_TEXT_V1, fd, std::uint32_t(size));
    if (fd >= 0) close(fd);
    return written;
}

class Devices {
public:
    Devices(zwp_virtual_keyboard_v1* keyboard, zwlr_virtual_pointer_v1* pointer, xkb_state* state)
        : m_keyboard(keyboard), m_pointer(pointer), m_state(state)
    {
    }

    void Key(std::uint32_t code, bool down)
    {
        if (code >= kFirstButton) {
            zwlr_virtual_pointer_v1_button(m_pointer, Now(), code, down ? WL_POINTER_BUTTON_STATE_PRESSED
                                                                        : WL_POINTER_BUTTON_STATE_RELEASED);
            zwlr_virtual_pointer_v1_frame(m_pointer);
            return;
        }
        zwp_virtual_keyboard_v1_key(m_keyboard, Now(), code,
                                    down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
        xkb_state_update_key(m_state, code + kXkbOffset, down ? XKB_KEY_DOWN : XKB_KEY_UP);
        zwp_virtual_keyboard_v1_modifiers(m_keyboard, xkb_state_serialize_mods(m_state, XKB_STATE_MODS_DEPRESSED),
                                          xkb_state_serialize_mods(m_state, XKB_STATE_MODS_LATCHED),
                                          xkb_state_serialize_mods(m_state, XKB_STATE_MODS_LOCKED),
                                          xkb_state_serialize_layout(m_state, XKB_STATE_LAYOUT_EFFECTIVE));
    }

    void Point(std::uint32_t x, std::uint32_t y, std::uint32_t width, std::uint32_t height)
    {
        zwlr_virtual_pointer_v1_motion_absolute(m_pointer, Now(), x, y, width, height);
        zwlr_virtual_pointer_v1_frame(m_pointer);
    }

    // One command line; false when it is not one.
    bool Run(const std::string& line)
    {
        std::istringstream words(line);
        std::string command;
        words >> command;
        std::uint32_t a = 0, b = 0, c = 0, d = 0;
        if ((command == "press" || command == "release") && words >> a) {
            Key(a, command == "press");
            return true;
        }
        if (command == "point" && words >> a >> b >> c >> d && c > 0 && d > 0) {
            Point(a, b, c, d);
            return true;
        }
        return false;
    }

private:
    zwp_virtual_keyboard_v1* m_keyboard;
    zwlr_virtual_pointer_v1* m_pointer;
    xkb_state* m_state;
};

}  // namespace

int main()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fputs("virtualinput: no Wayland display\n", stderr);
        return 1;
    }
    Globals globals;
    wl_registry_add_listener(wl_display_get_registry(display), &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.keyboards || !globals.pointers) {
        std::fputs("virtualinput: the compositor offers no seat, virtual keyboard or virtual pointer\n", stderr);
        return 1;
    }
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    const xkb_rule_names us{"evdev", "pc105", "us", "", ""};
    xkb_keymap* keymap = context ? xkb_keymap_new_from_names(context, &us, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
    if (!keymap) {
        std::fputs("virtualinput: no US keymap (is xkb-data installed?)\n", stderr);
        return 1;
    }
    auto* keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.keyboards, globals.seat);
    auto* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.pointers, globals.seat);
    if (!UploadKeymap(keyboard, keymap) || wl_display_roundtrip(display) < 0) {
        std::fputs("virtualinput: the keymap was not taken\n", stderr);
        return 1;
    }
    xkb_state* state = xkb_state_new(keymap);
    Devices devices(keyboard, pointer, state);
    std::cout << "ready" << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        if (!devices.Run(line)) {
            std::cerr << "virtualinput: not a command: " << line << std::endl;
            return 2;
        }
        if (wl_display_roundtrip(display) < 0) {
            std::fputs("virtualinput: the compositor closed the connection\n", stderr);
            return 1;
        }
        std::cout << "ok" << std::endl;
    }
    zwp_virtual_keyboard_v1_destroy(keyboard);
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_disconnect(display);
    xkb_state_unref(state);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    return 0;
}
