// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowtimers.h"

#include "wnd.h"

#include <QTimerEvent>

#include <algorithm>
#include <climits>

// Each Qt timer still running is killed when the window's timers go away.
WindowTimers::~WindowTimers()
{
    for (const auto& [id, qtTimer] : m_qtTimers) killTimer(qtTimer);
}

bool WindowTimers::Start(UINT_PTR id, UINT elapseMs)
{
    // Stopping first means a restart replaces the old Qt timer, so no two timers fire for one id.
    Stop(id);
    // Qt takes an int period, so it is clamped: 0xFFFFFFFF ms becomes INT_MAX.
    const int qtTimer = startTimer(static_cast<int>(std::min<UINT>(elapseMs, INT_MAX)));
    // Qt gives 0 when it has no timer, and the id then runs no timer at all.
    if (qtTimer == 0) return false;
    m_qtTimers[id] = qtTimer;
    return true;
}

bool WindowTimers::Stop(UINT_PTR id)
{
    const auto found = m_qtTimers.find(id);
    if (found == m_qtTimers.end()) return false;
    killTimer(found->second);
    m_qtTimers.erase(found);
    return true;
}

void WindowTimers::timerEvent(QTimerEvent* event)
{
    // A linear search maps Qt's timer id back to the window's id; an id not found is dropped.
    const auto found = std::find_if(m_qtTimers.begin(), m_qtTimers.end(),
                                    [event](const auto& timer) { return timer.second == event->timerId(); });
    if (found != m_qtTimers.end()) m_owner.OnTimerEvent(found->first, event);
}
