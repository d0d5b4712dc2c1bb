// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewfixture.h"

#include "lockwindow.h"
#include "soundcatalogue.h"

#include <QBackingStore>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <chrono>
#include <climits>
#include <functional>

namespace {

// Pairs a named input action with the number of reactions the view should make to it; the test
// compares the seed after the action with SeedAfterPresses for exactly that many reactions, so
// zero means the seed must stay put.
struct InputCase {
    const char* name;
    std::function<void(QWidget*)> act;
    int reactions;
};

// Sends one key event with no text straight through sendEvent, so a test can deliver a release on
// its own or set the autorepeat flag on each event separately.
void SendKey(QWidget* widget, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
             bool autoRepeat = false)
{
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(widget, &event);
}

// Every event lands at the fixed point (20, 20) inside the widget; on a release no button is held,
// otherwise the pressed button is, as Qt reports a release's buttons without the one released.
void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button)
{
    const QPointF at(20, 20);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void DoubleClick(QWidget* widget, Qt::MouseButton button)
{
    // What a widget receives for a quick double-click: the second press arrives as a double-click.
    SendMouse(widget, QEvent::MouseButtonPress, button);
    SendMouse(widget, QEvent::MouseButtonRelease, button);
    // The table expects one reaction for this whole sequence, so the double-click event must not
    // count as a second press.
    SendMouse(widget, QEvent::MouseButtonDblClick, button);
    SendMouse(widget, QEvent::MouseButtonRelease, button);
}

// Ordinary key-downs, including Ctrl or Shift alone, and left or right presses count once each;
// Alt combinations, F10, the middle button, the wheel and lone releases count zero. For example
// CtrlLetter is Ctrl down plus Q down, giving 2.
const InputCase kInputCases[] = {
    {"letter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_A); }, 1},
    {"Tab", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }, 1},
    // Qt Test presses the modifier first: Shift down, then Tab down.
    {"ShiftTab", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier); }, 2},
    {"CtrlAlone", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Control); }, 1},
    {"ShiftAlone", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Shift); }, 1},
    {"CtrlLetter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier); }, 2},
    {"Escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, 1},
    {"Enter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }, 1},
    {"AltLetter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_A, Qt::AltModifier); }, 0},
    {"AltAlone", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Alt, Qt::AltModifier); }, 0},
    {"F10", [](QWidget* w) { QTest::keyClick(w, Qt::Key_F10); }, 0},
    // Ctrl down, Alt down (Ctrl held), then the letter: all ordinary key-downs.
    {"CtrlAltLetter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier); }, 3},
    {"KeyReleaseOnly", [](QWidget* w) { SendKey(w, QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier); }, 0},
    {"AutoRepeatTimesThree",
     [](QWidget* w) {
         // One real press, then two release/press pairs flagged as autorepeat, then a real
         // release: the expected 3 means each autorepeated press counts like a fresh one while no
         // release does.
         SendKey(w, QEvent::KeyPress, Qt::Key_B, Qt::NoModifier);
         for (int i = 0; i < 2; ++i) {
             SendKey(w, QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, true);
             SendKey(w, QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, true);
         }
         SendKey(w, QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier);
     },
     3},
    {"LeftClick", [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }, 1},
    {"RightClick", [](QWidget* w) { QTest::mouseClick(w, Qt::RightButton); }, 1},
    {"MiddleClick", [](QWidget* w) { QTest::mouseClick(w, Qt::MiddleButton); }, 0},
    {"LeftDoubleClick", [](QWidget* w) { DoubleClick(w, Qt::LeftButton); }, 1},
    {"RightDoubleClick", [](QWidget* w) { DoubleClick(w, Qt::RightButton); }, 1},
    {"LeftReleaseOnly", [](QWidget* w) { SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton); }, 0},
    {"Wheel",
     [](QWidget* w) {
         // One wheel notch (angle delta 120 on the vertical axis) with no pixel delta, which must
         // cause no reaction.
         QWheelEvent wheel(QPointF(20, 20), w->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, 120),
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
         QApplication::sendEvent(w, &wheel);
     },
     0},
};

// Runs the view fixture once per entry of kInputCases.
class PlayViewInput : public ViewFixture, public ::testing::WithParamInterface<InputCase> {};

TEST_P(PlayViewInput, ReactsOncePerPressAndNeverOtherwise)
{
    // The expected seed is derived from the seed read here, so the check holds whatever value
    // earlier set-up left behind.
    const std::int32_t before = g_seed;
    GetParam().act(Widget());
    EXPECT_EQ(g_seed, SeedAfterPresses(before, GetParam().reactions, ClientSize(), screen));
    EXPECT_EQ(QApplication::focusWidget(), Widget()) << "the view keeps the keyboard focus";
}

// Each test is named after its case, so every name in the table must be unique and made only of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Events, PlayViewInput, ::testing::ValuesIn(kInputCases),
                         [](const auto& info) { return std::string(info.param.name); });

