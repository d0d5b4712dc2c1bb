// SPDX-License-Identifier: GPL-3.0-or-later
// The supervisor of a locked run with stand-in children that crash, fail,
// end cleanly or wait for a signal, on a clock of the test's own.

#include "supervisor.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// What one stand-in child does: die by this signal, or exit with this status,
// after saying its lock holds (locked) or before it could.
struct ChildEnd {
    int signal;
    int status;
    bool locked = true;
};
constexpr ChildEnd kSegv{SIGSEGV, 0};
constexpr ChildEnd kKill{SIGKILL, 0};
constexpr ChildEnd kFail{0, 1};
constexpr ChildEnd kFailBeforeLocked{0, 1, false};
constexpr ChildEnd kSegvBeforeLocked{SIGSEGV, 0, false};
constexpr ChildEnd kClean{0, 0};

class Supervisor : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/supervisor-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        for (const std::string& file : {CounterFile(), PidFile(), ModesFile(), ResultFile(), SocketFile()})
            std::remove(file.c_str());
        ::rmdir(folder.c_str());
    }

    std::string CounterFile() const { return folder + "/starts"; }
    std::string PidFile() const { return folder + "/pid"; }
    std::string ModesFile() const { return folder + "/modes"; }
    // The pid the child wrote to PidFile, once it has (up to 2 s); 0 if it never did.
    pid_t WaitForChildPid() const
    {
        pid_t child = 0;
        for (int i = 0; i < 200 && !child; ++i) {
            std::this_thread::sleep_for(10ms);
            std::ifstream(PidFile()) >> child;
        }
        return child;
    }
    std::string ResultFile() const { return folder + "/result"; }
    std::string SocketFile() const { return folder + "/display"; }

    int Starts() const
    {
        std::ifstream in(CounterFile());
        int starts = 0;
        in >> starts;
        return starts;
    }

    // Each child counts itself in a file, since the test's own memory stays
    // behind in the parent, and notes whether it runs in safe mode (S) or not (-).
    int CountStart() const
    {
        const int start = Starts();
        std::ofstream(CounterFile()) << start + 1;
        const SupervisedChild* child = ThisSupervisedChild();
        std::ofstream(ModesFile(), std::ios::app) << (child && child->safeMode ? 'S' : '-');
        return start;
    }

    std::string Modes() const
    {
        std::string modes;
        std::ifstream(ModesFile()) >> modes;
        return modes;
    }

    static void End(const ChildEnd& end)
    {
        if (end.locked) SendToWatcher(WatcherMessage::kLocked);
        if (end.signal) {
            // The default action, even where a sanitizer catches faults.
            ::signal(end.signal, SIG_DFL);
            ::raise(end.signal);
        }
        ::_exit(end.status);
    }

    // Children that follow the script, one entry per start; the last entry
    // repeats. The display always lives; pauses are short.
    SupervisorSetup Scripted(const std::vector<ChildEnd>& script, std::chrono::seconds clockStep)
    {
        SupervisorSetup setup;
        setup.runChild = [this, script] {
            End(script[std::min<std::size_t>(CountStart(), script.size() - 1)]);
            return 0;
        };
        setup.clock = [this, clockStep] { return now += clockStep; };
        setup.displayAlive = [](char) { return true; };
        setup.basePauseMs = 1;
        setup.maxPauseMs = 8;
        return setup;
    }

    std::string folder;
    CRestartPolicy::Clock::time_point now{};
};

struct RestartCase {
    const char* name;
    std::vector<ChildEnd> script;
    int starts;
    int exitStatus;
    const char* modes;  // per start: S in safe mode
};

