// SPDX-License-Identifier: GPL-3.0-or-later
// The built program as a process: how it ends on a signal and when its display
// goes away, what it answers without a display, and file names that are bytes.

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "programfixture.h"

namespace {

// Every test starts with an empty a.tap in the home folder; openedFile is the path the program
// should store as its most recent file.
class Process : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        QFile file(home.filePath("a.tap"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The canonical path resolves any links in the temporary home, so it compares equal to
        // what the program stores.
        openedFile = QDir(home.path()).canonicalPath() + "/a.tap";
    }

    // The play view of the program started with a.tap, shown on the private server.
    void StartWithFileOnServer()
    {
        // Returns early when the server tools are missing and the test is skipped.
        RequireServerTools();
        if (IsSkipped()) return;
        // A sounds folder holding boing.wav gives each press a sound to play.
        ASSERT_TRUE(QDir(home.path()).mkdir("sounds"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAPSTORM_SOURCE_DIR "/sounds/boing.wav"),
                                home.filePath("sounds/boing.wav")));
        StartServer();
        if (HasFatalFailure()) return;
        StartProgram({"a.tap"});
        // The window is found by its caption, which names the opened file.
        ASSERT_FALSE(WaitForWindow("a.tap - Tapstorm").isEmpty()) << "no window";
    }


    QString openedFile;
};

struct EndSignalCase {
    int signal;
    const char* name;
};

TEST_F(Process, EndSignalsEndItOrderlyAfterASoundHasStarted)
{
    // The server starts once, in the first case; later cases only start the program again on the
    // running server.
    const EndSignalCase cases[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    for (const EndSignalCase& c : cases) {
        // Removing the settings first means the recent file checked below was written by this run.
        QFile::remove(SettingsFile());
        if (server.state() == QProcess::Running) {
            StartProgram({"a.tap"});
            ASSERT_FALSE(WaitForWindow("a.tap - Tapstorm").isEmpty()) << c.name;
        } else {
            StartWithFileOnServer();
            if (IsSkipped() || HasFatalFailure()) return;
        }
        // Each signal arrives only after a press has started a sound.
        ASSERT_TRUE(PressAndWaitForSound()) << c.name;
        // The program must end within a second, normally, with status 0, and must have stored
        // a.tap as the most recent file.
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
    // The read end is closed at once, so any write to the write end fails with a broken pipe,
    // which by default ends the writer with SIGPIPE.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    const int writeEnd = ends[1];
    // Closes the test's own copy of the write end when the test leaves.
    const auto closeIt = qScopeGuard([&] { ::close(writeEnd); });
    // In the child, between fork and exec, stderr becomes the pipe with no reader.
    program.setChildProcessModifier([writeEnd] { ::dup2(writeEnd, STDERR_FILENO); });
    RequireServerTools();
    if (IsSkipped()) return;
    ASSERT_TRUE(QDir(home.path()).mkdir("sounds"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAPSTORM_SOURCE_DIR "/sounds/boing.wav"), home.filePath("sounds/boing.wav")));
    StartServer();
    if (HasFatalFailure()) return;
    QProcessEnvironment noDevice;
    // Naming a driver that does not exist leaves SDL without an audio device.
    noDevice.insert("SDL_AUDIODRIVER", "nosuchdriver");
    StartProgram({"a.tap"}, noDevice);
    ASSERT_FALSE(WaitForWindow("a.tap - Tapstorm").isEmpty()) << "no window";

    // Each thread's name is read from the Linux per-task comm files of the program's process.
    const QString tasks = QStringLiteral("/proc/%1/task").arg(program.processId());
    const auto soundThreadStarted = [&] {
        for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile name(tasks + "/" + task + "/comm");
            if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("tapstorm-sound")) return true;
        }
        return false;
    };
    const auto running = [&] { return program.state() == QProcess::Running; };
    // Up to 20 clicks at the screen's centre, each followed by up to 300 ms of waiting, stopping
    // once the sound thread appears or the program ends.
    for (int press = 0; press < 20 && running() && !soundThreadStarted(); ++press) {
        XDoTool({"mousemove", QString::number(screenSize.width() / 2), QString::number(screenSize.height() / 2),
                 "click", "1"});
        WaitFor(soundThreadStarted, 300);
    }
    ASSERT_TRUE(running()) << "ended by a write to its stderr";
    ASSERT_TRUE(soundThreadStarted()) << "no press reached the sound thread";
    // Three more key presses make further writes to the broken stderr.
    for (int press = 0; press < 3; ++press) XDoTool({"key", "a"});
    // Not finishing within a second means the writes did not end the program.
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
    // Killing the display server while a sound plays must end the program within a second with a
    // normal exit and a nonzero status, with the settings still holding the recent file.
    KillServer();
    ASSERT_TRUE(program.waitForFinished(1000)) << "still running a second after its display went";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "crashed";
    EXPECT_NE(program.exitCode(), 0);
    EXPECT_EQ(StoredRecentFile(1).toString(), openedFile) << "settings intact";
}

