// The built program under a real X server of the test's own: real key and
// mouse input through xdotool, the screen read back with XGetImage and
// compared with what the engine predicts for the program's fixed clock.

#include "x11fixture.h"

namespace {

constexpr QSize g_screen{1024, 768};

class EndToEnd : public X11Fixture {
protected:
    void SetUp() override
    {
        X11Fixture::SetUp();
        if (IsSkipped()) return;
        StartServer(g_screen);
        StartProgram();
    }

    // The light-blue client area of the play view.
    QRect FindView()
    {
        const QImage screen = Screen(QRect(QPoint(0, 0), g_screen));
        QRect found;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                if (screen.pixel(x, y) == g_lightBlue) found |= QRect(x, y, 1, 1);
        return found;
    }

    bool ViewShows(const QImage& expected) { return Screen(view) == expected; }

    QRect view;
};

TEST_F(EndToEnd, PressesShortcutsAndDoubleClicksOnARealServer)
{
    // Light blue at start.
    ASSERT_TRUE(WaitFor([&] {
        view = FindView();
        return view.width() > 200 && view.height() > 200 && Screen(view) == [&] {
            QImage blue(view.size(), QImage::Format_RGB32);
            blue.fill(g_lightBlue);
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
    EXPECT_TRUE(WaitFor([&] { return ViewShows(Predicted(view.size(), g_screen, 3)); })) << "three presses";

    // Alt+letter, F6, Shift+F6 and Ctrl+Z cause no reaction of their own; Shift and Ctrl
    // are key-downs and react once each, and the closing plain key once more.
    XDoTool({"key", "--delay", "30", "alt+q", "F6", "shift+F6", "ctrl+z", "b"});
    EXPECT_TRUE(WaitFor([&] { return ViewShows(Predicted(view.size(), g_screen, 6)); }))
        << "no reaction to system or accelerator keys";

    // Ctrl+N wipes to light blue and sets up again.
    XDoTool({"key", "ctrl+n"});
    EXPECT_TRUE(WaitFor([&] { return ViewShows(Predicted(view.size(), g_screen, 0)); })) << "Ctrl+N wipes";

    // A quick double-click draws one shape.
    XDoTool({"click", "--repeat", "2", "--delay", "40", "1"});
    EXPECT_TRUE(WaitFor([&] { return ViewShows(Predicted(view.size(), g_screen, 1)); })) << "double-click reacts once";

    // Alt+F4 closes the program.
    XDoTool({"key", "alt+F4"});
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
