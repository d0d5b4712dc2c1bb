// SPDX-License-Identifier: GPL-3.0-or-later
// logind's power-key lock on a private bus standing in for the system bus
// (the test runs under dbus-run-session with a bus that starts no services):
// taken at once, released by closing it, refused, unanswered, and a bus that
// is silent or missing. None of them may hold up the caller.

#include "busprobe.h"
#include "fakelogind.h"
#include "powerkeyinhibitor.h"
#include "silentbus.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Outcome = CPowerKeyInhibitor::Outcome;
using Mode = FakeLogind::Mode;
const QString kWhy = QStringLiteral("Child lock is on");
constexpr int kQuickMs = 300;  // far below any bus timeout

// Polls the condition, letting this thread's events run in 20 ms slices so D-Bus replies and
// timers get delivered; the last check after the deadline lets a condition met just then still
// count.
bool WaitFor(const std::function<bool()>& condition, int ms = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// The inhibitor made against whatever bus the environment names, timed.
std::unique_ptr<CPowerKeyInhibitor> AskTimed(qint64* elapsedMs)
{
    // Times the constructor alone, which is where a blocking call on the bus would show.
    QElapsedTimer timer;
    timer.start();
    auto inhibitor = std::make_unique<CPowerKeyInhibitor>(kWhy);
    *elapsedMs = timer.elapsed();
    return inhibitor;
}

// Copies the private session bus's address into DBUS_SYSTEM_BUS_ADDRESS so a system bus connection
// from this process reaches the bus FakeLogind joins; TearDown removes it again, and tests may
// overwrite it in between. Skipped without a session bus address.
class PowerKeysOnBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        bus = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
        if (bus.isEmpty()) GTEST_SKIP() << "dbus-run-session is needed (scripts/install-deps.sh brings it)";
        QCoreApplication::setApplicationName("Tapstorm");
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.toLocal8Bit());
    }
    void TearDown() override { qunsetenv("DBUS_SYSTEM_BUS_ADDRESS"); }

    QString bus;
};

// logind grants. The one journaled call names the three key locks joined by colons, Tapstorm as
// who, the quoted reason and block mode. While the inhibitor lives, its copy of the lock keeps the
// pipe's read end from seeing end-of-file; after reset the read end must see it within 1 s.
TEST_F(PowerKeysOnBus, HeldWhileItLivesAndClosedWhenItGoes)
{
    FakeLogind logind(bus, Mode::Grant);
    ASSERT_TRUE(logind.IsReady());
    qint64 asking = 0;
    auto inhibitor = AskTimed(&asking);
    EXPECT_LT(asking, kQuickMs);
    ASSERT_TRUE(WaitFor([&] { return inhibitor->GetOutcome() != Outcome::Pending; }));
    EXPECT_EQ(inhibitor->GetOutcome(), Outcome::Held) << inhibitor->Problem().toStdString();
    EXPECT_EQ(logind.Calls().join('\n').toStdString(),
              "Inhibit handle-power-key:handle-suspend-key:handle-hibernate-key Tapstorm 'Child lock is on' block");
    EXPECT_FALSE(logind.Released()) << "the lock was let go while the object lives";

    inhibitor.reset();
    EXPECT_TRUE(WaitFor([&] { return logind.Released(); }, 1000)) << "the descriptor stayed open";
}