TEST_F(Supervisor, RestartsACrashedChildUntilItEndsCleanlyNeverGivingUp)
{
    const RestartCase cases[] = {
        {"clean exit ends it at once", {kClean}, 1, 0, "-"},
        {"SIGSEGV restarts", {kSegv, kClean}, 2, 0, "--"},
        {"SIGKILL restarts", {kKill, kClean}, 2, 0, "--"},
        {"exit 1 once locked restarts", {kFail, kClean}, 2, 0, "--"},
        {"a crash before the lock was up restarts", {kSegvBeforeLocked, kClean}, 2, 0, "--"},
        // Never gives up; from the third crash within a minute on, sounds are off.
        {"many crashes", {kSegv, kSegv, kSegv, kSegv, kSegv, kSegv, kSegv, kSegv, kSegv, kSegv, kClean}, 11, 0,
         "---SSSSSSSS"},
    };
    for (const RestartCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(CounterFile().c_str());
        std::remove(ModesFile().c_str());
        testing::internal::CaptureStderr();
        const int status = Supervise(Scripted(c.script, 1s));
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Starts(), c.starts);
        EXPECT_EQ(status, c.exitStatus);
        EXPECT_EQ(Modes(), c.modes);
        EXPECT_EQ(errors.find("giving up"), std::string::npos) << errors;
        EXPECT_EQ(static_cast<int>(std::count(errors.begin(), errors.end(), '\n')), c.starts - 1) << errors;
        if (c.starts > 1) {
            EXPECT_NE(errors.find("starting it again"), std::string::npos) << errors;
        }
    }
}

// The pause before a restart grows with the crashes of the last minute, to a cap.
TEST(RestartPolicy, PausesGrowToACapAndSafeModeComesWithTheThirdCrash)
{
    using namespace std::chrono_literals;
    CRestartPolicy policy;
    CRestartPolicy::Clock::time_point now{};
    std::vector<int> pauses;
    std::vector<bool> safe;
    for (int i = 0; i < 7; ++i) {
        pauses.push_back(policy.OnCrash(now += 1s));
        safe.push_back(policy.SafeMode());
    }
    EXPECT_EQ(pauses, (std::vector<int>{0, 250, 500, 1000, 2000, 3000, 3000}));
    EXPECT_EQ(safe, (std::vector<bool>{false, false, true, true, true, true, true}));
    // A quiet minute: the next crash is restarted at once, still without sounds.
    EXPECT_EQ(policy.OnCrash(now += 2min), 0);
    EXPECT_TRUE(policy.SafeMode());
}

// A child that exits with a status before its lock was ever up could not
// start (a missing file, no display): it said why, and it is not started again.
TEST_F(Supervisor, AChildThatCouldNotStartIsNotStartedAgain)
{
    testing::internal::CaptureStderr();
    const int status = Supervise(Scripted({kFailBeforeLocked, kClean}, 1s));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Starts(), 1);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(errors, "");
}

// With the display gone, a crashed child is not started again: one line, and its status.
TEST_F(Supervisor, NoRestartOnADisplayThatIsGone)
{
    SupervisorSetup setup = Scripted({kSegv, kClean}, 1s);
    setup.displayAlive = [](char) { return false; };
    testing::internal::CaptureStderr();
    const int status = Supervise(setup);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Starts(), 1);
    EXPECT_EQ(status, 128 + SIGSEGV);
    EXPECT_EQ(errors, "tapstorm: the display is gone; not starting the child lock again\n");
}

// A launcher that ignores SIGCHLD (inherited across exec) must not switch
// the watcher off: the crash is seen and the child started again.
TEST_F(Supervisor, SigchldIgnoredByTheCaller)
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction saved {};
    ASSERT_EQ(::sigaction(SIGCHLD, &ignore, &saved), 0);
    testing::internal::CaptureStderr();
    const int status = Supervise(Scripted({kSegv, kFail, kClean}, 1s));
    const std::string errors = testing::internal::GetCapturedStderr();
    struct sigaction after {};
    ::sigaction(SIGCHLD, &saved, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN) << "the caller's SIGCHLD handling is not given back";
    EXPECT_EQ(Starts(), 3);
    EXPECT_EQ(status, 0);
    EXPECT_NE(errors.find("killed by signal 11"), std::string::npos) << errors;
    EXPECT_NE(errors.find("ended with status 1"), std::string::npos) << errors;
}

