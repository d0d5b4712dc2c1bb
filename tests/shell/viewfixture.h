// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A play view in its own top-level window with a fixed clock and screen size,
// plus a bare engine that predicts what the view should show.

#include "random.h"
#include "systemmetrics.h"
#include "tapstormview.h"
#include "windowsurface.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

constexpr QRgb kLightBlue = PixelFromColour(kBackgroundColour);  // as an RGB32 pixel
constexpr std::int64_t kFixedClock = 1234567;

inline std::int64_t FixedClock()
{
    return kFixedClock;
}

// Exposes the view's canvas to the tests.
class CInspectableView : public CTapstormView {
public:
    using CPlayEngine::m_canvasBitmap;
    using CPlayEngine::m_canvasDC;
    using CPlayEngine::m_glyphFont;
};

// The engine alone, drawing on a surface of the given size that starts light blue.
class CReferenceEngine : public CPlayEngine {
public:
    CReferenceEngine(QSize client, QSize screen)
    {
        m_surface.Resize(client.width(), client.height());
        m_surface.Image().fill(kLightBlue);
        CClientDC dc(&m_surface);
        MakeCanvas(dc, screen.width(), screen.height());
    }
    CWindowSurface m_surface;

protected:
    CWindowSurface* ReactionWindow() override { return &m_surface; }
};

// The random state after `presses` reactions from `seed` with the catalogue as it is.
inline std::int32_t SeedAfterPresses(std::int32_t seed, int presses, QSize client, QSize screen)
{
    const std::int32_t saved = g_seed;
    CReferenceEngine reference(client, screen);
    SeedRandom(seed);
    for (int i = 0; i < presses; ++i) reference.ReactToPress();
    const std::int32_t after = g_seed;
    g_seed = saved;
    return after;
}

class ViewFixture : public ::testing::Test {
protected:
    static constexpr QSize screen{640, 480};
    static constexpr QSize client{300, 200};

    void SetUp() override
    {
        SetCalendarClock(&FixedClock);
        SetScreenSizeOverride(screen);
        view.Create(nullptr);
        view.Widget()->resize(client);
        view.ShowWindow(SW_SHOW);
        view.Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.Widget()));
        view.OnInitialUpdate();
        view.UpdateWindow();
    }

    void TearDown() override
    {
        SetScreenSizeOverride(std::nullopt);
        SetCalendarClock(nullptr);
    }

    QWidget* Widget() { return view.Widget(); }
    const QImage& Image() { return view.Surface()->Image(); }
    QSize ClientSize()
    {
        const RECT rect = view.GetClientRect();
        return QSize(rect.right, rect.bottom);
    }

    static bool AllPixels(const QImage& image, QRgb colour)
    {
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (line[x] != colour) return false;
        }
        return true;
    }

    CInspectableView view;
};
