// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard and pointer grabs that keep an X11 window manager's
// shortcuts and mouse bindings from firing while the child lock is on.
// The keyboard goes through Qt (a real grab, and Qt's keyboard focus follows
// it); the pointer goes straight to the X server, because Qt's own pointer
// grab reports success even when another client holds the grab. Qt refuses
// the keyboard without asking the server when its grabs are turned off
// (-nograb, QT_XCB_NO_GRAB_SERVER), so a refusal is put to the server itself
// to tell that apart from a busy keyboard; test_childlock_x11's
// SaysWhenItIsNotLocked covers both switches.

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>
#include <vector>

class QWindow;

enum class GrabResult {
    Held,         // both grabs are ours, and those of every further master keyboard and pointer
    OthersBusy,   // the core keyboard and pointer are ours; another client holds a further master
    Busy,         // another client holds a grab (a window manager mid-shortcut)
    NotViewable,  // the window is not mapped yet
    TurnedOff,    // Qt refused twice what the server grants: its grabs are turned off, for good
    NoX11,        // not an X11 connection
};

// Grabs keyboard and pointer for window, or neither; with them every further
// master keyboard and pointer (XInput 2) it can. Grabbing again while holding
// them is harmless.
GrabResult GrabKeyboardAndPointer(QWindow* window);
// Grabs both for the root window, before any lock window is on the screen
// (the program's own windows still get their input once they are); a later
// GrabKeyboardAndPointer moves the grabs to a lock window.
GrabResult GrabKeyboardAndPointerOnRoot();
// Lets both go (window: nullptr for grabs on the root); harmless when nothing is held.
void ReleaseKeyboardAndPointer(QWindow* window);

// While it lives, every slave keyboard and pointer (XInput 2) is grabbed with
// no events chosen: a grabbed slave floats, so its input reaches neither its
// master device nor any client. It bridges a hand-over: another client's
// grab of the master devices can end and this program's begin with no key or
// click going anywhere in between.
class CX11InputBridge {
public:
    CX11InputBridge();
    ~CX11InputBridge();
    CX11InputBridge(const CX11InputBridge&) = delete;
    CX11InputBridge& operator=(const CX11InputBridge&) = delete;
    // Whether every slave device was grabbed.
    bool Holds() const { return m_holds; }

private:
    std::vector<std::uint16_t> m_devices;
    bool m_holds = false;
};

// The socket of Qt's X11 connection, or -1 off X11.
int X11ConnectionFd();

// A sentence for the start screen on why the grab failed: English, to be
// translated under the ChildLock context.
const char* GrabProblemText(GrabResult result);

// The X keycodes of every key down right now, as the X server knows them;
// empty off X11.
std::vector<std::uint32_t> X11KeysDown();

// Calls back whenever input devices come, go or change masters, so that a
// master keyboard or pointer made while locked is grabbed too. Does nothing
// off X11 or without XInput 2.
class CInputHierarchyWatch : public QAbstractNativeEventFilter {
public:
    explicit CInputHierarchyWatch(std::function<void()> onChanged);
    ~CInputHierarchyWatch() override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void()> m_onChanged;
    std::uint8_t m_opcode = 0;
};
