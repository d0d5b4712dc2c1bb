// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The X11 doors: the keyboard and pointer grabs (x11grab.h) held by the
// primary lock window, tried again while another client holds them, taken
// again after anything that ends them, and taken over from a crashed lock.

#include "x11grab.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class CWatcherLink;
class QWindow;

class CX11Hold : public QObject {
public:
    static constexpr int kGrabRetryMs = 250;  // while another client holds a grab
    static constexpr int kTakeOverMs = 1000;  // for a crashed lock's grabs to go once let go

    struct Calls {
        std::function<QWindow*()> target;             // the window to hold the grabs, or nullptr
        std::function<void(bool first)> held;         // the grabs are held; first: they were not a moment ago
        std::function<void(GrabResult)> tried;        // after every attempt
    };
    explicit CX11Hold(Calls calls);
    ~CX11Hold() override;

    // Starts holding on an X11 session. Under the watcher the keyboard and
    // pointer are held on the root before any window shows.
    void Start(CWatcherLink* watcher);
    // Tries again from the event loop.
    void Soon() { m_grabSoon.start(0); }
    // The window went off the screen: its grab ended with the mapping. Whether it held them.
    bool LoseIfHeldBy(const QWindow* window);
    // No lock window ever came on the screen: the keyboard is not kept from its owner for nothing.
    void LetGoOfRootUnlessHeld();
    void Release();
    // Releases everything and tries no more.
    void Stop();
    // Stop, and no longer watches for new devices.
    void Shut();

private:
    void TryGrab();
    // The grabs a crashed lock's connection still holds are let go while the
    // input is bridged (CX11InputBridge), and taken for `target` at once.
    GrabResult TakeOverFromHolder(QWindow* target);

    Calls m_calls;
    CWatcherLink* m_watcher = nullptr;
    bool m_active = false;           // an X11 session
    bool m_stopped = false;
    bool m_rootGrab = false;         // held on the root before a lock window could hold them
    bool m_turnedOff = false;        // Qt will never grab: no attempt is made again
    QPointer<QWindow> m_grabWindow;  // the window holding the grabs
    QTimer m_grabSoon;               // coalesces grab attempts; repeats while they fail
    std::unique_ptr<CInputHierarchyWatch> m_devices;  // a master device made while locked is grabbed too
};
