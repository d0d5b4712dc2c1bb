// SPDX-License-Identifier: GPL-3.0-or-later
// The child lock on a real X server with a window manager that binds keys
// (openbox with an rc of the test's own): while locked its shortcuts never
// fire, its close request is refused, every key draws what the engine
// predicts, every monitor is covered, and only the held chord ends it.

#include "x11fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>
#include <sys/resource.h>

#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

constexpr QSize kScreen{1024, 768};
// The start screen and the way out shortened so the tests need not sit them
// out. The verdict on stderr keeps its second: the first grab must have been
// tried by then, even in a slow sanitizer build.
const QString kShortTimings = QStringLiteral("TAPSTORM_LOCK_TIMINGS=300,1000,1000");
// The way out at its real length, for the tests of the hold itself.
const QString kRealHold = QStringLiteral("TAPSTORM_LOCK_TIMINGS=300,1000");
// Long enough for the shortened way out.
constexpr const char* kShortHold = "1.5";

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
        clicks = home.filePath("clicks");
    }

    // openbox with two desktops and only these bindings: Alt+F4 closes, Alt+Tab
    // cycles windows, Super+Return adds a line to the sentinel file, a left
    // click on the desktop one to the clicks file.
    void StartWindowManager()
    {
        const QString rc = home.filePath("rc.xml");
        QFile file(rc);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <desktops><number>2</number></desktops>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
    <keybind key="A-Tab"><action name="NextWindow"/></keybind>
    <keybind key="W-Return"><action name="Execute"><command>sh -c "echo key &gt;&gt; %1"</command></action></keybind>
  </keyboard>
  <mouse>
    <context name="Root">
      <mousebind button="Left" action="Press"><action name="Execute"><command>sh -c "echo click &gt;&gt; %2"</command></action></mousebind>
    </context>
  </mouse>
</openbox_config>
)")
                       .arg(sentinel, clicks)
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

    // covered: wait until the lock window covers the screen. extra comes
    // after the short timings, so it may set others.
    void StartLocked(const QStringList& extra = {}, bool covered = true)
    {
        StartProgram({"--child-lock"}, QStringList{kShortTimings} + extra);
        if (!covered) return;
        ASSERT_TRUE(WaitFor([&] { return Covered(); })) << "the lock does not cover the screen";
    }

    // The locked toy: the one child of the process the test started (its
    // supervisor); 0 while there is none.
    pid_t LockedToy() const
    {
        const QString pid = QString::number(program.processId());
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
        if (!children.open(QIODevice::ReadOnly)) return 0;
        const QList<QByteArray> pids = children.readAll().trimmed().split(' ');
        return pids.size() == 1 ? static_cast<pid_t>(pids[0].toInt()) : 0;
    }

    bool Covered()
    {
        return Screen(QRect(0, screenSize.height() / 2, screenSize.width(), 10)) ==
               Filled(QSize(screenSize.width(), 10), kLightBlue);
    }

    static bool IsGone(pid_t pid) { return ::kill(pid, 0) == -1 && errno == ESRCH; }

    // The lock window's X id.
    QString LockWindowId()
    {
        XDoTool({"search", "--onlyvisible", "--name", "^" + LockTitle() + "$"});
        return QString::fromLatin1(lastOutput.trimmed());
    }

    // The visible lock windows of one toy's process.
    QString LockWindowOf(pid_t toy)
    {
        XDoTool({"search", "--all", "--onlyvisible", "--pid", QString::number(toy), "--name", "^" + LockTitle() + "$"});
        return QString::fromLatin1(lastOutput.trimmed());
    }

    // A toy other than the crashed one holds the lock again: its window is up,
    // the crashed one's (kept by the watcher until then) is gone, and the grabs are held.
    bool LockedAgainAfter(pid_t crashed)
    {
        const pid_t toy = LockedToy();
        return toy > 0 && toy != crashed && !LockWindowOf(toy).isEmpty() && LockWindowOf(crashed).isEmpty() &&
               GrabsHeldByProgram();
    }

    // Holds the chord for `seconds`, auto-repeat and all, then lets go.
    void HoldChord(const char* seconds = kShortHold)
    {
        XDoTool({"keydown", "ctrl", "alt", "shift", "p", "sleep", seconds, "keyup", "p", "shift", "alt", "ctrl"});
    }

    // Presses Super+Return, then an A as a marker, and waits until the lock
    // has drawn all three: the keyboard grab sent every key to the lock, so
    // by then the window manager would have had the combination if it got it.
    // drawn: the presses the lock drew before.
    void SuperReturnThenMarker(int drawn)
    {
        XDoTool({"key", "--delay", "40", "super+Return", "a"});
        EXPECT_TRUE(WaitFor([&] { return WholeScreen() == Predicted(kScreen, kScreen, drawn + 3); }, 5000))
            << "the lock did not draw the keys";
    }

    QString sentinel;
    QString clicks;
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
    // Once the start screen has gone, every pixel is the engine's.
    EXPECT_TRUE(WaitFor([&] { return WholeScreen() == Predicted(kScreen, kScreen, presses); }, 12000));
    EXPECT_FALSE(QFile::exists(sentinel)) << "Super+Return reached the window manager";
    EXPECT_FALSE(program.waitForFinished(300)) << "the program ended";
    EXPECT_TRUE(GrabsHeldByProgram());
}