using PlayView = ViewFixture;

TEST_F(PlayView, SetUpPaintsTheWholeClientAreaLightBlue)
{
    // Checks both the view's own image and a grab of what the widget paints, so a stale screen
    // would fail even if the image were right.
    EXPECT_EQ(ClientSize(), client);
    EXPECT_TRUE(AllPixels(Image(), kLightBlue));
    EXPECT_TRUE(AllPixels(Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32), kLightBlue));
}

TEST_F(PlayView, ThreePressesDrawWhatTheEnginePredicts)
{
    // The reference engine gets the same client and screen sizes, so equal seeds must give
    // identical pixels.
    CReferenceEngine reference(client, screen);
    SeedRandom(static_cast<std::int32_t>(kFixedClock));
    ASSERT_EQ(g_seed, static_cast<std::int32_t>(kFixedClock)) << "the set-up seeds from the clock";
    for (int i = 0; i < 3; ++i) {
        // A fresh copy before each press makes the comparison show that every single press changed
        // the image.
        const QImage before = Image().copy();
        QTest::keyClick(Widget(), Qt::Key_Space);
        EXPECT_NE(Image(), before) << "press " << i;
    }
    // Reseeding with the value the view started from lets the reference replay the same random
    // sequence, so three reference presses must match three real ones.
    SeedRandom(static_cast<std::int32_t>(kFixedClock));
    for (int i = 0; i < 3; ++i) reference.ReactToPress();
    EXPECT_EQ(Image(), reference.m_surface.Image());
    // Lets the pending paint reach the widget before it is grabbed.
    QCoreApplication::processEvents();
    EXPECT_EQ(Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32), reference.m_surface.Image())
        << "the screen shows the window's image";
}

// What Qt flushes to the display is the window image itself: presses reach the
// backing store without a copy, and a resize hands the pixels back and forth intact.
TEST_F(PlayView, PressesReachTheBackingStoreWithoutACopy)
{
    // Reads the pixels Qt will flush, straight from the backing store's image, cropped to the
    // client size because the store may be larger than the client area.
    const auto shown = [this] {
        const auto* store = static_cast<const QImage*>(Widget()->backingStore()->paintDevice());
        return store->copy(QRect(QPoint(0, 0), ClientSize())).convertToFormat(QImage::Format_RGB32);
    };
    QCoreApplication::processEvents();
    CReferenceEngine reference(client, screen);
    // The same seed 7 for the reference and for the view makes one press draw the same shape in
    // both.
    SeedRandom(7);
    reference.ReactToPress();
    SeedRandom(7);
    // A live reference to the surface's counters, with a snapshot taken before the press, so the
    // differences count only what this press caused.
    CWindowSurface::CopyCounts& copies = view.Surface()->Copies();
    const CWindowSurface::CopyCounts before = copies;
    QTest::keyClick(Widget(), Qt::Key_Space);
    QCoreApplication::processEvents();
    // An unchanged count of copies into the backing store shows the press drew directly into the
    // store's memory.
    EXPECT_EQ(copies.toBackingStore, before.toBackingStore);
    EXPECT_GT(copies.toServer, before.toServer);
    // Fewer bytes flushed than a whole client area holds shows only the changed region was sent.
    EXPECT_LT(copies.toServer - before.toServer, CWindowSurface::BytesOf(view.GetClientRect())) << "only the change is flushed";
    EXPECT_EQ(shown(), reference.m_surface.Image());

    // Grows the window by 20 by 10; a press after the resize must still show in the store, and the
    // image must not be left all light blue.
    Widget()->resize(client + QSize(20, 10));
    QCoreApplication::processEvents();
    QTest::keyClick(Widget(), Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), Image());
    EXPECT_FALSE(AllPixels(Image(), kLightBlue));
}

