// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11hold.h"

#include "watcherlink.h"

#include <QElapsedTimer>
#include <QThread>
#include <QWindow>

CX11Hold::CX11Hold(Calls calls) : m_calls(std::move(calls))
{
    m_grabSoon.setSingleShot(true);
    connect(&m_grabSoon, &QTimer::timeout, this, &CX11Hold::TryGrab);
}

CX11Hold::~CX11Hold() = default;

void CX11Hold::Start(CWatcherLink* watcher)
{
    m_active = true;
    m_watcher = watcher;
    m_devices = std::make_unique<CInputHierarchyWatch>([this] { Soon(); });
    // Nothing reaches the desktop while the windows appear. When a crashed
    // lock's grabs are still held, they are taken over once a window is up.
    if (watcher) m_rootGrab = GrabKeyboardAndPointerOnRoot() == GrabResult::Held;
}

void CX11Hold::TryGrab()
{
    if (m_stopped || m_turnedOff || !m_active) return;
    QWindow* target = m_calls.target();
    if (m_grabWindow && m_grabWindow != target) Release();
    const bool wasHeld = m_grabWindow != nullptr;
    GrabResult result = GrabKeyboardAndPointer(target);
    if (result == GrabResult::Busy && m_watcher && m_watcher->HolderHolding() && target && target->isExposed())
        result = TakeOverFromHolder(target);
    m_grabWindow = result == GrabResult::Held || result == GrabResult::OthersBusy ? target : nullptr;
    if (m_grabWindow) {
        m_rootGrab = false;
        m_calls.held(!wasHeld);
    }
    m_calls.tried(result);
    m_turnedOff = result == GrabResult::TurnedOff;
    if (result == GrabResult::Busy || result == GrabResult::OthersBusy || result == GrabResult::NotViewable)
        m_grabSoon.start(kGrabRetryMs);
}

GrabResult CX11Hold::TakeOverFromHolder(QWindow* target)
{
    // Keys and clicks meanwhile go nowhere.
    const CX11InputBridge bridge;
    if (!m_watcher->ReleaseHolder()) return GrabResult::Busy;
    // The X server lets the old grabs go once it has read the closed connection: a moment.
    QElapsedTimer waited;
    waited.start();
    GrabResult result = GrabKeyboardAndPointer(target);
    while (result == GrabResult::Busy && waited.elapsed() < kTakeOverMs) {
        QThread::msleep(1);
        result = GrabKeyboardAndPointer(target);
    }
    return result;
}

bool CX11Hold::LoseIfHeldBy(const QWindow* window)
{
    if (!m_grabWindow || window != m_grabWindow) return false;
    m_grabWindow = nullptr;
    return true;
}

void CX11Hold::LetGoOfRootUnlessHeld()
{
    if (m_rootGrab && !m_grabWindow) Release();
}

void CX11Hold::Release()
{
    if (m_grabWindow) ReleaseKeyboardAndPointer(m_grabWindow);
    if (m_rootGrab) ReleaseKeyboardAndPointer(nullptr);
    m_grabWindow = nullptr;
    m_rootGrab = false;
}

void CX11Hold::Shut()
{
    m_devices.reset();
    Stop();
}

void CX11Hold::Stop()
{
    m_stopped = true;
    m_grabSoon.stop();
    Release();
}
