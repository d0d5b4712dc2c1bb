// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whatever hides the lock, it comes back: every lock window that was
// hidden, minimized, moved away or taken out of full screen is put back, and
// the keyboard taken again. A window manager that keeps undoing it is
// answered at a calmer pace.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class CLockScreens;
class QWindow;

class CTakeBack : public QObject {
public:
    static constexpr int kRetryMs = 250;  // between take-backs the window manager keeps undoing

    // regrab: takes the keyboard again once anything was put back.
    CTakeBack(const CLockScreens& screens, std::function<void()> regrab);

    // On Wayland the window that lost the keyboard is shown anew each time it is lost.
    void SetWayland(bool wayland) { m_wayland = wayland; }
    // Which lock window has the keyboard now (nullptr for none); whether that changed.
    bool KeyboardAt(QWindow* lockWindow);
    void Soon();
    void Stop();

private:
    void TakeBack();
    void ShowLeftBehindAnew() const;

    const CLockScreens& m_screens;
    std::function<void()> m_regrab;
    QTimer m_soon;  // coalesces the window changes that call for TakeBack
    QElapsedTimer m_since;
    bool m_wayland = false;
    bool m_hasKeyboard = false;          // one of the lock windows has the keyboard focus
    QPointer<QWindow> m_keyboardWindow;  // the lock window that had the keyboard last
    bool m_stopped = false;
};