TEST_F(Process, AnUnknownOptionWithoutADisplayIsAUsageError)
{
    // Separate channels keep stderr apart so its text can be compared exactly; the environment
    // carries no display.
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.setProcessEnvironment(Environment());
    program.start(TAPSTORM_PROGRAM, {"--bogus", "a.tap"});
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    // Status 2 and the two-line message about the unknown option, ending with the help hint.
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_EQ(program.readAllStandardError(),
              "tapstorm: unrecognized option '--bogus'\nTry 'tapstorm --help' for more information.\n");
}

TEST_F(Process, AWrongValueIsAUsageErrorThatSaysWhatIsTaken)
{
    const struct {
        QStringList arguments;
        const char* error;
    } cases[] = {
        {{"--clear-every", "0"},
         "tapstorm: invalid value '0' for option '--clear-every': give a whole number from 1 to 1000000\n"},
        {{"--volume", "LOUD"},
         "tapstorm: invalid value 'LOUD' for option '--volume': give one of quiet, normal, loud\n"},
    };
    // Each case runs in its own process and must end with status 2 and its own message followed by
    // the help hint.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess run;
        run.setProcessChannelMode(QProcess::SeparateChannels);
        run.setProcessEnvironment(Environment());
        run.start(TAPSTORM_PROGRAM, c.arguments);
        ASSERT_TRUE(run.waitForFinished(5000));
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 2);
        EXPECT_EQ(run.readAllStandardError(),
                  QByteArray(c.error) + "Try 'tapstorm --help' for more information.\n");
    }
}

struct NoDisplayCase {
    const char* name;
    QStringList arguments;
    // An entry with '=' is split at the first '=', the rest being the value; an entry without one
    // removes the variable.
    QStringList environment;  // "NAME=value" set, "NAME" removed
};

