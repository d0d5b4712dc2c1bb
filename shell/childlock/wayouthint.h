// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A reminder of the way out for a grown-up who has forgotten it: Ctrl and
// Alt held together for kAfterMs show it, letting go of either hides it, and
// it hides by itself after kForMs. Other keys down with them do not matter.
// Keys are known and told from their repeats as the chord knows them.

#include "exitchord.h"
#include "heldkeys.h"

#include <QObject>
#include <QTimer>

#include <functional>

class QEvent;

class CWayOutHint : public QObject {
public:
    static constexpr std::int64_t kAfterMs = 1000;
    static constexpr std::int64_t kForMs = 5000;
    static constexpr int kPollMs = 100;

    // show runs with true when the reminder should appear and false when it should go.
    CWayOutHint(ExitChord::Clock clock, std::function<void(bool)> show);

    // Feeds one event of a lock window's widget; only keys count.
    void OnInput(const QEvent* event);
    // The keyboard went elsewhere: releases may never arrive.
    void ForgetKeys();
    void Poll();
    void Stop();

private:
    bool BothDown() const;

    ExitChord::Clock m_clock;
    std::function<void(bool)> m_show;
    HeldKeys m_keys;
    std::int64_t m_bothSince = -1;  // when Ctrl and Alt were first down together, or -1
    bool m_shown = false;
    bool m_stopped = false;
    QTimer m_timer;
};
