// SPDX-License-Identifier: GPL-3.0-or-later
// The child lock inside the running program (offscreen): what covers the
// screen, what a press does there, what is refused, and the two ways it ends.

#include "appfixture.h"
#include "childlock.h"
#include "lockwindow.h"
#include "overlay.h"
#include "startscreen.h"
#include "tapstormcommandline.h"
#include "viewfixture.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include <functional>

namespace {

// Fake time in milliseconds, read by the lock's clock. Tests advance it by hand, so holds and
// timeouts are exact and do not wait.
std::int64_t g_now = 0;

class ChildLock : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The calendar clock is fixed for each test and restored to the default in TearDown.
        SetCalendarClock(&FixedClock);
        // g_now is a namespace-level global, so it is reset here or one test's time would carry
        // into the next.
        g_now = 0;
        // This must be set before Start, which passes lockClock to the application.
        lockClock = [] { return g_now; };
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        SetCalendarClock(nullptr);
    }

    // Lock() returns null once the lock has ended. The two accessors below dereference it, so they
    // need a lock that is still running.
    CChildLock* Lock() { return app->ChildLock(); }
    CLockWindow* LockWindow() { return Lock()->PrimaryWindow(); }
    QWidget* LockWidget() { return LockWindow()->Widget(); }

    void Key(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The event goes straight to the lock widget, skipping the window-level handling that
        // SendToWindow exercises.
        QKeyEvent event(type, key, modifiers, QString());
        QApplication::sendEvent(LockWidget(), &event);
    }

    // Ctrl, Alt, Shift and P down, held for `ms`, as the chord's timer sees it.
    void HoldChord(int ms)
    {
        // Each press carries the modifiers held so far, including its own, as a real keyboard
        // reports them.
        Key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        Key(QEvent::KeyPress, Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
        Key(QEvent::KeyPress, Qt::Key_Shift, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        Key(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        // Time advances in 100 ms steps, each followed by a poll, so HoldChord(3000) polls 30
        // times. The loop stops once the lock is gone, because Lock() is then null.
        for (int t = 0; t < ms && Lock(); t += 100) {
            g_now += 100;
            Lock()->PollChord();
        }
    }

    // The lock window's image compared with a bare engine doing `presses` reactions from `seed`.
    bool ShowsPresses(std::int32_t seed, int presses)
    {
        const RECT client = LockWindow()->GetClientRect();
        const QScreen* screen = LockWindow()->Screen();
        const QSize screenPixels = screen->size() * screen->devicePixelRatio();
        // SeedRandom changes the global stream the application also draws from. The seed is
        // restored afterwards, or later expectations on g_seed would see the reference's state.
        const std::int32_t saved = g_seed;
        // The reference engine is sized like the lock window's client area and its screen in
        // device pixels, so both draw the same picture from the same seed.
        CReferenceEngine reference(QSize(client.right, client.bottom), screenPixels);
        SeedRandom(seed);
        for (int i = 0; i < presses; ++i) reference.ReactToPress();
        g_seed = saved;
        return LockWindow()->Surface()->Image() == reference.m_surface.Image();
    }

    void WaitUntilPainted()
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(LockWidget()));
        // The check waits until the first paint has put kLightBlue at the top-left corner, so
        // later comparisons of the image do not race that paint.
        ASSERT_TRUE(QTest::qWaitFor([this] { return LockWindow()->Surface()->Image().pixel(0, 0) == kLightBlue; }));
    }
};