TEST_F(ChildLockX11, OnlyTheChordHeldAloneExits)
{
    StartServer(kScreen);
    StartWindowManager();
    StartLocked({kRealHold});
    ASSERT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 5000));

    // Broken by another key or a turn of the wheel after 1.5 s, then held on past 3 s: still locked.
    for (const QStringList& breaker : {QStringList{"key", "x"}, QStringList{"click", "4"}}) {
        XDoTool(QStringList{"keydown", "ctrl", "alt", "shift", "p", "sleep", "1.5"} + breaker +
                QStringList{"sleep", "2", "keyup", "p", "shift", "alt", "ctrl"});
        EXPECT_FALSE(program.waitForFinished(500)) << "the program ended after " << breaker.join(' ').toStdString();
    }

    // Held alone for 3.5 s (auto-repeat and all): exits like File Exit.
    HoldChord("3.5");
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

// Killed by a fault or by force, the locked toy is started again by its
// supervisor: a new lock covers the screen and holds the grabs.
TEST_F(ChildLockX11, ACrashedLockIsBackAfterAFaultOrAKill)
{
    const rlimit noCoreDumps{0, 0};
    ASSERT_EQ(::setrlimit(RLIMIT_CORE, &noCoreDumps), 0) << "a core dump would only slow the restart down";
    StartServer(kScreen);
    StartWindowManager();
    // A sanitizer build would report the fault at length before it ends.
    StartLocked({"ASAN_OPTIONS=handle_segv=0", "TSAN_OPTIONS=handle_segv=0"});
    ASSERT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 5000));
    std::vector<pid_t> toys{LockedToy()};
    ASSERT_GT(toys.back(), 0) << "no supervised toy";
    for (const int signal : {SIGSEGV, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        const pid_t crashed = toys.back();
        QElapsedTimer timer;
        timer.start();
        ASSERT_EQ(::kill(crashed, signal), 0);
        ASSERT_TRUE(WaitFor([&] { return LockedAgainAfter(crashed) && Covered(); }, 5000)) << "no new lock";
        // How fast is for the benchmarks; a loaded machine would only make a limit here flaky.
        RecordProperty(std::string("relocked_after_ms_") + strsignal(signal), std::to_string(timer.elapsed()));
        toys.push_back(LockedToy());
    }
    HoldChord();
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    for (const pid_t toy : toys) EXPECT_TRUE(IsGone(toy)) << toy << " is left running";
    errors = program.readAllStandardError();
    EXPECT_TRUE(errors.contains("killed by signal 11")) << errors.toStdString();
    EXPECT_EQ(errors.count("starting it again"), 2) << errors.toStdString();
}

