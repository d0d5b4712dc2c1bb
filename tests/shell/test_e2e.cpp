// The built program under a real X server of the test's own: real key and
// mouse input through xdotool, the screen read back with XGetImage and
// compared with what the engine predicts for the program's fixed clock.
// Window-manager matters (restoring from maximized, dialog decorations) run
// under openbox; the rest without a window manager.

#include "resources.h"
#include "viewfixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <functional>
#include <vector>

namespace {

constexpr int g_programClock = 1700000000;
constexpr QSize g_screen{1024, 768};

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
            GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/install-deps.sh brings them)";
        ASSERT_TRUE(home.isValid());
        StartServer();
        if (WantsWindowManager()) StartWindowManager();
        StartProgram();
    }

    virtual bool WantsWindowManager() const { return false; }
    virtual QStringList ProgramArguments() const { return {}; }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(3000);
        }
        if (windowManager.state() != QProcess::NotRunning) {
            windowManager.terminate();
            if (!windowManager.waitForFinished(3000)) windowManager.kill();
            windowManager.waitForFinished(3000);
        }
        if (display) XCloseDisplay(display);
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            if (!server.waitForFinished(3000)) server.kill();
            server.waitForFinished(3000);
        }
    }

    void StartServer()
    {
        // -displayfd picks a free display number and reports it once the server is ready.
        server.start("Xvfb", {"-displayfd", "1", "-screen", "0",
                              QStringLiteral("%1x%2x24").arg(g_screen.width()).arg(g_screen.height()),
                              "-nolisten", "tcp", "-nolisten", "unix", "-noreset"});
        ASSERT_TRUE(server.waitForStarted(5000));
        QByteArray number;
        QElapsedTimer timer;
        timer.start();
        while (!number.contains('\n') && timer.elapsed() < 10000 && server.state() == QProcess::Running) {
            server.waitForReadyRead(200);
            number += server.readAllStandardOutput();
        }
        ASSERT_TRUE(number.contains('\n')) << "Xvfb did not report a display";
        displayName = ":" + QString::fromLatin1(number.trimmed());
        display = XOpenDisplay(displayName.toLatin1().constData());
        ASSERT_NE(display, nullptr);
    }

    // openbox announces itself on the root window once it manages windows.
    void StartWindowManager()
    {
        if (QStandardPaths::findExecutable("openbox").isEmpty()) GTEST_SKIP() << "openbox is needed";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", displayName);
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        windowManager.setProcessEnvironment(environment);
        windowManager.start("openbox", {});
        ASSERT_TRUE(windowManager.waitForStarted(5000));
        ASSERT_TRUE(WaitFor([&] { return !Property(DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK").empty(); }))
            << "openbox did not start";
    }

    // A window property of format 32 as numbers; empty when the window has none.
    std::vector<unsigned long> Property(Window window, const char* name)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> values;
        if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 20, False,
                               AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
            data && format == 32) {
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            values.assign(longs, longs + count);
        }
        if (data) XFree(data);
        return values;
    }

    bool HasAtom(const std::vector<unsigned long>& atoms, const char* name)
    {
        return std::ranges::find(atoms, XInternAtom(display, name, False)) != atoms.end();
    }

    // The window's client area on the root window.
    QRect Geometry(Window window)
    {
        Window root = None, child = None;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth);
        XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
        return QRect(x, y, static_cast<int>(width), static_cast<int>(height));
    }

    // The first window whose name matches the pattern, waiting up to 10 s.
    Window FindWindow(const QString& pattern)
    {
        QByteArray found;
        WaitFor([&] {
            XDoTool({"search", "--name", pattern});
            found = lastOutput.trimmed().split('\n').value(0);
            return !found.isEmpty();
        });
        return static_cast<Window>(found.toULong());
    }

    // Equal up to the rounding of a trip through premultiplied alpha; fully
    // transparent pixels match whatever their colour.
    static bool SamePicture(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size()) return false;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                if (qAlpha(p) == 0 && qAlpha(q) == 0) continue;
                for (const int shift : {0, 8, 16, 24})
                    if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) > 2)
                        return false;
            }
        }
        return true;
    }

    // _NET_WM_ICON holds width, height and ARGB pixels for each size; the window
    // carries the program's icon when its 32 px image is the program's own.
    bool CarriesProgramIcon(Window window)
    {
        const std::vector<unsigned long> icon = Property(window, "_NET_WM_ICON");
        QImage expected;
        for (const QImage& image : LoadApplicationIconImages())
            if (image.width() == 32) expected = image;
        for (std::size_t at = 0; at + 2 <= icon.size();) {
            const auto width = static_cast<int>(icon[at]), height = static_cast<int>(icon[at + 1]);
            const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
            if (at + 2 + pixels > icon.size()) break;
            if (width == 32 && height == 32) {
                QImage image(width, height, QImage::Format_ARGB32);
                for (std::size_t i = 0; i < pixels; ++i)
                    image.setPixel(static_cast<int>(i % 32), static_cast<int>(i / 32),
                                   static_cast<QRgb>(icon[at + 2 + i]));
                return !expected.isNull() && SamePicture(image, expected);
            }
            at += 2 + pixels;
        }
        return false;
    }

    void StartProgram()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", displayName);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_RUNTIME_DIR", home.path());
        environment.insert("SDL_AUDIODRIVER", "dummy");
        environment.insert("TAPSTORM_CLOCK", QString::number(g_programClock));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(home.path());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(TAPSTORM_PROGRAM, ProgramArguments());
        ASSERT_TRUE(program.waitForStarted(5000));
    }

    void XDoTool(const QStringList& arguments)
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", displayName);
        tool.setProcessEnvironment(environment);
        tool.start("xdotool", arguments);
        ASSERT_TRUE(tool.waitForFinished(5000));
        lastOutput = tool.readAllStandardOutput();
    }

    QImage Screen(const QRect& area)
    {
        XImage* shot = XGetImage(display, DefaultRootWindow(display), area.x(), area.y(),
                                 static_cast<unsigned>(area.width()), static_cast<unsigned>(area.height()), AllPlanes,
                                 ZPixmap);
        QImage image(area.size(), QImage::Format_RGB32);
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                image.setPixel(x, y, 0xFF000000 | static_cast<QRgb>(XGetPixel(shot, x, y)));
        XDestroyImage(shot);
        return image;
    }

    // Waits up to 10 s for the condition on the screen.
    bool WaitFor(const std::function<bool()>& condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000) {
            if (condition()) return true;
            QThread::msleep(50);
        }
        return condition();
    }

    // The light-blue client area of the play view.
    QRect FindView()
    {
        const QImage screen = Screen(QRect(QPoint(0, 0), g_screen));
        QRect found;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                if (screen.pixel(x, y) == g_lightBlue) found |= QRect(x, y, 1, 1);
        return found;
    }

    QImage Predicted(const QSize& client, int presses)
    {
        CReferenceEngine reference(client, g_screen);
        SeedRandom(g_programClock);
        for (int i = 0; i < presses; ++i) reference.ReactToPress();
        return reference.m_surface.Image();
    }

    bool ViewShows(const QImage& expected) { return Screen(view) == expected; }

    // Waits for the light-blue view, then focuses the frame with the pointer over the view.
    Window FocusFrame()
    {
        const bool shown = WaitFor([&] {
            view = FindView();
            QImage blue(view.size(), QImage::Format_RGB32);
            blue.fill(g_lightBlue);
            return view.width() > 200 && view.height() > 200 && Screen(view) == blue;
        });
        EXPECT_TRUE(shown) << "no light-blue view";
        const Window frame = FindWindow("Untitled - Tapstorm");
        XDoTool({"mousemove", QString::number(view.center().x()), QString::number(view.center().y())});
        XDoTool({"windowfocus", "--sync", QString::number(frame)});
        return frame;
    }

    QTemporaryDir home;
    QProcess server;
    QProcess windowManager;
    QProcess program;
    QString displayName;
    Display* display = nullptr;
    QByteArray lastOutput;
    QRect view;
};

