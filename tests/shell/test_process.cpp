// The built program as a process: how it ends on a signal and when its display
// goes away, what it answers without a display, and file names that are bytes.

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <fcntl.h>
#include <unistd.h>

#include "programfixture.h"

namespace {

class Process : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        QFile file(home.filePath("a.tap"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        openedFile = QDir(home.path()).canonicalPath() + "/a.tap";
    }

    // The play view of the program started with a.tap, shown on the private server.
    void StartWithFileOnServer()
    {
        RequireServerTools();
        if (IsSkipped()) return;
        ASSERT_TRUE(QDir(home.path()).mkdir("sounds"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAPSTORM_SOURCE_DIR "/sounds/boing.wav"),
                                home.filePath("sounds/boing.wav")));
        StartServer();
        if (HasFatalFailure()) return;
        StartProgram({"a.tap"});
        ASSERT_FALSE(WaitForWindow("a.tap - Tapstorm").isEmpty()) << "no window";
    }

    // Clicks on the view until the sound device is open (the window may not
    // take input at once); false when it never opens.
    bool PressAndWaitForSound()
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
            XDoTool({"mousemove", QString::number(screenSize.width() / 2),
                     QString::number(screenSize.height() / 2), "click", "1"});
            if (WaitFor(soundStarted, 500)) return true;
        }
        return false;
    }

    QString openedFile;
};

struct EndSignalCase {
    int signal;
    const char* name;
};

TEST_F(Process, EndSignalsEndItOrderlyAfterASoundHasStarted)
{
    const EndSignalCase cases[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    for (const EndSignalCase& c : cases) {
        QFile::remove(SettingsFile());
        if (server.state() == QProcess::Running) {
            StartProgram({"a.tap"});
            ASSERT_FALSE(WaitForWindow("a.tap - Tapstorm").isEmpty()) << c.name;
        } else {
            StartWithFileOnServer();
            if (IsSkipped() || HasFatalFailure()) return;
        }
        ASSERT_TRUE(PressAndWaitForSound()) << c.name;
        ASSERT_TRUE(SignalAndWait(c.signal, 1000)) << c.name << " did not end it within a second";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.name;
        EXPECT_EQ(program.exitCode(), 0) << c.name;
        EXPECT_EQ(StoredRecentFile(1).toString(), openedFile) << c.name;
    }
}

// Without an audio device the first press writes a line to stderr; nobody
// reading it must not end the toy.
TEST_F(Process, StderrThatNobodyReadsEndsNothing)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    const int writeEnd = ends[1];
    const auto closeIt = qScopeGuard([&] { ::close(writeEnd); });
    program.setChildProcessModifier([writeEnd] { ::dup2(writeEnd, STDERR_FILENO); });
    RequireServerTools();
    if (IsSkipped()) return;
    ASSERT_TRUE(QDir(home.path()).mkdir("sounds"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAPSTORM_SOURCE_DIR "/sounds/boing.wav"), home.filePath("sounds/boing.wav")));
    StartServer();
    if (HasFatalFailure()) return;
    QProcessEnvironment noDevice;
    noDevice.insert("SDL_AUDIODRIVER", "nosuchdriver");
    StartProgram({"a.tap"}, noDevice);
    ASSERT_FALSE(WaitForWindow("a.tap - Tapstorm").isEmpty()) << "no window";

    const QString tasks = QStringLiteral("/proc/%1/task").arg(program.processId());
    const auto soundThreadStarted = [&] {
        for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile name(tasks + "/" + task + "/comm");
            if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("tapstorm-sound")) return true;
        }
        return false;
    };
    const auto running = [&] { return program.state() == QProcess::Running; };
    for (int press = 0; press < 20 && running() && !soundThreadStarted(); ++press) {
        XDoTool({"mousemove", QString::number(screenSize.width() / 2), QString::number(screenSize.height() / 2),
                 "click", "1"});
        WaitFor(soundThreadStarted, 300);
    }
    ASSERT_TRUE(running()) << "ended by a write to its stderr";
    ASSERT_TRUE(soundThreadStarted()) << "no press reached the sound thread";
    for (int press = 0; press < 3; ++press) XDoTool({"key", "a"});
    EXPECT_FALSE(program.waitForFinished(1000)) << "ended by a write to its stderr";
    ASSERT_TRUE(SignalAndWait(SIGTERM, 3000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(Process, LosingTheDisplayEndsItWithoutACrash)
{
    StartWithFileOnServer();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(PressAndWaitForSound());
    KillServer();
    ASSERT_TRUE(program.waitForFinished(1000)) << "still running a second after its display went";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "crashed";
    EXPECT_NE(program.exitCode(), 0);
    EXPECT_EQ(StoredRecentFile(1).toString(), openedFile) << "settings intact";
}

TEST_F(Process, AnUnknownOptionWithoutADisplayIsAUsageError)
{
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.setProcessEnvironment(Environment());
    program.start(TAPSTORM_PROGRAM, {"--bogus", "a.tap"});
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_EQ(program.readAllStandardError(),
              "tapstorm: unrecognized option '--bogus'\nTry 'tapstorm --help' for more information.\n");
}

// The name goes through a shell, since QProcess passes arguments as text. Qt's
// own "-platform" option must pass the early option check untouched.
TEST_F(Process, AFileNameThatIsNotUtf8OpensFromTheCommandLine)
{
    const QByteArray name = "bad\xff\xfename.tap";
    const int fd = ::open((QFile::encodeName(home.path()) + "/" + name).constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const QByteArray created = QFile::encodeName(home.path()) + "/" + name;
    // A name the temporary folder cannot remove by itself.
    const auto removeIt = qScopeGuard([&] { ::unlink(created.constData()); });
    program.setProcessEnvironment(Environment());
    program.setWorkingDirectory(home.path());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start("/bin/sh", {"-c", R"sh(exec "$0" -platform offscreen "$(printf 'bad\377\376name.tap')")sh",
                              TAPSTORM_PROGRAM});
    ASSERT_TRUE(program.waitForStarted(5000));
    const QByteArray expected = QFile::encodeName(QDir(home.path()).canonicalPath()) + "/" + name;
    EXPECT_TRUE(WaitFor([&] { return StoredRecentFile(1) == QVariant(expected); }, 5000))
        << "stored as " << StoredRecentFile(1).toByteArray().toStdString();
    ASSERT_TRUE(SignalAndWait(SIGTERM, 3000));
    EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