// Qt can replace its backing store without an event the view sees first (a
// change of scale on the same screen): the next press must not draw into the
// memory it let go of, and the next paint starts afresh.
TEST_F(PlayView, ABackingStoreReplacedWithoutNoticeIsNotDrawnInto)
{
    // A first press with events processed lets the surface start sharing the backing store, which
    // the assertion confirms.
    QCoreApplication::processEvents();
    QTest::keyClick(Widget(), Qt::Key_Space);
    QCoreApplication::processEvents();
    ASSERT_TRUE(view.Surface()->IsShared());
    QBackingStore* store = Widget()->backingStore();
    const QSize size = store->size();
    // Resizing the store directly, with no resize of the widget, makes Qt swap its memory while
    // the view hears nothing first.
    store->resize(size + QSize(64, 64));
    for (int i = 0; i < 5; ++i) QTest::keyClick(Widget(), Qt::Key_Space);
    // Five presses later the surface must have stopped sharing rather than drawing into the
    // released memory.
    EXPECT_FALSE(view.Surface()->IsShared());
    QCoreApplication::processEvents();
    const auto* shown = static_cast<const QImage*>(store->paintDevice());
    // After the next paint the store must show the view's image again.
    EXPECT_EQ(shown->copy(QRect(QPoint(0, 0), ClientSize())).convertToFormat(QImage::Format_RGB32), Image());
}

TEST_F(PlayView, AnyChangeOfSizeRepaintsAllLightBlue)
{
    // Successive sizes change first the height and then the width, so a change in either dimension
    // is covered.
    for (QSize size : {QSize(320, 200), QSize(320, 260), QSize(200, 260)}) {
        // Five clicks before each resize, checked by the assertion, ensure the all-light-blue
        // result comes from the repaint and not from an empty image.
        for (int i = 0; i < 5; ++i) QTest::mouseClick(Widget(), Qt::LeftButton);
        ASSERT_FALSE(AllPixels(Image(), kLightBlue));
        Widget()->resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(ClientSize(), size);
        EXPECT_TRUE(AllPixels(Image(), kLightBlue)) << size.width() << "x" << size.height();
    }
}

// A parent turning Bedtime on or off sees the new background at once, over
// the whole view; options that keep the background leave the shapes alone.
TEST_F(PlayView, ANewBackgroundRepaintsTheWholeViewAtOnce)
{
    // The Bedtime background, converted by the same function the view uses for its pixels.
    const QRgb night = PixelFromColour(RGB(16, 24, 64));
    for (int i = 0; i < 5; ++i) QTest::keyClick(Widget(), Qt::Key_Space);
    const QImage drawn = Image().copy();
    // Turning on bold alone keeps the background, so the drawn shapes must stay untouched.
    view.ApplyPlayOptions({.bold = true});
    QCoreApplication::processEvents();
    EXPECT_EQ(Image(), drawn);
    view.ApplyPlayOptions({.bold = true, .bedtime = true});
    QCoreApplication::processEvents();
    EXPECT_TRUE(AllPixels(Image(), night));
    EXPECT_TRUE(AllPixels(Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32), night));
    // A later repaint wipes to the night blue too.
    for (int i = 0; i < 5; ++i) QTest::keyClick(Widget(), Qt::Key_Space);
    ASSERT_FALSE(AllPixels(Image(), night));
    // Invalidating everything and updating at once forces a full repaint, which must wipe to the
    // night colour and not light blue.
    view.Invalidate(true);
    view.UpdateWindow();
    EXPECT_TRUE(AllPixels(Image(), night));
    // Empty options turn Bedtime off again, and the whole view returns to light blue.
    view.ApplyPlayOptions({});
    QCoreApplication::processEvents();
    EXPECT_TRUE(AllPixels(Image(), kLightBlue));
}