// Keys every 20 ms (an A, then Super+Return, by turns) and a left click every
// 100 ms, through XTEST on a connection of its own, until it goes.
class InputStorm {
public:
    InputStorm(const QString& displayName, QPoint click) : m_click(click)
    {
        m_thread = std::thread([this, name = displayName.toLatin1()] { Run(name); });
    }
    ~InputStorm()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    void Run(const QByteArray& name)
    {
        Display* display = XOpenDisplay(name.constData());
        if (!display) return;
        const unsigned a = XKeysymToKeycode(display, XK_a);
        const unsigned super = XKeysymToKeycode(display, XK_Super_L);
        const unsigned enter = XKeysymToKeycode(display, XK_Return);
        for (int tick = 0; !m_stop; ++tick) {
            if (tick % 2 == 0) {
                XTestFakeKeyEvent(display, a, True, CurrentTime);
                XTestFakeKeyEvent(display, a, False, CurrentTime);
            } else {
                XTestFakeKeyEvent(display, super, True, CurrentTime);
                XTestFakeKeyEvent(display, enter, True, CurrentTime);
                XTestFakeKeyEvent(display, enter, False, CurrentTime);
                XTestFakeKeyEvent(display, super, False, CurrentTime);
            }
            if (tick % 5 == 0) {
                XTestFakeMotionEvent(display, -1, m_click.x(), m_click.y(), CurrentTime);
                XTestFakeButtonEvent(display, 1, True, CurrentTime);
                XTestFakeButtonEvent(display, 1, False, CurrentTime);
            }
            XFlush(display);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        XCloseDisplay(display);
    }

    QPoint m_click;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The whole screen read back every 20 ms on a connection of its own: how many
// frames showed the desktop (more than a few pixels of its colour), and when.
class DesktopWatch {
public:
    DesktopWatch(const QString& displayName, QSize screen, QRgb desktop) : m_screen(screen), m_desktop(desktop)
    {
        m_timer.start();
        m_thread = std::thread([this, name = displayName.toLatin1()] { Run(name); });
    }
    ~DesktopWatch() { Stop(); }
    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
    }
    // Shown frames; the first and last desktop frame in ms since the watch began.
    int Frames() const { return m_frames; }
    int DesktopFrames() const { return m_desktopFrames; }
    qint64 FirstDesktopMs() const { return m_first; }
    qint64 LastDesktopMs() const { return m_last; }

private:
    void Run(const QByteArray& name)
    {
        Display* display = XOpenDisplay(name.constData());
        if (!display) return;
        while (!m_stop) {
            XImage* shot = XGetImage(display, DefaultRootWindow(display), 0, 0, m_screen.width(), m_screen.height(),
                                     AllPlanes, ZPixmap);
            int desktop = 0;
            for (int y = 0; shot && y < m_screen.height(); y += 2)
                for (int x = 0; x < m_screen.width(); x += 2)
                    desktop += (XGetPixel(shot, x, y) & 0xFFFFFF) == (m_desktop & 0xFFFFFF);
            if (shot) XDestroyImage(shot);
            ++m_frames;
            if (desktop > 100) {
                const qint64 now = m_timer.elapsed();
                if (m_desktopFrames++ == 0) m_first = now;
                m_last = now;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        XCloseDisplay(display);
    }

    QSize m_screen;
    QRgb m_desktop;
    QElapsedTimer m_timer;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_frames{0};
    std::atomic<int> m_desktopFrames{0};
    std::atomic<qint64> m_first{-1};
    std::atomic<qint64> m_last{-1};
    std::thread m_thread;
};

qint64 FileSize(const QString& path)
{
    return QFileInfo(path).size();
}

// No moment without a holder: the lock dies by a fault and by force while a
// key goes down every 20 ms and the desktop is clicked; nothing reaches the
// window manager's key and click bindings or the terminal under the lock, and
// the desktop never shows.
TEST_F(ChildLockX11, NothingGetsPastALockThatDies)
{
    if (QStandardPaths::findExecutable("xterm").isEmpty() || QStandardPaths::findExecutable("xsetroot").isEmpty())
        GTEST_SKIP() << "xterm and xsetroot are needed (scripts/install-deps.sh brings them)";
    const rlimit noCoreDumps{0, 0};
    ASSERT_EQ(::setrlimit(RLIMIT_CORE, &noCoreDumps), 0);
    // The desktop and the terminal in one colour the toy does not use.
    const QRgb desktop = qRgb(0x20, 0x40, 0x60);
    StartServer(kScreen);
    ASSERT_TRUE(Run("xsetroot", {"-solid", "#204060"}));
    StartWindowManager();
    const QString typed = home.filePath("typed");
    QProcess terminal;
    terminal.setProcessEnvironment(Environment());
    terminal.start("xterm", {"-bg", "#204060", "-fg", "#204060", "-geometry", "60x20+0+0", "-e", "sh", "-c",
                             "stty raw -echo; exec cat > " + typed});
    ASSERT_TRUE(terminal.waitForStarted(5000));
    // The terminal hears keys, and the desktop its click, while nothing is locked.
    ASSERT_TRUE(WaitFor([&] {
        XDoTool({"search", "--sync", "--class", "xterm", "windowactivate", "--sync", "type", "x"});
        return WaitFor([&] { return FileSize(typed) > 0; }, 300);
    }, 5000)) << "the terminal does not hear keys";
    const QPoint onDesktop(900, 700);
    XDoTool({"mousemove", QString::number(onDesktop.x()), QString::number(onDesktop.y()), "click", "1"});
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(clicks); }, 3000)) << "the desktop's click binding";
    QFile::remove(clicks);
    const qint64 typedBefore = FileSize(typed);