// Each case gets a fresh inhibitor and, for the first, a refusing logind that is destroyed at the
// end of the case, after the inhibitor. A refusal's problem carries logind's error text,
// "Permission denied"; with nobody owning the name the outcome is Unavailable.
TEST_F(PowerKeysOnBus, ARefusalOrNoLogindIsReportedWithoutWaiting)
{
    const struct {
        bool logind;
        Outcome outcome;
        const char* problem;
    } cases[] = {
        {true, Outcome::Refused, "logind refused: Permission denied"},
        {false, Outcome::Unavailable, "no logind on the system bus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        std::unique_ptr<FakeLogind> logind;
        if (c.logind) logind = std::make_unique<FakeLogind>(bus, Mode::Refuse);
        qint64 asking = 0;
        auto inhibitor = AskTimed(&asking);
        EXPECT_LT(asking, kQuickMs);
        ASSERT_TRUE(WaitFor([&] { return inhibitor->GetOutcome() != Outcome::Pending; }, 2000));
        EXPECT_EQ(inhibitor->GetOutcome(), c.outcome);
        EXPECT_EQ(inhibitor->Problem().toStdString(), c.problem);
    }
}

// logind holds the call. Waiting until it is journaled makes the Pending check happen after the
// call arrived; the outcome may turn Unavailable only after up to kAskTimeoutMs plus 2 s.
TEST_F(PowerKeysOnBus, NoAnswerIsReportedAndALateLockIsClosedOnArrival)
{
    FakeLogind logind(bus, Mode::Hold);
    ASSERT_TRUE(logind.IsReady());
    qint64 asking = 0;
    auto inhibitor = AskTimed(&asking);
    EXPECT_LT(asking, kQuickMs);
    ASSERT_TRUE(WaitFor([&] { return logind.Calls().size() == 1; }));
    EXPECT_EQ(inhibitor->GetOutcome(), Outcome::Pending);
    ASSERT_TRUE(WaitFor([&] { return inhibitor->GetOutcome() != Outcome::Pending; },
                        CPowerKeyInhibitor::kAskTimeoutMs + 2000));
    EXPECT_EQ(inhibitor->GetOutcome(), Outcome::Unavailable);
    EXPECT_EQ(inhibitor->Problem().toStdString(), "logind did not answer");

    // Gone before logind answers: the lock it sends then must not stay open.
    auto gone = std::make_unique<CPowerKeyInhibitor>(kWhy);
    ASSERT_TRUE(WaitFor([&] { return logind.Calls().size() == 2; }));
    QElapsedTimer timer;
    timer.start();
    gone.reset();
    EXPECT_LT(timer.elapsed(), kQuickMs) << "letting go waited on the bus";
    // Hold keeps only the latest call, so this answers the second ask, for an inhibitor that is
    // already gone; the first call is never answered.
    logind.AnswerHeldCall();
    EXPECT_TRUE(WaitFor([&] { return logind.Released(); }, 2000)) << "a late lock stayed open";
}

// A system bus that never answers, or none at all: reported, and the caller never waits.
TEST_F(PowerKeysOnBus, ASilentOrMissingBusNeverHoldsUpTheCaller)
{
    // Two addresses that never give an answer: a socket that accepts and stays silent, and a path
    // with no socket. Each must be reported with its own problem text within 3 s, and neither
    // asking nor destroying may take kQuickMs.
    SilentBus silent;
    ASSERT_TRUE(silent.IsListening());
    const struct {
        QString address;
        const char* problem;
    } cases[] = {
        {silent.Address(), "the system bus does not answer"},
        {QStringLiteral("unix:path=/nonexistent/system_bus_socket"), "no system bus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        // Overrides the fixture's address for this case only; TearDown unsets it afterwards.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", c.address.toLocal8Bit());
        qint64 asking = 0;
        auto inhibitor = AskTimed(&asking);
        EXPECT_LT(asking, kQuickMs);
        ASSERT_TRUE(WaitFor([&] { return inhibitor->GetOutcome() != Outcome::Pending; }, 3000));
        EXPECT_EQ(inhibitor->GetOutcome(), Outcome::Unavailable);
        EXPECT_EQ(inhibitor->Problem().toStdString(), c.problem);
        QElapsedTimer timer;
        timer.start();
        inhibitor.reset();
        EXPECT_LT(timer.elapsed(), kQuickMs);
    }
}

// ProbeBus on the silent socket must take at least 190 ms of its 200 ms limit yet stay under 1 s,
// and a missing path must give Absent. In an address list split by ';', an entry that takes no
// connection gives way to the next, so the list reads as Silent. The real session bus is probed
// only when an address is set.
TEST(BusProbe, TellsASilentBusFromOneThatAnswersOrNone)
{
    SilentBus silent;
    ASSERT_TRUE(silent.IsListening());
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(ProbeBus(silent.Address(), 200), BusState::Silent);
    EXPECT_GE(timer.elapsed(), 190);
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(ProbeBus("unix:path=/nonexistent/bus", 200), BusState::Absent);
    EXPECT_EQ(ProbeBus("unix:path=/nonexistent/bus;" + silent.Address(), 200), BusState::Silent)
        << "the next entry is tried when one takes no connection";
    const QString real = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!real.isEmpty()) {
        EXPECT_EQ(ProbeBus(real, 2000), BusState::Answers);
    }
}

}  // namespace