// A child that stops answering (stopped here; a deadlock or a blocking read
// in real life) is killed and started again, as is one that never starts answering.
TEST_F(Supervisor, ASilentChildIsStartedAgain)
{
    for (const bool beatsFirst : {true, false}) {
        SCOPED_TRACE(beatsFirst ? "beat, then stopped" : "never beat");
        std::remove(CounterFile().c_str());
        SupervisorSetup setup = Scripted({kClean}, 1s);
        setup.silenceMs = 300;
        setup.startMs = 300;
        setup.runChild = [&] {
            if (CountStart() > 0) End(kClean);
            SendToWatcher(WatcherMessage::kHello, -1, WatcherPlatform::kOther);
            SendToWatcher(WatcherMessage::kLocked);
            if (beatsFirst) {
                for (int i = 0; i < 5; ++i) {
                    SendToWatcher(WatcherMessage::kBeat);
                    std::this_thread::sleep_for(50ms);
                }
            }
            ::raise(SIGSTOP);
            ::sleep(30);
            return 0;
        };
        testing::internal::CaptureStderr();
        const auto started = std::chrono::steady_clock::now();
        const int status = Supervise(setup);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
        EXPECT_EQ(Starts(), 2);
        EXPECT_EQ(status, 0);
        EXPECT_NE(errors.find(beatsFirst ? "stopped answering; starting it again" : "did not start answering"),
                  std::string::npos)
            << errors;
    }
}

// What a crashed child held stays held: its display connection stays open
// in the watcher until the next child asks for it to go.
TEST_F(Supervisor, TheDisplayConnectionOfACrashedChildIsHeldUntilTheNextAsks)
{
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(server, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", SocketFile().c_str());
    ASSERT_EQ(::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(server, 4), 0);
    SupervisorSetup setup = Scripted({kClean}, 1s);
    setup.runChild = [&] {
        const int start = CountStart();
        if (start == 0) {
            // The first child: its "display connection" is one to the test's server.
            const int connection = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) ::_exit(3);
            SendToWatcher(WatcherMessage::kHello, connection, WatcherPlatform::kOther);
            End(kSegv);
        }
        // The second: the server's end of that connection shows whether it is still open.
        std::ofstream result(ResultFile());
        const SupervisedChild* child = ThisSupervisedChild();
        result << (child->holderHolding ? "holding" : "not-holding");
        const int accepted = ::accept(server, nullptr, nullptr);
        const auto open = [accepted] {
            char byte = 0;
            return ::recv(accepted, &byte, 1, MSG_DONTWAIT) < 0 && errno == EAGAIN;
        };
        result << (open() ? " open" : " closed");
        SendToWatcher(WatcherMessage::kRelease);
        char answer = 0;
        ::recv(child->linkFd, &answer, 1, 0);
        result << ' ' << answer;
        // The watcher closed it before answering.
        result << (open() ? " open" : " closed");
        result.close();
        End(kClean);
        return 0;
    };
    testing::internal::CaptureStderr();
    const int status = Supervise(setup);
    testing::internal::GetCapturedStderr();
    ::close(server);
    EXPECT_EQ(status, 0);
    std::string result;
    std::getline(std::ifstream(ResultFile()), result);
    EXPECT_EQ(result, "holding open r closed");
}

struct EndSignalCase {
    int signal;
    bool childIgnoresIt;
};

// The signal goes to the supervisor alone; the child hears it from there, and
// one that will not end is killed once its time is up. Nothing is restarted.
TEST_F(Supervisor, EndSignalsEndTheChildAndTheSupervisor)
{
    const EndSignalCase cases[] = {{SIGTERM, false}, {SIGINT, false}, {SIGHUP, false}, {SIGTERM, true}};
    for (const EndSignalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << strsignal(c.signal) << (c.childIgnoresIt ? ", ignored" : ""));
        std::remove(CounterFile().c_str());
        std::remove(PidFile().c_str());
        SupervisorSetup setup;
        setup.endGraceMs = 300;
        setup.runChild = [&] {
            CountStart();
            if (c.childIgnoresIt) ::signal(c.signal, SIG_IGN);
            std::ofstream(PidFile()) << ::getpid();
            ::sleep(30);
            return 0;
        };
        pid_t child = 0;
        const pthread_t supervisorThread = ::pthread_self();
        std::thread sender([&] {
            child = WaitForChildPid();
            ::pthread_kill(supervisorThread, c.signal);
        });
        const auto started = std::chrono::steady_clock::now();
        const int status = Supervise(setup);
        sender.join();
        ASSERT_GT(child, 0) << "the child never started";
        EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
        EXPECT_EQ(status, 128 + (c.childIgnoresIt ? SIGKILL : c.signal));
        EXPECT_EQ(Starts(), 1) << "restarted";
        EXPECT_EQ(::kill(child, 0), -1) << "the child is left running";
        EXPECT_EQ(errno, ESRCH);
    }
}