    StartLocked({"ASAN_OPTIONS=handle_segv=0", "TSAN_OPTIONS=handle_segv=0"});
    ASSERT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 5000));
    std::vector<pid_t> toys{LockedToy()};
    ASSERT_GT(toys.back(), 0) << "no supervised toy";
    DesktopWatch watch(displayName, kScreen, desktop);
    std::vector<qint64> lockedAgainMs;
    {
        const InputStorm storm(displayName, onDesktop);
        QThread::msleep(300);
        for (const int signal : {SIGSEGV, SIGKILL}) {
            SCOPED_TRACE(strsignal(signal));
            const pid_t crashed = toys.back();
            QElapsedTimer timer;
            timer.start();
            ASSERT_EQ(::kill(crashed, signal), 0);
            ASSERT_TRUE(WaitFor([&] {
                const pid_t toy = LockedToy();
                return toy > 0 && toy != crashed;
            }, 5000)) << "no new toy";
            toys.push_back(LockedToy());
            ASSERT_TRUE(WaitFor([&] { return LockedAgainAfter(crashed); }, 5000)) << "no new lock";
            lockedAgainMs.push_back(timer.elapsed());
            QThread::msleep(500);
        }
    }
    QThread::msleep(300);
    watch.Stop();
    std::printf("gap figures: %d of %d frames showed the desktop (first at %lld ms, last at %lld ms); "
                "%lld key binding runs, %lld clicks, %lld typed bytes got through; locked again after %lld and %lld ms\n",
                watch.DesktopFrames(), watch.Frames(), watch.FirstDesktopMs(), watch.LastDesktopMs(),
                static_cast<long long>(QFile::exists(sentinel) ? FileSize(sentinel) / 4 : 0),
                static_cast<long long>(QFile::exists(clicks) ? FileSize(clicks) / 6 : 0),
                FileSize(typed) - typedBefore, lockedAgainMs.at(0), lockedAgainMs.at(1));
    EXPECT_EQ(watch.DesktopFrames(), 0) << "the desktop showed";
    EXPECT_GT(watch.Frames(), 50);
    EXPECT_FALSE(QFile::exists(sentinel)) << "Super+Return reached the window manager";
    EXPECT_FALSE(QFile::exists(clicks)) << "a click reached the desktop";
    EXPECT_EQ(FileSize(typed), typedBefore) << "keys reached the terminal";
    EXPECT_EQ(program.state(), QProcess::Running);
    terminal.kill();
    terminal.waitForFinished(3000);
}

