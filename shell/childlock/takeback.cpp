// SPDX-License-Identifier: GPL-3.0-or-later
#include "takeback.h"

#include "lockscreens.h"
#include "lockwindow.h"
#include "shortcutinhibitor.h"

#include <QScreen>
#include <QWindow>

CTakeBack::CTakeBack(const CLockScreens& screens, std::function<void()> regrab)
    : m_screens(screens), m_regrab(std::move(regrab))
{
    m_soon.setSingleShot(true);
    connect(&m_soon, &QTimer::timeout, this, &CTakeBack::TakeBack);
}

bool CTakeBack::KeyboardAt(QWindow* lockWindow)
{
    const bool hasKeyboard = lockWindow != nullptr;
    if (hasKeyboard == m_hasKeyboard) return false;
    m_hasKeyboard = hasKeyboard;
    if (hasKeyboard) m_keyboardWindow = lockWindow;
    return true;
}

void CTakeBack::Soon()
{
    const bool justTookBack = m_since.isValid() && m_since.elapsed() < kRetryMs;
    if (!m_soon.isActive()) m_soon.start(justTookBack ? kRetryMs : 0);
}

void CTakeBack::Stop()
{
    m_stopped = true;
    m_soon.stop();
}

void CTakeBack::TakeBack()
{
    if (m_stopped) return;
    if (!m_hasKeyboard && m_wayland) ShowLeftBehindAnew();
    bool tookBack = m_screens.PutBackDisplaced();
    CLockWindow* primary = m_screens.Primary();
    if (!m_hasKeyboard && primary) {
        primary->CoverScreen();
        tookBack = true;
    }
    if (!tookBack) return;
    m_since.start();
    m_regrab();
}

void CTakeBack::ShowLeftBehindAnew() const
{
    // A Wayland compositor tells a window that it lost the keyboard, not
    // whether it is still shown: a workspace switch leaves it behind unseen,
    // and asking for the focus only marks it urgent. Every loss is answered
    // alike: the window is mapped anew, where the user is. Not while a first
    // request for the shortcuts is unanswered: the compositor may be asking
    // the user (GNOME does), its question has the keyboard, and a new window
    // would ask again.
    CLockWindow* window = m_screens.Find(m_keyboardWindow);
    if (!window) return;
    const CShortcutInhibitor* shortcuts = window->ShortcutInhibitor();
    const bool asking =
        shortcuts && shortcuts->GetState() == CShortcutInhibitor::State::Requested && !shortcuts->IsPaused();
    if (!asking) window->LeftBehind();
}
