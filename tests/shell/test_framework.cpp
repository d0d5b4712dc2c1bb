// SPDX-License-Identifier: GPL-3.0-or-later
#include "devicepixels.h"
#include "drawingcontext.h"
#include "messagebox.h"
#include "winapp.h"
#include "wnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Records which handler ran; the derived map rebinds one message and adds one.
class CBaseWindow : public CWnd {
public:
    std::string log;
    // The static locals are built once on first call; the map points to its base class's getter,
    // so a message with no entry here is looked up in CWnd's table next.
    static const CMessageMap* GetThisMessageMap()
    {
        static const CMessageMapEntry entries[] = {
            OnMessageEntry(WM_KEYDOWN, &CBaseWindow::OnBaseKey),
            OnMessageEntry(WM_LBUTTONDOWN, &CBaseWindow::OnBaseClick),
        };
        static const CMessageMap map{&CWnd::GetThisMessageMap, entries};
        return &map;
    }

protected:
    // Dispatch goes through this virtual, so each window uses the table of its most derived class
    // rather than the one of the class making the call.
    const CMessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    void OnBaseKey() { log += "baseKey "; }
    void OnBaseClick() { log += "baseClick "; }
};

class CDerivedWindow : public CBaseWindow {
public:
    bool throwOnRightClick = true;
    static const CMessageMap* GetThisMessageMap()
    {
        static const CMessageMapEntry entries[] = {
            OnMessageEntry(WM_KEYDOWN, &CDerivedWindow::OnDerivedKey),
            OnMessageEntry(WM_RBUTTONDOWN, &CDerivedWindow::OnRightClick),
        };
        // Its WM_KEYDOWN entry shadows the base's, so a key gives "derivedKey" and never
        // "baseKey", while WM_LBUTTONDOWN still reaches OnBaseClick through the chained base map.
        static const CMessageMap map{&CBaseWindow::GetThisMessageMap, entries};
        return &map;
    }

protected:
    const CMessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    void OnDerivedKey()
    {
        log += "derivedKey ";
        // Calling Default twice checks that repeated default handling still does not pass a plain
        // key on to the parent.
        Default();
        Default();
    }
    void OnRightClick()
    {
        log += "right ";
        // Thrown from inside a handler; the test below expects it to become one stop-icon message
        // box while the window keeps handling later messages.
        throw CResourceException();
    }
};

// Stands in as the parent, counting the key presses that the child passes on.
class CountingWidget : public QWidget {
public:
    int keyPresses = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keyPresses; }
};

TEST(MessageMap, OwnTableFirstThenTheBase)
{
    CDerivedWindow window;
    window.Create(nullptr);
    QTest::keyClick(window.Widget(), Qt::Key_A);
    QTest::mouseClick(window.Widget(), Qt::LeftButton);
    EXPECT_EQ(window.log, "derivedKey baseClick ");
}

TEST(MessageMap, DefaultPassesSystemKeysOnAndStopsPlainOnes)
{
    CountingWidget parent;
    CDerivedWindow window;
    window.Create(nullptr);
    window.Widget()->setParent(&parent);
    // System keys have no handler: their default handling passes Alt, then Alt+A, on to the parent.
    QTest::keyClick(window.Widget(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(parent.keyPresses, 2);
    EXPECT_EQ(window.log, "");
    // A plain key's handler calls Default twice; the key still stops at the window.
    QTest::keyClick(window.Widget(), Qt::Key_A);
    EXPECT_EQ(parent.keyPresses, 2);
    EXPECT_EQ(window.log, "derivedKey ");
}

TEST(MessageMap, ResourceExceptionIsReportedAndHandlingGoesOn)
{
    std::vector<std::pair<QString, UINT>> boxes;
    // The hook records each box instead of showing it and answers IDOK, so the test never blocks
    // on a dialog.
    SetMessageBoxHook([&](const QString& text, UINT type) {
        boxes.emplace_back(text, type);
        return IDOK;
    });
    CDerivedWindow window;
    window.Create(nullptr);
    QTest::mouseClick(window.Widget(), Qt::RightButton);
    QTest::keyClick(window.Widget(), Qt::Key_A);
    // Cleared before any assertion can return early, so later tests get real message boxes again.
    SetMessageBoxHook(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, "A required resource was unavailable.");
    // The mask 0xF0 keeps only the icon bits of the box type, dropping the button bits.
    EXPECT_EQ(boxes[0].second & 0xF0, MB_ICONSTOP);
    EXPECT_EQ(window.log, "right derivedKey ");
}

// Counts the WM_TIMERs of each timer id; stops timer 2 at its third.
class CTimedWindow : public CWnd {
public:
    // Keyed by timer id; operator[] starts an unseen id at zero.
    std::map<UINT_PTR, int> ticks;
    static const CMessageMap* GetThisMessageMap()
    {
        static const CMessageMapEntry entries[] = {OnMessageEntry(WM_TIMER, &CTimedWindow::OnTimer)};
        static const CMessageMap map{&CWnd::GetThisMessageMap, entries};
        return &map;
    }

protected:
    const CMessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    void OnTimer()
    {
        // The count is raised before the id is checked, so timer 2 is killed from inside its own
        // third tick and never fires a fourth time.
        if (++ticks[CurrentTimer()] == 3 && CurrentTimer() == 2) {
            EXPECT_TRUE(KillTimer(2));
        }
    }
};

TEST(WindowTimers, EachIdReachesTheHandlerUntilKilled)
{
    CTimedWindow window;
    // Without a widget SetTimer returns 0, the same answer it gives for id 0 afterwards.
    EXPECT_EQ(window.SetTimer(1, 5), 0u) << "no widget yet";
    window.Create(nullptr);
    EXPECT_EQ(window.SetTimer(0, 5), 0u);
    EXPECT_EQ(window.SetTimer(1, 1000), 1u);
    // The 1000 ms timer is restarted at 5 ms; without that restart six ticks would not arrive
    // within the 5 s wait.
    EXPECT_EQ(window.SetTimer(1, 5), 1u) << "the same id again restarts it";
    EXPECT_EQ(window.SetTimer(2, 5), 2u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.ticks[1] >= 6; }, 5000));
    EXPECT_EQ(window.ticks[2], 3);
    // Timer 2 was already killed in its handler, so a second kill reports false.
    EXPECT_FALSE(window.KillTimer(2));
    EXPECT_TRUE(window.KillTimer(1));
    const int seen = window.ticks[1];
    QTest::qWait(30);
    EXPECT_EQ(window.ticks[1], seen);
    // Outside a handler no timer is current, so the id reads 0.
    EXPECT_EQ(window.CurrentTimer(), 0u);
}