// The way out works through a restart: the chord held while the lock dies
// ends the new lock once it has been held long enough there.
TEST_F(ChildLockX11, TheChordHeldThroughARestartStillEndsTheLock)
{
    const rlimit noCoreDumps{0, 0};
    ASSERT_EQ(::setrlimit(RLIMIT_CORE, &noCoreDumps), 0);
    StartServer(kScreen);
    StartWindowManager();
    StartLocked();
    ASSERT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 5000));
    const pid_t toy = LockedToy();
    ASSERT_GT(toy, 0);
    XDoTool({"keydown", "ctrl", "alt", "shift", "p"});
    QThread::msleep(500);
    ASSERT_EQ(::kill(toy, SIGKILL), 0);
    EXPECT_TRUE(program.waitForFinished(8000)) << "the chord held through the restart did not end the lock";
    XDoTool({"keyup", "p", "shift", "alt", "ctrl"});
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    errors = program.readAllStandardError();
    EXPECT_EQ(errors.count("starting it again"), 1) << errors.toStdString();
}

// A lock that stops answering (stopped here; a deadlock in real life) is
// started again within a few seconds, and nothing gets past meanwhile.
TEST_F(ChildLockX11, ALockThatStopsAnsweringIsStartedAgain)
{
    StartServer(kScreen);
    StartWindowManager();
    StartLocked();
    ASSERT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 5000));
    const pid_t toy = LockedToy();
    ASSERT_GT(toy, 0);
    ASSERT_EQ(::kill(toy, SIGSTOP), 0);
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(WaitFor([&] {
        const pid_t next = LockedToy();
        return next > 0 && next != toy && !LockWindowOf(next).isEmpty() && LockWindowOf(toy).isEmpty();
    }, 10000)) << "the stopped lock was not replaced";
    std::printf("a stopped lock was replaced after %lld ms\n", timer.elapsed());
    EXPECT_TRUE(GrabsHeldByProgram());
    SuperReturnThenMarker(0);
    EXPECT_FALSE(QFile::exists(sentinel)) << "Super+Return reached the window manager";
    EXPECT_TRUE(IsGone(toy));
    errors = program.readAllStandardError();
    EXPECT_TRUE(errors.contains("stopped answering; starting it again")) << errors.toStdString();
}

// A broken display connection (xkill on the lock window) ends the toy in
// order, with status 1; the display lives, so the lock is started again.
TEST_F(ChildLockX11, ABrokenConnectionEndsTheToyInOrderAndTheLockComesBack)
{
    if (QStandardPaths::findExecutable("xkill").isEmpty()) GTEST_SKIP() << "xkill is needed";
    StartServer(kScreen);
    StartWindowManager();
    StartLocked();
    ASSERT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 5000));
    const pid_t toy = LockedToy();
    const QString window = LockWindowOf(toy);
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(Run("xkill", {"-id", window}));
    ASSERT_TRUE(WaitFor([&] {
        const pid_t next = LockedToy();
        return next > 0 && next != toy && !LockWindowOf(next).isEmpty() && GrabsHeldByProgram();
    }, 5000)) << "no new lock";
    errors = program.readAllStandardError();
    EXPECT_TRUE(errors.contains("the child lock ended with status 1; starting it again")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("killed by signal")) << errors.toStdString();
}

