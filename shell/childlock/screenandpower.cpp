// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenandpower.h"

#include "idleinhibitor.h"
#include "lockreport.h"
#include "powerkeyinhibitor.h"

CScreenAndPowerKeys::CScreenAndPowerKeys(CLockReport& report) : m_report(report) {}

CScreenAndPowerKeys::~CScreenAndPowerKeys() = default;

void CScreenAndPowerKeys::AskForScreenOn()
{
    // Assigning a new inhibitor destroys any earlier one first.
    m_idle = std::make_unique<CIdleInhibitor>(ChildLock::tr("Child lock is on"));
    connect(m_idle.get(), &CIdleInhibitor::Changed, this, &CScreenAndPowerKeys::OnScreenChanged);
    // An inhibitor that has already settled gets the report updated at once instead of waiting for
    // Changed.
    if (m_idle->IsSettled()) OnScreenChanged();
}

void CScreenAndPowerKeys::OnScreenChanged()
{
    m_report.Update([this](LockFacts& facts) { facts.screenKeptOn = m_idle->KeepsScreenOn(); });
    if (m_idle->IsSettled() && !m_idle->KeepsScreenOn())
        CLockReport::Say(ChildLock::tr("child lock: the screen may blank: nothing on the session bus keeps it on"));
}

void CScreenAndPowerKeys::AskForPowerKeys()
{
    m_powerKeys = std::make_unique<CPowerKeyInhibitor>(ChildLock::tr("Child lock is on"));
    connect(m_powerKeys.get(), &CPowerKeyInhibitor::Changed, this, &CScreenAndPowerKeys::OnPowerKeysChanged);
    if (m_powerKeys->GetOutcome() != CPowerKeyInhibitor::Outcome::Pending) OnPowerKeysChanged();
}

void CScreenAndPowerKeys::OnPowerKeysChanged()
{
    const CPowerKeyInhibitor& keys = *m_powerKeys;
    m_report.Update([&keys](LockFacts& facts) {
        facts.powerKeysClosed = keys.IsHeld();
        // The problem is copied only when non-empty, so the default "not answered yet" reason
        // stays until logind gives one.
        if (!keys.Problem().isEmpty()) facts.powerKeysProblem = keys.Problem();
    });
    // Only a refusal or an unavailable logind goes to stderr; a pending answer does not.
    if (keys.GetOutcome() == CPowerKeyInhibitor::Outcome::Refused ||
        keys.GetOutcome() == CPowerKeyInhibitor::Outcome::Unavailable)
        CLockReport::Say(ChildLock::tr("child lock: the power and sleep keys are not closed: %1").arg(keys.Problem()));
}

void CScreenAndPowerKeys::LetScreenGo()
{
    // Destroying the inhibitor also drops its connection to OnScreenChanged.
    m_idle.reset();
}

void CScreenAndPowerKeys::LetPowerKeysGo()
{
    m_powerKeys.reset();
}