TEST_F(ChildLock, FromTheMenuCoversTheScreenAndTheChordBringsTheFrameBack)
{
    ASSERT_TRUE(Start());
    Command(ID_FILE_CHILD_LOCK);
    ASSERT_NE(Lock(), nullptr);
    EXPECT_FALSE(Frame()->Widget()->isVisible());
    EXPECT_FALSE(Frame()->IsCommandEnabled(ID_FILE_CHILD_LOCK)) << "no second lock";
    // One lock window is expected per screen.
    ASSERT_EQ(Lock()->Windows().size(), QGuiApplication::screens().size());
    QWidget* widget = LockWidget();
    EXPECT_TRUE(widget->isVisible());
    EXPECT_TRUE(widget->isFullScreen());
    EXPECT_TRUE(widget->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(widget->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_TRUE(Lock()->NoticeShown());
    EXPECT_FALSE(Lock()->Facts().keyboardClosed) << "an offscreen display cannot hold the keyboard";

    // Held 2.9 s, then let go: still locked, and the next try starts from nothing.
    HoldChord(2900);
    // Letting go of P and polling 500 ms later abandons the hold. The 2900 ms already held does
    // not count toward the next try.
    Key(QEvent::KeyRelease, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    g_now += 500;
    Lock()->PollChord();
    ASSERT_NE(Lock(), nullptr);
    // 3000 ms held from nothing is enough, so the earlier 2900 ms fell just short.
    HoldChord(3000);
    // The lock can end after the last poll returns, so the test waits for it instead of checking
    // at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Lock(); }));
    EXPECT_TRUE(Frame()->Widget()->isVisible());
    EXPECT_TRUE(Frame()->Widget()->windowState() & Qt::WindowMaximized);
    // Four menu bar actions show that the frame's menu is restored.
    EXPECT_EQ(Frame()->MenuBar()->actions().size(), 4);
    EXPECT_TRUE(Frame()->IsCommandEnabled(ID_FILE_CHILD_LOCK));
}

TEST_F(ChildLock, CtrlAndAltHeldForASecondRemindOfTheWayOutUntilLetGo)
{
    ASSERT_TRUE(Start());
    Command(ID_FILE_CHILD_LOCK);
    ASSERT_NE(Lock(), nullptr);
    const auto hint = [this] { return LockWindow()->WayOutHint(); };
    // Polls the hint once per 100 ms of fake time, so wait(1000) makes ten polls.
    const auto wait = [this](int ms) {
        for (int t = 0; t < ms; t += 100) {
            g_now += 100;
            Lock()->PollWayOutHint();
        }
    };
    const std::int32_t before = g_seed;
    Key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    Key(QEvent::KeyPress, Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
    // Ctrl and Alt still count as presses: the random stream advanced.
    EXPECT_NE(g_seed, before) << "the keys still draw";
    wait(900);
    EXPECT_TRUE(hint().isEmpty()) << "held under a second";
    // Letting go of Alt restarts the one-second count, so 200 ms after pressing it no hint is due.
    Key(QEvent::KeyRelease, Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
    wait(200);
    EXPECT_TRUE(hint().isEmpty());

    Key(QEvent::KeyPress, Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
    wait(1000);
    EXPECT_EQ(hint(), WayOutText());
    // A third key neither hides the hint nor restarts its count.
    Key(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);  // another key changes nothing
    wait(100);
    EXPECT_EQ(hint(), WayOutText());
    Key(QEvent::KeyRelease, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
    Key(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier | Qt::AltModifier);
    wait(100);
    EXPECT_TRUE(hint().isEmpty()) << "Ctrl let go";

    // Held on, the reminder goes by itself.
    Key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier | Qt::AltModifier);
    wait(1000);
    EXPECT_EQ(hint(), WayOutText());
    // kForMs more milliseconds with both keys still held hides the hint by itself, and the lock
    // stays.
    wait(int(CWayOutHint::kForMs));
    EXPECT_TRUE(hint().isEmpty());
    ASSERT_NE(Lock(), nullptr);
}

// A key event as the window system delivers it: at the top-level window.
void SendToWindow(QWidget* widget, QEvent::Type type, int key, bool autoRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    // The event is sent to the top-level QWindow, so it passes through Qt's window-level key
    // handling as real input does.
    QApplication::sendEvent(widget->window()->windowHandle(), &event);
}

// While the bar fills, the four keys' auto-repeats neither draw nor sound;
// any other key still draws (and breaks the hold).
TEST_F(ChildLock, WhileTheChordIsHeldItsRepeatsDrawNothing)
{
    ASSERT_TRUE(Start());
    Command(ID_FILE_CHILD_LOCK);
    WaitUntilPainted();
    // The seed is taken after the first paint, so ShowsPresses can replay exactly what the lock
    // drew since then.
    const std::int32_t seedAtLock = g_seed;
    // The four chord keys each draw once as they go down, which is where the count of four below
    // comes from.
    HoldChord(1000);
    const auto* bar = LockWidget()->findChild<ProgressMark*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->Label(), "Keep holding to leave");
    EXPECT_LE(QFontMetrics(bar->font()).horizontalAdvance(bar->Label()), bar->width()) << "the label fits";
    // Ten further P presses 40 ms apart act as auto-repeats during the hold and must leave the
    // picture unchanged.
    for (int i = 0; i < 10; ++i) {
        g_now += 40;
        Key(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    }
    EXPECT_TRUE(ShowsPresses(seedAtLock, 4)) << "only the four first presses drew";
    // Q is not a chord key, so it draws the fifth reaction and hides the bar.
    Key(QEvent::KeyPress, Qt::Key_Q);
    EXPECT_TRUE(ShowsPresses(seedAtLock, 5));
    EXPECT_FALSE(bar->isVisible());
}

// Locked from the menu, the chord's keys are still down when the frame comes
// back: their repeats draw nothing there until each is let go.
TEST_F(ChildLock, AfterTheLockTheHeldKeysDrawNothingUntilLetGo)
{
    ASSERT_TRUE(Start());
    Command(ID_FILE_CHILD_LOCK);
    WaitUntilPainted();
    // 3100 ms is safely past the 3000 ms hold.
    HoldChord(3100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Lock(); }));
    QWidget* view = View()->Widget();
    QTest::keyClick(view, Qt::Key_A);
    // The seed is taken after A has drawn, so any later change comes only from the events below.
    std::int32_t seed = g_seed;
    // Auto-repeat presses of keys still held from the chord are flagged as such and must not draw.
    for (int key : {Qt::Key_P, Qt::Key_Control, Qt::Key_P}) SendToWindow(view, QEvent::KeyPress, key, true);
    EXPECT_EQ(g_seed, seed) << "a held key's repeat drew";
    // A release followed at once by a press is a repeat too.
    SendToWindow(view, QEvent::KeyRelease, Qt::Key_P);
    g_now += 10;
    SendToWindow(view, QEvent::KeyPress, Qt::Key_P);
    EXPECT_EQ(g_seed, seed) << "an unflagged repeat drew";
    SendToWindow(view, QEvent::KeyPress, Qt::Key_B);
    EXPECT_NE(g_seed, seed) << "another key must draw";
    seed = g_seed;
    // Let go and pressed again: a fresh press, which draws.
    SendToWindow(view, QEvent::KeyRelease, Qt::Key_P);
    g_now += 500;
    SendToWindow(view, QEvent::KeyPress, Qt::Key_P);
    EXPECT_NE(g_seed, seed);
}

// A turn of the wheel, either way and on either axis, breaks the hold as a click does.
TEST_F(ChildLock, AWheelTurnBreaksTheHold)
{
    ASSERT_TRUE(Start());
    Command(ID_FILE_CHILD_LOCK);
    WaitUntilPainted();
    // Each pass holds the chord, turns the wheel one notch in one direction, and then lets
    // everything go, so the passes do not carry over.
    for (const QPoint angle : {QPoint(0, 120), QPoint(0, -120), QPoint(120, 0), QPoint(-120, 0)}) {
        SCOPED_TRACE(testing::Message() << angle.x() << "," << angle.y());
        HoldChord(1000);
        const QPointF at(40, 40);
        QWheelEvent wheel(at, LockWidget()->mapToGlobal(at), QPoint(), angle, Qt::NoButton,
                          Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(LockWidget(), &wheel);
        // 1000 ms held plus 2500 ms more would be 3500 ms, past the hold time, so the lock
        // survives only if the wheel broke the hold.
        for (int t = 0; t < 2500; t += 100) {
            g_now += 100;
            Lock()->PollChord();
        }
        QCoreApplication::processEvents();
        ASSERT_NE(Lock(), nullptr) << "the chord completed";
        // Letting go of every key and polling 500 ms later leaves no hold for the next pass.
        for (int key : {Qt::Key_P, Qt::Key_Shift, Qt::Key_Alt, Qt::Key_Control}) Key(QEvent::KeyRelease, key);
        g_now += 500;
        Lock()->PollChord();
    }
}

// `reactions` is how many engine reactions the action must cause: 1 for a press that draws, 0 for
// one that must not.
struct PressCase {
    const char* name;
    std::function<void(QWidget*)> act;
    int reactions;
};

void SendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString());
    QApplication::sendEvent(widget, &event);
}

void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button)
{
    const QPointF at(40, 40);
    QMouseEvent event(type, at, widget->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Shortcuts that mean something elsewhere (menus, closing, switching windows, file commands) each
// count as exactly one press. A middle click and a key release draw nothing.
const PressCase kPressCases[] = {
    {"AltAlone", [](QWidget* w) { SendKey(w, Qt::Key_Alt, Qt::AltModifier); }, 1},
    {"AltF4", [](QWidget* w) { SendKey(w, Qt::Key_F4, Qt::AltModifier); }, 1},
    {"AltTab", [](QWidget* w) { SendKey(w, Qt::Key_Tab, Qt::AltModifier); }, 1},
    {"AltLetter", [](QWidget* w) { SendKey(w, Qt::Key_F, Qt::AltModifier); }, 1},
    {"F10", [](QWidget* w) { SendKey(w, Qt::Key_F10); }, 1},
    {"CtrlN", [](QWidget* w) { SendKey(w, Qt::Key_N, Qt::ControlModifier); }, 1},
    {"CtrlO", [](QWidget* w) { SendKey(w, Qt::Key_O, Qt::ControlModifier); }, 1},
    {"CtrlS", [](QWidget* w) { SendKey(w, Qt::Key_S, Qt::ControlModifier); }, 1},
    {"CtrlZ", [](QWidget* w) { SendKey(w, Qt::Key_Z, Qt::ControlModifier); }, 1},
    {"AltBackspace", [](QWidget* w) { SendKey(w, Qt::Key_Backspace, Qt::AltModifier); }, 1},
    {"F6", [](QWidget* w) { SendKey(w, Qt::Key_F6); }, 1},
    {"Super", [](QWidget* w) { SendKey(w, Qt::Key_Meta, Qt::MetaModifier); }, 1},
    {"Menu", [](QWidget* w) { SendKey(w, Qt::Key_Menu); }, 1},
    {"Escape", [](QWidget* w) { SendKey(w, Qt::Key_Escape); }, 1},
    {"Tab", [](QWidget* w) { SendKey(w, Qt::Key_Tab); }, 1},
    {"LeftClick", [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(40, 40)); }, 1},
    {"RightClick", [](QWidget* w) { QTest::mouseClick(w, Qt::RightButton, {}, QPoint(40, 40)); }, 1},
    {"DoubleClickDrawsOnce",
     [](QWidget* w) {
         // Press, release, double-click and release make one double click, which is expected to
         // draw only once.
         SendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton);
         SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton);
         SendMouse(w, QEvent::MouseButtonDblClick, Qt::LeftButton);
         SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton);
     },
     1},
    {"MiddleClick", [](QWidget* w) { QTest::mouseClick(w, Qt::MiddleButton, {}, QPoint(40, 40)); }, 0},
    {"KeyRelease",
     [](QWidget* w) {
         QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
         QApplication::sendEvent(w, &release);
     },
     0},
};

