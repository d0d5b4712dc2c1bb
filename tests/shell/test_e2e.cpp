// SPDX-License-Identifier: GPL-3.0-or-later
// The built program under a real X server of the test's own: real key and
// mouse input through xdotool, the screen read back with XGetImage and
// compared with what the engine predicts for the program's fixed clock.
// Window-manager matters (restoring from maximized, dialog decorations) run
// under openbox; the rest without a window manager.

#include "resources.h"
#include "tsfile.h"

#include "x11fixture.h"

#include "wavfile.h"

#include <QFile>

namespace {

constexpr QSize kScreen{1024, 768};

class EndToEnd : public X11Fixture {
protected:
    void SetUp() override
    {
        X11Fixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        forwardErrors = true;
        StartServer(kScreen);
        if (HasFatalFailure()) return;
        if (WantsWindowManager()) StartWindowManager();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareHome();
        StartProgram(ProgramArguments(), ProgramEnvironment());
    }

    // What the program finds in its home (its working directory) when it starts.
    virtual void PrepareHome() {}
    virtual bool WantsWindowManager() const { return false; }
    virtual QStringList ProgramArguments() const { return {}; }
    virtual QStringList ProgramEnvironment() const { return {}; }

    // Equal up to the rounding of a trip through premultiplied alpha; fully
    // transparent pixels match whatever their colour.
    static bool SamePicture(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size()) return false;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                if (qAlpha(p) == 0 && qAlpha(q) == 0) continue;
                for (const int shift : {0, 8, 16, 24})
                    if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) > 2)
                        return false;
            }
        }
        return true;
    }

    // _NET_WM_ICON holds width, height and ARGB pixels for each size; the window
    // carries the program's icon when its 32 px image is the program's own.
    bool CarriesProgramIcon(Window window)
    {
        const std::vector<unsigned long> icon = Property(window, "_NET_WM_ICON");
        QImage expected;
        for (const QImage& image : LoadApplicationIconImages())
            if (image.width() == 32) expected = image;
        for (std::size_t at = 0; at + 2 <= icon.size();) {
            const auto width = static_cast<int>(icon[at]), height = static_cast<int>(icon[at + 1]);
            const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
            if (at + 2 + pixels > icon.size()) break;
            if (width == 32 && height == 32) {
                QImage image(width, height, QImage::Format_ARGB32);
                for (std::size_t i = 0; i < pixels; ++i)
                    image.setPixel(static_cast<int>(i % 32), static_cast<int>(i / 32),
                                   static_cast<QRgb>(icon[at + 2 + i]));
                return !expected.isNull() && SamePicture(image, expected);
            }
            at += 2 + pixels;
        }
        return false;
    }

    // The light-blue client area of the play view.
    QRect FindView()
    {
        const QImage screen = Screen(QRect(QPoint(0, 0), kScreen));
        QRect found;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                if (screen.pixel(x, y) == kLightBlue) found |= QRect(x, y, 1, 1);
        return found;
    }

    bool ViewShows(const QImage& expected) { return Screen(view) == expected; }

    // Waits for the light-blue view, then focuses the frame with the pointer over the view.
    Window FocusFrame()
    {
        const bool shown = WaitFor([&] {
            view = FindView();
            QImage blue(view.size(), QImage::Format_RGB32);
            blue.fill(kLightBlue);
            return view.width() > 200 && view.height() > 200 && Screen(view) == blue;
        });
        EXPECT_TRUE(shown) << "no light-blue view";
        const Window frame = FindWindow("Untitled - Tapstorm");
        XDoTool({"mousemove", QString::number(view.center().x()), QString::number(view.center().y())});
        XDoTool({"windowfocus", "--sync", QString::number(frame)});
        return frame;
    }

    QRect view;
};

