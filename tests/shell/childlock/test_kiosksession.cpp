// SPDX-License-Identifier: GPL-3.0-or-later
// The toy's own login session, started from its session file's Exec line.
// Headless cage with two outputs: one lock window covers the layout, the start
// note sits on the first output, and ending the toy ends cage with nothing of
// the session left. Nested in sway and typed into with real keys: keys and
// clicks draw, the desktop's usual shortcuts do nothing, the way out opens only
// to the four keys held alone, and the user's own sounds play.

#include "kiosksession.h"
#include "wavfile.h"

#include <QThread>

namespace {

constexpr QSize kLayout{2560, 720};  // two headless outputs of 1280x720 side by side
constexpr QSize kNested{1024, 768};  // cage as sway's one full window
const QByteArray kOwnSessionNote = "child lock: in its own session: the keyboard is closed, console switching included";
// No start note in the way of the pictures, the usual verdict, a short way out.
const QString kQuickTimings = QStringLiteral("0,1000,400");

QProcessEnvironment With(std::initializer_list<std::pair<QString, QString>> variables)
{
    QProcessEnvironment environment;
    for (const auto& [name, value] : variables) environment.insert(name, value);
    return environment;
}

class KioskWithOrWithoutDesktopNames : public KioskSession, public ::testing::WithParamInterface<bool> {};

// Whether or not the display manager passes DesktopNames on, the toy knows its
// own session, covers the layout with one window and puts its note on the first output.
TEST_P(KioskWithOrWithoutDesktopNames, OneWindowCoversTheLayoutWithTheNoteOnTheFirstOutput)
{
    StartSession({.desktopNames = GetParam(), .extra = {}});
    ASSERT_TRUE(SessionSaid(kOwnSessionNote));
    const QRect first(0, 0, kLayout.width() / 2, kLayout.height());
    const QRect second = first.translated(first.width(), 0);
    // The note covers the top of the first output for its first seconds; the rest is light blue.
    const QRect belowNote(0, 360, kLayout.width(), kLayout.height() - 360);
    const auto lightBlue = [](const QImage& image) {
        QImage expected(image.size(), QImage::Format_RGB32);
        expected.fill(kLightBlue);
        return image == expected;
    };
    QImage screen;
    EXPECT_TRUE(WaitFor([&] {
        screen = Screen();
        return screen.size() == kLayout && lightBlue(screen.copy(second)) && lightBlue(screen.copy(belowNote)) &&
               !lightBlue(screen.copy(first));
    })) << "the layout is not covered in light blue with the note on the first output; grim saw "
        << screen.width() << "x" << screen.height();
    if (HasFailure() && !screen.isNull()) screen.save(Path("screen.png"));
    EndTheToy();
    ExpectTheSessionToEnd();
}

INSTANTIATE_TEST_SUITE_P(, KioskWithOrWithoutDesktopNames, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Passed" : "NotPassed"; });

TEST_F(KioskSession, WithoutASessionBusNothingIsLaunchedToOutliveIt)
{
    StartSession({.withBus = false, .extra = {}});
    ASSERT_TRUE(SessionSaid(kOwnSessionNote));
    EXPECT_TRUE(WaitFor([&] { return Screen().size() == kLayout; })) << "no picture of the layout";
    EndTheToy();
    ExpectTheSessionToEnd();
}

// Each key-down and each left or right click draws one shape, shortcuts included; none of them ends anything.
TEST_F(KioskSession, KeysAndClicksDrawAndShortcutsDoNothing)
{
    StartSway();
    StartSession({.desktopNames = false, .extra = With({{"TAPSTORM_LOCK_TIMINGS", kQuickTimings}})});
    ASSERT_TRUE(SessionSaid(kOwnSessionNote));
    ASSERT_TRUE(WaitFor([&] { return Screen() == Predicted(0, kNested); })) << "no light-blue lock window";

    const struct {
        const char* name;
        std::initializer_list<int> keys;
    } shortcuts[] = {
        {"A", {A}},
        {"Alt+F4", {Alt, F4}},
        {"Super", {Super}},
        {"Super+Return", {Super, Return}},
        {"Ctrl+Alt+Delete", {Ctrl, Alt, Delete}},
        {"Ctrl+Alt+Backspace", {Ctrl, Alt, Backspace}},
        {"Alt+Tab", {Alt, Tab}},
        {"Alt+Space", {Alt, Space}},
        {"Ctrl+Q", {Ctrl, Q}},
        {"Ctrl+W", {Ctrl, W}},
        {"Ctrl+Alt+T", {Ctrl, Alt, T}},
        {"F10", {F10}},
        {"Escape", {Escape}},
    };
    int presses = 0;
    for (const auto& shortcut : shortcuts) {
        SCOPED_TRACE(shortcut.name);
        Type(shortcut.keys);
        presses += int(shortcut.keys.size());
        EXPECT_TRUE(WaitFor([&] { return Screen() == Predicted(presses, kNested); }, 3000))
            << "not one shape for each key";
        ASSERT_TRUE(SessionRuns());
    }
    for (int button : {LeftButton, RightButton}) {
        ClickAt({600, 400}, kNested, button);
        ++presses;
        EXPECT_TRUE(WaitFor([&] { return Screen() == Predicted(presses, kNested); }, 3000))
            << "button " << button << " drew no shape";
    }
    EXPECT_TRUE(SessionRuns());
    EndTheToy();
    ExpectTheSessionToEnd();
}

// With another key held (a child on the keyboard) the four keys do not open
// the way out; held alone they end the toy, and with it cage and the session.
TEST_F(KioskSession, OtherKeysHeldKeepTheWayOutShut)
{
    StartSway();
    StartSession({.desktopNames = false, .extra = With({{"TAPSTORM_LOCK_TIMINGS", kQuickTimings}})});
    ASSERT_TRUE(SessionSaid(kOwnSessionNote));
    ASSERT_TRUE(WaitFor([&] { return Screen() == Predicted(0, kNested); })) << "no light-blue lock window";
    Press({A, Ctrl, Alt, Shift, P});
    QThread::msleep(1200);
    EXPECT_TRUE(SessionRuns()) << "the way out opened with A held";
    Release({P, Shift, Alt, Ctrl, A});

    Press({Ctrl, Alt, Shift, P});
    ExpectTheSessionToEnd(3000);
    Release({P, Shift, Alt, Ctrl});
}

// The way out at its real length: the bar fills meanwhile, the way is still
// shut just before 3 s, and the session is over soon after.
TEST_F(KioskSession, TheFourKeysHeldThreeSecondsEndTheSession)
{
    StartSway();
    StartSession({.desktopNames = false, .extra = With({{"TAPSTORM_LOCK_TIMINGS", "0,1000"}})});
    ASSERT_TRUE(SessionSaid(kOwnSessionNote));
    ASSERT_TRUE(WaitFor([&] { return Screen() == Predicted(0, kNested); })) << "no light-blue lock window";
    QElapsedTimer held;
    Press({Ctrl, Alt, Shift, P});
    held.start();
    // The four keys drew as they went down, and the bar shows over their shapes.
    QImage screen;
    EXPECT_TRUE(WaitFor([&] {
        screen = Screen();
        return !screen.isNull() && screen != Predicted(4, kNested);
    }, 2000)) << "no bar";
    const QRect corner(0, 0, 200, 200);
    EXPECT_EQ(screen.copy(corner), Predicted(4, kNested).copy(corner)) << "the four keys drew no shapes";
    QThread::msleep(std::max<qint64>(0, 2700 - held.elapsed()));
    EXPECT_TRUE(SessionRuns()) << "the way out opened after " << held.elapsed() << " ms";
    ExpectTheSessionToEnd(2000);
    Release({P, Shift, Alt, Ctrl});
}

// The session plays the user's own sounds before the installed ones, as a start from the menu does.
TEST_F(KioskSession, TheUsersOwnSoundsPlay)
{
    const QString ownSounds = Home() + "/.local/share/tapstorm/sounds";
    for (const QString& folder : {Home() + "/.local", Home() + "/.local/share", Home() + "/.local/share/tapstorm",
                                  ownSounds, Installed() + "/sounds"})
        MakeFolder(folder);
    constexpr std::uint32_t kFrames = kWavRate / 2;
    WriteWav((ownSounds + "/tone.wav").toStdString(), ToneFrames(1000, 8000, kFrames));
    WriteWav((Installed() + "/sounds/installed.wav").toStdString(), ToneFrames(250, 8000, kFrames));
    StartSway();
    StartSession({.desktopNames = true,
                  .extra = With({{"TAPSTORM_LOCK_TIMINGS", kQuickTimings},
                                 {"SDL_AUDIODRIVER", "disk"},
                                 {"SDL_DISKAUDIOFILE", Path("played.raw")}})});
    ASSERT_TRUE(SessionSaid(kOwnSessionNote));
    ASSERT_TRUE(WaitFor([&] { return Screen() == Predicted(0, kNested); })) << "no light-blue lock window";
    Type({A});

    // The tone played, told by how often the left channel crosses zero while it sounds.
    int crossings = 0;
    int sounding = 0;
    EXPECT_TRUE(WaitFor([&] {
        QFile played(Path("played.raw"));
        if (!played.open(QIODevice::ReadOnly)) return false;
        const QByteArray bytes = played.readAll();
        const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.constData());
        crossings = 0;
        sounding = 0;
        for (qsizetype frame = 1; frame < bytes.size() / qsizetype(kWavFrameBytes); ++frame) {
            const int now = samples[2 * frame];
            const int before = samples[2 * frame - 2];
            if (now == 0 && before == 0) continue;
            ++sounding;
            crossings += (now < 0) != (before < 0);
        }
        return sounding >= int(kFrames) / 2;
    }, 5000)) << "nothing played";
    const double hertz = crossings / 2.0 * kWavRate / std::max(sounding, 1);
    EXPECT_NEAR(hertz, 1000, 50) << "not the user's own 1 kHz tone";
    EndTheToy();
    ExpectTheSessionToEnd();
}

}  // namespace