// Every key-down is a press while locked, whatever it means elsewhere; nothing
// opens, no command runs, and the window shows exactly what the engine draws
// from the random stream the play view left (no new seed).
TEST_F(ChildLock, EveryKeyDownDrawsAndNothingElseHappens)
{
    ASSERT_TRUE(Start());
    // A press before locking advances the stream, so the check at the end shows that the lock
    // continues that stream and does not reseed.
    QTest::keyClick(View()->Widget(), Qt::Key_A);
    const std::int32_t seedAtLock = g_seed;
    Command(ID_FILE_CHILD_LOCK);
    WaitUntilPainted();
    int presses = 0;
    for (const PressCase& c : kPressCases) {
        const std::int32_t before = g_seed;
        c.act(LockWidget());
        const QSize client(LockWindow()->GetClientRect().right, LockWindow()->GetClientRect().bottom);
        const QScreen* screen = LockWindow()->Screen();
        // The expected seed is computed from the seed before this case and its reaction count, so
        // each case is checked on its own rather than only in total.
        EXPECT_EQ(g_seed, SeedAfterPresses(before, c.reactions, client, screen->size() * screen->devicePixelRatio()))
            << c.name;
        presses += c.reactions;
    }
    // Replaying the sum of all reactions from the seed at locking must give exactly the window's
    // image.
    EXPECT_TRUE(ShowsPresses(seedAtLock, presses));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(Caption(), "Untitled - Tapstorm");
    EXPECT_FALSE(Frame()->Widget()->isVisible());
    EXPECT_TRUE(LockWidget()->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Whatever takes a lock window out of full screen, it is put back at once.
TEST_F(ChildLock, TakesItselfBack)
{
    const struct {
        const char* name;
        // These are pointers to QWidget member functions, so one loop can try each way of leaving
        // full screen.
        void (QWidget::*act)();
    } cases[] = {
        {"normal", &QWidget::showNormal},
        {"maximized", &QWidget::showMaximized},
        {"minimized", &QWidget::showMinimized},
        {"hidden", &QWidget::hide},
    };
    ASSERT_TRUE(Start());
    Command(ID_FILE_CHILD_LOCK);
    WaitUntilPainted();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (LockWidget()->*c.act)();
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return LockWidget()->isVisible() && LockWidget()->isFullScreen() && !LockWidget()->isMinimized();
        }));
        EXPECT_EQ(LockWidget()->geometry(), QGuiApplication::primaryScreen()->geometry());
    }
}

