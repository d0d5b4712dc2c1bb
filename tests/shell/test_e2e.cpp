// The built program under a real X server of the test's own: real key and
// mouse input through xdotool, the screen read back with XGetImage and
// compared with what the engine predicts for the program's fixed clock.

#include "viewfixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <functional>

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
        StartProgram();
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(3000);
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
        program.start(TAPSTORM_PROGRAM, {});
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

    QTemporaryDir home;
    QProcess server;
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

}  // namespace
