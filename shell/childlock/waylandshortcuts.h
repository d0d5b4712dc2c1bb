// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Wayland door: each lock window asks the compositor to hold back its
// shortcuts. This sums up their answers for the start screen, stderr and the
// watcher, and marks each window whose request the compositor paused.

#include "lockscreens.h"

#include <functional>

class CLockReport;

class CWaylandShortcuts {
public:
    // locked: the lock holds (told to the watcher).
    CWaylandShortcuts(CLockReport& report, std::function<void()> locked)
        : m_report(report), m_locked(std::move(locked))
    {
    }

    // After any window's request changed, or windows came or went.
    void Tally(const CLockScreens::Windows& windows);

private:
    void SayPaused(bool paused);

    CLockReport& m_report;
    std::function<void()> m_locked;
    bool m_paused = false;  // the compositor took its shortcuts back
};
