// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toy's own login session as a display manager starts it: the session
// file's Exec line, as an unprivileged user, under a private session bus.
// cage runs either headless with two outputs (pictures, no input) or nested
// as a window of a private headless sway, where the virtualinput tool types
// real keys and clicks into it.

#include "../waitfor.h"
#include "viewfixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>

// Every process below `root`, children first found by their parent in /proc.
inline QList<pid_t> Descendants(pid_t root)
{
    QList<pid_t> found{root};
    for (qsizetype i = 0; i < found.size(); ++i) {
        for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
            QFile stat("/proc/" + entry + "/stat");
            if (!stat.open(QIODevice::ReadOnly)) continue;
            // The parent is the second field after the name, which sits in parentheses.
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields[1].toInt() == found[i]) found << entry.toInt();
        }
    }
    return found;
}

inline QByteArray CommandOf(pid_t pid)
{
    QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return command.open(QIODevice::ReadOnly) ? command.readAll().replace('\0', ' ').trimmed() : QByteArray();
}

inline bool Alive(pid_t pid)
{
    // A zombie has ended; only its parent has yet to notice.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

// How the display manager starts the session.
struct SessionStart {
    bool desktopNames = true;  // it passes the session file's DesktopNames on
    bool withBus = true;       // a login's user bus (here a private one)
    QProcessEnvironment extra;
};

class KioskSession : public ::testing::Test {
protected:
    static constexpr uid_t kUnprivileged = 65534;
    static constexpr int kProgramClock = 1700000000;
    // Evdev key codes, as a keyboard sends them.
    enum Key : int {
        Escape = 1, A = 30, P = 25, Q = 16, W = 17, T = 20, Tab = 15, Return = 28, Space = 57, Backspace = 14,
        Ctrl = 29, Shift = 42, Alt = 56, Super = 125, F1 = 59, F4 = 62, F10 = 68, Delete = 111,
        LeftButton = 272, RightButton = 273,
    };

    void SetUp() override
    {
        for (const char* tool : {"cage", "sway", "grim", "setpriv", "dbus-run-session", "Xwayland"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool << " is needed (scripts/install-deps.sh brings it)";
        ASSERT_TRUE(m_root.isValid());
        for (const QString& folder : {m_root.path(), Home(), Runtime(), Installed()}) MakeFolder(folder);
        // The build may sit in a folder the unprivileged user cannot enter (a
        // checkout under a private mktemp folder): the session runs a copy.
        ASSERT_TRUE(QFile::copy(TAPSTORM_PROGRAM, Program()));
        ASSERT_EQ(::chmod(QFile::encodeName(Program()).constData(), 0755), 0);
    }

    void TearDown() override
    {
        m_said += m_session.readAll();
        if (m_session.state() != QProcess::NotRunning) {
            for (pid_t pid : Descendants(pid_t(m_session.processId()))) ::kill(pid, SIGKILL);
            m_session.waitForFinished(3000);
        }
        for (pid_t pid : SessionProcesses()) ::kill(pid, SIGKILL);
        for (QProcess* process : {&m_input, &m_sway}) {
            process->kill();
            process->waitForFinished(3000);
        }
        m_said += m_session.readAll();
        if (HasFailure()) std::fprintf(stderr, "the session said:\n%s\n", m_said.constData());
    }

    QString Home() const { return m_root.filePath("home"); }
    QString Program() const { return m_root.filePath("tapstorm"); }
    QString Runtime() const { return m_root.filePath("run"); }
    // The data folder the toy is installed to, on XDG_DATA_DIRS.
    QString Installed() const { return m_root.filePath("share/tapstorm"); }
    QString Path(const QString& name) const { return m_root.filePath(name); }

    void MakeFolder(const QString& folder) const
    {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), folder == Home() || folder == Runtime() ? 0700 : 0755),
                  0);
        if (geteuid() == 0) {
            ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kUnprivileged, kUnprivileged), 0);
        }
    }

    static QStringList AsUser(const QStringList& command)
    {
        if (geteuid() != 0) return command;
        return QStringList{"setpriv", QStringLiteral("--reuid=%1").arg(kUnprivileged),
                           QStringLiteral("--regid=%1").arg(kUnprivileged), "--clear-groups"} +
               command;
    }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment;
        environment.insert("PATH", qEnvironmentVariable("PATH", "/usr/bin:/bin"));
        environment.insert("HOME", Home());
        environment.insert("XDG_RUNTIME_DIR", Runtime());
        environment.insert("XDG_DATA_DIRS", m_root.filePath("share"));
        environment.insert("SDL_AUDIODRIVER", "dummy");
        environment.insert("TAPSTORM_CLOCK", QString::number(kProgramClock));
        return environment;
    }

    // The session file's Exec line for the toy copied here, split as a launcher splits it.
    QStringList ExecLine() const
    {
        QFile entry(TAPSTORM_SESSION_TEMPLATE);
        if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
        for (QString line = entry.readLine(); !line.isEmpty(); line = entry.readLine())
            if (line.startsWith("Exec="))
                return line.mid(5).trimmed().replace("@TAPSTORM_EXEC@", Program()).split(' ', Qt::SkipEmptyParts);
        return {};
    }

    // What a display manager runs for the session, with what it sets: cage
    // nested in sway once StartSway has run, headless with two outputs otherwise.
    void StartSession(const SessionStart& start = {})
    {
        QProcessEnvironment environment = Environment();
        if (start.desktopNames) environment.insert("XDG_CURRENT_DESKTOP", "Tapstorm-Kiosk");
        environment.insert("XDG_SESSION_TYPE", "wayland");
        environment.insert("WLR_RENDERER", "pixman");
        if (m_swayDisplay.isEmpty()) {
            environment.insert("WLR_BACKENDS", "headless");
            environment.insert("WLR_HEADLESS_OUTPUTS", "2");
            environment.insert("WLR_LIBINPUT_NO_DEVICES", "1");
        } else {
            environment.insert("WLR_BACKENDS", "wayland");
            environment.insert("WAYLAND_DISPLAY", m_swayDisplay);
        }
        for (const QString& key : start.extra.keys()) environment.insert(key, start.extra.value(key));
        m_session.setProcessEnvironment(environment);
        m_session.setWorkingDirectory(Home());
        m_session.setProcessChannelMode(QProcess::MergedChannels);
        QStringList command = ExecLine();
        ASSERT_FALSE(command.isEmpty()) << "no Exec line in " << TAPSTORM_SESSION_TEMPLATE;
        if (start.withBus) command = QStringList{"dbus-run-session", "--"} + command;
        command = AsUser(command);
        m_session.start(command.first(), command.mid(1));
        ASSERT_TRUE(m_session.waitForStarted(5000));
    }

    bool SessionSaid(const QByteArray& text)
    {
        return WaitFor([&] {
            m_session.waitForReadyRead(20);
            m_said += m_session.readAll();
            return m_said.contains(text);
        });
    }

    // A private headless sway of `width` x 768 that shows cage's windows side by
    // side, without borders, and the virtual keyboard and mouse in it.
    void StartSway(int width = 1024)
    {
        QFile config(Path("sway.config"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("output HEADLESS-1 resolution %1x768\n"
                                    "default_border none\n"
                                    "seat * hide_cursor 100\n")
                         .arg(width)
                         .toUtf8());
        config.close();
        QProcessEnvironment environment = Environment();
        environment.insert("WLR_BACKENDS", "headless");
        environment.insert("WLR_LIBINPUT_NO_DEVICES", "1");
        environment.insert("WLR_RENDERER", "pixman");
        m_sway.setProcessEnvironment(environment);
        m_sway.setStandardOutputFile(Path("sway.log"));
        m_sway.setStandardErrorFile(Path("sway.log"), QIODevice::Append);
        const QStringList command = AsUser({"sway", "-c", Path("sway.config")});
        m_sway.start(command.first(), command.mid(1));
        ASSERT_TRUE(m_sway.waitForStarted(5000));
        ASSERT_TRUE(WaitFor([&] {
            const QStringList sockets = QDir(Runtime()).entryList({"wayland-*"}, QDir::System);
            const QStringList displays = sockets.filter(QRegularExpression("^wayland-\\d+$"));
            if (displays.isEmpty()) return false;
            m_swayDisplay = displays.first();
            return true;
        })) << "sway did not start";
        environment.insert("WAYLAND_DISPLAY", m_swayDisplay);
        m_input.setProcessEnvironment(environment);
        m_input.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QStringList input = AsUser({VIRTUAL_INPUT});
        m_input.start(input.first(), input.mid(1));
        ASSERT_TRUE(m_input.waitForStarted(5000));
        ASSERT_TRUE(InputAnswered("ready")) << "no virtual keyboard and mouse in sway";
    }

    bool InputAnswered(const QByteArray& answer, int times = 1)
    {
        return WaitFor([&] {
            m_input.waitForReadyRead(20);
            m_answers += m_input.readAllStandardOutput();
            if (m_answers.count(answer + "\n") < times) return false;
            m_answers.clear();
            return true;
        });
    }

    // Commands for the virtual keyboard and mouse, each taken by sway before this returns.
    void Input(const QStringList& commands)
    {
        for (const QString& command : commands) m_input.write(command.toUtf8() + "\n");
        ASSERT_TRUE(InputAnswered("ok", int(commands.size()))) << commands.join("; ").toStdString();
    }

    void Press(std::initializer_list<int> keys)
    {
        QStringList commands;
        for (int key : keys) commands << QStringLiteral("press %1").arg(key);
        Input(commands);
    }

    void Release(std::initializer_list<int> keys)
    {
        QStringList commands;
        for (int key : keys) commands << QStringLiteral("release %1").arg(key);
        Input(commands);
    }

    // The keys pressed in order and let go in reverse, as a hand types a shortcut.
    void Type(std::initializer_list<int> keys)
    {
        QStringList commands;
        for (int key : keys) commands << QStringLiteral("press %1").arg(key);
        for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
            commands << QStringLiteral("release %1").arg(*key);
        Input(commands);
    }

    void ClickAt(QPoint at, QSize layout, int button = LeftButton)
    {
        Input({QStringLiteral("point %1 %2 %3 %4").arg(at.x()).arg(at.y()).arg(layout.width()).arg(layout.height()),
               QStringLiteral("press %1").arg(button), QStringLiteral("release %1").arg(button)});
    }

    // The whole picture through grim (sway's, with cage in it, when nested); a null image when that fails.
    QImage Screen()
    {
        QString display = m_swayDisplay;
        if (display.isEmpty()) {
            const QStringList sockets = QDir(Runtime()).entryList({"wayland-*"}, QDir::System);
            const QStringList displays = sockets.filter(QRegularExpression("^wayland-\\d+$"));
            if (displays.isEmpty()) return {};
            display = displays.first();
        }
        QProcess grim;
        QProcessEnvironment environment = Environment();
        environment.insert("WAYLAND_DISPLAY", display);
        grim.setProcessEnvironment(environment);
        const QStringList command = AsUser({"grim", "-t", "ppm", "-"});
        grim.start(command.first(), command.mid(1));
        if (!grim.waitForFinished(10000) || grim.exitCode() != 0) return {};
        return QImage::fromData(grim.readAllStandardOutput(), "PPM").convertToFormat(QImage::Format_RGB32);
    }

    // What a fresh toy with the fixed clock shows after `presses` on a canvas of `size`.
    static QImage Predicted(int presses, QSize size)
    {
        CReferenceEngine reference(size, size);
        SeedRandom(kProgramClock);
        for (int i = 0; i < presses; ++i) reference.ReactToPress();
        return reference.m_surface.Image();
    }

    // Every process of this session, wherever it was reparented: they all carry
    // its runtime folder. The test's own sway and input tool are not the session's.
    QList<pid_t> SessionProcesses() const
    {
        const QByteArray mark = "XDG_RUNTIME_DIR=" + QFile::encodeName(Runtime());
        QList<pid_t> ours;
        for (const QProcess* process : {&m_sway, &m_input})
            if (process->state() != QProcess::NotRunning) ours += Descendants(pid_t(process->processId()));
        QList<pid_t> found;
        for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
            QFile environment("/proc/" + entry + "/environ");
            if (ours.contains(entry.toInt()) || !environment.open(QIODevice::ReadOnly) || !Alive(entry.toInt()))
                continue;
            if (environment.readAll().split('\0').contains(mark)) found << entry.toInt();
        }
        return found;
    }

    // Expects cage, and everything else of the session, to end within `ms`.
    void ExpectTheSessionToEnd(int ms = 2000)
    {
        EXPECT_TRUE(m_session.waitForFinished(ms)) << "cage did not end within " << ms << " ms";
        QByteArray left;
        EXPECT_TRUE(WaitFor([&] {
            left.clear();
            for (pid_t pid : SessionProcesses()) left += CommandOf(pid) + "; ";
            return left.isEmpty();
        }, 1000)) << "outlived the session: " << left.constData();
    }

    // Ends the toy as the end signal would.
    void EndTheToy()
    {
        const pid_t toy = Toy();
        ASSERT_NE(toy, 0);
        ASSERT_EQ(::kill(toy, SIGTERM), 0);
    }

    pid_t Toy()
    {
        for (pid_t pid : Descendants(pid_t(m_session.processId())))
            if (CommandOf(pid).startsWith(Program().toLocal8Bit())) return pid;
        return 0;
    }

    bool SessionRuns() const { return m_session.state() == QProcess::Running; }

private:
    QTemporaryDir m_root;
    QProcess m_session;
    QProcess m_sway;
    QProcess m_input;
    QString m_swayDisplay;
    QByteArray m_said;
    QByteArray m_answers;
};