TEST_F(EndToEnd, PressesShortcutsAndDoubleClicksOnARealServer)
{
    // Light blue at start.
    ASSERT_TRUE(WaitFor([&] {
        view = FindView();
        return view.width() > 200 && view.height() > 200 && Screen(view) == [&] {
            QImage blue(view.size(), QImage::Format_RGB32);
            blue.fill(kLightBlue);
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
    EXPECT_TRUE(WaitFor([&] { return ViewShows(Predicted(view.size(), kScreen, 3)); })) << "three presses";

    // Alt+letter, F6, Shift+F6 and Ctrl+Z cause no reaction of their own; Shift and Ctrl
    // are key-downs and react once each, and the closing plain key once more.
    XDoTool({"key", "--delay", "30", "alt+q", "F6", "shift+F6", "ctrl+z", "b"});
    EXPECT_TRUE(WaitFor([&] { return ViewShows(Predicted(view.size(), kScreen, 6)); }))
        << "no reaction to system or accelerator keys";

    // Ctrl+N wipes to light blue and sets up again.
    XDoTool({"key", "ctrl+n"});
    EXPECT_TRUE(WaitFor([&] { return ViewShows(Predicted(view.size(), kScreen, 0)); })) << "Ctrl+N wipes";

    // A quick double-click draws one shape.
    XDoTool({"click", "--repeat", "2", "--delay", "40", "1"});
    EXPECT_TRUE(WaitFor([&] { return ViewShows(Predicted(view.size(), kScreen, 1)); })) << "double-click reacts once";

    // Alt+F4 closes the program.
    XDoTool({"key", "alt+F4"});
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(EndToEnd, LoneAltHighlightsTheFirstMenuTitleAndTakesTheKeys)
{
    FocusFrame();
    ASSERT_FALSE(view.isEmpty());
    // The menu bar runs along the top of the frame, just above the view.
    const QRect titles(view.left(), std::max(0, view.top() - 22), 120, 18);
    const QImage plain = Screen(titles);

    XDoTool({"key", "alt"});
    EXPECT_TRUE(WaitFor([&] { return Screen(titles) != plain; })) << "a lone Alt shows no mark on the menu bar";

    // While the menu bar has the keyboard, keys that name no menu draw nothing;
    // Escape gives them back to the view, whose next press is its first reaction.
    XDoTool({"key", "--delay", "30", "a", "b", "7", "Escape", "a"});
    EXPECT_TRUE(WaitFor([&] { return ViewShows(Predicted(view.size(), kScreen, 1)); })) << "presses after a lone Alt drew";
    EXPECT_TRUE(WaitFor([&] { return Screen(titles) == plain; })) << "the highlight stays after Escape";
}

class EndToEndStartingWithAMissingFile : public EndToEnd {
protected:
    QStringList ProgramArguments() const override { return {home.filePath("no such file")}; }
};

TEST_F(EndToEndStartingWithAMissingFile, TheStartUpMessageBoxCarriesTheProgramsIcon)
{
    const Window box = FindWindow("^Tapstorm$");
    ASSERT_NE(box, None) << "no message box";
    EXPECT_TRUE(WaitFor([&] { return CarriesProgramIcon(box); }));
}

class EndToEndInGerman : public EndToEnd {
protected:
    QStringList ProgramEnvironment() const override { return {"LANGUAGE=de"}; }

    // A UTF-8 text property such as _NET_WM_NAME; empty when the window has none.
    QString TextProperty(Window window, const char* name)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        QString text;
        if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 16, False,
                               XInternAtom(display, "UTF8_STRING", False), &type, &format, &count, &after,
                               &data) == Success &&
            data && format == 8)
            text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
        if (data) XFree(data);
        return text;
    }
};

TEST_F(EndToEndInGerman, TheWindowTitleIsTheTranslatedOne)
{
    const auto catalogue = CatalogueOf(ReadTsFile(TAPSTORM_SOURCE_DIR "/translations/tapstorm_de.ts"));
    const auto untitled = catalogue.find({"StringTable", "Untitled"});
    ASSERT_NE(untitled, catalogue.end());
    const Window frame = FindWindow(" - Tapstorm$");
    ASSERT_NE(frame, None) << "no window";
    QString title;
    EXPECT_TRUE(WaitFor([&] {
        title = TextProperty(frame, "_NET_WM_NAME");
        return title == untitled->second + " - Tapstorm";
    })) << title.toStdString();
}

class EndToEndUnderAWindowManager : public EndToEnd {
protected:
    bool WantsWindowManager() const override { return true; }
};

TEST_F(EndToEndUnderAWindowManager, RestoredFrameIsCentredAndTheAboutBoxIsAFixedDialog)
{
    const Window frame = FocusFrame();
    ASSERT_NE(frame, None);
    EXPECT_TRUE(CarriesProgramIcon(frame));
    EXPECT_TRUE(HasAtom(Property(frame, "_NET_WM_STATE"), "_NET_WM_STATE_MAXIMIZED_VERT"));

    // Restored: three quarters of the screen's free area, centred, frame and title bar on screen.
    QProcess wmctrl;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", displayName);
    wmctrl.setProcessEnvironment(environment);
    wmctrl.start("wmctrl", {"-i", "-r", QString::number(frame), "-b", "remove,maximized_vert,maximized_horz"});
    ASSERT_TRUE(wmctrl.waitForFinished(5000));
    const QRect expected(128, 96, 768, 576);
    QRect client;
    EXPECT_TRUE(WaitFor([&] {
        client = Geometry(frame);
        return std::abs(client.width() - expected.width()) <= 2 && std::abs(client.height() - expected.height()) <= 2;
    })) << client.width() << "x" << client.height();
    EXPECT_LE((client.center() - expected.center()).manhattanLength(), 40) << client.x() << "," << client.y();
    const std::vector<unsigned long> extents = Property(frame, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
    ASSERT_EQ(extents.size(), 4u);
    EXPECT_GT(extents[2], 0u) << "a title bar";
    const QRect outer = client.adjusted(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]),
                                        static_cast<int>(extents[1]), static_cast<int>(extents[3]));
    EXPECT_TRUE(QRect(QPoint(0, 0), kScreen).contains(outer)) << outer.x() << "," << outer.y();

    // The About box: a dialog over the frame, one fixed size, and neither minimize nor maximize.
    XDoTool({"windowfocus", "--sync", QString::number(frame)});
    XDoTool({"key", "--delay", "100", "alt+h", "a"});
    const Window about = FindWindow("^About Tapstorm$");
    ASSERT_NE(about, None) << "no About box";
    const std::vector<unsigned long> type = Property(about, "_NET_WM_WINDOW_TYPE");
    ASSERT_FALSE(type.empty());
    EXPECT_EQ(type.front(), XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False));
    Window owner = None;
    XGetTransientForHint(display, about, &owner);
    EXPECT_EQ(owner, frame);
    XSizeHints hints{};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(display, about, &hints, &supplied));
    EXPECT_TRUE((hints.flags & PMinSize) && (hints.flags & PMaxSize));
    EXPECT_EQ(hints.min_width, hints.max_width);
    EXPECT_EQ(hints.min_height, hints.max_height);
    // Motif hints: flags, functions, decorations. Functions 8 minimize, 16 maximize;
    // decorations 32 minimize, 64 maximize; the close function is 32.
    const std::vector<unsigned long> motif = Property(about, "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 3u);
    ASSERT_TRUE((motif[0] & 1) && (motif[0] & 2)) << "functions and decorations given";
    EXPECT_EQ(motif[1] & (8 | 16), 0u) << "functions";
    EXPECT_NE(motif[1] & 32, 0u) << "close";
    EXPECT_EQ(motif[2] & (32 | 64), 0u) << "decorations";
    const std::vector<unsigned long> actions = Property(about, "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_FALSE(HasAtom(actions, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
    EXPECT_FALSE(HasAtom(actions, "_NET_WM_ACTION_RESIZE"));
    EXPECT_TRUE(HasAtom(actions, "_NET_WM_ACTION_CLOSE"));
    EXPECT_TRUE(CarriesProgramIcon(about));
}

// The program's options with SDL's disk audio driver, which writes what the
// mixer plays (44.1 kHz, 16-bit stereo) to a file the test reads back. The
// catalogue holds one quiet tone, so anything louder is not one of its files.
class EndToEndWithAudio : public EndToEnd {
protected:
    static constexpr int kToneAmplitude = 2000;

    void PrepareHome() override
    {
        QDir(home.path()).mkpath("sounds");
        WriteWav(home.filePath("sounds/tone.wav").toStdString(), ToneFrames(440, kToneAmplitude, kWavRate * 3));
    }

    QStringList ProgramEnvironment() const override
    {
        return {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + Output()};
    }

    QString Output() const { return home.filePath("audio.raw"); }

    std::vector<std::int16_t> Samples() const
    {
        QFile file(Output());
        if (!file.open(QIODevice::ReadOnly)) return {};
        const QByteArray bytes = file.readAll();
        std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size()) / 2);
        std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
        return samples;
    }

    // Seconds from the first to the last sample louder than the tone, or 0.
    double LouderThanTheTone(const std::vector<std::int16_t>& samples) const
    {
        std::size_t first = samples.size(), last = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (std::abs(samples[i]) <= kToneAmplitude + 500) continue;
            first = std::min(first, i);
            last = i;
        }
        return first < samples.size() ? static_cast<double>(last - first) / (2.0 * kWavRate) : 0.0;
    }

    // The mixer writes the file as it plays: waits until it holds `seconds` more of stereo output.
    bool WaitForMoreOutput(double seconds)
    {
        const std::size_t wanted = Samples().size() + static_cast<std::size_t>(seconds * 2.0 * kWavRate);
        return WaitFor([&] { return Samples().size() >= wanted; });
    }

    static int Loudest(const std::vector<std::int16_t>& samples)
    {
        int peak = 0;
        for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
        return peak;
    }
};