TEST_F(ChildLock, CloseRequestsAreRefused)
{
    ASSERT_TRUE(Start());
    Command(ID_FILE_CHILD_LOCK);
    WaitUntilPainted();
    // QWidget::close and QWindow::close return false when the close is refused, and both must be
    // refused here.
    EXPECT_FALSE(LockWidget()->close());
    EXPECT_FALSE(LockWidget()->windowHandle()->close());
    QCoreApplication::processEvents();
    EXPECT_TRUE(LockWidget()->isVisible());
    EXPECT_NE(Lock(), nullptr);
}

// The start screen and the progress mark lie over the window: its image
// keeps exactly what the presses drew.
TEST_F(ChildLock, MarksNeverInkTheWindowImage)
{
    ASSERT_TRUE(Start());
    const std::int32_t seedAtLock = g_seed;
    Command(ID_FILE_CHILD_LOCK);
    WaitUntilPainted();
    // A corner mark is set first, so this mark is among those shown to stay off the image.
    LockWindow()->SetCornerMark("lock paused");
    for (int i = 0; i < 12; ++i) QTest::keyClick(LockWidget(), Qt::Key_A);
    HoldChord(1500);
    QCoreApplication::processEvents();
    // The 12 clicks on A plus the four chord keys pressed in HoldChord give 16 reactions.
    EXPECT_TRUE(ShowsPresses(seedAtLock, 12 + 4));
    const QImage shown = LockWidget()->grab().toImage();
    // The grabbed screen must differ from the surface, which shows that the marks are painted over
    // the image and not into it.
    EXPECT_NE(shown.convertToFormat(QImage::Format_RGB32), LockWindow()->Surface()->Image())
        << "the marks do show on screen";
}

