// SPDX-License-Identifier: GPL-3.0-or-later
// The built program with speech on and speech data that crashes espeak-ng or
// never arrives, in the two places espeak-ng looks before the system's
// ($ESPEAK_DATA_PATH and ~/espeak-ng-data): the toy keeps running, says
// "cannot speak" once, plays sounds, and ends at once on SIGTERM or Alt+F4,
// leaving no speech helper behind.

#include <QDir>
#include <QFile>
#include <QTest>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "programfixture.h"

namespace fs = std::filesystem;

namespace {

constexpr char kCannotSpeak[] = "tapstorm: cannot speak: ";

enum class Damage { Emptied, Truncated, Pipe };
enum class End { Signal, AltF4 };

struct SpeechDataCase {
    const char* name;
    const char* file;  // in the data folder
    Damage damage;
    bool inHome;  // ~/espeak-ng-data rather than $ESPEAK_DATA_PATH
    bool waitForTheLine;  // false: ended while espeak-ng is still stuck
    End end;
};

class SpeechData : public ProgramFixture {
protected:
    // A copy of the installed data at `folder`: links to every file but the damaged one.
    static void MakeData(const fs::path& folder, const SpeechDataCase& c)
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const fs::directory_entry& entry : fs::directory_iterator(TAPSTORM_ESPEAK_DATA))
            if (entry.path().filename() != c.file) fs::create_symlink(entry.path(), folder / entry.path().filename());
        const fs::path damaged = folder / c.file;
        if (c.damage == Damage::Pipe) {
            ASSERT_EQ(::mkfifo(damaged.c_str(), 0600), 0);
            return;
        }
        std::string content(c.damage == Damage::Truncated ? 1000 : 0, '\0');
        std::ifstream(fs::path(TAPSTORM_ESPEAK_DATA) / c.file, std::ios::binary).read(content.data(), content.size());
        std::ofstream(damaged, std::ios::binary) << content;
    }

    // The speech helpers still running for this fixture's home.
    int HelpersLeft() const
    {
        const QByteArray mine = "HOME=" + QFile::encodeName(home.path()) + '\0';
        int count = 0;
        for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
            QFile name("/proc/" + pid + "/comm");
            if (!name.open(QIODevice::ReadOnly) || name.readAll().trimmed() != "tapstorm-speech") continue;
            QFile environment("/proc/" + pid + "/environ");
            if (environment.open(QIODevice::ReadOnly) && environment.readAll().contains(mine)) ++count;
        }
        return count;
    }

};

TEST_F(SpeechData, CrashingOrBlockingDataNeverReachesTheToy)
{
    const SpeechDataCase cases[] = {
        {"emptied phontab in $ESPEAK_DATA_PATH", "phontab", Damage::Emptied, false, true, End::Signal},
        {"truncated en_dict in ~/espeak-ng-data", "en_dict", Damage::Truncated, true, true, End::AltF4},
        {"emptied intonations in ~/espeak-ng-data", "intonations", Damage::Emptied, true, true, End::Signal},
        {"truncated phondata in $ESPEAK_DATA_PATH", "phondata", Damage::Truncated, false, true, End::AltF4},
        {"a pipe for en_dict, ended while espeak-ng waits", "en_dict", Damage::Pipe, false, false, End::Signal},
        {"a pipe for en_dict, ended with Alt+F4 while it waits", "en_dict", Damage::Pipe, true, false, End::AltF4},
        {"a pipe for en_dict, past the time limit", "en_dict", Damage::Pipe, true, true, End::AltF4},
    };
    RequireServerTools();
    if (IsSkipped()) return;
    ASSERT_TRUE(QDir(home.path()).mkdir("sounds"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAPSTORM_SOURCE_DIR "/sounds/boing.wav"), home.filePath("sounds/boing.wav")));
    QFile(home.filePath("a.tap")).open(QIODevice::WriteOnly);
    StartServer();
    if (HasFatalFailure()) return;
    forwardErrors = false;
    const fs::path inHome = fs::path(home.path().toStdString()) / "espeak-ng-data";
    const fs::path dataPath = fs::path(home.path().toStdString()) / "speech";
    for (const SpeechDataCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(inHome);
        fs::remove_all(dataPath);
        MakeData(c.inHome ? inHome : dataPath / "espeak-ng-data", c);
        QProcessEnvironment extra;
        // A folder that is not there sends espeak-ng on to ~/espeak-ng-data.
        extra.insert("ESPEAK_DATA_PATH", QString::fromStdString(dataPath.string()));
        StartProgram({"--speak", "--show-key", "a.tap"}, extra);
        ASSERT_FALSE(WaitForWindow("a.tap - Tapstorm").isEmpty()) << "no window";
        QByteArray errors;
        const auto read = [&] {
            errors += program.readAllStandardError();
            return errors;
        };
        if (c.waitForTheLine) {
            // The pipe holds espeak-ng until the helper's time limit, 10 seconds.
            EXPECT_TRUE(WaitFor([&] { return read().contains(kCannotSpeak); }, 15000)) << errors.toStdString();
        } else {
            QTest::qWait(1500);
            EXPECT_EQ(HelpersLeft(), 1) << "the helper is not stuck";
        }
        ASSERT_TRUE(PressAndWaitForSound({"a"})) << "presses play no sound";
        EXPECT_EQ(program.state(), QProcess::Running) << "ended: " << read().toStdString();

        if (c.end == End::Signal) {
            ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        } else {
            XDoTool({"key", "alt+F4"});
        }
        // Before, the toy waited for espeak-ng for ever.
        EXPECT_TRUE(program.waitForFinished(3000)) << "still running 3 s after it was asked to end";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        read();
        EXPECT_EQ(errors.count(kCannotSpeak), c.waitForTheLine ? 1 : 0) << errors.toStdString();
        EXPECT_TRUE(WaitFor([&] { return HelpersLeft() == 0; }, 3000)) << "a speech helper stayed behind";
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(3000);
        }
    }
}

}  // namespace
