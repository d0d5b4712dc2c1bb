// SPDX-License-Identifier: GPL-3.0-or-later
#include "supervisor.h"

#include "endsignalset.h"
#include "report.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <xcb/xcb.h>

namespace {

// How often the watcher looks at the child when the kernel cannot tell it at once (no pidfd).
constexpr int kPollMs = 50;
// How long a child that should have heard a terminal's signal itself has
// before the supervisor passes it on after all (children that do not listen on the link).
constexpr int kOwnSignalMs = 1000;
// How long what a crashed lock held stays after the new lock holds.
constexpr int kSettleMs = 500;

SupervisedChild g_supervisedChild;
bool g_isSupervisedChild = false;

// The supervisor's own signal handling, undone in each child before it runs.
class SupervisorSignals {
public:
    SupervisorSignals()
    {
        // A closed stderr must not end the supervisor and leave the toy unguarded.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, &m_savedPipe);
        // A launcher that ignores SIGCHLD passes that on across exec; the
        // kernel would then reap the child itself and no wait could say how it ended.
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        ::sigaction(SIGCHLD, &standard, &m_savedChild);
    }
    ~SupervisorSignals()
    {
        Restore();
        ::sigaction(SIGCHLD, &m_savedChild, nullptr);
    }
    SupervisorSignals(const SupervisorSignals&) = delete;
    SupervisorSignals& operator=(const SupervisorSignals&) = delete;

    // In the child: the caller's SIGPIPE handling back; SIGCHLD stays at its default.
    void Restore() const { ::sigaction(SIGPIPE, &m_savedPipe, nullptr); }

private:
    struct sigaction m_savedPipe {};
    struct sigaction m_savedChild {};
};

// The end signals, read from a descriptor the watcher waits on together with
// the child: they stay blocked while the watcher runs, so none is missed. The
// watching process has one thread (this one); another thread that left them
// unblocked would take a signal sent to the process before it could be read.
class EndRequest {
public:
    EndRequest()
    {
        const sigset_t ends = EndSignalSet();
        ::sigprocmask(SIG_BLOCK, &ends, &m_previous);
        m_fd = ::signalfd(-1, &ends, SFD_CLOEXEC | SFD_NONBLOCK);
    }
    ~EndRequest()
    {
        Read();
        if (m_fd >= 0) ::close(m_fd);
        ::sigprocmask(SIG_SETMASK, &m_previous, nullptr);
    }
    EndRequest(const EndRequest&) = delete;
    EndRequest& operator=(const EndRequest&) = delete;

    int Fd() const { return m_fd; }
    // Takes in the signals that came; the latest decides.
    void Read()
    {
        signalfd_siginfo info{};
        while (m_fd >= 0 && ::read(m_fd, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
            m_signal = static_cast<int>(info.ssi_signo);
            // A terminal's Ctrl+C or hang-up (sent by the kernel) reaches the
            // whole process group, the child included.
            m_fromKernel = info.ssi_code == SI_KERNEL;
        }
    }
    // The end signal that came, or 0.
    int Signal() const { return m_signal; }
    bool FromKernel() const { return m_fromKernel; }
    // In a new child: the caller's mask back, and no copy of the descriptor.
    void UndoInChild() const
    {
        ::close(m_fd);
        ::sigprocmask(SIG_SETMASK, &m_previous, nullptr);
    }

private:
    sigset_t m_previous{};
    int m_fd = -1;
    int m_signal = 0;
    bool m_fromKernel = false;
};

void Close(int& fd)
{
    if (fd >= 0) ::close(fd);
    fd = -1;
}

using Steady = std::chrono::steady_clock;

int MsSince(Steady::time_point then)
{
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - then).count());
}

// Display connections of children that are gone, kept open so what they held stays held.
class Holders {
public:
    Holders() = default;
    ~Holders() { CloseAll(); }
    Holders(const Holders&) = delete;
    Holders& operator=(const Holders&) = delete;

