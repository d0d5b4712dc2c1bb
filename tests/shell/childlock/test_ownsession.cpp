// SPDX-License-Identifier: GPL-3.0-or-later
// The lock on two screens (offscreen, set up by twoscreens.json): one window
// per screen on a desktop, one window in the toy's own session, whose
// compositor spreads every window over the whole layout anyway.

#include "appfixture.h"
#include "childlock/childlock.h"
#include "childlock/lockwindow.h"
#include "childlock/startscreen.h"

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

}  // namespace