// With the X server gone nothing can be locked: the watcher ends at once, in one line.
TEST_F(ChildLockX11, WithTheDisplayGoneTheWatcherEnds)
{
    StartServer(kScreen);
    StartLocked();
    // The lock is up (its window holds the grabs, which it then tells the watcher).
    ASSERT_TRUE(WaitFor([&] { return GrabsHeldByProgram() && !LockWindowOf(LockedToy()).isEmpty(); }, 5000));
    QThread::msleep(200);
    KillServer();
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    errors = program.readAllStandardError();
    EXPECT_EQ(errors.count("tapstorm: the display is gone; not starting the child lock again\n"), 1)
        << errors.toStdString();
    EXPECT_FALSE(errors.contains("starting it again;")) << errors.toStdString();
}

// A file that cannot be opened stops the toy before its lock is up: said
// once, in one message box, and the status passed on.
TEST_F(ChildLockX11, AToyThatCouldNotStartIsNotStartedAgain)
{
    StartServer(kScreen);
    StartWindowManager();
    StartProgram({"--child-lock", "no-such-file.tap"}, {kShortTimings});
    ASSERT_NE(FindWindow("^Tapstorm$"), 0ul) << "no message box";
    XDoTool({"search", "--sync", "--onlyvisible", "--name", "^Tapstorm$", "windowactivate", "--sync", "key",
             "Return"});
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_NE(program.exitCode(), 0);
    errors = program.readAllStandardError();
    EXPECT_FALSE(errors.contains("starting it again")) << errors.toStdString();
}

// An end signal to the supervisor ends the toy as it ends a toy on its own, and
// nothing starts again.
TEST_F(ChildLockX11, EndSignalsToTheSupervisorEndTheLock)
{
    StartServer(kScreen);
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        StartLocked();
        ASSERT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 5000));
        const pid_t toy = LockedToy();
        ASSERT_GT(toy, 0);
        ASSERT_TRUE(SignalAndWait(signal, 3000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_TRUE(IsGone(toy));
        EXPECT_FALSE(GrabsHeldByProgram());
    }
}

// A child sitting on the keyboard: with other keys down the chord never completes.
TEST_F(ChildLockX11, OtherKeysHeldKeepTheWayOutShut)
{
    StartServer(kScreen);
    StartWindowManager();
    StartLocked();
    ASSERT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 5000));
    XDoTool({"keydown", "a", "s", "d", "f", "g"});
    HoldChord();
    EXPECT_FALSE(program.waitForFinished(500)) << "the program ended";
    // Let go of the others: the chord works again.
    XDoTool({"keyup", "a", "s", "d", "f", "g"});
    HoldChord();
    EXPECT_TRUE(program.waitForFinished(5000));
}

// A key already down when the lock starts counts as down until it is let go.
TEST_F(ChildLockX11, AKeyDownBeforeTheLockStartsCounts)
{
    StartServer(kScreen);
    // Without auto-repeat the lock hears nothing of A: it must ask the server which keys are down.
    XAutoRepeatOff(display);
    XSync(display, False);
    XDoTool({"keydown", "a"});
    StartLocked();
    ASSERT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 5000));
    HoldChord();
    EXPECT_FALSE(program.waitForFinished(500)) << "the program ended";
    // Let go of it: the same chord works, so it was the key that kept the way shut.
    XDoTool({"keyup", "a"});
    HoldChord();
    EXPECT_TRUE(program.waitForFinished(5000)) << "the chord never worked";
}

// While the bar fills, the four keys' auto-repeats draw nothing: a chord held
// for 2 s and let go leaves exactly the four first presses on the screen.
TEST_F(ChildLockX11, HoldingTheChordDrawsOnlyItsFirstPresses)
{
    StartServer(kScreen);
    StartLocked({kRealHold});
    ASSERT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 5000));
    HoldChord("2");
    EXPECT_TRUE(WaitFor([&] { return WholeScreen() == Predicted(kScreen, kScreen, 4); }, 3000));
    EXPECT_FALSE(program.waitForFinished(300)) << "the program ended";
}