    void Keep(int fd)
    {
        if (fd >= 0) m_fds.push_back(fd);
    }
    bool Empty() const { return m_fds.empty(); }
    void CloseAll()
    {
        for (int& fd : m_fds) Close(fd);
        m_fds.clear();
    }
    // In a new child: none of them may live on there.
    void CloseCopies() const
    {
        for (const int fd : m_fds) ::close(fd);
    }

private:
    std::vector<int> m_fds;
};

// One child from its start to its end.
struct ChildRun {
    pid_t pid = -1;
    int link = -1;        // the watcher's end of the link
    int pidFd = -1;       // readable once the child has ended; -1 without pidfd support
    int connection = -1;  // the child's display connection, once it said hello
    char platform = 0;    // from the hello
    bool listens = false; // said hello: asked to end over the link
    bool beat = false;
    bool locked = false;
    Steady::time_point lockedAt{};
    bool askedToEnd = false;
    bool passedOn = false;
    bool killedSilent = false;
    bool killed = false;  // after the end grace
    Steady::time_point started = Steady::now();
    Steady::time_point lastHeard = Steady::now();
    Steady::time_point endAsked{};

    ~ChildRun()
    {
        Close(link);
        Close(pidFd);
        Close(connection);
    }
};

int OpenPidFd(pid_t pid)
{
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

// The forked child: becomes the supervised toy and never returns.
[[noreturn]] void RunChild(const SupervisorSetup& setup, const SupervisorSignals& signals, const EndRequest& ends,
                           const Holders& holders, const SupervisedChild& facts, pid_t supervisor, int link)
{
    signals.Restore();
    // The lock ends with its supervisor, even one killed outright, rather
    // than run on where nothing would start it again.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != supervisor) ::raise(SIGTERM);
    holders.CloseCopies();
    g_supervisedChild = facts;
    g_supervisedChild.linkFd = link;
    g_isSupervisedChild = true;
    ends.UndoInChild();
    std::exit(setup.runChild());
}

// false when an end signal came first or fork failed (errno says which: 0 for the signal).
bool StartChild(const SupervisorSetup& setup, const SupervisorSignals& signals, EndRequest& ends,
                const Holders& holders, const SupervisedChild& facts, ChildRun& run)
{
    ends.Read();
    if (ends.Signal()) {
        errno = 0;
        return false;
    }
    int link[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, link) != 0) return false;
    // Nothing buffered is written twice.
    std::fflush(nullptr);
    const pid_t supervisor = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(link[0]);
        RunChild(setup, signals, ends, holders, facts, supervisor, link[1]);
    }
    const int forkErrno = errno;
    ::close(link[1]);
    if (pid < 0) {
        ::close(link[0]);
        errno = forkErrno;
        return false;
    }
    run.pid = pid;
    run.link = link[0];
    run.pidFd = OpenPidFd(pid);
    return true;
}

bool Ended(pid_t child)
{
    siginfo_t info{};
    // Without reaping: while it is a zombie its pid cannot go to another process.
    const int result = ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT | WNOHANG);
    if (result != 0) return errno != EINTR;  // no child to wait for: nothing to watch any more
    return info.si_pid == child;
}

void Answer(const ChildRun& run, char message)
{
    ::send(run.link, &message, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
}

// Acts on one message from the child; passed: a descriptor that came with
// it, taken (and set to -1) when kept.
void OnMessage(ChildRun& run, Holders& holders, const char* bytes, ssize_t length, int& passed)
{
    switch (bytes[0]) {
    case WatcherMessage::kHello:
        run.listens = true;
        run.platform = length > 1 ? bytes[1] : WatcherPlatform::kOther;
        Close(run.connection);
        run.connection = passed;
        passed = -1;
        break;
    case WatcherMessage::kBeat: run.beat = true; break;
    case WatcherMessage::kLocked:
        run.locked = true;
        run.lockedAt = Steady::now();
        break;
    case WatcherMessage::kRelease:
        holders.CloseAll();
        Answer(run, WatcherMessage::kReleased);
        break;
    default: break;
    }
}

int PassedDescriptor(msghdr& message)
{
    int passed = -1;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header))
        if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS)
            std::memcpy(&passed, CMSG_DATA(header), sizeof passed);
    return passed;
}