// Without a display Qt would abort with a core dump; the program says so in one line.
TEST_F(Process, NoUsableDisplayIsOneLineAndStatusOne)
{
    const NoDisplayCase cases[] = {
        {"DISPLAY unset", {}, {"QT_QPA_PLATFORM=xcb"}},
        // The locked toy's watcher does not start a toy again that could not start.
        {"locked, DISPLAY unset", {"--child-lock"}, {"QT_QPA_PLATFORM=xcb"}},
        {"no Wayland compositor", {}, {"QT_QPA_PLATFORM=wayland"}},
        {"-platform without a value", {"-platform"}, {"QT_QPA_PLATFORM"}},
        {"-platform after --", {"--", "-platform", "offscreen"}, {"QT_QPA_PLATFORM=xcb"}},
    };
    for (const NoDisplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = Environment();
        for (const QString& variable : c.environment) {
            if (variable.contains('='))
                environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
            else
                environment.remove(variable);
        }
        // Each case reuses the same QProcess, started afresh in the home folder.
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(home.path());
        program.setProcessChannelMode(QProcess::SeparateChannels);
        program.start(TAPSTORM_PROGRAM, c.arguments);
        ASSERT_TRUE(program.waitForFinished(5000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "crashed";
        EXPECT_EQ(program.exitCode(), 1);
        const QByteArray errors = program.readAllStandardError();
        // The report must be exactly one line, starting with the fixed prefix and ending in a
        // newline.
        EXPECT_TRUE(errors.startsWith("tapstorm: no usable display: ")) << errors.toStdString();
        EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
        EXPECT_TRUE(errors.endsWith('\n')) << errors.toStdString();
    }
}

struct FileNameArgumentCase {
    QStringList arguments;
    const char* file;     // the document opened
    const char* caption;  // as an xdotool pattern
};

// After "--" Qt's own options are file names, and a lone "-" is a file too.
TEST_F(Process, DoubleDashAndDashAreFileNames)
{
    // The [-] in each caption matches a literal dash, and ^ and $ make the pattern match the whole
    // caption.
    const FileNameArgumentCase cases[] = {
        {{"--", "-display", "x"}, "-display", "^[-]display - Tapstorm$"},
        {{"--", "-platform", "offscreen"}, "-platform", "^[-]platform - Tapstorm$"},
        {{"-"}, "-", "^[-] - Tapstorm$"},
    };
    RequireServerTools();
    if (IsSkipped()) return;
    StartServer();
    if (HasFatalFailure()) return;
    for (const FileNameArgumentCase& c : cases) {
        SCOPED_TRACE(c.file);
        // Creates each named file, empty, in the home folder before starting the program with it.
        QFile file(home.filePath(c.file));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        StartProgram(c.arguments);
        EXPECT_FALSE(WaitForWindow(c.caption).isEmpty()) << "no window";
        ASSERT_TRUE(SignalAndWait(SIGTERM, 3000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        // The stored recent file is the canonical home path joined with the name given after "--".
        EXPECT_EQ(StoredRecentFile(1).toString(), QDir(home.path()).canonicalPath() + "/" + c.file);
    }
}

struct SettingsPlaceCase {
    const char* name;
    std::function<QStringList(const QString& settingsFile)> prepare;  // returns variables for the program
    const char* says;  // on stderr, once; nullptr: the recent file is stored instead
    QString storedIn;  // the settings file written, under home
};

// Where the settings file cannot be used, the program starts, says so once,
// and ends on the first SIGTERM.
TEST_F(Process, SettingsThatCannotBeUsed)
{
    // A regular file used as the parent of XDG_CONFIG_HOME, so no settings folder can be made
    // beneath it.
    const QString blocker = home.filePath("blocker");
    // Where settings go when a relative XDG_CONFIG_HOME is not used, relative to home.
    const QString inDotConfig = QStringLiteral(".config/%1/%2.conf")
                                    .arg(kSettingsOrganisation, LoadStringResource(AFX_IDS_APP_TITLE));
    const SettingsPlaceCase cases[] = {
        {"named pipe",
         [](const QString& f) {
             // Puts a named pipe where the settings file should be, creating its folder first.
             QDir().mkpath(QFileInfo(f).absolutePath());
             ::mkfifo(QFile::encodeName(f).constData(), 0600);
             return QStringList();
         },
         "is not a regular file of at most 1 MB", {}},
        // Taken as it stands, it would put the settings in the working directory.
        {"relative XDG_CONFIG_HOME", [](const QString&) { return QStringList{"XDG_CONFIG_HOME=relative"}; },
         nullptr, inDotConfig},
        {"unwritable location",
         [&](const QString&) {
             QFile(blocker).open(QIODevice::WriteOnly);
             return QStringList{"XDG_CONFIG_HOME=" + blocker + "/config"};
         },
         "cannot write the settings file", {}},
    };
    // Turns off forwarding of stderr so the program's messages can be read here.
    forwardErrors = false;
    for (const SettingsPlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment extra;
        // The offscreen platform lets these cases run without a display server.
        extra.insert("QT_QPA_PLATFORM", "offscreen");
        for (const QString& variable : c.prepare(SettingsFile()))
            extra.insert(variable.section('=', 0, 0), variable.section('=', 1));
        StartProgram({"a.tap"}, extra);
        QByteArray errors;
        // Polls in 50 ms reads of stderr: a case with a message waits for it, while the relative
        // case waits until the expected settings file holds openedFile.
        EXPECT_TRUE(WaitFor([&] {
            program.waitForReadyRead(50);
            errors += program.readAllStandardError();
            if (c.says) return errors.contains(c.says);
            QSettings settings(home.filePath(c.storedIn), QSettings::IniFormat);
            return settings.value("Recent File List/File1").toString() == openedFile;
        }, 5000)) << errors.toStdString();
        ASSERT_TRUE(SignalAndWait(SIGTERM, 1000)) << "still running a second after SIGTERM";
        errors += program.readAllStandardError();
        EXPECT_EQ(program.exitCode(), 0);
        if (c.says) {
            // The message must appear exactly once over the whole run.
            EXPECT_EQ(errors.count(c.says), 1) << errors.toStdString();
        }
        // Checked for every case: nothing named "relative" may appear in the home folder.
        EXPECT_FALSE(QFileInfo::exists(home.filePath("relative"))) << "settings in the working directory";
        // Removes the settings file and the blocker so the next case starts clean.
        QFile::remove(SettingsFile());
        QFile::remove(blocker);
    }
}

// The name goes through a shell, since QProcess passes arguments as text. Qt's
// own "-platform" option must pass the early option check untouched.
TEST_F(Process, AFileNameThatIsNotUtf8OpensFromTheCommandLine)
{
    // A file name whose bytes are not valid UTF-8.
    const QByteArray name = "bad\xff\xfename.tap";
    // Created with POSIX open on the raw bytes, so no text decoding touches the name.
    const int fd = ::open((QFile::encodeName(home.path()) + "/" + name).constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const QByteArray created = QFile::encodeName(home.path()) + "/" + name;
    // A name the temporary folder cannot remove by itself.
    const auto removeIt = qScopeGuard([&] { ::unlink(created.constData()); });
    program.setProcessEnvironment(Environment());
    program.setWorkingDirectory(home.path());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // $0 is the program's path; printf's octal escapes rebuild the raw bytes as the argument, and
    // exec replaces the shell so signals reach the program itself.
    program.start("/bin/sh", {"-c", R"sh(exec "$0" -platform offscreen "$(printf 'bad\377\376name.tap')")sh",
                              TAPSTORM_PROGRAM});
    ASSERT_TRUE(program.waitForStarted(5000));
    // The stored name must keep the original bytes after the canonical home path.
    const QByteArray expected = QFile::encodeName(QDir(home.path()).canonicalPath()) + "/" + name;
    EXPECT_TRUE(WaitFor([&] { return StoredRecentFile(1) == QVariant(expected); }, 5000))
        << "stored as " << StoredRecentFile(1).toByteArray().toStdString();
    // Ending with SIGTERM must give status 0.
    ASSERT_TRUE(SignalAndWait(SIGTERM, 3000));
    EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