// Whatever another program does to hide the lock, it is back at once,
// holding the keyboard, and the window manager's binding stays silent.
TEST_F(ChildLockX11, TakesItselfBack)
{
    const struct {
        const char* name;
        std::function<void(const QString& window)> act;
    } cases[] = {
        {"another desktop", [&](const QString&) { ASSERT_TRUE(Run("wmctrl", {"-s", "1"})); }},
        {"show desktop", [&](const QString&) { ASSERT_TRUE(Run("wmctrl", {"-k", "on"})); }},
        {"minimized", [&](const QString& window) { XDoTool({"windowminimize", window}); }},
        // An unmapped window loses its grabs; shown anew, it takes them again.
        {"unmapped", [&](const QString& window) { XDoTool({"windowunmap", window}); }},
    };
    StartServer(kScreen);
    StartWindowManager();
    StartLocked();
    ASSERT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 5000));
    const QString window = LockWindowId();
    ASSERT_FALSE(window.isEmpty());
    const auto shown = [&] {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, window.toULong(), &attributes);
        return attributes.map_state == IsViewable && GrabsHeldByProgram();
    };
    int drawn = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(sentinel);
        c.act(window);
        QThread::msleep(300);
        EXPECT_TRUE(WaitFor(shown, 3000));
        SuperReturnThenMarker(drawn);
        drawn += 3;
        EXPECT_FALSE(QFile::exists(sentinel)) << "Super+Return reached the window manager";
    }
    EXPECT_FALSE(program.waitForFinished(300)) << "the program ended";
}

// A further master keyboard and pointer (`xinput create-master`) have their
// own focus and reach the window manager's bindings past the core grabs: the
// lock holds them too, those made while it runs included.
TEST_F(ChildLockX11, EveryMasterKeyboardAndPointerIsHeld)
{
    if (QStandardPaths::findExecutable("xinput").isEmpty())
        GTEST_SKIP() << "xinput is needed (scripts/install-deps.sh brings it)";
    StartServer(kScreen);
    StartWindowManager();
    const auto deviceId = [&](const QString& name) {
        return Run("xinput", {"list", "--id-only", name}) ? lastOutput.trimmed().toInt() : 0;
    };
    // XTest types through the master keyboard paired with the typing client's pointer.
    const auto typeThrough = [&](const QString& master) {
        Display* typist = XOpenDisplay(displayName.toLatin1().constData());
        ASSERT_NE(typist, nullptr);
        XISetClientPointer(typist, None, deviceId(master + " pointer"));
        for (const KeySym key : {XK_Super_L, XK_Return})
            XTestFakeKeyEvent(typist, XKeysymToKeycode(typist, key), True, CurrentTime);
        for (const KeySym key : {XK_Return, XK_Super_L})
            XTestFakeKeyEvent(typist, XKeysymToKeycode(typist, key), False, CurrentTime);
        XSync(typist, False);
        XCloseDisplay(typist);
        QThread::msleep(300);
    };
    const auto heldByProgram = [&](const QString& master) {
        XIEventMask mask{XIAllDevices, 0, nullptr};
        bool held = true;
        for (const int device : {deviceId(master + " pointer"), deviceId(master + " keyboard")}) {
            const Status status = XIGrabDevice(display, device, DefaultRootWindow(display), CurrentTime, None,
                                               GrabModeAsync, GrabModeAsync, False, &mask);
            if (status == GrabSuccess) XIUngrabDevice(display, device, CurrentTime);
            held &= status == AlreadyGrabbed;
        }
        XSync(display, False);
        return held;
    };
    ASSERT_TRUE(Run("xinput", {"create-master", "Second"}));
    typeThrough("Second");
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(sentinel); }, 3000)) << "the binding does not fire through it";
    QFile::remove(sentinel);

    StartLocked();
    ASSERT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 5000));
    EXPECT_TRUE(WaitFor([&] { return heldByProgram("Second"); }, 3000));
    typeThrough("Second");
    EXPECT_FALSE(QFile::exists(sentinel)) << "Super+Return reached the window manager through a second master";

    ASSERT_TRUE(Run("xinput", {"create-master", "Third"}));
    EXPECT_TRUE(WaitFor([&] { return heldByProgram("Third"); }, 3000));
    typeThrough("Third");
    EXPECT_FALSE(QFile::exists(sentinel)) << "Super+Return reached the window manager through a master made later";
    EXPECT_FALSE(program.waitForFinished(300)) << "the program ended";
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