// A child that ends in order on its first end signal and dies of a second
// one, as the toy does (framework/endsignals.h), listening on the link.
int g_orderlyPipe[2] = {-1, -1};
void OnOrderlySignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_orderlyPipe[1], &byte, 1);
}

int OrderlyChild(const std::string& pidFile)
{
    if (::pipe(g_orderlyPipe) != 0) return 3;
    struct sigaction action {};
    action.sa_handler = &OnOrderlySignal;
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
    SendToWatcher(WatcherMessage::kHello, -1, WatcherPlatform::kOther);
    SendToWatcher(WatcherMessage::kLocked);
    std::ofstream(pidFile) << ::getpid();
    const int link = ThisSupervisedChild()->linkFd;
    for (;;) {
        pollfd watched[2] = {{g_orderlyPipe[0], POLLIN, 0}, {link, POLLIN, 0}};
        ::poll(watched, 2, 200);
        SendToWatcher(WatcherMessage::kBeat);
        char byte = 0;
        const bool signalled = (watched[0].revents & POLLIN) != 0;
        const bool asked = (watched[1].revents & POLLIN) && ::recv(link, &byte, 1, 0) == 1 && byte == WatcherMessage::kEnd;
        if (signalled || asked) break;
    }
    // Ending in order takes a moment, in which another copy of the signal would be fatal.
    std::this_thread::sleep_for(300ms);
    return 0;
}

// A signal sent to the whole process group (`kill -TERM -- -PGID`, a session
// manager, `kill 0`) reaches the child and the watcher: one request, one
// orderly end, the caller sees 0.
TEST_F(Supervisor, AGroupSignalEndsAListeningChildOnceInOrder)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        std::remove(CounterFile().c_str());
        std::remove(PidFile().c_str());
        SupervisorSetup setup;
        setup.displayAlive = [](char) { return true; };
        setup.runChild = [&] {
            CountStart();
            return OrderlyChild(PidFile());
        };
        pid_t child = 0;
        const pthread_t supervisorThread = ::pthread_self();
        std::thread sender([&] {
            child = WaitForChildPid();
            // As the kernel delivers a group signal: to each member.
            ::kill(child, signal);
            ::pthread_kill(supervisorThread, signal);
        });
        const int status = Supervise(setup);
        sender.join();
        ASSERT_GT(child, 0) << "the child never started";
        EXPECT_EQ(status, 0);
        EXPECT_EQ(Starts(), 1) << "restarted";
    }
}

// A supervisor killed outright cannot pass anything on; its child ends anyway.
TEST_F(Supervisor, TheChildEndsWithASupervisorKilledOutright)
{
    // Orphans come to the test, which can then see how they ended.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const pid_t supervisor = ::fork();
    ASSERT_GE(supervisor, 0);
    if (supervisor == 0) {
        SupervisorSetup setup;
        setup.runChild = [&] {
            std::ofstream(PidFile()) << ::getpid();
            ::sleep(30);
            return 0;
        };
        ::_exit(Supervise(setup));
    }
    const pid_t child = WaitForChildPid();
    ASSERT_GT(child, 0) << "the child never started";
    ASSERT_EQ(::kill(supervisor, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(supervisor, &status, 0), supervisor);
    ASSERT_EQ(::waitpid(child, &status, 0), child) << "the child did not end";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