TEST_F(EndToEnd, PressesShortcutsAndDoubleClicksOnARealServer)
{
    // Light blue at start.
    ASSERT_TRUE(WaitFor([&] {
        view = FindView();
        return view.width() > 200 && view.height() > 200 && Screen(view) == [&] {
            QImage blue(view.size(), QImage::Format_RGB32);
            blue.fill(g_lightBlue);
            return blue;
        }();
    })) << "no light-blue view";
    XDoTool({"search", "--name", "Untitled - Tapstorm"});
    const QByteArray window = lastOutput.trimmed();
    ASSERT_FALSE(window.isEmpty()) << "caption";
    XDoTool({"mousemove", QString::number(view.center().x()), QString::number(view.center().y())});
    XDoTool({"windowfocus", "--sync", window});

    // Three key presses draw what the engine predicts from the clock seed.
    XDoTool({"key", "--delay", "30", "a", "Tab", "7"});
    EXPECT_TRUE(WaitFor([&] { return ViewShows(Predicted(view.size(), 3)); })) << "three presses";

    // Alt+letter, F6, Shift+F6 and Ctrl+Z cause no reaction of their own; Shift and Ctrl
    // are key-downs and react once each, and the closing plain key once more.
    XDoTool({"key", "--delay", "30", "alt+q", "F6", "shift+F6", "ctrl+z", "b"});
    EXPECT_TRUE(WaitFor([&] { return ViewShows(Predicted(view.size(), 6)); }))
        << "no reaction to system or accelerator keys";

    // Ctrl+N wipes to light blue and sets up again.
    XDoTool({"key", "ctrl+n"});
    EXPECT_TRUE(WaitFor([&] { return ViewShows(Predicted(view.size(), 0)); })) << "Ctrl+N wipes";

    // A quick double-click draws one shape.
    XDoTool({"click", "--repeat", "2", "--delay", "40", "1"});
    EXPECT_TRUE(WaitFor([&] { return ViewShows(Predicted(view.size(), 1)); })) << "double-click reacts once";

    // Alt+F4 closes the program.
    XDoTool({"key", "alt+F4"});
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(EndToEnd, LoneAltHighlightsTheFirstMenuTitleAndTakesTheKeys)
{
    FocusFrame();
    ASSERT_FALSE(view.isEmpty());
    // The menu bar runs along the top of the frame, just above the view.
    const QRect titles(view.left(), std::max(0, view.top() - 22), 120, 18);
    const QImage plain = Screen(titles);

    XDoTool({"key", "alt"});
    EXPECT_TRUE(WaitFor([&] { return Screen(titles) != plain; })) << "a lone Alt shows no mark on the menu bar";

    // While the menu bar has the keyboard, keys that name no menu draw nothing;
    // Escape gives them back to the view, whose next press is its first reaction.
    XDoTool({"key", "--delay", "30", "a", "b", "7", "Escape", "a"});
    EXPECT_TRUE(WaitFor([&] { return ViewShows(Predicted(view.size(), 1)); })) << "presses after a lone Alt drew";
    EXPECT_TRUE(WaitFor([&] { return Screen(titles) == plain; })) << "the highlight stays after Escape";
}

class EndToEndStartingWithAMissingFile : public EndToEnd {
protected:
    QStringList ProgramArguments() const override { return {home.filePath("no such file")}; }
};

TEST_F(EndToEndStartingWithAMissingFile, TheStartUpMessageBoxCarriesTheProgramsIcon)
{
    const Window box = FindWindow("^Tapstorm$");
    ASSERT_NE(box, None) << "no message box";
    EXPECT_TRUE(WaitFor([&] { return CarriesProgramIcon(box); }));
}

class EndToEndUnderAWindowManager : public EndToEnd {
protected:
    bool WantsWindowManager() const override { return true; }
};

TEST_F(EndToEndUnderAWindowManager, RestoredFrameIsCentredAndTheAboutBoxIsAFixedDialog)
{
    const Window frame = FocusFrame();
    ASSERT_NE(frame, None);
    EXPECT_TRUE(CarriesProgramIcon(frame));
    EXPECT_TRUE(HasAtom(Property(frame, "_NET_WM_STATE"), "_NET_WM_STATE_MAXIMIZED_VERT"));

    // Restored: three quarters of the screen's free area, centred, frame and title bar on screen.
    QProcess wmctrl;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", displayName);
    wmctrl.setProcessEnvironment(environment);
    wmctrl.start("wmctrl", {"-i", "-r", QString::number(frame), "-b", "remove,maximized_vert,maximized_horz"});
    ASSERT_TRUE(wmctrl.waitForFinished(5000));
    const QRect expected(128, 96, 768, 576);
    QRect client;
    EXPECT_TRUE(WaitFor([&] {
        client = Geometry(frame);
        return std::abs(client.width() - expected.width()) <= 2 && std::abs(client.height() - expected.height()) <= 2;
    })) << client.width() << "x" << client.height();
    EXPECT_LE((client.center() - expected.center()).manhattanLength(), 40) << client.x() << "," << client.y();
    const std::vector<unsigned long> extents = Property(frame, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
    ASSERT_EQ(extents.size(), 4u);
    EXPECT_GT(extents[2], 0u) << "a title bar";
    const QRect outer = client.adjusted(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]),
                                        static_cast<int>(extents[1]), static_cast<int>(extents[3]));
    EXPECT_TRUE(QRect(QPoint(0, 0), g_screen).contains(outer)) << outer.x() << "," << outer.y();

    // The About box: a dialog over the frame, one fixed size, and neither minimize nor maximize.
    XDoTool({"windowfocus", "--sync", QString::number(frame)});
    XDoTool({"key", "--delay", "100", "alt+h", "a"});
    const Window about = FindWindow("^About Tapstorm$");
    ASSERT_NE(about, None) << "no About box";
    const std::vector<unsigned long> type = Property(about, "_NET_WM_WINDOW_TYPE");
    ASSERT_FALSE(type.empty());
    EXPECT_EQ(type.front(), XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False));
    Window owner = None;
    XGetTransientForHint(display, about, &owner);
    EXPECT_EQ(owner, frame);
    XSizeHints hints{};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(display, about, &hints, &supplied));
    EXPECT_TRUE((hints.flags & PMinSize) && (hints.flags & PMaxSize));
    EXPECT_EQ(hints.min_width, hints.max_width);
    EXPECT_EQ(hints.min_height, hints.max_height);
    // Motif hints: flags, functions, decorations. Functions 8 minimize, 16 maximize;
    // decorations 32 minimize, 64 maximize; the close function is 32.
    const std::vector<unsigned long> motif = Property(about, "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 3u);
    ASSERT_TRUE((motif[0] & 1) && (motif[0] & 2)) << "functions and decorations given";
    EXPECT_EQ(motif[1] & (8 | 16), 0u) << "functions";
    EXPECT_NE(motif[1] & 32, 0u) << "close";
    EXPECT_EQ(motif[2] & (32 | 64), 0u) << "decorations";
    const std::vector<unsigned long> actions = Property(about, "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_FALSE(HasAtom(actions, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
    EXPECT_FALSE(HasAtom(actions, "_NET_WM_ACTION_RESIZE"));
    EXPECT_TRUE(HasAtom(actions, "_NET_WM_ACTION_CLOSE"));
    EXPECT_TRUE(CarriesProgramIcon(about));
}

}  // namespace
