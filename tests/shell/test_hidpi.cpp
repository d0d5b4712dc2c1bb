// SPDX-License-Identifier: GPL-3.0-or-later
// The play view on a display scaled by two (QT_SCALE_FACTOR=2): it works in
// device pixels, so shapes are crisp and the canvas is the screen's device size.

#include "viewfixture.h"

#include <QScreen>

namespace {

TEST(HighDpiView, WorksInDevicePixels)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Every size check below doubles logical sizes, so the test stops at once when the environment
    // does not give a device pixel ratio of exactly two.
    ASSERT_EQ(screen->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    SetCalendarClock(&FixedClock);
    // `screen->size()` is in logical pixels; doubling it gives the device size, which the system
    // metrics are expected to report.
    const QSize screenDevice = screen->size() * 2;
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screenDevice.width());
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), screenDevice.height());

    CInspectableView view;
    view.Create(nullptr);
    view.Widget()->resize(150, 100);
    view.ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.Widget()));
    view.OnInitialUpdate();
    view.UpdateWindow();
    // The widget was resized to 150 by 100 logical pixels, so a 300 by 200 client rectangle means
    // the view reports device pixels.
    EXPECT_EQ(view.GetClientRect(), (RECT{0, 0, 300, 200}));
    ASSERT_NE(view.m_canvasBitmap.Image(), nullptr);
    // The canvas covers the whole screen in device pixels, not just the client area.
    EXPECT_EQ(view.m_canvasBitmap.Image()->size(), screenDevice);

    for (int i = 0; i < 3; ++i) QTest::keyClick(view.Widget(), Qt::Key_A);
    // The reference gets the same client and screen sizes and the fixed clock's value as its seed,
    // so its three presses should draw what the three A keys drew in the view.
    CReferenceEngine reference(QSize(300, 200), screenDevice);
    SeedRandom(static_cast<std::int32_t>(kFixedClock));
    for (int i = 0; i < 3; ++i) reference.ReactToPress();
    EXPECT_EQ(view.Surface()->Image(), reference.m_surface.Image());
    // Pending paint events run before the grab, so the grab shows the latest surface.
    QCoreApplication::processEvents();
    // The grab's format can differ from the surface's; converting to RGB32 makes the comparison
    // one of pixels.
    const QImage shown = view.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.size(), QSize(300, 200));
    EXPECT_EQ(shown, reference.m_surface.Image()) << "pixel for pixel, unscaled";
    // The fixed clock is cleared so later tests see the real calendar.
    SetCalendarClock(nullptr);
}

}  // namespace
