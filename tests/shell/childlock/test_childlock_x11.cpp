// The child lock on a real X server with a window manager that binds keys
// (openbox with an rc of the test's own): while locked its shortcuts never
// fire, its close request is refused, every key draws what the engine
// predicts, every monitor is covered, and only the held chord ends it.

#include "x11fixture.h"

#include <QFile>

namespace {

constexpr QSize kScreen{1024, 768};

// Lock windows are found by their title: the application's title from the string table.
QString LockTitle()
{
    return QString::fromLatin1(LoadStringResource(AFX_IDS_APP_TITLE));
}

class ChildLockX11 : public X11Fixture {
protected:
    void SetUp() override
    {
        X11Fixture::SetUp();
        if (IsSkipped()) return;
        for (const char* tool : {"openbox", "wmctrl", "xrandr"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool << " is needed (scripts/install-deps.sh brings it)";
        sentinel = home.filePath("sentinel");
    }

    // openbox with only these bindings: Alt+F4 closes, Alt+Tab cycles windows,
    // Super+Return touches the sentinel file.
    void StartWindowManager()
    {
        const QString rc = home.filePath("rc.xml");
        QFile file(rc);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
    <keybind key="A-Tab"><action name="NextWindow"/></keybind>
    <keybind key="W-Return"><action name="Execute"><command>touch %1</command></action></keybind>
  </keyboard>
</openbox_config>
)")
                       .arg(sentinel)
                       .toUtf8());
        file.close();
        ProgramFixture::StartWindowManager(QDir(rc).absolutePath());
        if (HasFatalFailure()) return;
        // The binding works while nothing holds the keyboard, so its silence later means something.
        // openbox announces itself before its key bindings are in place: press until it answers.
        ASSERT_TRUE(WaitFor(
            [&] {
                Run("xdotool", {"key", "super+Return"});
                return WaitFor([&] { return QFile::exists(sentinel); }, 300);
            },
            5000))
            << "openbox did not take its rc";
        QFile::remove(sentinel);
    }

    // Another client's grab attempt fails while the program holds the grabs.
    bool GrabsHeldByProgram()
    {
        const Window root = DefaultRootWindow(display);
        const int keyboard = XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
        if (keyboard == GrabSuccess) XUngrabKeyboard(display, CurrentTime);
        const int pointer =
            XGrabPointer(display, root, False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
        if (pointer == GrabSuccess) XUngrabPointer(display, CurrentTime);
        XSync(display, False);
        return keyboard == AlreadyGrabbed && pointer == AlreadyGrabbed;
    }

    void StartLocked(const QStringList& extra = {})
    {
        StartProgram({"--child-lock"}, extra);
        ASSERT_TRUE(WaitFor([&] { return Screen(QRect(0, screenSize.height() / 2, screenSize.width(), 10)) ==
                                         Filled(QSize(screenSize.width(), 10), kLightBlue); }))
            << "the lock does not cover the screen";
    }

    QString sentinel;
    QByteArray errors;
};

TEST_F(ChildLockX11, TheWindowManagersKeysDrawAndItsCloseIsRefused)
{
    StartServer(kScreen);
    StartWindowManager();
    StartLocked();
    ASSERT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 5000)) << "keyboard and pointer grabs";

    // Each combination is two key-downs; each lone key one; the click one more.
    XDoTool({"key", "--delay", "40", "alt+F4", "alt+Tab", "super+Return", "ctrl+n", "ctrl+o", "F10", "Escape",
             "Tab", "Menu", "a"});
    XDoTool({"mousemove", "300", "300", "click", "1"});
    const int presses = 2 * 5 + 5 + 1;
    ASSERT_TRUE(Run("wmctrl", {"-c", LockTitle()}));
    // The start screen goes after 5 s; then every pixel is the engine's.
    EXPECT_TRUE(WaitFor([&] { return WholeScreen() == Predicted(kScreen, kScreen, presses); }, 12000));
    EXPECT_FALSE(QFile::exists(sentinel)) << "Super+Return reached the window manager";
    EXPECT_FALSE(program.waitForFinished(300)) << "the program ended";
    EXPECT_TRUE(GrabsHeldByProgram());
}

TEST_F(ChildLockX11, OnlyTheChordHeldAloneExits)
{
    StartServer(kScreen);
    StartWindowManager();
    StartLocked();
    ASSERT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 5000));

    // Broken by another key after 1.5 s, then held on past 3 s: still locked.
    XDoTool({"keydown", "ctrl", "alt", "shift", "p", "sleep", "1.5", "key", "x", "sleep", "2", "keyup", "p", "shift",
             "alt", "ctrl"});
    EXPECT_FALSE(program.waitForFinished(500)) << "the program ended";

    // Held alone for 3.5 s (auto-repeat and all): exits like File Exit.
    XDoTool({"keydown", "ctrl", "alt", "shift", "p", "sleep", "3.5", "keyup", "p", "shift", "alt", "ctrl"});
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

// One wide screen split into two RandR monitors: Qt sees two screens.
TEST_F(ChildLockX11, BothMonitorsAreCoveredAndAClickDrawsWhereItLands)
{
    const QSize monitor(640, 480);
    StartServer(QSize(2 * monitor.width(), monitor.height()));
    ASSERT_TRUE(Run("xrandr", {"--setmonitor", "left", "640/169x480/127+0+0", "screen"}));
    ASSERT_TRUE(Run("xrandr", {"--setmonitor", "right", "640/169x480/127+640+0", "none"}));
    StartWindowManager();
    StartLocked();
    ASSERT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 5000));

    XDoTool({"mousemove", "100", "400", "click", "1"});
    XDoTool({"mousemove", "1000", "400", "click", "1"});
    // One random stream: the left click draws the first shape, the right one the second.
    CReferenceEngine left(monitor, monitor);
    CReferenceEngine right(monitor, monitor);
    SeedRandom(kProgramClock);
    left.ReactToPress();
    right.ReactToPress();
    EXPECT_TRUE(WaitFor([&] {
        return Screen(QRect(QPoint(0, 0), monitor)) == left.m_surface.Image() &&
               Screen(QRect(QPoint(monitor.width(), 0), monitor)) == right.m_surface.Image();
    }, 12000));
}

