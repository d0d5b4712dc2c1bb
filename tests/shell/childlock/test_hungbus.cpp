// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on a private X server with session and system buses that
// take connections and never answer: the window still appears at once, the
// lock still comes up and says what it could not get, and SIGTERM still ends
// the program at once.

#include "silentbus.h"
#include "x11fixture.h"

#include <QElapsedTimer>

namespace {

constexpr int kAppearMs = 2000;
constexpr int kEndMs = 1000;

class HungBus : public X11Fixture {
protected:
    void SetUp() override
    {
        X11Fixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(bus.IsListening());
        StartServer({800, 600});
    }

    void StartOnSilentBuses(const QStringList& arguments)
    {
        StartProgram(arguments, {"DBUS_SESSION_BUS_ADDRESS=" + bus.Address(),
                                 "DBUS_SYSTEM_BUS_ADDRESS=" + bus.Address()});
    }

    bool WithinMs(int ms, const std::function<bool()>& condition) { return WaitFor(condition, ms); }

    bool Said(const QByteArray& text, int ms = 3000)
    {
        return WaitFor(
            [&] {
                program.waitForReadyRead(50);
                errors += program.readAllStandardError();
                return errors.contains(text);
            },
            ms);
    }

    SilentBus bus;
    QByteArray errors;
};

TEST_F(HungBus, TheWindowAppearsAndTheEndSignalEndsIt)
{
    StartOnSilentBuses({});
    EXPECT_TRUE(WithinMs(kAppearMs, [&] {
        XDoTool({"search", "--onlyvisible", "--name", "Untitled - Tapstorm"});
        return !lastOutput.trimmed().isEmpty();
    })) << "no window within 2 s";
    EXPECT_TRUE(Said("the session bus does not answer")) << errors.toStdString();
    EXPECT_TRUE(SignalAndWait(SIGTERM, kEndMs)) << "SIGTERM did not end it within 1 s";
}

TEST_F(HungBus, TheLockComesUpSaysTheScreenMayBlankAndEnds)
{
    StartOnSilentBuses({"--child-lock"});
    const QRect band(0, 300, 800, 10);
    EXPECT_TRUE(WithinMs(kAppearMs, [&] { return Screen(band) == Filled(band.size(), kLightBlue); }))
        << "the lock does not cover the screen within 2 s";
    EXPECT_TRUE(Said("child lock: the screen may blank")) << errors.toStdString();
    EXPECT_TRUE(Said("child lock: the power and sleep keys are not closed: the system bus does not answer"))
        << errors.toStdString();
    EXPECT_TRUE(SignalAndWait(SIGTERM, kEndMs)) << "SIGTERM did not end it within 1 s";
}

}  // namespace
