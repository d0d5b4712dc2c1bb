// SPDX-License-Identifier: GPL-3.0-or-later
// The toy's own login session as a display manager starts it: headless cage
// with two outputs, as an unprivileged user, under a private session bus. The
// one lock window covers the whole layout, the start note is the one for its
// own session, and ending the toy ends cage with nothing of the session left.

#include "../waitfor.h"
#include "viewfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kUnprivileged = 65534;
constexpr QSize kLayout{2560, 720};  // two headless outputs of 1280x720 side by side
const QByteArray kOwnSessionNote = "child lock: in its own session: the keyboard is closed, console switching included";

// Every process below `root`, children first found by their parent in /proc.
QList<pid_t> Descendants(pid_t root)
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

QByteArray CommandOf(pid_t pid)
{
    QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return command.open(QIODevice::ReadOnly) ? command.readAll().replace('\0', ' ').trimmed() : QByteArray();
}

bool Alive(pid_t pid)
{
    // A zombie has ended; only its parent has yet to notice.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

class KioskSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"cage", "grim", "setpriv", "dbus-run-session", "Xwayland"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool << " is needed (scripts/install-deps.sh brings it)";
        ASSERT_TRUE(root.isValid());
        for (const QString& folder : {root.path(), Home(), Runtime()}) {
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), folder == root.path() ? 0755 : 0700), 0);
            if (geteuid() == 0) {
                ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kUnprivileged, kUnprivileged), 0);
            }
        }
        // The build may sit in a folder the unprivileged user cannot enter (a
        // checkout under a private mktemp folder): the session runs a copy.
        ASSERT_TRUE(QFile::copy(TAPSTORM_PROGRAM, Program()));
        ASSERT_EQ(::chmod(QFile::encodeName(Program()).constData(), 0755), 0);
    }

    void TearDown() override
    {
        if (session.state() != QProcess::NotRunning) {
            for (pid_t pid : Descendants(pid_t(session.processId()))) ::kill(pid, SIGKILL);
            session.waitForFinished(3000);
        }
        for (pid_t pid : SessionProcesses()) ::kill(pid, SIGKILL);
        if (HasFailure()) std::fprintf(stderr, "the session said:\n%s\n", said.constData());
    }

    QString Home() const { return root.filePath("home"); }
    QString Program() const { return root.filePath("tapstorm"); }
    QString Runtime() const { return root.filePath("run"); }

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
        environment.insert("SDL_AUDIODRIVER", "dummy");
        return environment;
    }

    // What a display manager runs for the session's Exec=, with what it sets.
    // withBus: a login's user bus (here a private one); without it nothing
    // may launch one, or the launched bus would outlive the session.
    void StartSession(bool withBus = true)
    {
        QProcessEnvironment environment = Environment();
        environment.insert("XDG_CURRENT_DESKTOP", "Tapstorm-Kiosk");
        environment.insert("XDG_SESSION_TYPE", "wayland");
        environment.insert("WLR_BACKENDS", "headless");
        environment.insert("WLR_RENDERER", "pixman");
        environment.insert("WLR_HEADLESS_OUTPUTS", "2");
        environment.insert("WLR_LIBINPUT_NO_DEVICES", "1");
        session.setProcessEnvironment(environment);
        session.setWorkingDirectory(Home());
        session.setProcessChannelMode(QProcess::MergedChannels);
        QStringList command{"cage", "--", Program(), "--child-lock"};
        if (withBus) command = QStringList{"dbus-run-session", "--"} + command;
        command = AsUser(command);
        session.start(command.first(), command.mid(1));
        ASSERT_TRUE(session.waitForStarted(5000));
    }

    bool SessionSaid(const QByteArray& text)
    {
        return WaitFor([&] {
            session.waitForReadyRead(20);
            said += session.readAll();
            return said.contains(text);
        });
    }

    // The whole layout through grim; a null image when that fails.
    QImage Screen()
    {
        const QStringList sockets = QDir(Runtime()).entryList({"wayland-*"}, QDir::System);
        const QStringList displays = sockets.filter(QRegularExpression("^wayland-\\d+$"));
        if (displays.isEmpty()) return {};
        QProcess grim;
        QProcessEnvironment environment = Environment();
        environment.insert("WAYLAND_DISPLAY", displays.first());
        grim.setProcessEnvironment(environment);
        const QStringList command = AsUser({"grim", "-t", "ppm", "-"});
        grim.start(command.first(), command.mid(1));
        if (!grim.waitForFinished(10000) || grim.exitCode() != 0) return {};
        return QImage::fromData(grim.readAllStandardOutput(), "PPM").convertToFormat(QImage::Format_RGB32);
    }

    // Every process of this session, wherever it was reparented: they all carry its runtime folder.
    QList<pid_t> SessionProcesses() const
    {
        const QByteArray mark = "XDG_RUNTIME_DIR=" + QFile::encodeName(Runtime());
        QList<pid_t> found;
        for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
            QFile environment("/proc/" + entry + "/environ");
            if (!environment.open(QIODevice::ReadOnly) || !Alive(entry.toInt())) continue;
            if (environment.readAll().split('\0').contains(mark)) found << entry.toInt();
        }
        return found;
    }

    // Ends the toy as the end signal would and expects cage, and everything else of the session, to follow.
    void EndTheToyAndExpectNothingLeft()
    {
        const pid_t toy = Toy();
        ASSERT_NE(toy, 0);
        ASSERT_EQ(::kill(toy, SIGTERM), 0);
        EXPECT_TRUE(session.waitForFinished(2000)) << "cage did not end within 2 s of the toy's end signal";
        QByteArray left;
        EXPECT_TRUE(WaitFor([&] {
            left.clear();
            for (pid_t pid : SessionProcesses()) left += CommandOf(pid) + "; ";
            return left.isEmpty();
        }, 1000)) << "outlived the session: " << left.constData();
    }

    pid_t Toy()
    {
        for (pid_t pid : Descendants(pid_t(session.processId()))) {
            QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (command.open(QIODevice::ReadOnly) && command.readAll().startsWith(Program().toLocal8Bit())) return pid;
        }
        return 0;
    }

    QTemporaryDir root;
    QProcess session;
    QByteArray said;
};

TEST_F(KioskSession, OneWindowCoversTheLayoutAndEndingTheToyEndsTheSession)
{
    StartSession();
    ASSERT_TRUE(SessionSaid(kOwnSessionNote));
    // Below the start note, which covers the top of the primary output for its first seconds.
    const QRect belowNote(0, 200, kLayout.width(), kLayout.height() - 200);
    QImage screen;
    EXPECT_TRUE(WaitFor([&] {
        screen = Screen();
        if (screen.size() != kLayout) return false;
        QImage expected(belowNote.size(), QImage::Format_RGB32);
        expected.fill(kLightBlue);
        return screen.copy(belowNote) == expected;
    })) << "the layout is not covered in light blue; grim saw " << screen.width() << "x" << screen.height();

    EndTheToyAndExpectNothingLeft();
}

TEST_F(KioskSession, WithoutASessionBusNothingIsLaunchedToOutliveIt)
{
    StartSession(false);
    ASSERT_TRUE(SessionSaid(kOwnSessionNote));
    EXPECT_TRUE(WaitFor([&] { return Screen().size() == kLayout; })) << "no picture of the layout";
    EndTheToyAndExpectNothingLeft();
}

}  // namespace
