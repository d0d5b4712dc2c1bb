// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the child lock up when the locked toy dies. The toy runs in a child
// process; when that child dies by a signal or exits with a status other than
// 0, it is started again at once, at most CRestartPolicy::kMaxRestarts times
// within CRestartPolicy::kWindow, after which the supervisor gives up with a
// line on stderr. An exit with status 0 (the grown-up's chord) ends the
// supervisor at once. SIGTERM, SIGINT and SIGHUP sent to the supervisor are
// passed on to the child (one from a terminal, which the whole process group
// hears, only when the child has not ended a second later), and the
// supervisor ends as soon as the child has, without a restart; a child that
// does not end in time is killed. A supervisor killed outright takes the
// child with it (SIGTERM).
//
// Plain POSIX on purpose: the supervising process runs no Qt, no audio and
// no window-system code, so the faults it guards against cannot reach it.

#include <chrono>
#include <deque>
#include <functional>

// Whether a child that ended may be started again: not after a clean exit,
// and not once it has been restarted too often lately.
class CRestartPolicy {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kMaxRestarts = 5;
    static constexpr Clock::duration kWindow = std::chrono::minutes(1);

    // status: as waitpid reports it; now: when the child ended.
    bool ShouldRestart(int status, Clock::time_point now);
    // True once ShouldRestart refused a crash for the restart limit.
    bool GaveUp() const { return m_gaveUp; }

private:
    std::deque<Clock::time_point> m_restarts;
    bool m_gaveUp = false;
};

struct SupervisorSetup {
    // The child's whole work; its result is the child's exit status. Runs in
    // a forked process with the supervisor's signal handling undone.
    std::function<int()> runChild;
    // Prefix of the lines on stderr ("tapstorm").
    const char* program = "tapstorm";
    // When the child ended; a test gives its own clock.
    std::function<CRestartPolicy::Clock::time_point()> clock = &CRestartPolicy::Clock::now;
    // How long a child has to end after an end signal before it is killed.
    int endGraceMs = 5000;
};

// Runs the child until it ends for good; returns the supervisor's exit status:
// the last child's status, or 128 plus the signal that killed it. Returns only
// in the supervising process.
int Supervise(const SupervisorSetup& setup);
