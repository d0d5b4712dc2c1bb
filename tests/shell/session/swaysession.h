// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private headless sway for one test, with a key binding that touches a
// sentinel file, plus the tools that drive it (wtype, swaymsg). sway refuses
// to run as root, so under root it and every client run as nobody, in a home
// and runtime directory of their own.

#include "../waitfor.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

class SwaySession : public ::testing::Test {
protected:
    static constexpr uid_t kUnprivileged = 65534;

    void SetUp() override
    {
        for (const char* tool : {"sway", "swaymsg", "wtype", "setpriv"}) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool << " is needed (scripts/install-deps.sh brings it)";
        }
        ASSERT_TRUE(m_root.isValid());
        MakePrivateDirectory(m_root.path(), 0755);
        MakePrivateDirectory(Home(), 0700);
        MakePrivateDirectory(RuntimeDir(), 0700);
        QFile config(m_root.filePath("config"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("output HEADLESS-1 resolution 1024x768\n"
                     "bindsym Mod4+Return exec touch " +
                     Sentinel().toUtf8() + "\n" + "bindsym --inhibited Mod4+m exec touch " + Marker().toUtf8() +
                     "\n");
        config.close();
        StartSway();
    }

    void TearDown() override
    {
        // What the client said since the last ClientSaid: a supervisor's restart line, a sanitizer's report.
        m_clientOutput += m_client.readAllStandardOutput();
        m_clientErrors += m_client.readAllStandardError();
        if (HasFailure())
            std::fprintf(stderr, "client state %d, exit %d, said:\n%s%s\n", int(m_client.state()), m_client.exitCode(),
                         m_clientOutput.constData(), m_clientErrors.constData());
        Stop(m_client);
        Stop(m_sway);
        if (HasFailure()) {
            QFile log(m_root.filePath("sway.log"));
            if (log.open(QIODevice::ReadOnly)) std::fprintf(stderr, "sway's log:\n%s\n", log.readAll().constData());
        }
    }

    QString Home() const { return m_root.filePath("home"); }
    QString RuntimeDir() const { return m_root.filePath("run"); }
    QString Sentinel() const { return m_root.filePath("home/sentinel"); }
    bool SentinelExists() const { return QFile::exists(Sentinel()); }
    QString Marker() const { return m_root.filePath("home/marker"); }

    // Types Super+M, a binding sway keeps even while a client holds its
    // shortcuts back, and waits until it has run: sway runs bindings in the
    // order of their keys, so one typed before has been started by then.
    bool SwayCaughtUp()
    {
        QFile::remove(Marker());
        Type({"-M", "logo", "-k", "m", "-m", "logo"});
        return WaitFor([&] { return QFile::exists(Marker()); });
    }

    // Starts a Wayland client of the session; its stdout is read by ClientSaid.
    void StartClient(const QString& program, const QStringList& arguments,
                     const QProcessEnvironment& extra = QProcessEnvironment())
    {
        QProcessEnvironment environment = ClientEnvironment();
        for (const QString& key : extra.keys()) environment.insert(key, extra.value(key));
        m_client.setProcessEnvironment(environment);
        m_client.setWorkingDirectory(Home());
        m_client.setProcessChannelMode(QProcess::SeparateChannels);
        m_client.setReadChannel(QProcess::StandardOutput);
        const QStringList command = AsUser(QStringList{program} + arguments);
        m_client.start(command.first(), command.mid(1));
        ASSERT_TRUE(m_client.waitForStarted(5000));
    }

    // Waits up to 10 s until the client's stdout (or stderr) holds `text` at
    // least `times` times.
    bool ClientSaid(const QByteArray& text, int times = 1)
    {
        return WaitFor([&] {
            // QProcess only reads its pipes while someone waits on them.
            m_client.waitForReadyRead(20);
            m_clientOutput += m_client.readAllStandardOutput();
            m_clientErrors += m_client.readAllStandardError();
            return m_clientOutput.count(text) + m_clientErrors.count(text) >= times;
        });
    }

    // One wtype call; it begins with a pause so the client holds the new
    // virtual keyboard's keymap before the first key.
    void Type(const QStringList& keys)
    {
        ASSERT_EQ(RunTool("wtype", QStringList{"-s", "500"} + keys), 0);
    }

    // wtype types through a keymap of its own, giving the n-th key named on its
    // command line keycode 8 + n: a virtual keyboard, which cannot give the
    // exit chord. These releases come first in a call and name keys in an
    // order that puts P, Ctrl, Shift and Alt (and A, S, D, F, G) on their X
    // keycodes on a standard keyboard, so the call types like one; releases
    // of keys that are not down change nothing.
    static QStringList KeysInPlace()
    {
        const QStringList byKeycode = {
            // keycodes 9 to 64
            "F1", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "minus", "equal", "BackSpace", "Tab", "q", "w",
            "e", "r", "t", "y", "u", "i", "o", "p", "bracketleft", "bracketright", "Return", "Control_L", "a", "s",
            "d", "f", "g", "h", "j", "k", "l", "semicolon", "apostrophe", "grave", "Shift_L", "backslash", "z", "x",
            "c", "v", "b", "n", "m", "comma", "period", "slash", "F2", "F3", "Alt_L"};
        QStringList releases;
        for (const QString& key : byKeycode) releases << "-p" << key;
        return releases;
    }

    // The compositor's whole output, read back with grim; a null image when that fails.
    QImage Screen()
    {
        QByteArray ppm;
        if (RunTool("grim", {"-t", "ppm", "-"}, &ppm) != 0) return {};
        return QImage::fromData(ppm, "PPM").convertToFormat(QImage::Format_RGB32);
    }

    // Starts a tool of the session (wtype, swaymsg) without waiting for it.
    void StartTool(QProcess& process, const QString& tool, const QStringList& arguments)
    {
        QProcessEnvironment environment = ClientEnvironment();
        environment.insert("SWAYSOCK", m_swaySocket);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QStringList command = AsUser(QStringList{tool} + arguments);
        process.start(command.first(), command.mid(1));
    }

    int RunTool(const QString& tool, const QStringList& arguments, QByteArray* output = nullptr)
    {
        QProcess process;
        StartTool(process, tool, arguments);
        if (!process.waitForFinished(10000)) return -1;
        if (output) *output = process.readAllStandardOutput();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    static void Stop(QProcess& process)
    {
        if (process.state() == QProcess::NotRunning) return;
        process.terminate();
        if (!process.waitForFinished(3000)) process.kill();
        process.waitForFinished(3000);
    }

    QProcess m_client;
    QByteArray m_clientOutput;
    QByteArray m_clientErrors;

private:
    static bool IsRoot() { return geteuid() == 0; }

    static QStringList AsUser(const QStringList& command)
    {
        if (!IsRoot()) return command;
        return QStringList{"setpriv", QStringLiteral("--reuid=%1").arg(kUnprivileged),
                           QStringLiteral("--regid=%1").arg(kUnprivileged), "--clear-groups"} +
               command;
    }

    static void MakePrivateDirectory(const QString& path, mode_t mode)
    {
        ASSERT_TRUE(QDir().mkpath(path));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        if (IsRoot()) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kUnprivileged, kUnprivileged), 0);
        }
    }

    QProcessEnvironment BaseEnvironment() const
    {
        QProcessEnvironment environment;
        environment.insert("PATH", qEnvironmentVariable("PATH", "/usr/bin:/bin"));
        environment.insert("HOME", Home());
        environment.insert("XDG_RUNTIME_DIR", RuntimeDir());
        environment.insert("XDG_CONFIG_HOME", Home() + "/config");
        // A sanitizer build's options (its suppressions among them) reach the programs under test too.
        for (const char* name :
             {"DBUS_SESSION_BUS_ADDRESS", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"})
            if (qEnvironmentVariableIsSet(name)) environment.insert(name, qEnvironmentVariable(name));
        return environment;
    }

    QProcessEnvironment ClientEnvironment() const
    {
        QProcessEnvironment environment = BaseEnvironment();
        environment.insert("WAYLAND_DISPLAY", m_waylandDisplay);
        environment.insert("QT_QPA_PLATFORM", "wayland");
        environment.insert("SDL_AUDIODRIVER", "dummy");
        return environment;
    }

    void StartSway()
    {
        QProcessEnvironment environment = BaseEnvironment();
        environment.insert("WLR_BACKENDS", "headless");
        environment.insert("WLR_LIBINPUT_NO_DEVICES", "1");
        environment.insert("WLR_RENDERER", "pixman");
        m_sway.setProcessEnvironment(environment);
        m_sway.setStandardOutputFile(m_root.filePath("sway.log"));
        m_sway.setStandardErrorFile(m_root.filePath("sway.log"), QIODevice::Append);
        const QStringList command = AsUser({"sway", "-c", m_root.filePath("config")});
        m_sway.start(command.first(), command.mid(1));
        ASSERT_TRUE(m_sway.waitForStarted(5000));
        // sway is ready once both its Wayland and its IPC socket exist.
        ASSERT_TRUE(WaitFor([&] {
            const QDir run(RuntimeDir());
            const QStringList wayland =
                run.entryList({"wayland-*"}, QDir::System).filter(QRegularExpression("^wayland-\\d+$"));
            const QStringList ipc = run.entryList({"sway-ipc.*.sock"}, QDir::System);
            if (wayland.isEmpty() || ipc.isEmpty()) return false;
            m_waylandDisplay = wayland.first();
            m_swaySocket = run.filePath(ipc.first());
            return true;
        })) << "sway did not start";
    }

    QTemporaryDir m_root;
    QProcess m_sway;
    QString m_waylandDisplay;
    QString m_swaySocket;
};