// Started with --child-lock, the chord ends the program like File Exit:
// the message loop ends and the recent-file list is kept.
TEST_F(ChildLock, StartedLockedTheChordExitsKeepingRecentFiles)
{
    // An empty file in the working folder, so the relative name "doc.txt" on the command line
    // opens it.
    QFile file(Path("doc.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(Start({"--child-lock", "doc.txt"}));
    ASSERT_NE(Lock(), nullptr);
    EXPECT_FALSE(Frame()->Widget()->isVisible());
    WaitUntilPainted();
    bool timedOut = false;
    // The chord is held from inside the running event loop, so ending the program can end
    // QApplication::exec.
    QTimer::singleShot(0, [this] { HoldChord(3100); });
    // A safety timer quits after 5 s and records that it did, so a chord that does not end the
    // loop fails here instead of hanging.
    QTimer::singleShot(5000, [&timedOut] {
        timedOut = true;
        QCoreApplication::quit();
    });
    QApplication::exec();
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(Lock(), nullptr);
    Stop();
    // A second start reads the kept settings, and the recent-file list holds the absolute path of
    // the file opened by the relative name.
    ASSERT_TRUE(Start());
    EXPECT_EQ(app->RecentFileNames(), QStringList{Path("doc.txt")});
}

TEST(StartScreen, SaysHowToLeaveAndWhatStaysOpen)
{
    LockFacts x11;
    x11.session = LockFacts::Session::X11;
    x11.keyboardClosed = true;
    const QString closed = StartScreenText(x11);
    EXPECT_TRUE(closed.startsWith("Child lock is on. To leave, hold Ctrl+Alt+Shift+P for 3 seconds.\n"));
    EXPECT_TRUE(closed.contains("Ctrl+Alt+F1 to F12"));
    EXPECT_TRUE(closed.contains("Alt+Print Screen"));
    EXPECT_FALSE(closed.contains("NOT locked"));
    // With the keyboard held on X11, the text must not offer Escape as a way out.
    EXPECT_FALSE(closed.contains("Escape")) << "an X11 grab holds Super+Escape too";
    EXPECT_TRUE(closed.contains("may blank"));

    LockFacts gnome;
    gnome.session = LockFacts::Session::Wayland;
    gnome.gnome = true;
    // The compositor's reason is repeated after "NOT locked" on the start screen and in the single
    // NotLockedLine.
    gnome.keyboardProblem = "the compositor said no.";
    gnome.screenKeptOn = true;
    const QString open = StartScreenText(gnome);
    EXPECT_TRUE(open.contains("the Windows key with Escape"));
    EXPECT_TRUE(open.contains("The keyboard is NOT locked: the compositor said no."));
    EXPECT_FALSE(open.contains("may blank"));
    EXPECT_EQ(NotLockedLine(gnome), "child lock: the keyboard is not locked: the compositor said no.");
}

// Through Xwayland the compositor may put every lock window on one screen.
TEST(StartScreen, ThroughXwaylandSaysOtherScreensMayStayUncovered)
{
    const QString line = "Other screens may stay uncovered: in its compatibility mode, the desktop may put every lock "
                         "window on one screen.";
    // Only the Xwayland session gets the line about uncovered screens; plain X11 and Wayland do
    // not.
    for (const auto session : {LockFacts::Session::X11, LockFacts::Session::Xwayland, LockFacts::Session::Wayland}) {
        LockFacts facts;
        facts.session = session;
        EXPECT_EQ(StartScreenText(facts).contains(line), session == LockFacts::Session::Xwayland) << int(session);
    }
}

TEST(StartScreen, SaysWhetherThePowerKeysAreClosedAndWhatItsOwnSessionCloses)
{
    LockFacts desktop;
    desktop.session = LockFacts::Session::Wayland;
    desktop.powerKeysProblem = "logind refused: Permission denied";
    EXPECT_TRUE(StartScreenText(desktop).contains(
        "\nThe power and sleep keys still work: logind refused: Permission denied.\n"));
    desktop.powerKeysClosed = true;
    EXPECT_TRUE(StartScreenText(desktop).contains("\nThe power and sleep keys are closed.\n"));

    // A copy of the desktop facts with only ownSession and keyboardClosed added, so the
    // differences in the text come from these two flags.
    LockFacts own = desktop;
    own.ownSession = true;
    own.keyboardClosed = true;
    const QString text = StartScreenText(own);
    EXPECT_TRUE(text.contains("\nStill open: Alt+Print Screen with certain letters can restart the computer.\n"));
    EXPECT_TRUE(text.contains("Ctrl+Alt+F1 to F12 do not switch to another screen."));
    EXPECT_FALSE(text.contains("Ctrl+Alt+F1 to F12 switch"));
}

TEST(StartScreen, KnowsItsOwnSessionByItsDesktopName)
{
    // The variable is saved and put back after the loop, so later tests see the original
    // environment.
    const QByteArray saved = qgetenv("XDG_CURRENT_DESKTOP");
    const struct {
        const char* desktops;
        bool own;
    } cases[] = {{"Tapstorm-Kiosk", true}, {"wlroots:Tapstorm-Kiosk", true}, {"GNOME", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktops);
        qputenv("XDG_CURRENT_DESKTOP", c.desktops);
        const LockFacts facts = FactsOfThisSession();
        EXPECT_EQ(facts.ownSession, c.own);
        EXPECT_EQ(facts.keyboardClosed, c.own);
    }
    qputenv("XDG_CURRENT_DESKTOP", saved);
}

TEST(ChildLockTimings, ShortenedOnlyByTwoOrThreeNumbers)
{
    // Only two or three non-negative numbers are accepted. Any other value (one number, a letter,
    // a negative, a zero hold, four numbers or an empty string) falls back to all three defaults:
    // 5000, 1000 and 3000 ms.
    const struct {
        const char* value;
        int noticeMs, verdictMs, holdMs;
    } cases[] = {
        {"300,200", 300, 200, 3000},   {"0,0", 0, 0, 3000},           {"", 5000, 1000, 3000},
        {"300", 5000, 1000, 3000},     {"a,200", 5000, 1000, 3000},   {"-1,200", 5000, 1000, 3000},
        {"300,200,400", 300, 200, 400}, {"300,200,0", 5000, 1000, 3000}, {"300,200,400,1", 5000, 1000, 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        qputenv("TAPSTORM_LOCK_TIMINGS", c.value);
        const LockTimings timings = LockTimingsFromEnvironment();
        EXPECT_EQ(timings.noticeMs, c.noticeMs);
        EXPECT_EQ(timings.verdictMs, c.verdictMs);
        EXPECT_EQ(timings.holdMs, c.holdMs);
    }
    // With the variable unset, the defaults apply again, and no value is left for later tests.
    qunsetenv("TAPSTORM_LOCK_TIMINGS");
    EXPECT_EQ(LockTimingsFromEnvironment().noticeMs, 5000);
}

TEST(ChildLockOption, ComesBeforeTheFileToOpen)
{
    CTapstormCommandLine info;
    info.Parse({"--child-lock", "doc.txt"});
    EXPECT_TRUE(info.m_childLock);
    // The file after the option is still taken as the file to open.
    EXPECT_EQ(info.m_shellCommand, CCommandLineInfo::FileOpen);
    EXPECT_EQ(info.m_fileName, "doc.txt");
}

}  // namespace
