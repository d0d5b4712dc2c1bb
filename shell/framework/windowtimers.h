// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's timers: Qt timers on an object of their own, so that they reach
// the window as WM_TIMER whatever widget hosts it (view, frame or dialog).

#include "messages.h"

#include <QObject>

#include <map>

class CWnd;

class WindowTimers : public QObject {
public:
    explicit WindowTimers(CWnd& owner) : m_owner(owner) {}
    ~WindowTimers() override;

    // Starts (or restarts) the timer `id` with this period; false when Qt has no timer to give.
    bool Start(UINT_PTR id, UINT elapseMs);
    // False when no timer of that id runs.
    bool Stop(UINT_PTR id);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    CWnd& m_owner;
    std::map<UINT_PTR, int> m_qtTimers;  // the window's id to Qt's
};
