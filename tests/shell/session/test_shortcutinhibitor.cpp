// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard-shortcuts inhibitor against a real compositor: a bare
// full-screen window (inhibitorprobe) under a private headless sway, keys
// typed through a virtual keyboard.

#include "shortcutinhibitor.h"
#include "swaysession.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

using ShortcutInhibitorUnderSway = SwaySession;

TEST_F(ShortcutInhibitorUnderSway, CompositorShortcutsReachTheWindowAndComeBackAfterARevoke)
{
    StartClient(INHIBITOR_PROBE, {});
    ASSERT_TRUE(ClientSaid("state Active")) << m_clientOutput.constData() << m_clientErrors.constData();

    // The trailing "a" marks the end: once it arrived, Super+Return was handled.
    Type({"-M", "logo", "-k", "Return", "-m", "logo", "-k", "a"});
    ASSERT_TRUE(ClientSaid("key A")) << m_clientOutput.constData();
    EXPECT_TRUE(m_clientOutput.contains("key Meta+Return\nkey A")) << m_clientOutput.constData();
    ASSERT_TRUE(SwayCaughtUp()) << "sway never ran the marker's binding";
    EXPECT_FALSE(SentinelExists()) << "sway ran its own Super+Return binding";

    // The compositor takes the shortcuts back, as a user's escape key would;
    // the inhibitor reports it and asks again.
    ASSERT_EQ(RunTool("swaymsg", {"seat seat0 shortcuts_inhibitor deactivate"}), 0);
    ASSERT_TRUE(ClientSaid("state Inactive")) << m_clientOutput.constData();
    ASSERT_TRUE(ClientSaid("state Active", 2)) << m_clientOutput.constData();
    EXPECT_TRUE(m_clientOutput.contains("state Inactive\nstate Requested\nstate Active")) << m_clientOutput.constData();

    Type({"-M", "logo", "-k", "Return", "-m", "logo", "-k", "b"});
    ASSERT_TRUE(ClientSaid("key B")) << m_clientOutput.constData();
    EXPECT_EQ(m_clientOutput.count("key Meta+Return"), 2) << m_clientOutput.constData();
    ASSERT_TRUE(SwayCaughtUp()) << "sway never ran the marker's binding";
    EXPECT_FALSE(SentinelExists()) << "sway ran its own Super+Return binding after asking again";

    // Without the window the binding is sway's: the sentinel above meant something.
    Stop(m_client);
    Type({"-M", "logo", "-k", "Return", "-m", "logo"});
    EXPECT_TRUE(WaitFor([&] { return SentinelExists(); })) << "the control binding never fired";
}

// Off Wayland the inhibitor must stay out of the way: no protocol, no grab, no
// state changes, whatever happens to the window.
TEST(ShortcutInhibitorOffWayland, IsInertAndSaysNotOffered)
{
    ASSERT_FALSE(QGuiApplication::platformName().startsWith("wayland"));
    QWindow window;
    CShortcutInhibitor inhibitor(&window);
    int changes = 0;
    QObject::connect(&inhibitor, &CShortcutInhibitor::StateChanged, [&] { ++changes; });
    window.showFullScreen();
    window.hide();
    window.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(CShortcutInhibitor::IsOffered());
    EXPECT_EQ(inhibitor.GetState(), CShortcutInhibitor::State::NotOffered);
    EXPECT_FALSE(inhibitor.IsPaused());
    EXPECT_EQ(changes, 0);
}

}  // namespace
