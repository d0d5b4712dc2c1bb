// SPDX-License-Identifier: GPL-3.0-or-later
// The lock on two screens (offscreen, set up by twoscreens.json): one window
// per screen on a desktop, one window in the toy's own session, whose
// compositor spreads every window over the whole layout anyway.

#include "appfixture.h"
#include "childlock.h"
#include "lockwindow.h"
#include "overlay.h"
#include "startscreen.h"

#include <QGuiApplication>

namespace {

using OwnSession = AppFixture;

TEST_F(OwnSession, OneWindowForTheWholeLayoutInsteadOfOnePerScreen)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "runs with the offscreen platform's two-screen set-up";
    const QByteArray saved = qgetenv("XDG_CURRENT_DESKTOP");
    const struct {
        const char* desktops;
        size_t windows;
    } cases[] = {{"Tapstorm-Kiosk", 1}, {"sway", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktops);
        qputenv("XDG_CURRENT_DESKTOP", c.desktops);
        ASSERT_TRUE(Start({"--child-lock"}));
        EXPECT_EQ(app->ChildLock()->Windows().size(), c.windows);
        EXPECT_EQ(app->ChildLock()->PrimaryWindow()->Screen(), QGuiApplication::primaryScreen());
        Stop();
    }
    qputenv("XDG_CURRENT_DESKTOP", saved);
}

// The one window spans both screens: the start note, the bar, the corner
// mark and the reminder of the way out each keep to the first screen, in text a parent reads from a metre.
TEST_F(OwnSession, MarksKeepToTheFirstScreenInReadableText)
{
    const QByteArray saved = qgetenv("XDG_CURRENT_DESKTOP");
    qputenv("XDG_CURRENT_DESKTOP", "Tapstorm-Kiosk");
    ASSERT_TRUE(Start({"--child-lock"}));
    CLockWindow* window = app->ChildLock()->PrimaryWindow();
    ASSERT_NE(window, nullptr);
    // As the kiosk compositor does: the window over the whole layout.
    window->Widget()->setGeometry(QGuiApplication::primaryScreen()->virtualGeometry());
    window->SetCornerMark(QStringLiteral("Lock paused"));
    window->SetProgress(0.5);
    window->SetWayOutHint(QStringLiteral("To leave, hold the keys"));
    const QRect firstScreen = QGuiApplication::primaryScreen()->geometry();
    const QList<QWidget*> marks = window->Widget()->findChildren<QWidget*>();
    ASSERT_EQ(marks.size(), 4);
    for (const QWidget* mark : marks) {
        SCOPED_TRACE(mark->metaObject()->className());
        EXPECT_TRUE(mark->isVisible());
        EXPECT_TRUE(firstScreen.contains(mark->geometry()))
            << mark->x() << "," << mark->y() << " " << mark->width() << "x" << mark->height();
        EXPECT_GE(QFontInfo(mark->font()).pixelSize(), 16);
    }
    Stop();
    qputenv("XDG_CURRENT_DESKTOP", saved);
}

}  // namespace
