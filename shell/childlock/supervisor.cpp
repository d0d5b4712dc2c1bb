// SPDX-License-Identifier: GPL-3.0-or-later
#include "supervisor.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::array kEndSignals = {SIGTERM, SIGINT, SIGHUP};
constexpr int kPollMs = 50;
// How long a child that should have heard a terminal's signal itself has
// before the supervisor passes it on after all.
constexpr int kOwnSignalMs = 1000;

volatile sig_atomic_t g_child = 0;
volatile sig_atomic_t g_endSignal = 0;
volatile sig_atomic_t g_passedOn = 0;

// Passed on at once, so a child stuck in a loop of its own still hears it.
// Not a terminal's Ctrl+C or hang-up (sent by the kernel): that reaches the
// whole process group, the child included, and a second copy would cut the
// child's orderly end short.
void OnEndSignal(int signal, siginfo_t* info, void*)
{
    const int savedErrno = errno;
    g_endSignal = signal;
    if (info->si_code != SI_KERNEL && g_child > 0) {
        ::kill(g_child, signal);
        g_passedOn = 1;
    }
    errno = savedErrno;
}

// The supervisor's signal handling, undone in each child before it runs.
class SupervisorSignals {
public:
    SupervisorSignals()
    {
        struct sigaction action {};
        action.sa_sigaction = &OnEndSignal;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        // No SA_RESTART: a wait must wake up to notice the end.
        for (std::size_t i = 0; i < kEndSignals.size(); ++i) ::sigaction(kEndSignals[i], &action, &m_saved[i]);
        // A closed stderr must not end the supervisor and leave the toy unguarded.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, &m_savedPipe);
    }
    ~SupervisorSignals() { Restore(); }
    SupervisorSignals(const SupervisorSignals&) = delete;
    SupervisorSignals& operator=(const SupervisorSignals&) = delete;

    void Restore() const
    {
        for (std::size_t i = 0; i < kEndSignals.size(); ++i) ::sigaction(kEndSignals[i], &m_saved[i], nullptr);
        ::sigaction(SIGPIPE, &m_savedPipe, nullptr);
    }

private:
    std::array<struct sigaction, kEndSignals.size()> m_saved{};
    struct sigaction m_savedPipe {};
};

sigset_t EndSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kEndSignals) sigaddset(&set, signal);
    return set;
}

void Say(const char* program, const char* text)
{
    std::fprintf(stderr, "%s: %s\n", program, text);
    std::fflush(stderr);
}

// 0 when an end signal came first; -1 when fork failed. Never returns in the child.
pid_t StartChild(const SupervisorSetup& setup, const SupervisorSignals& signals)
{
    const sigset_t ends = EndSignalSet();
    sigset_t previous;
    ::sigprocmask(SIG_BLOCK, &ends, &previous);
    if (g_endSignal) {
        ::sigprocmask(SIG_SETMASK, &previous, nullptr);
        return 0;
    }
    // Nothing buffered is written twice.
    std::fflush(nullptr);
    const pid_t supervisor = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        signals.Restore();
        // The lock ends with its supervisor, even one killed outright, rather
        // than run on where nothing would start it again.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != supervisor) ::raise(SIGTERM);
        ::sigprocmask(SIG_SETMASK, &previous, nullptr);
        std::exit(setup.runChild());
    }
    if (pid > 0) g_child = pid;
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    return pid;
}

void SleepMs(int ms)
{
    const timespec pause{0, static_cast<long>(ms) * 1000000L};
    ::nanosleep(&pause, nullptr);
}

// Waits, without reaping, until the child has ended: while it is a zombie its
// pid cannot go to another process, so the signal handler can still name it.
// After an end signal the child has graceMs before it is killed; one that
// was not passed the signal gets it after kOwnSignalMs, in case it never
// had its own copy.
void AwaitEnd(pid_t child, int graceMs)
{
    int waitedMs = 0;
    for (;;) {
        siginfo_t info{};
        const int options = WEXITED | WNOWAIT | (g_endSignal ? WNOHANG : 0);
        const int result = ::waitid(P_PID, static_cast<id_t>(child), &info, options);
        if (result == 0 && info.si_pid == child) return;
        if (result != 0 && errno != EINTR) return;
        if (!g_endSignal) continue;
        if (!g_passedOn && waitedMs >= kOwnSignalMs) {
            ::kill(child, g_endSignal);
            g_passedOn = 1;
        }
        if (waitedMs >= graceMs) ::kill(child, SIGKILL);
        SleepMs(kPollMs);
        waitedMs += kPollMs;
    }
}

int Reap(pid_t child)
{
    const sigset_t ends = EndSignalSet();
    sigset_t previous;
    ::sigprocmask(SIG_BLOCK, &ends, &previous);
    g_child = 0;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    return status;
}

int ExitStatusOf(int status)
{
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

void SayRestart(const char* program, int status)
{
    char text[160];
    if (WIFSIGNALED(status))
        std::snprintf(text, sizeof text, "the child lock was killed by signal %d (%s); starting it again",
                      WTERMSIG(status), strsignal(WTERMSIG(status)));
    else
        std::snprintf(text, sizeof text, "the child lock ended with status %d; starting it again", WEXITSTATUS(status));
    Say(program, text);
}

}  // namespace

bool CRestartPolicy::ShouldRestart(int status, Clock::time_point now)
{
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return false;
    while (!m_restarts.empty() && now - m_restarts.front() >= kWindow) m_restarts.pop_front();
    if (static_cast<int>(m_restarts.size()) >= kMaxRestarts) {
        m_gaveUp = true;
        return false;
    }
    m_restarts.push_back(now);
    return true;
}

int Supervise(const SupervisorSetup& setup)
{
    g_endSignal = 0;
    g_passedOn = 0;
    const SupervisorSignals signals;
    CRestartPolicy policy;
    int status = 0;
    for (;;) {
        const pid_t child = StartChild(setup, signals);
        if (child == 0) return ExitStatusOf(status);
        if (child < 0) {
            char text[160];
            std::snprintf(text, sizeof text, "cannot start the child lock: %s", std::strerror(errno));
            Say(setup.program, text);
            return 1;
        }
        AwaitEnd(child, setup.endGraceMs);
        status = Reap(child);
        if (g_endSignal) return ExitStatusOf(status);
        if (!policy.ShouldRestart(status, setup.clock())) break;
        SayRestart(setup.program, status);
    }
    if (policy.GaveUp()) {
        char text[160];
        std::snprintf(text, sizeof text, "the child lock kept ending (restarted %d times within a minute); giving up",
                      CRestartPolicy::kMaxRestarts);
        Say(setup.program, text);
    }
    return ExitStatusOf(status);
}
