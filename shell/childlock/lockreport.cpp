// SPDX-License-Identifier: GPL-3.0-or-later
#include "lockreport.h"

#include "report.h"

// The notice timer is single-shot: when it fires, m_noticeShown turns false for good and Show
// passes empty text, so the start screen goes away once and never comes back.
CLockReport::CLockReport(std::function<void(const QString&)> show, std::function<void()> beforeVerdict)
    : m_show(std::move(show)), m_beforeVerdict(std::move(beforeVerdict))
{
    m_noticeTimer.setSingleShot(true);
    connect(&m_noticeTimer, &QTimer::timeout, this, [this] {
        m_noticeShown = false;
        Show();
    });
    m_verdictTimer.setSingleShot(true);
    connect(&m_verdictTimer, &QTimer::timeout, this, &CLockReport::GiveVerdict);
}

void CLockReport::Say(const QString& text)
{
    Report(text.toLocal8Bit().toStdString());
}

void CLockReport::Update(const std::function<void(LockFacts&)>& change)
{
    LockFacts facts = m_facts;
    change(facts);
    // Facts that come out equal redraw nothing and say nothing, so Update may be called freely
    // with changes that turn out to be no change.
    if (facts == m_facts) return;
    m_facts = facts;
    Show();
    // Only after the verdict has said the keyboard is not locked does its later closing earn a
    // line; clearing the flag first makes that line come once.
    if (m_saidNotLocked && m_facts.keyboardClosed) {
        m_saidNotLocked = false;
        Say(NowLockedLine());
    }
}

void CLockReport::Show() const
{
    m_show(m_noticeShown ? StartScreenText(m_facts) : QString());
}

void CLockReport::StartTimers(const LockTimings& timings)
{
    m_noticeTimer.start(timings.noticeMs);
    m_verdictTimer.start(timings.verdictMs);
}

void CLockReport::GiveVerdict()
{
    // beforeVerdict runs first so it can still change the facts; the verdict is then given at most
    // once, and not at all if the keyboard is closed by now.
    m_beforeVerdict();
    if (m_reported || m_facts.keyboardClosed) return;
    m_reported = true;
    m_saidNotLocked = true;
    Say(NotLockedLine(m_facts));
}
