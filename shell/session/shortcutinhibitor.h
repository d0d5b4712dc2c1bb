// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QWindow;
class ShortcutsInhibitorProxy;
struct wl_surface;

// Asks a Wayland compositor to hand every key to one window, its own shortcuts
// (Super, Alt+Tab, launchers) included, while that window has the keyboard.
//
// One object per window. It asks as soon as the window has a surface, again
// whenever the window is shown anew, and again a moment after the compositor
// takes the keyboard back (a user's escape key, a policy), so a lock stays a
// lock. Off a native Wayland session (X11, Xwayland, offscreen) it does
// nothing and reports NotOffered: an X11 grab is a different matter, and one
// taken under Xwayland does not stop the compositor's shortcuts.
class CShortcutInhibitor : public QObject {
    Q_OBJECT
public:
    enum class State {
        NotOffered,  // not a Wayland session, or the compositor lacks the protocol
        Requested,   // asked, no answer yet (a compositor may ask the user first)
        Active,      // the compositor's shortcuts reach this window as plain keys
        Inactive,    // the compositor took them back; asking again shortly
    };
    Q_ENUM(State)

    // How long to wait after the compositor takes the keyboard back before
    // asking again; it keeps a compositor that refuses at once from being
    // asked in a tight loop.
    static constexpr int kAskAgainMs = 2000;

    explicit CShortcutInhibitor(QWindow* window, QObject* parent = nullptr);
    ~CShortcutInhibitor() override;

    State GetState() const { return m_state; }
    // True once the compositor granted the request and has since taken it back
    // without granting it again.
    bool IsPaused() const { return m_wasActive && m_state != State::Active; }

    // Whether the compositor of this session offers the protocol at all.
    static bool IsOffered();

signals:
    void StateChanged(CShortcutInhibitor::State state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Ask();
    void Drop();
    void SetState(State state);
    void OnActive();
    void OnInactive();

    QPointer<QWindow> m_window;
    std::unique_ptr<ShortcutsInhibitorProxy> m_proxy;
    wl_surface* m_surface = nullptr;
    State m_state = State::NotOffered;
    bool m_wasActive = false;
    QTimer m_askAgain;
};
