// SPDX-License-Identifier: GPL-3.0-or-later
#include "waylandshortcuts.h"

#include "lockreport.h"
#include "lockwindow.h"
#include "shortcutinhibitor.h"

#include <QScreen>

namespace {

// offered starts true and is and-ed, so a single NotOffered window makes the whole set unoffered;
// with no requests every field keeps its start value.
struct Answers {
    int requests = 0;
    bool anyActive = false;
    bool anyPaused = false;
    bool offered = true;
};

Answers Sum(const CLockScreens::Windows& windows)
{
    Answers answers;
    for (const auto& window : windows) {
        const CShortcutInhibitor* inhibitor = window->ShortcutInhibitor();
        if (!inhibitor) continue;
        ++answers.requests;
        answers.anyActive |= inhibitor->GetState() == CShortcutInhibitor::State::Active;
        answers.anyPaused |= inhibitor->IsPaused();
        answers.offered &= inhibitor->GetState() != CShortcutInhibitor::State::NotOffered;
        // Marks each window as it is counted: a paused request shows the mark, any other state
        // clears it.
        window->SetCornerMark(inhibitor->IsPaused() ? ChildLock::tr("Lock paused") : QString());
    }
    return answers;
}

// Priority: a desktop that offers nothing outranks a pause, and a pause outranks a request not yet
// granted.
QString ProblemOf(const Answers& answers)
{
    if (!answers.offered) return ChildLock::tr("this desktop cannot hold back its key combinations.");
    if (answers.anyPaused) return ChildLock::tr("the desktop took its key combinations back; asking again.");
    return ChildLock::tr("the desktop has not agreed to hold back its key combinations.");
}

}  // namespace

void CWaylandShortcuts::Tally(const CLockScreens::Windows& windows)
{
    const Answers answers = Sum(windows);
    // No window has asked yet, so nothing is reported or marked locked.
    if (answers.requests == 0) return;
    // Two windows, one Active and one still Requested, count as holding. A desktop that does not
    // offer the inhibitor also counts, so the watcher is told even though keyboardClosed stays
    // false.
    if ((answers.anyActive && !answers.anyPaused) || !answers.offered) m_locked();
    SayPaused(answers.anyPaused);
    m_report.Update([&](LockFacts& facts) {
        facts.keyboardClosed = answers.anyActive && !answers.anyPaused;
        facts.keyboardProblem = ProblemOf(answers);
    });
}

void CWaylandShortcuts::SayPaused(bool paused)
{
    // Writes one line per change of the pause state, not one per tally.
    if (paused == m_paused) return;
    m_paused = paused;
    CLockReport::Say(paused ? ChildLock::tr("child lock paused: the compositor took its shortcuts back; asking again")
                            : ChildLock::tr("child lock: the compositor holds back its shortcuts again"));
}