TEST_F(PlayView, AShapeSurvivesARepaintOfAnotherPart)
{
    // One press draws a shape; repainting only the 10 by 10 corner must leave the image exactly as
    // drawn.
    QTest::keyClick(Widget(), Qt::Key_A);
    const QImage drawn = Image().copy();
    Widget()->repaint(0, 0, 10, 10);
    EXPECT_EQ(Image(), drawn) << "only invalidated parts are repainted";
}

TEST_F(PlayView, SecondSetUpWipesAndMakesEverythingAfresh)
{
    // A temporary folder with a sounds subfolder holding three empty wav files becomes the working
    // directory, and the first set-up adds exactly those three sounds.
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("sounds"));
    for (const char* name : {"a.wav", "b.wav", "c.wav"}) {
        QFile file(folder.path() + "/sounds/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));

    const std::int32_t countBefore = g_soundCount;
    view.OnInitialUpdate();
    view.UpdateWindow();
    EXPECT_EQ(g_soundCount, countBefore + 3);
    // Eight presses and a white canvas leave state that a second set-up must visibly replace.
    for (int i = 0; i < 8; ++i) QTest::keyClick(Widget(), Qt::Key_A);
    view.m_canvasBitmap.Image()->fill(Qt::white);
    // Keeps the old font pointer to show the second set-up makes a new font.
    const QFont* oldFont = view.m_glyphFont.Font();

    // The second set-up must reseed from the fixed clock, not add the same folder again, and make
    // a fresh screen-sized black canvas and a new font.
    view.OnInitialUpdate();
    EXPECT_EQ(g_seed, static_cast<std::int32_t>(kFixedClock)) << "reseeded";
    EXPECT_EQ(g_soundCount, countBefore + 3) << "the same folder is not added again";
    ASSERT_NE(view.m_canvasBitmap.Image(), nullptr);
    EXPECT_EQ(view.m_canvasBitmap.Image()->size(), screen);
    EXPECT_TRUE(AllPixels(*view.m_canvasBitmap.Image(), 0xFF000000)) << "a fresh black canvas";
    ASSERT_NE(view.m_glyphFont.Font(), nullptr);
    EXPECT_NE(view.m_glyphFont.Font(), oldFont);
    QCoreApplication::processEvents();
    EXPECT_TRUE(AllPixels(Image(), kLightBlue)) << "wiped";
    // Restores the working directory for the tests that follow.
    QDir::setCurrent(previous);
}

TEST_F(PlayView, CanvasFollowsTheRealScreenSize)
{
    // Removing the override makes the canvas take the system metrics, which must equal the primary
    // screen's size in device pixels, rounded up.
    SetScreenSizeOverride(std::nullopt);
    view.OnInitialUpdate();
    ASSERT_NE(view.m_canvasBitmap.Image(), nullptr);
    EXPECT_EQ(view.m_canvasBitmap.Image()->width(), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(view.m_canvasBitmap.Image()->height(), GetSystemMetrics(SM_CYSCREEN));
    const QScreen* primary = QGuiApplication::primaryScreen();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), qCeil(primary->size().width() * primary->devicePixelRatio()));
}

TEST_F(PlayView, AnAbsurdScreenSizeLeavesPressesHarmless)
{
    // Too big for any image: no allocation is even tried.
    SetScreenSizeOverride(QSize(INT_MAX, INT_MAX));
    view.OnInitialUpdate();
    view.UpdateWindow();
    for (int i = 0; i < 30; ++i) QTest::keyClick(Widget(), Qt::Key_A);
    // Thirty presses on a set-up whose canvas could not be made must leave the window's size
    // unchanged.
    EXPECT_EQ(ClientSize(), client);
}