class EndToEndSpeaking : public EndToEndWithAudio {
protected:
    QStringList ProgramArguments() const override { return {"--show-key", "--speak"}; }
};

TEST_F(EndToEndSpeaking, SpeechOnSaysTheLetterThroughTheMixer)
{
    FocusFrame();
    ASSERT_FALSE(view.isEmpty());
    QTest::qWait(1000);  // the names are made a moment after start-up
    XDoTool({"key", "a"});
    double spoken = 0;
    EXPECT_TRUE(WaitFor([&] {
        spoken = LouderThanTheTone(Samples());
        return spoken > 0.15;
    })) << "no speech in the output";
    ASSERT_TRUE(WaitForMoreOutput(1.5)) << "the output stopped";
    spoken = LouderThanTheTone(Samples());
    EXPECT_GT(spoken, 0.15);
    EXPECT_LT(spoken, 1.5) << "a letter's name, not a long sound";
}

class EndToEndSilent : public EndToEndWithAudio {
protected:
    QStringList ProgramArguments() const override { return {"--silent", "--speak", "--show-key"}; }
};

TEST_F(EndToEndSilent, SoundOffIsSilentWhileTheWindowStillChanges)
{
    FocusFrame();
    ASSERT_FALSE(view.isEmpty());
    const QImage blue = Filled(view.size(), kLightBlue);
    XDoTool({"key", "--delay", "100", "a", "b", "Tab", "7"});
    EXPECT_TRUE(WaitFor([&] { return Screen(view) != blue; })) << "the presses drew";
    QTest::qWait(1000);
    EXPECT_EQ(Loudest(Samples()), 0) << "nothing reached the output";
}

}  // namespace
