// SPDX-License-Identifier: GPL-3.0-or-later
// The supervisor of a locked run with stand-in children that crash, fail,
// end cleanly or wait for a signal, on a clock of the test's own.

#include "supervisor.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// What one stand-in child does: die by this signal, or exit with this status.
struct ChildEnd {
    int signal;
    int status;
};
constexpr ChildEnd kSegv{SIGSEGV, 0};
constexpr ChildEnd kKill{SIGKILL, 0};
constexpr ChildEnd kFail{0, 1};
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
        std::remove(CounterFile().c_str());
        std::remove(PidFile().c_str());
        ::rmdir(folder.c_str());
    }

    std::string CounterFile() const { return folder + "/starts"; }
    std::string PidFile() const { return folder + "/pid"; }

    int Starts() const
    {
        std::ifstream in(CounterFile());
        int starts = 0;
        in >> starts;
        return starts;
    }

    // Each child counts itself in a file, since the test's own memory stays behind in the parent.
    int CountStart() const
    {
        const int start = Starts();
        std::ofstream(CounterFile()) << start + 1;
        return start;
    }

    // Children that follow the script, one entry per start; the last entry repeats.
    SupervisorSetup Scripted(const std::vector<ChildEnd>& script, std::chrono::seconds clockStep)
    {
        SupervisorSetup setup;
        setup.runChild = [this, script] {
            const ChildEnd end = script[std::min<std::size_t>(CountStart(), script.size() - 1)];
            if (end.signal) {
                // The default action, even where a sanitizer catches faults.
                ::signal(end.signal, SIG_DFL);
                ::raise(end.signal);
            }
            ::_exit(end.status);
            return 0;
        };
        setup.clock = [this, clockStep] { return now += clockStep; };
        return setup;
    }

    std::string folder;
    CRestartPolicy::Clock::time_point now{};
};

struct RestartCase {
    const char* name;
    std::vector<ChildEnd> script;
    std::chrono::seconds clockStep;  // between one child's end and the next
    int starts;
    int exitStatus;
    bool gaveUp;
};

TEST_F(Supervisor, RestartsACrashedChildUntilItEndsCleanlyOrTooOften)
{
    const int limit = CRestartPolicy::kMaxRestarts;
    const RestartCase cases[] = {
        {"clean exit ends it at once", {kClean}, 1s, 1, 0, false},
        {"SIGSEGV restarts", {kSegv, kClean}, 1s, 2, 0, false},
        {"SIGKILL restarts", {kKill, kClean}, 1s, 2, 0, false},
        {"exit 1 restarts", {kFail, kClean}, 1s, 2, 0, false},
        {"too many within a minute", {kFail}, 1s, 1 + limit, 1, true},
        {"too many crashes", {kSegv}, 1s, 1 + limit, 128 + SIGSEGV, true},
        {"the limit counts the last minute only", {kSegv, kSegv, kSegv, kSegv, kSegv, kSegv, kSegv, kSegv, kClean},
         20s, 9, 0, false},
    };
    for (const RestartCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(CounterFile().c_str());
        testing::internal::CaptureStderr();
        const int status = Supervise(Scripted(c.script, c.clockStep));
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Starts(), c.starts);
        EXPECT_EQ(status, c.exitStatus);
        EXPECT_EQ(errors.find("giving up") != std::string::npos, c.gaveUp) << errors;
        if (c.starts > 1) {
            EXPECT_NE(errors.find("starting it again"), std::string::npos) << errors;
        }
    }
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
            for (int i = 0; i < 200 && !child; ++i) {
                std::this_thread::sleep_for(10ms);
                std::ifstream(PidFile()) >> child;
            }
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
    pid_t child = 0;
    for (int i = 0; i < 200 && !child; ++i) {
        std::this_thread::sleep_for(10ms);
        std::ifstream(PidFile()) >> child;
    }
    ASSERT_GT(child, 0) << "the child never started";
    ASSERT_EQ(::kill(supervisor, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(supervisor, &status, 0), supervisor);
    ASSERT_EQ(::waitpid(child, &status, 0), child) << "the child did not end";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
