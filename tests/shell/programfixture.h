// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built program as a process with a home, settings folder and working
// directory of its own, on a private Xvfb (real key and mouse input through
// xdotool, the screen read back with XGetImage) or on no display at all.
// Include it after every other header: it brings Xlib's macros.

#include "resources.h"
#include "waitfor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <vector>

// Last: Xlib's macros (None, Status, Bool) clash with names in other headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }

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
        CloseDisplay();
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            if (!server.waitForFinished(3000)) server.kill();
            server.waitForFinished(3000);
        }
    }

    // Skips the test when Xvfb or xdotool is missing.
    void RequireServerTools()
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
            GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/install-deps.sh brings them)";
    }

    void StartServer()
    {
        // -displayfd picks a free display number and reports it once the server is ready.
        server.start("Xvfb", {"-displayfd", "1", "-screen", "0",
                              QStringLiteral("%1x%2x24").arg(screenSize.width()).arg(screenSize.height()),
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

    // openbox with its own settings folder; it announces itself on the root
    // window once it manages windows. rcFile: an absolute path (with a relative
    // one openbox quietly falls back to the system's rc), or empty for its defaults.
    void StartWindowManager(const QString& rcFile = {})
    {
        if (QStandardPaths::findExecutable("openbox").isEmpty()) GTEST_SKIP() << "openbox is needed";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", displayName);
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        // The desktop's own program finds its themes in the system's data
        // folders, which the tests hide from the toy.
        environment.insert("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
        windowManager.setProcessEnvironment(environment);
        QStringList arguments{"--sm-disable"};
        if (!rcFile.isEmpty()) arguments << "--config-file" << rcFile;
        windowManager.start("openbox", arguments);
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

    // The first shown window whose name matches the pattern, waiting up to 10 s; None when there is
    // none. Only shown ones: Qt names its hidden client-leader window after the program too.
    Window FindWindow(const QString& pattern)
    {
        return static_cast<Window>(WaitForWindow(pattern).split('\n').value(0).toULong());
    }

    // Our own connection goes first: Xlib ends a process whose server vanishes.
    void KillServer()
    {
        CloseDisplay();
        server.kill();
        server.waitForFinished(3000);
    }

    // On the private server when there is one, otherwise without any display.
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        if (!displayName.isEmpty()) environment.insert("DISPLAY", displayName);
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_RUNTIME_DIR", home.path());
        environment.insert("SDL_AUDIODRIVER", "dummy");
        return environment;
    }

    // extra: variables set on top of Environment().
    void StartProgram(const QStringList& arguments = {}, const QProcessEnvironment& extra = {})
    {
        QProcessEnvironment environment = Environment();
        environment.insert(extra);
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(home.path());
        program.setProcessChannelMode(forwardErrors ? QProcess::ForwardedErrorChannel : QProcess::SeparateChannels);
        program.start(TAPSTORM_PROGRAM, arguments);
        ASSERT_TRUE(program.waitForStarted(5000));
    }

    // Sends the signal; true when the program ended within timeoutMs.
    bool SignalAndWait(int signal, int timeoutMs)
    {
        ::kill(static_cast<pid_t>(program.processId()), signal);
        return program.waitForFinished(timeoutMs);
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

    // Presses on the view until the program's sound device is open (the window
    // may not take input at once): the keys, then a click in the middle. False
    // when it never opens.
    bool PressAndWaitForSound(const QStringList& keys = {})
    {
        const QString tasks = QStringLiteral("/proc/%1/task").arg(program.processId());
        const auto soundStarted = [&] {
            for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                QFile name(tasks + "/" + task + "/comm");
                if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("SDLAudio")) return true;
            }
            return false;
        };
        for (int attempt = 0; attempt < 20; ++attempt) {
            for (const QString& key : keys) XDoTool({"key", key});
            XDoTool({"mousemove", QString::number(screenSize.width() / 2),
                     QString::number(screenSize.height() / 2), "click", "1"});
            if (WaitFor(soundStarted, 500)) return true;
        }
        return false;
    }

    // The ids of the shown windows whose caption matches, once there is one (up to 10 s).
    QByteArray WaitForWindow(const QString& caption)
    {
        WaitFor([&] {
            XDoTool({"search", "--onlyvisible", "--name", caption});
            return !lastOutput.trimmed().isEmpty();
        });
        return lastOutput.trimmed();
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

    // Where the program keeps its settings under this fixture's home.
    QString SettingsFile() const
    {
        return home.filePath(QStringLiteral("config/%1/%2.conf")
                                 .arg(kSettingsOrganisation, LoadStringResource(AFX_IDS_APP_TITLE)));
    }

    // The program's recent-file list as stored (byte names read back as bytes).
    QVariant StoredRecentFile(int number) const
    {
        QSettings settings(SettingsFile(), QSettings::IniFormat);
        return settings.value(QStringLiteral("Recent File List/File%1").arg(number));
    }

    QSize screenSize{1024, 768};
    // False: the program's stderr is kept for the test to read.
    bool forwardErrors = true;
    QTemporaryDir home;
    QProcess server;
    QProcess windowManager;
    QProcess program;
    QString displayName;
    Display* display = nullptr;
    QByteArray lastOutput;

private:
    void CloseDisplay()
    {
        if (display) XCloseDisplay(display);
        display = nullptr;
    }
};
