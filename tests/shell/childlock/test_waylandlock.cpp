// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program locked under a private headless sway: the compositor's
// own Super+Return binding must not fire while the lock holds its shortcuts,
// the key draws instead, and a revoke by the compositor shows the paused mark
// until the lock has asked again and been granted.

#include "resources.h"
#include "swaysession.h"
#include "viewfixture.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <csignal>
#include <cstring>
#include <vector>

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
    ASSERT_TRUE(SwayCaughtUp()) << "sway never ran the marker's binding";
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
    ASSERT_TRUE(SwayCaughtUp()) << "sway never ran the marker's binding";
    EXPECT_FALSE(SentinelExists()) << "sway ran its own Super+Return binding after the lock asked again";
    EXPECT_EQ(m_client.state(), QProcess::Running);

    // Without the program the binding is sway's: the sentinel above meant something.
    Stop(m_client);
    Type({"-M", "logo", "-k", "Return", "-m", "logo"});
    EXPECT_TRUE(WaitFor([&] { return SentinelExists(); })) << "the control binding never fired";
}

// The locked toy: the one child of the client's process (its watcher), or 0.
pid_t LockedToy(qint64 watcher)
{
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(watcher));
    if (!children.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> pids = children.readAll().trimmed().split(' ');
    return pids.size() == 1 ? static_cast<pid_t>(pids[0].toInt()) : 0;
}

// How much of the screen shows the bare desktop (the empty output's colour).
int DesktopPixels(const QImage& screen, QRgb desktop)
{
    int count = 0;
    for (int y = 0; y < screen.height(); y += 4)
        for (int x = 0; x < screen.width(); x += 4) count += screen.pixel(x, y) == desktop;
    return count;
}

// No moment without a holder: the lock dies by a fault and by force while
// Super+Return is typed every 20 ms or so; sway's binding never fires and
// the desktop never shows.
TEST_F(WaylandChildLock, NothingGetsPastALockThatDies)
{
    if (QStandardPaths::findExecutable("grim").isEmpty())
        GTEST_SKIP() << "grim is needed (scripts/install-deps.sh brings it)";
    const QImage empty = Screen();
    ASSERT_FALSE(empty.isNull());
    const QRgb desktop = empty.pixel(empty.width() / 2, empty.height() / 2);
    QProcessEnvironment environment;
    environment.insert("TAPSTORM_CLOCK", QString::number(kProgramClock));
    environment.insert("TAPSTORM_LOCK_TIMINGS", "300,1000");
    environment.insert("ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS") + ":handle_segv=0");
    environment.insert("TSAN_OPTIONS", qEnvironmentVariable("TSAN_OPTIONS") + " handle_segv=0");
    StartClient(TAPSTORM_PROGRAM, {"--child-lock"}, environment);
    ASSERT_TRUE(WaitFor([&] {
        const QImage screen = Screen();
        return screen.size() == kScreen && screen.copy(kBelowNotice) == Predicted(0).copy(kBelowNotice);
    })) << "no light-blue lock window";
    pid_t toy = LockedToy(m_client.processId());
    ASSERT_GT(toy, 0) << "no supervised toy";
    // One long typist: Super+Return about every 20 ms for the whole test.
    QStringList keys;
    for (int i = 0; i < 120; ++i) keys << "-M" << "logo" << "-k" << "Return" << "-m" << "logo" << "-s" << "20";
    QProcess typist;
    StartTool(typist, "wtype", QStringList{"-s", "500"} + keys);
    ASSERT_TRUE(typist.waitForStarted(5000));
    QThread::msleep(700);
    int frames = 0;
    int desktopFrames = 0;
    QElapsedTimer sinceKill;
    qint64 lastDesktopMs = -1;
    const auto look = [&] {
        const QImage screen = Screen();
        ++frames;
        if (!screen.isNull() && DesktopPixels(screen, desktop) > 200) {
            ++desktopFrames;
            lastDesktopMs = sinceKill.elapsed();
        }
    };
    std::vector<qint64> backAfterMs;
    for (const int signal : {SIGSEGV, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        const pid_t crashed = toy;
        sinceKill.start();
        ASSERT_EQ(::kill(crashed, signal), 0);
        ASSERT_TRUE(WaitFor([&] {
            look();
            toy = LockedToy(m_client.processId());
            return toy > 0 && toy != crashed;
        }, 5000)) << "no new toy";
        // The crashed toy's window goes once the new one holds.
        const auto windowOf = [&](pid_t pid) {
            QByteArray tree;
            RunTool("swaymsg", {"-r", "-t", "get_tree"}, &tree);
            return tree.contains("\"pid\": " + QByteArray::number(pid) + ",");
        };
        EXPECT_TRUE(WaitFor([&] {
            look();
            return windowOf(toy) && !windowOf(crashed);
        }, 5000));
        backAfterMs.push_back(sinceKill.elapsed());
        for (QElapsedTimer more; !more.isValid() || more.elapsed() < 500;) {
            if (!more.isValid()) more.start();
            look();
        }
    }
    typist.waitForFinished(10000);

    std::printf("sway gap figures: %d of %d frames showed the desktop (the last %lld ms after a kill); "
                "Super+Return reached sway: %s; back after %lld and %lld ms\n",
                desktopFrames, frames, lastDesktopMs, SentinelExists() ? "yes" : "no", backAfterMs.at(0),
                backAfterMs.at(1));
    EXPECT_EQ(desktopFrames, 0) << "the desktop showed";
    ASSERT_TRUE(SwayCaughtUp()) << "sway never ran the marker's binding";
    EXPECT_FALSE(SentinelExists()) << "Super+Return reached sway";
    EXPECT_EQ(m_client.state(), QProcess::Running);
}

