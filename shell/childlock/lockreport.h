// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the lock knows about the session and what it tells: the start screen
// on the primary window until its time is up, and on stderr, a moment after
// the start, whether the keyboard is locked (and later that it is after all).

#include "locktimings.h"
#include "startscreen.h"

#include <QObject>
#include <QTimer>

#include <functional>

class CLockReport : public QObject {
public:
    // show: puts the start screen's text (empty once its time is up) on the
    // primary window. beforeVerdict runs just before the verdict is given.
    CLockReport(std::function<void(const QString&)> show, std::function<void()> beforeVerdict);

    // One line on stderr, the program's name before it.
    static void Say(const QString& text);

    void SetFacts(const LockFacts& facts) { m_facts = facts; }
    const LockFacts& Facts() const { return m_facts; }
    // Changes what is known; the start screen follows.
    void Update(const std::function<void(LockFacts&)>& change);
    // Shows the start screen (or nothing, once its time is up) again.
    void Show() const;
    bool NoticeShown() const { return m_noticeShown; }
    // Starts the start screen's time and the verdict's.
    void StartTimers(const LockTimings& timings);

private:
    void GiveVerdict();

    std::function<void(const QString&)> m_show;
    std::function<void()> m_beforeVerdict;
    LockFacts m_facts;
    QTimer m_noticeTimer;
    QTimer m_verdictTimer;
    bool m_noticeShown = true;
    bool m_reported = false;
    bool m_saidNotLocked = false;  // stderr last said the keyboard is not locked
};