// Locked from the File menu, the chord brings the normal window back.
TEST_F(ChildLockX11, FromTheMenuTheChordReturnsToTheFrame)
{
    StartServer(kScreen);
    StartWindowManager();
    StartProgram({}, {kShortTimings});
    const auto frameShown = [&] { return Run("wmctrl", {"-l"}) && lastOutput.contains("Untitled - Tapstorm\n"); };
    ASSERT_TRUE(WaitFor(frameShown));
    XDoTool({"search", "--onlyvisible", "--name", "Untitled - Tapstorm", "windowactivate", "--sync"});
    XDoTool({"key", "--delay", "100", "alt+f", "l"});
    ASSERT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 5000)) << "locked";
    EXPECT_FALSE(frameShown());
    HoldChord();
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

// Started with every monitor off, the lock takes the keyboard once one comes
// on, and says so after it said that it is not locked.
TEST_F(ChildLockX11, WithNoMonitorItSaysWhenTheKeyboardIsLockedAtLast)
{
    StartServer(kScreen);
    // xrandr reports an error shrinking the screen to nothing, and turns the monitor off all the same.
    Run("xrandr", {"--output", "screen", "--off"});
    ASSERT_TRUE(Run("xrandr", {"--listmonitors"}));
    ASSERT_TRUE(lastOutput.startsWith("Monitors: 0")) << lastOutput.toStdString();
    StartLocked({}, false);
    const auto said = [&](const QByteArray& text) {
        return WaitFor([&] {
            program.waitForReadyRead(100);
            errors += program.readAllStandardError();
            return errors.contains(text);
        }, 5000);
    };
    EXPECT_TRUE(said("child lock: the keyboard is not locked: the lock window is not on the screen yet.\n"))
        << errors.toStdString();
    EXPECT_FALSE(GrabsHeldByProgram());
    Run("xrandr", {"--output", "screen", "--auto"});
    EXPECT_TRUE(WaitFor([&] { return GrabsHeldByProgram(); }, 3000));
    EXPECT_TRUE(said("child lock: the keyboard is locked now.\n")) << errors.toStdString();
}

// Where a grab cannot close the desktop's doors, the program says it is not locked.
TEST_F(ChildLockX11, SaysWhenItIsNotLocked)
{
    const struct {
        QStringList arguments;
        QStringList environment;
        const char* says;
        const char* alsoSays;
    } cases[] = {
        {{}, {"QT_XCB_NO_GRAB_SERVER=1"}, "grabs are turned off", ""},
        {{"-nograb"}, {}, "grabs are turned off", ""},
        // An X grab under Xwayland does not stop the compositor's shortcuts: not taken, never claimed.
        {{}, {"WAYLAND_DISPLAY=wayland-test"}, "the toy runs in the desktop's compatibility mode",
         "tapstorm: child lock: other screens may stay uncovered: running through Xwayland\n"},
    };
    StartServer(kScreen);
    for (const auto& c : cases) {
        SCOPED_TRACE((c.arguments + c.environment).join(' ').toStdString());
        errors.clear();
        StartProgram(c.arguments + QStringList{"--child-lock"}, QStringList{kShortTimings} + c.environment);
        const QByteArray expected = QByteArray("tapstorm: child lock: the keyboard is not locked: ") + c.says;
        EXPECT_TRUE(WaitFor([&] {
            program.waitForReadyRead(100);
            errors += program.readAllStandardError();
            return errors.contains(expected);
        }, 5000)) << errors.toStdString();
        EXPECT_TRUE(errors.contains(c.alsoSays)) << errors.toStdString();
        EXPECT_FALSE(GrabsHeldByProgram());
        program.kill();
        program.waitForFinished(3000);
    }
}

}  // namespace