// Reads what the child said; false once the child's end is closed.
bool ReadMessages(ChildRun& run, Holders& holders)
{
    for (;;) {
        char bytes[8];
        iovec part{bytes, sizeof bytes};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t got = ::recvmsg(run.link, &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
        if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        if (got == 0) return false;
        run.lastHeard = Steady::now();
        int passed = PassedDescriptor(message);
        OnMessage(run, holders, bytes, got, passed);
        Close(passed);
    }
}

// An end signal came: a child that listens is asked over the link (its own
// copy of a group signal and this are one request); any other is passed the
// signal, unless the kernel sent it to the whole group.
void AskToEnd(ChildRun& run, const EndRequest& ends)
{
    run.askedToEnd = true;
    run.endAsked = Steady::now();
    if (run.listens) {
        Answer(run, WatcherMessage::kEnd);
    } else if (!ends.FromKernel()) {
        ::kill(run.pid, ends.Signal());
        run.passedOn = true;
    }
}

// Passes the signal on or kills the child when its time is up; the
// milliseconds until the next such moment, or -1 for none.
int KeepTime(ChildRun& run, const SupervisorSetup& setup, const EndRequest& ends)
{
    if (run.askedToEnd) {
        const int waited = MsSince(run.endAsked);
        if (!run.listens && !run.passedOn && waited >= kOwnSignalMs) {
            ::kill(run.pid, ends.Signal());
            run.passedOn = true;
        }
        if (waited >= setup.endGraceMs && !run.killed) {
            ::kill(run.pid, SIGKILL);
            run.killed = true;
        }
        if (run.killed) return -1;
        return (!run.passedOn && !run.listens ? std::min(kOwnSignalMs, setup.endGraceMs) : setup.endGraceMs) - waited;
    }
    if (run.killedSilent) return -1;
    const int silent = MsSince(run.beat ? run.lastHeard : run.started);
    const int limit = run.beat ? setup.silenceMs : setup.startMs;
    if (silent < limit) return limit - silent;
    ::kill(run.pid, SIGKILL);
    run.killedSilent = true;
    return -1;
}

// A moment after the new lock holds, the compositor has settled on its window:
// what crashed locks held goes. The milliseconds until then, or -1.
int SettleHolders(const ChildRun& run, Holders& holders)
{
    if (!run.locked || holders.Empty()) return -1;
    const int settled = MsSince(run.lockedAt);
    if (settled < kSettleMs) return kSettleMs - settled;
    holders.CloseAll();
    return -1;
}

int Earliest(int a, int b)
{
    if (a < 0) return b;
    if (b < 0) return a;
    return std::min(a, b);
}

// Until the child ends, a message comes, an end signal comes or timeoutMs
// (-1: no limit) passes; without a pidfd the child's end is looked for every kPollMs.
void WaitForNews(const ChildRun& run, const EndRequest& ends, bool linkOpen, int timeoutMs)
{
    std::array<pollfd, 3> watched{};
    nfds_t count = 0;
    watched[count++] = {ends.Fd(), POLLIN, 0};
    if (linkOpen) watched[count++] = {run.link, POLLIN, 0};
    if (run.pidFd >= 0) watched[count++] = {run.pidFd, POLLIN, 0};
    else timeoutMs = Earliest(timeoutMs, kPollMs);
    ::poll(watched.data(), count, timeoutMs);
}

// Until the child has ended (not reaped): answers it, asks it to end on an
// end signal (killing it when it does not in time) and kills it when it stops answering.
void Watch(ChildRun& run, Holders& holders, const SupervisorSetup& setup, EndRequest& ends)
{
    bool linkOpen = true;
    while (!Ended(run.pid)) {
        ends.Read();
        if (ends.Signal() && !run.askedToEnd) AskToEnd(run, ends);
        const int nextMs = Earliest(SettleHolders(run, holders), KeepTime(run, setup, ends));
        WaitForNews(run, ends, linkOpen, nextMs);
        if (linkOpen) linkOpen = ReadMessages(run, holders);
    }
    if (linkOpen) ReadMessages(run, holders);
}

// The child's status as waitpid says it; false when no wait could tell.
bool Reap(pid_t child, int& status)
{
    status = 0;
    for (;;) {
        if (::waitpid(child, &status, 0) == child) return true;
        if (errno != EINTR) return false;
    }
}

int ExitStatusOf(int status)
{
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// Sleeps ms unless an end signal comes first; false then.
bool Pause(int ms, EndRequest& ends)
{
    const Steady::time_point start = Steady::now();
    for (ends.Read(); !ends.Signal() && MsSince(start) < ms; ends.Read()) {
        pollfd watched{ends.Fd(), POLLIN, 0};
        ::poll(&watched, 1, ms - MsSince(start));
    }
    return !ends.Signal();
}

void SayRestart(const ChildRun& run, bool reaped, int status, int pauseMs, bool safeModeNow)
{
    char why[160];
    if (run.killedSilent && run.beat)
        std::snprintf(why, sizeof why, "the child lock stopped answering");
    else if (run.killedSilent)
        std::snprintf(why, sizeof why, "the child lock did not start answering");
    else if (!reaped)
        std::snprintf(why, sizeof why, "the child lock ended and no wait could tell how (%s)", std::strerror(errno));
    else if (WIFSIGNALED(status))
        std::snprintf(why, sizeof why, "the child lock was killed by signal %d (%s)", WTERMSIG(status),
                      strsignal(WTERMSIG(status)));
    else
        std::snprintf(why, sizeof why, "the child lock ended with status %d", WEXITSTATUS(status));
    char text[320];
    std::snprintf(text, sizeof text, "%s; starting it again%s%s", why,
                  pauseMs > 0 ? (" in " + std::to_string(pauseMs) + " ms").c_str() : "",
                  safeModeNow ? ", with sounds off" : "");
    Report(text);
}

// How a child's run ended, as the wait for it said.
struct Ending {
    bool reaped = false;
    int status = 0;
    int waitErrno = 0;
};

// The watcher's exit status when this end is the last, or nothing when the child starts again.
std::optional<int> FinalStatus(const ChildRun& run, const Ending& end, EndRequest& ends, bool holderHolding,
                               const std::function<bool(char)>& displayAlive)
{
    const bool exited = end.reaped && WIFEXITED(end.status);
    if (exited && WEXITSTATUS(end.status) == 0) return 0;
    ends.Read();
    if (ends.Signal()) return ExitStatusOf(end.status);
    // It could not start (a missing file, no display) and said why itself; nothing of an earlier lock holds.
    if (exited && !run.locked && !run.killedSilent && !holderHolding) return ExitStatusOf(end.status);
    if (displayAlive(run.platform)) return std::nullopt;
    Report("the display is gone; not starting the child lock again");
    return end.reaped ? ExitStatusOf(end.status) : 1;
}

// The status to end with when no child could be started.
int CannotStart(int lastStatus)
{
    if (errno == 0) return ExitStatusOf(lastStatus);
    Report(std::string("cannot start the child lock: ") + std::strerror(errno));
    return 1;
}

// Says why the child starts again and waits the policy's pause; false when
// an end signal came meanwhile.
bool PauseBeforeRestart(CRestartPolicy& policy, const SupervisorSetup& setup, const ChildRun& run, Ending& end,
                        EndRequest& ends)
{
    const bool wasSafe = policy.SafeMode();
    const int pauseMs = policy.OnCrash(setup.clock());
    errno = end.waitErrno;
    SayRestart(run, end.reaped, end.status, pauseMs, policy.SafeMode() && !wasSafe);
    if (!end.reaped) end.status = SIGKILL;  // reads as "killed" should the watcher end next
    return pauseMs <= 0 || Pause(pauseMs, ends);
}

bool WaylandAccepts()
{
    const char* name = std::getenv("WAYLAND_DISPLAY");
    std::string path = name && *name ? name : "wayland-0";
    if (path.front() != '/') {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || !*runtime) return false;
        path = std::string(runtime) + "/" + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool accepted = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return accepted;
}

bool X11Accepts()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool accepted = connection && xcb_connection_has_error(connection) == 0;
    if (connection) xcb_disconnect(connection);
    return accepted;
}

bool Set(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

const SupervisedChild* ThisSupervisedChild()
{
    return g_isSupervisedChild ? &g_supervisedChild : nullptr;
}

bool SendToWatcher(char message, int fd, char extra)
{
    if (!g_isSupervisedChild || g_supervisedChild.linkFd < 0) return false;
    char bytes[2] = {message, extra};
    iovec part{bytes, extra ? 2u : 1u};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr header{};
    header.msg_iov = &part;
    header.msg_iovlen = 1;
    if (fd >= 0) {
        header.msg_control = control;
        header.msg_controllen = sizeof control;
        cmsghdr* rights = CMSG_FIRSTHDR(&header);
        rights->cmsg_level = SOL_SOCKET;
        rights->cmsg_type = SCM_RIGHTS;
        rights->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(rights), &fd, sizeof fd);
    }
    for (;;) {
        if (::sendmsg(g_supervisedChild.linkFd, &header, MSG_NOSIGNAL) >= 0) return true;
        if (errno != EINTR) return false;
    }
}

bool DisplayAcceptsConnection(char platform)
{
    if (platform == WatcherPlatform::kX11) return X11Accepts();
    if (platform == WatcherPlatform::kWayland) return WaylandAccepts();
    if (platform == WatcherPlatform::kOther) return true;
    // The child never said: what Qt would pick from the environment.
    const char* qpa = std::getenv("QT_QPA_PLATFORM");
    const std::string chosen = qpa ? qpa : "";
    if (chosen.starts_with("xcb")) return X11Accepts();
    if (chosen.starts_with("wayland")) return WaylandAccepts();
    if (!chosen.empty()) return true;
    return (Set("DISPLAY") && X11Accepts()) || (Set("WAYLAND_DISPLAY") && WaylandAccepts());
}

int CRestartPolicy::OnCrash(Clock::time_point now)
{
    while (!m_crashes.empty() && now - m_crashes.front() >= kWindow) m_crashes.pop_front();
    m_crashes.push_back(now);
    const int recent = static_cast<int>(m_crashes.size());
    if (recent >= kSafeModeCrashes) m_safeMode = true;
    if (recent <= 1) return 0;
    long pause = m_basePauseMs;
    for (int i = 2; i < recent && pause < m_maxPauseMs; ++i) pause *= 2;
    return static_cast<int>(std::min<long>(pause, m_maxPauseMs));
}

int Supervise(const SupervisorSetup& setup)
{
    const SupervisorSignals signals;
    EndRequest ends;
    const std::function<bool(char)> displayAlive =
        setup.displayAlive ? setup.displayAlive : &DisplayAcceptsConnection;
    CRestartPolicy policy(setup.basePauseMs, setup.maxPauseMs);
    Holders holders;
    SupervisedChild facts;
    Ending end;
    for (;;) {
        facts.safeMode = policy.SafeMode();
        facts.holderHolding = !holders.Empty();
        ChildRun run;
        if (!StartChild(setup, signals, ends, holders, facts, run)) return CannotStart(end.status);
        ++facts.restarts;
        Watch(run, holders, setup, ends);
        end.reaped = Reap(run.pid, end.status);
        end.waitErrno = errno;
        if (const auto status = FinalStatus(run, end, ends, facts.holderHolding, displayAlive)) return *status;
        // What the child held stays held until the next lock holds.
        holders.Keep(run.connection);
        run.connection = -1;
        if (!PauseBeforeRestart(policy, setup, run, end, ends)) return ExitStatusOf(end.status);
    }
}