class WaylandChord : public SwaySession {
protected:
    // The way out shortened to a second: the tests here are about which keys
    // open it, not how long it is held (test_childlock_x11 holds the real length).
    void StartLocked()
    {
        QProcessEnvironment environment;
        environment.insert("TAPSTORM_LOCK_TIMINGS", "5000,1000,1000");
        StartClient(TAPSTORM_PROGRAM, {"--child-lock"}, environment);
        ASSERT_TRUE(WaitFor([&] { return Screen().copy(kBelowNotice) == Predicted(0).copy(kBelowNotice); }))
            << "no light-blue lock window";
    }
    static constexpr int kHoldMs = 1500;

    // The chord typed as from a physical keyboard, held `ms`, with `others` held down first.
    static QStringList HeldChord(const QStringList& others, int ms)
    {
        QStringList keys = KeysInPlace();
        for (const QString& key : others) keys << "-P" << key;
        keys << "-P" << "Control_L" << "-P" << "Alt_L" << "-P" << "Shift_L" << "-P" << "p" << "-s"
             << QString::number(ms);
        return keys;
    }
};

TEST_F(WaylandChord, OtherKeysHeldKeepTheWayOutShut)
{
    StartLocked();
    Type(HeldChord({"a", "s", "d", "f", "g"}, kHoldMs));
    EXPECT_FALSE(m_client.waitForFinished(500)) << "the program ended";
    // Held alone, the same chord from the same virtual keyboard ends it.
    Type(HeldChord({}, kHoldMs));
    EXPECT_TRUE(m_client.waitForFinished(5000));
}

// A key down before the lock window has the keyboard counts as down: the
// compositor lists it when the window gains the keyboard.
TEST_F(WaylandChord, AKeyDownBeforeTheLockStartsCounts)
{
    // One virtual keyboard holds A down meanwhile; another then types the chord.
    QProcess holder;
    StartTool(holder, "wtype", KeysInPlace() + QStringList{"-P", "a", "-s", "9000"});
    QThread::msleep(500);
    StartLocked();
    Type(HeldChord({}, kHoldMs));
    EXPECT_FALSE(m_client.waitForFinished(500)) << "the program ended";
    // With A let go (its keyboard gone) the same chord works: it was A that kept the way shut.
    Stop(holder);
    Type(HeldChord({}, kHoldMs));
    EXPECT_TRUE(m_client.waitForFinished(5000)) << "the chord never worked";
}

