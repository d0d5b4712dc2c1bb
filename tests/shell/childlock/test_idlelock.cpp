// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on a private X server and a private session bus: the
// lock asks the screen saver and the portal to keep the screen on, and logind
// (a stand-in on the same bus, named as the system bus) to leave the power
// keys alone, as it starts, and releases all of them when the grown-up's
// chord ends it.

#include "appfixture.h"
#include "childlock.h"
#include "startscreen.h"
#include "fakeidleservices.h"
#include "fakelogind.h"
#include "x11fixture.h"

namespace {

bool ProcessEventsUntil(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

class IdleFacts : public AppFixture {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsSet("TAPSTORM_NO_TEST_BUS"))
            GTEST_SKIP() << "dbus-run-session is needed (scripts/install-deps.sh brings it)";
        AppFixture::SetUp();
    }
};

// The start screen says the screen may blank exactly when no service keeps it on.
TEST_F(IdleFacts, TheStartScreenFollowsWhatTheBusAnswered)
{
    const QString mayBlank = "The screen may blank";
    {
        FakeIdleServices services;
        ASSERT_TRUE(services.IsReady());
        ASSERT_TRUE(Start({"--child-lock"}));
        ASSERT_TRUE(ProcessEventsUntil([&] { return app->ChildLock()->Facts().screenKeptOn; }));
        EXPECT_FALSE(StartScreenText(app->ChildLock()->Facts()).contains(mayBlank));
        Stop();
        EXPECT_TRUE(ProcessEventsUntil([&] { return services.Calls().filter("UnInhibit").size() == 1; }))
            << "a lock ended with the program did not release the screen saver";
    }
    // With nobody answering, the facts never change to "kept on".
    ASSERT_TRUE(Start({"--child-lock"}));
    ProcessEventsUntil([] { return false; }, 500);
    EXPECT_FALSE(app->ChildLock()->Facts().screenKeptOn);
    EXPECT_TRUE(StartScreenText(app->ChildLock()->Facts()).contains(mayBlank));
}

class IdleWhileLocked : public X11Fixture {
protected:
    // The start screen and the verdict a moment after the start, the way out a second long.
    void StartLocked(const QStringList& environment = {})
    {
        StartProgram({"--child-lock"}, QStringList{"TAPSTORM_LOCK_TIMINGS=300,300,1000"} + environment);
    }
    // Waits until the start screen has gone: the last thing the lock does on
    // its own after the start, so whatever it let go early is gone by then.
    void WaitForTheStartScreenToGo()
    {
        const QRect top(0, 0, 800, 200);
        ASSERT_TRUE(WaitFor([&] { return WholeScreen().copy(top) == Filled(top.size(), kLightBlue); }, 5000))
            << "the start screen stayed";
    }
    void HoldChord()
    {
        XDoTool({"keydown", "ctrl", "alt", "shift", "p", "sleep", "1.5", "keyup", "p", "shift", "alt", "ctrl"});
    }
};

TEST_F(IdleWhileLocked, TheLockHoldsTheScreenOnAndReleasesItWhenItEnds)
{
    if (qEnvironmentVariableIsSet("TAPSTORM_NO_TEST_BUS"))
        GTEST_SKIP() << "dbus-run-session is needed (scripts/install-deps.sh brings it)";
    FakeIdleServices services;
    ASSERT_TRUE(services.IsReady());
    StartServer({800, 600});
    StartLocked();

    ASSERT_TRUE(WaitFor([&] { return services.Calls().size() == 2; }, 5000))
        << services.Calls().join('\n').toStdString();
    const QString request = "/org/freedesktop/portal/desktop/request/1_1/t1";
    EXPECT_EQ(services.Calls().join('\n').toStdString(),
              "Inhibit Tapstorm Child lock is on -> 41\n"
              "Portal Inhibit '' 8 Child lock is on -> " +
                  request.toStdString());

    // Nothing is released while the lock stands.
    WaitForTheStartScreenToGo();
    EXPECT_EQ(services.Calls().size(), 2);

    HoldChord();
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(WaitFor([&] { return services.Calls().size() == 4; }, 2000));
    EXPECT_EQ(services.Calls().mid(2).join('\n').toStdString(), "UnInhibit 41\nClose " + request.toStdString());
}

TEST_F(IdleWhileLocked, TheLockHoldsThePowerKeysAndClosesItsLockWhenItEnds)
{
    const QString bus = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (qEnvironmentVariableIsSet("TAPSTORM_NO_TEST_BUS") || bus.isEmpty())
        GTEST_SKIP() << "dbus-run-session is needed (scripts/install-deps.sh brings it)";
    FakeLogind logind(bus, FakeLogind::Mode::Grant);
    ASSERT_TRUE(logind.IsReady());
    StartServer({800, 600});
    StartLocked({"DBUS_SYSTEM_BUS_ADDRESS=" + bus});

    ASSERT_TRUE(WaitFor([&] { return logind.Calls().size() == 1; }, 5000));
    EXPECT_EQ(logind.Calls().constFirst().toStdString(),
              "Inhibit handle-power-key:handle-suspend-key:handle-hibernate-key Tapstorm 'Child lock is on' block");
    WaitForTheStartScreenToGo();
    EXPECT_FALSE(logind.Released()) << "the power keys were let go while locked";

    HoldChord();
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_TRUE(WaitFor([&] { return logind.Released(); }, 2000)) << "the power-key lock stayed open";
}

}  // namespace
