// SPDX-License-Identifier: GPL-3.0-or-later
// The idle inhibitor on a private session bus (the test runs under
// dbus-run-session with a bus that starts no services), against stand-ins for
// the screen saver and the portal, against nothing, and with no bus at all.

#include "fakeidleservices.h"
#include "idleinhibitor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Outcome = CIdleInhibitor::Outcome;
const QString kReason = QStringLiteral("Child lock is on");

// Skipped when TAPSTORM_NO_TEST_BUS is set; the application name set here is what the screen saver
// fake journals as the application, "Tapstorm".
class IdleInhibitorOnBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsSet("TAPSTORM_NO_TEST_BUS"))
            GTEST_SKIP() << "dbus-run-session is needed (scripts/install-deps.sh brings it)";
        QCoreApplication::setApplicationName("Tapstorm");
    }
};

// Both fakes answer. The journal is compared whole and in order: the screen saver call with the
// first cookie, 41, then the portal call with an empty window, flags 8 and a fresh portal's first
// request path, t1. Resetting must add exactly those two releases.
TEST_F(IdleInhibitorOnBus, HoldsBothWhileItLivesAndReleasesWhatItGot)
{
    FakeIdleServices services;
    ASSERT_TRUE(services.IsReady());
    auto inhibitor = std::make_unique<CIdleInhibitor>(kReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return inhibitor->IsSettled(); }));
    EXPECT_EQ(inhibitor->ScreenSaver(), Outcome::Held);
    EXPECT_EQ(inhibitor->Portal(), Outcome::Held);
    EXPECT_TRUE(inhibitor->KeepsScreenOn());
    const QString request = "/org/freedesktop/portal/desktop/request/1_1/t1";
    EXPECT_EQ(services.Calls().join('\n').toStdString(),
              "Inhibit Tapstorm Child lock is on -> 41\n"
              "Portal Inhibit '' 8 Child lock is on -> " +
                  request.toStdString());

    inhibitor.reset();
    // The releases are on the wire by the time the destructor returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return services.Calls().size() == 4; }, 1000));
    EXPECT_EQ(services.Calls().mid(2).join('\n').toStdString(), "UnInhibit 41\nClose " + request.toStdString());
}

// The inhibitor is destroyed before either reply comes in; the replies still have to be released
// when they arrive, so the test waits for one UnInhibit and one Close line and prints the whole
// journal if they never come.
TEST_F(IdleInhibitorOnBus, ReleasesAnAnswerThatArrivesAfterItIsGone)
{
    FakeIdleServices services;
    ASSERT_TRUE(services.IsReady());
    { CIdleInhibitor gone(kReason); }  // gone before either answer is in
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return services.Calls().filter(QRegularExpression("^(UnInhibit|Close) ")).size() == 2; }))
        << services.Calls().join('\n').toStdString();
    EXPECT_TRUE(services.Calls().contains("UnInhibit 41"));
}

// With no fakes nothing owns either name and the bus starts no services, so both asks must fail
// within 2 s, Changed must fire exactly twice and KeepsScreenOn must be false.
TEST_F(IdleInhibitorOnBus, NoServiceMeansUnavailableQuickly)
{
    CIdleInhibitor inhibitor(kReason);
    QSignalSpy changed(&inhibitor, &CIdleInhibitor::Changed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return inhibitor.IsSettled(); }, 2000));
    EXPECT_EQ(inhibitor.ScreenSaver(), Outcome::Unavailable);
    EXPECT_EQ(inhibitor.Portal(), Outcome::Unavailable);
    EXPECT_FALSE(inhibitor.KeepsScreenOn());
    EXPECT_EQ(changed.count(), 2);
}

// The fakes take both calls and never reply. Construction must return within 500 ms and leave the
// inhibitor unsettled; it is allowed kAskTimeoutMs plus 2 s to settle. Destroying it and a fresh,
// equally unanswered one must also take under 500 ms.
TEST_F(IdleInhibitorOnBus, AHungServiceNeverHoldsUpTheCaller)
{
    FakeIdleServices services(false);
    ASSERT_TRUE(services.IsReady());
    QElapsedTimer timer;
    timer.start();
    auto inhibitor = std::make_unique<CIdleInhibitor>(kReason);
    EXPECT_LT(timer.elapsed(), 500) << "asking waited on the bus";
    EXPECT_FALSE(inhibitor->IsSettled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return inhibitor->IsSettled(); }, CIdleInhibitor::kAskTimeoutMs + 2000));
    EXPECT_FALSE(inhibitor->KeepsScreenOn());

    timer.restart();
    inhibitor.reset();
    { CIdleInhibitor gone(kReason); }
    EXPECT_LT(timer.elapsed(), 500) << "releasing waited on the bus";
}

// Run by its own test entry, with the session bus address pointing nowhere.
TEST(IdleInhibitorWithoutBus, IsUnavailableAtOnce)
{
    // Skipped under any bus address without "nonexistent" in it.
    if (!qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").contains("nonexistent"))
        GTEST_SKIP() << "runs with DBUS_SESSION_BUS_ADDRESS pointing nowhere";
    QElapsedTimer timer;
    timer.start();
    {
        // With no bus to connect to, the outcomes must be final as soon as the constructor
        // returns, and the inhibitor's whole life must stay under 1 s.
        CIdleInhibitor inhibitor(kReason);
        EXPECT_TRUE(inhibitor.IsSettled());
        EXPECT_EQ(inhibitor.ScreenSaver(), Outcome::Unavailable);
        EXPECT_EQ(inhibitor.Portal(), Outcome::Unavailable);
    }
    EXPECT_LT(timer.elapsed(), 1000);
}

}  // namespace