// Unmapping the window loses the grabs; mapped again, it takes them again.
TEST_F(ChildLockX11, GrabsAgainWhenMappedAgain)
{
    StartServer(kScreen);
    StartWindowManager();
    StartLocked();
    ASSERT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 5000));
    XDoTool({"search", "--onlyvisible", "--name", "^" + LockTitle() + "$"});
    const QString window = QString::fromLatin1(lastOutput.trimmed());
    ASSERT_FALSE(window.isEmpty());
    XDoTool({"windowunmap", "--sync", window});
    EXPECT_TRUE(WaitFor([&] { return !GrabsHeldByProgram(); }, 3000)) << "an unmapped window holds no grab";
    XDoTool({"windowmap", "--sync", window});
    EXPECT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 3000));
}

// Locked from the File menu, the chord brings the normal window back.
TEST_F(ChildLockX11, FromTheMenuTheChordReturnsToTheFrame)
{
    StartServer(kScreen);
    StartWindowManager();
    StartProgram();
    const auto frameShown = [&] { return Run("wmctrl", {"-l"}) && lastOutput.contains("Untitled - Tapstorm\n"); };
    ASSERT_TRUE(WaitFor(frameShown));
    XDoTool({"search", "--onlyvisible", "--name", "Untitled - Tapstorm", "windowactivate", "--sync"});
    XDoTool({"key", "--delay", "100", "alt+f", "l"});
    ASSERT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 5000)) << "locked";
    EXPECT_FALSE(frameShown());
    XDoTool({"keydown", "ctrl", "alt", "shift", "p", "sleep", "3.5", "keyup", "p", "shift", "alt", "ctrl"});
    EXPECT_TRUE(WaitFor(frameShown, 5000));
    EXPECT_FALSE(program.waitForFinished(300)) << "the program ended";
    EXPECT_FALSE(GrabsHeldByProgram());
}

// A screen plugged in while locked gets its window; an unplugged one's window goes.
TEST_F(ChildLockX11, MonitorsComingAndGoingWhileLocked)
{
    const QSize monitor(640, 480);
    StartServer(QSize(2 * monitor.width(), monitor.height()));
    StartWindowManager();
    StartLocked();
    const auto lockWindows = [&] {
        return Run("wmctrl", {"-l"}) ? static_cast<int>(lastOutput.count((LockTitle() + "\n").toLatin1())) : -1;
    };
    EXPECT_EQ(lockWindows(), 1);
    ASSERT_TRUE(Run("xrandr", {"--setmonitor", "left", "640/169x480/127+0+0", "screen"}));
    ASSERT_TRUE(Run("xrandr", {"--setmonitor", "right", "640/169x480/127+640+0", "none"}));
    EXPECT_TRUE(WaitFor([&] { return lockWindows() == 2; }, 5000));
    ASSERT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 5000));
    XDoTool({"mousemove", "1000", "400", "click", "1"});
    CReferenceEngine right(monitor, monitor);
    SeedRandom(kProgramClock);
    right.ReactToPress();
    EXPECT_TRUE(WaitFor([&] { return Screen(QRect(QPoint(monitor.width(), 0), monitor)) == right.m_surface.Image(); }));
    ASSERT_TRUE(Run("xrandr", {"--delmonitor", "right"}));
    EXPECT_TRUE(WaitFor([&] { return lockWindows() == 1; }, 5000));
    EXPECT_FALSE(program.waitForFinished(300)) << "the program ended";
}

// While another client holds the keyboard the program says so and keeps trying.
TEST_F(ChildLockX11, RetriesWhileAnotherClientHoldsTheKeyboard)
{
    StartServer(kScreen);
    ASSERT_EQ(XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync, CurrentTime),
              GrabSuccess);
    XSync(display, False);
    StartLocked();
    EXPECT_TRUE(WaitFor([&] {
        program.waitForReadyRead(100);
        errors += program.readAllStandardError();
        return errors.contains("child lock: the keyboard is not locked: another program holds");
    }, 5000)) << errors.toStdString();
    XUngrabKeyboard(display, CurrentTime);
    XSync(display, False);
    EXPECT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 3000));
}

// Where a grab cannot close the desktop's doors, the program says it is not locked.
TEST_F(ChildLockX11, SaysWhenItIsNotLocked)
{
    const struct {
        const char* environment;
        const char* says;
    } cases[] = {
        {"QT_XCB_NO_GRAB_SERVER=1", "grabs are turned off"},
        // An X grab under Xwayland does not stop the compositor's shortcuts: not taken, never claimed.
        {"WAYLAND_DISPLAY=wayland-test", "running through Xwayland"},
    };
    StartServer(kScreen);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        errors.clear();
        StartLocked({c.environment});
        const QByteArray expected = QByteArray("tapstorm: child lock: the keyboard is not locked: ") + c.says;
        EXPECT_TRUE(WaitFor([&] {
            program.waitForReadyRead(100);
            errors += program.readAllStandardError();
            return errors.contains(expected);
        }, 5000)) << errors.toStdString();
        EXPECT_FALSE(GrabsHeldByProgram());
        program.kill();
        program.waitForFinished(3000);
    }
}

}  // namespace