// Whether sway shows the program's window full screen, from its tree.
bool FullScreenInTree(const QJsonObject& node)
{
    if (node.value("app_id").toString() == kApplicationId) return node.value("fullscreen_mode").toInt() != 0;
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue& child : node.value(children).toArray())
            if (FullScreenInTree(child.toObject())) return true;
    return false;
}

// The workspace holding the program's window, from sway's tree, and whether
// that window has the keyboard; 0 for none.
struct WhereTheLockIs {
    int workspace = 0;
    bool focused = false;
};

bool FindLock(const QJsonObject& node, int workspace, WhereTheLockIs& found)
{
    if (node.value("type").toString() == "workspace") workspace = node.value("num").toInt();
    if (node.value("app_id").toString() == kApplicationId) {
        found = {workspace, node.value("focused").toBool()};
        return true;
    }
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue& child : node.value(children).toArray())
            if (FindLock(child.toObject(), workspace, found)) return true;
    return false;
}

// Every switch to another workspace is answered like the first: the lock
// comes along with the keyboard, and sway's own Super+Return stays closed.
TEST_F(WaylandChildLock, FollowsEveryWorkspaceSwitch)
{
    if (QStandardPaths::findExecutable("grim").isEmpty())
        GTEST_SKIP() << "grim is needed (scripts/install-deps.sh brings it)";
    QProcessEnvironment environment;
    environment.insert("TAPSTORM_CLOCK", QString::number(kProgramClock));
    StartClient(TAPSTORM_PROGRAM, {"--child-lock"}, environment);
    ASSERT_TRUE(WaitFor([&] { return Screen().copy(kBelowNotice) == Predicted(0).copy(kBelowNotice); }))
        << "no light-blue lock window";
    const auto lock = [&] {
        QByteArray tree;
        WhereTheLockIs where;
        if (RunTool("swaymsg", {"-r", "-t", "get_tree"}, &tree) == 0)
            FindLock(QJsonDocument::fromJson(tree).object(), 0, where);
        return where;
    };
    int presses = 0;
    for (const int workspace : {2, 3, 4}) {
        SCOPED_TRACE(workspace);
        ASSERT_EQ(RunTool("swaymsg", {QStringLiteral("workspace %1").arg(workspace)}), 0);
        EXPECT_TRUE(WaitFor([&] {
            const WhereTheLockIs where = lock();
            return where.workspace == workspace && where.focused;
        }, 3000)) << "the lock stayed on workspace " << lock().workspace;
        Type({"-M", "logo", "-k", "Return", "-m", "logo"});
        ++presses;
        EXPECT_TRUE(WaitFor([&] { return Screen().copy(kBelowNotice) == Predicted(presses).copy(kBelowNotice); }))
            << "Super+Return did not draw the predicted shape";
        ASSERT_TRUE(SwayCaughtUp()) << "sway never ran the marker's binding";
        EXPECT_FALSE(SentinelExists()) << "sway ran its own Super+Return binding";
    }
    EXPECT_EQ(m_client.state(), QProcess::Running);
}

// Taken out of full screen, the lock asks for it again at once.
TEST_F(WaylandChildLock, AsksForFullScreenAgain)
{
    StartClient(TAPSTORM_PROGRAM, {"--child-lock"});
    const auto fullScreen = [&] {
        QByteArray tree;
        return RunTool("swaymsg", {"-r", "-t", "get_tree"}, &tree) == 0 &&
               FullScreenInTree(QJsonDocument::fromJson(tree).object());
    };
    ASSERT_TRUE(WaitFor(fullScreen));
    ASSERT_EQ(RunTool("swaymsg", {"fullscreen disable"}), 0);
    EXPECT_TRUE(WaitFor(fullScreen, 3000));
    EXPECT_EQ(m_client.state(), QProcess::Running);
}

}  // namespace
