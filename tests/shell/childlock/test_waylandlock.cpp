// The whole program locked under a private headless sway: the compositor's
// own Super+Return binding must not fire while the lock holds its shortcuts,
// the key draws instead, and a revoke by the compositor shows the paused mark
// until the lock has asked again and been granted.

#include "swaysession.h"
#include "viewfixture.h"

namespace {

constexpr int kProgramClock = 1700000000;
constexpr QSize kScreen{1024, 768};
// Below the start-screen notice, which covers the top of the screen for 5 s.
const QRect kBelowNotice(0, 160, kScreen.width(), kScreen.height() - 160);
// Where the paused mark sits.
const QRect kTopRightCorner(kScreen.width() - 160, 0, 160, 60);

using WaylandChildLock = SwaySession;

QImage Predicted(int presses)
{
    CReferenceEngine reference(kScreen, kScreen);
    SeedRandom(kProgramClock);
    for (int i = 0; i < presses; ++i) reference.ReactToPress();
    return reference.m_surface.Image();
}

TEST_F(WaylandChildLock, SuperReturnDrawsAndARevokeShowsThePausedMarkUntilGrantedAgain)
{
    if (QStandardPaths::findExecutable("grim").isEmpty())
        GTEST_SKIP() << "grim is needed (scripts/install-deps.sh brings it)";
    QProcessEnvironment environment;
    environment.insert("TAPSTORM_CLOCK", QString::number(kProgramClock));
    StartClient(TAPSTORM_PROGRAM, {"--child-lock"}, environment);
    QImage screen;
    ASSERT_TRUE(WaitFor([&] {
        screen = Screen();
        return screen.size() == kScreen && screen.copy(kBelowNotice) == Predicted(0).copy(kBelowNotice);
    })) << "no light-blue lock window";

    Type({"-M", "logo", "-k", "Return", "-m", "logo"});
    EXPECT_TRUE(WaitFor([&] {
        screen = Screen();
        return screen.copy(kBelowNotice) == Predicted(1).copy(kBelowNotice);
    })) << "Super+Return did not draw the one predicted shape";
    EXPECT_FALSE(SentinelExists()) << "sway ran its own Super+Return binding";
    const QImage corner = screen.copy(kTopRightCorner);

    ASSERT_EQ(RunTool("swaymsg", {"seat seat0 shortcuts_inhibitor deactivate"}), 0);
    ASSERT_TRUE(ClientSaid("child lock paused")) << m_clientErrors.constData();
    EXPECT_TRUE(WaitFor([&] { return Screen().copy(kTopRightCorner) != corner; }, 1500)) << "no paused mark";
    ASSERT_TRUE(ClientSaid("holds back its shortcuts again")) << m_clientErrors.constData();
    EXPECT_TRUE(WaitFor([&] { return Screen().copy(kTopRightCorner) == corner; })) << "the paused mark stayed";

    Type({"-M", "logo", "-k", "Return", "-m", "logo"});
    EXPECT_TRUE(WaitFor([&] { return Screen().copy(kBelowNotice) == Predicted(2).copy(kBelowNotice); }))
        << "Super+Return did not draw after the lock asked again";
    EXPECT_FALSE(SentinelExists()) << "sway ran its own Super+Return binding after the lock asked again";
    EXPECT_EQ(m_client.state(), QProcess::Running);

    // Without the program the binding is sway's: the sentinel above meant something.
    Stop(m_client);
    Type({"-M", "logo", "-k", "Return", "-m", "logo"});
    EXPECT_TRUE(WaitFor([&] { return SentinelExists(); })) << "the control binding never fired";
}

}  // namespace