TEST_F(PlayView, AWindowLargerThanTheCanvasMatchesTheEngine)
{
    // The 120 by 90 screen is smaller than the client area, so shapes are drawn from a canvas
    // smaller than the window.
    const QSize smallScreen(120, 90);
    SetScreenSizeOverride(smallScreen);
    view.OnInitialUpdate();
    view.UpdateWindow();
    CReferenceEngine reference(client, smallScreen);
    for (int i = 0; i < 20; ++i) QTest::keyClick(Widget(), Qt::Key_A);
    // The view's presses run on the seed set by OnInitialUpdate, so only the reference needs
    // reseeding to the fixed clock.
    SeedRandom(static_cast<std::int32_t>(kFixedClock));
    for (int i = 0; i < 20; ++i) reference.ReactToPress();
    EXPECT_EQ(Image(), reference.m_surface.Image());
}

// A play window with Fade Old Shapes on: its own timer fades a press's shape
// on the screen, FadeAway takes everything to light blue, and a calm window's
// timer stops. `window` shows what `engine` draws.
void ExpectFadingOnTheWindowTimer(CWnd& window, CPlayEngine& engine, UINT_PTR timer)
{
    // True when the image equals an RGB32 image of the same size filled with light blue.
    const auto allLightBlue = [](const QImage& image) {
        QImage blue(image.size(), QImage::Format_RGB32);
        blue.fill(kLightBlue);
        return image == blue;
    };
    using namespace std::chrono_literals;
    QWidget* widget = window.Widget();
    // Crops the backing store to the window's client rectangle, so it shows what reaches the
    // screen.
    const auto shown = [&] {
        const auto* store = static_cast<const QImage*>(widget->backingStore()->paintDevice());
        const RECT client = window.GetClientRect();
        return store->copy(QRect(0, 0, client.right, client.bottom)).convertToFormat(QImage::Format_RGB32);
    };
    // A live reference to the surface image, so the waits below see each change the timer makes.
    const QImage& image = window.Surface()->Image();
    QTest::keyClick(widget, Qt::Key_Space);
    QCoreApplication::processEvents();
    const QImage drawn = image.copy();
    ASSERT_FALSE(allLightBlue(drawn));
    // With no further input, the image must change within two seconds, which only the window's own
    // fade timer can cause.
    EXPECT_TRUE(QTest::qWaitFor([&] { return image != drawn; }, 2000)) << "faded on the window's timer";
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), image) << "what faded is on the screen";

    // Fading everything away with no delay must reach all light blue within two seconds.
    engine.FadeAway(0ms);
    EXPECT_TRUE(QTest::qWaitFor([&] { return allLightBlue(image); }, 2000));
    // Waits two fade passes so any further tick would have run; then the screen must match the
    // image, and KillTimer must fail because the timer already stopped.
    QTest::qWait(2 * static_cast<int>(Fader::kPassTime.count()));
    EXPECT_EQ(shown(), image);
    EXPECT_FALSE(window.KillTimer(timer)) << "the timer stopped once calm";
}

TEST_F(PlayView, FadesOldShapesOnItsTimer)
{
    // The view serves as both the window and the engine here.
    view.ApplyPlayOptions({.fade = true});
    ExpectFadingOnTheWindowTimer(view, view, CTapstormView::kFadeTimer);
}

TEST_F(PlayView, WithoutFadingAShapeStaysAndNoTimerRuns)
{
    // Without the fade option, waiting two fade passes must leave the shape unchanged, and no fade
    // timer exists to kill.
    QTest::keyClick(Widget(), Qt::Key_Space);
    const QImage drawn = Image().copy();
    QTest::qWait(2 * static_cast<int>(Fader::kPassTime.count()));
    EXPECT_EQ(Image(), drawn);
    EXPECT_FALSE(view.KillTimer(CTapstormView::kFadeTimer));
}

TEST_F(PlayView, TheLockWindowFadesToo)
{
    // A lock window with no parent, sized like the view's client area and shown; fading is tested
    // only after it is exposed and set up for the screen.
    CLockWindow window(nullptr);
    window.Create(nullptr);
    window.Widget()->resize(client);
    window.ShowWindow(SW_SHOW);
    window.SetUp(screen);
    window.UpdateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.Widget()));
    QCoreApplication::processEvents();
    window.ApplyPlayOptions({.fade = true});
    ExpectFadingOnTheWindowTimer(window, window, CLockWindow::kFadeTimer);
}

}  // namespace