struct DeviceCase {
    qreal ratio;
    QRect logical;
    RECT device;
};

TEST(DevicePixels, RoundOutwardsBothWays)
{
    // Edges are scaled and rounded outwards: at 1.5, x 3..6 becomes 4.5..9, so 4..9, and y 3..4
    // becomes 4.5..6, so 4..6.
    const DeviceCase cases[] = {
        {1.0, QRect(3, 4, 10, 20), RECT{3, 4, 13, 24}},
        {2.0, QRect(3, 4, 10, 20), RECT{6, 8, 26, 48}},
        {1.5, QRect(3, 3, 3, 1), RECT{4, 4, 9, 6}},
    };
    for (const DeviceCase& c : cases) {
        EXPECT_EQ(DeviceRectOf(c.logical, c.ratio), c.device) << c.ratio;
        EXPECT_TRUE(LogicalRectOf(c.device, c.ratio).contains(c.logical)) << c.ratio;
    }
    // Device 5..6 at ratio 2 is logical 2.5..3, which rounds outwards to 2..3, a one-pixel rect at
    // (2, 2).
    EXPECT_EQ(LogicalRectOf(RECT{5, 5, 6, 6}, 2.0), QRect(2, 2, 1, 1));
}

}  // namespace

namespace {

// Runs the entry with stdout on `target`; returns the exit code.
int RunWithStdoutOn(const char* target, std::vector<const char*> arguments)
{
    // Flushed first so text already buffered goes to the old stdout, not to the target.
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    const int fd = ::open(target, O_WRONLY);
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
    // argv gets a program name in front and a trailing null; argc leaves the null out.
    arguments.insert(arguments.begin(), "tapstorm");
    arguments.push_back(nullptr);
    const int argc = static_cast<int>(arguments.size()) - 1;
    char** argv = const_cast<char**>(arguments.data());
    CCommandLineInfo info;
    info.ParseArguments(argc, argv);
    const int code = AfxWinMain(argc, argv, info, QStringLiteral("tapstorm"));
    std::fflush(stdout);
    // Clears the error flag a failed write to /dev/full leaves on stdout, so later output is not
    // treated as failed.
    std::clearerr(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    return code;
}

}  // namespace

TEST(CommandLineAnswers, HelpAndVersionSucceedOnlyWhenWritten)
{
    for (const char* option : {"--help", "--version"}) {
        // /dev/null takes every write, while writes to /dev/full fail, so only the second run must
        // report an error.
        EXPECT_EQ(RunWithStdoutOn("/dev/null", {option}), 0) << option;
        EXPECT_NE(RunWithStdoutOn("/dev/full", {option}), 0) << option << ": a write error is not success";
    }
}

// The application only ever meets a file to open or nothing, so a bad option
// must be refused here, before it runs.
TEST(CommandLineAnswers, AnUnknownSwitchIsAUsageErrorBeforeTheApplicationRuns)
{
    // An unknown switch must yield exit code 2 rather than reaching the application.
    EXPECT_EQ(RunWithStdoutOn("/dev/null", {"-p", "doc.txt"}), 2);
}
