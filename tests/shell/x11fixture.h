#pragma once
// A private X server (Xvfb) for one test, the built program running on it,
// input through xdotool, and the screen read back with XGetImage to compare
// with what the engine predicts for the program's fixed clock.

#include "viewfixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <functional>

class X11Fixture : public ::testing::Test {
protected:
    static constexpr int kProgramClock = 1700000000;

    void SetUp() override
    {
        for (const char* tool : {"Xvfb", "xdotool"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool << " is needed (scripts/install-deps.sh brings it)";
        ASSERT_TRUE(home.isValid());
    }

    void TearDown() override
    {
        Stop(program);
        if (display) XCloseDisplay(display);
        Stop(server);
    }

    // Ends a helper process: politely, then for sure.
    static void Stop(QProcess& process)
    {
        if (process.state() == QProcess::NotRunning) return;
        process.terminate();
        if (!process.waitForFinished(3000)) process.kill();
        process.waitForFinished(3000);
    }

    void StartServer(QSize size)
    {
        screenSize = size;
        // -displayfd picks a free display number and reports it once the server is ready;
        // -noreset keeps RandR monitors alive when xrandr disconnects.
        server.start("Xvfb", {"-displayfd", "1", "-screen", "0",
                              QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()), "-nolisten", "tcp",
                              "-nolisten", "unix", "-noreset"});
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

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", displayName);
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_RUNTIME_DIR", home.path());
        environment.remove("WAYLAND_DISPLAY");
        return environment;
    }

    // extra: environment variables added for the program only.
    void StartProgram(const QStringList& arguments = {}, const QStringList& extra = {})
    {
        QProcessEnvironment environment = Environment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("SDL_AUDIODRIVER", "dummy");
        environment.insert("TAPSTORM_CLOCK", QString::number(kProgramClock));
        for (const QString& variable : extra) environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(home.path());
        program.start(TAPSTORM_PROGRAM, arguments);
        ASSERT_TRUE(program.waitForStarted(5000));
    }

    // Runs a command-line tool on the test's display; its output lands in lastOutput.
    bool Run(const QString& tool, const QStringList& arguments, int timeoutMs = 10000)
    {
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.start(tool, arguments);
        const bool finished = process.waitForFinished(timeoutMs);
        lastOutput = process.readAllStandardOutput();
        return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    void XDoTool(const QStringList& arguments)
    {
        ASSERT_TRUE(Run("xdotool", arguments)) << arguments.join(' ').toStdString();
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

    QImage WholeScreen() { return Screen(QRect(QPoint(0, 0), screenSize)); }

    // Waits up to timeoutMs for the condition.
    static bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            if (condition()) return true;
            QThread::msleep(50);
        }
        return condition();
    }

    // What a light-blue client area of this size shows after `presses` reactions from the program's seed.
    static QImage Predicted(const QSize& client, const QSize& screen, int presses)
    {
        CReferenceEngine reference(client, screen);
        SeedRandom(kProgramClock);
        for (int i = 0; i < presses; ++i) reference.ReactToPress();
        return reference.m_surface.Image();
    }

    static QImage Filled(const QSize& size, QRgb colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    QTemporaryDir home;
    QProcess server;
    QProcess program;
    QString displayName;
    Display* display = nullptr;
    QByteArray lastOutput;
    QSize screenSize;
};
