// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The child lock: while it runs, every screen is covered by a lock window,
// every key-down and left or right click draws, close requests are refused
// and, where the display allows it, the desktop's shortcuts are closed. It
// ends only when the grown-up holds Ctrl+Alt+Shift+P for ExitChord::kHoldMs.
// This class runs the parts: the screens covered, the doors closed on each
// kind of session, what they report, the way out and the take-back.

#include "chordwatch.h"
#include "lockreport.h"
#include "lockscreens.h"
#include "locktimings.h"
#include "playoptions.h"
#include "screenandpower.h"
#include "startscreen.h"
#include "takeback.h"
#include "waylandshortcuts.h"
#include "wayouthint.h"
#include "x11hold.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class CLockWindow;
class PlayTime;
class Speech;
class CWatcherLink;
class QWindow;

class CChildLock : public QObject {
    Q_OBJECT
public:
    // onUnlocked runs from the event loop once the chord completes and the
    // grabs are let go; it may destroy the lock (and with it the windows).
    // clock times the chord and the keys still down after it.
    explicit CChildLock(std::function<void()> onUnlocked, LockTimings timings = {},
                        ExitChord::Clock clock = &SteadyMilliseconds);
    // Lets the grabs go and destroys the lock windows.
    ~CChildLock() override;

    // The options every lock window follows, fixed for the lock's life;
    // `note` (what is on) joins the start screen. The spoken names and the
    // play time are the program's, shared with its play view. Call before Start.
    void SetPlayOptions(const PlayOptions& options, const QString& note, const Speech* speech = nullptr,
                        PlayTime* playTime = nullptr);

    // The link to the watcher of a locked run (supervisor.h), or nullptr; call
    // before Start. The lock then tells the watcher when it holds, takes over
    // what a crashed lock left held, and a chord held through the restart counts.
    void SetWatcherLink(CWatcherLink* link) { m_watcher = link; }

    // Covers every screen and starts closing the desktop's doors. The play
    // engine is not set up again: the random stream and sounds go on.
    void Start();

    const LockFacts& Facts() const { return m_report.Facts(); }
    // Changes what is known about the session; the start screen follows.
    void UpdateFacts(const std::function<void(LockFacts&)>& change) { m_report.Update(change); }

    const std::vector<std::unique_ptr<CLockWindow>>& Windows() const { return m_screens.All(); }
    // The window on the primary screen (the start screen's and the keyboard's), or nullptr.
    CLockWindow* PrimaryWindow() const { return m_screens.Primary(); }
    bool NoticeShown() const { return m_report.NoticeShown(); }

    // What the chord timer does; public so tests can drive the chord's clock.
    void PollChord() { m_chord.Poll(); }
    // What the reminder's timer does; public for the same reason.
    void PollWayOutHint() { m_wayOutHint.Poll(); }

    // The way out's keys are still down when the lock ends and would repeat
    // into the window that comes back: until each is let go, its presses are
    // eaten by a filter owned by `owner`.
    void SilenceKeysStillDown(QObject* owner) const { m_chord.SilenceKeysStillDown(owner); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CloseDoors();
    void FollowScreens();
    // Everything that secures one window: the one place a platform adds its part.
    void SecureWindow(CLockWindow& window);
    void OnWindowsRemoved();
    void OnGrabTried(GrabResult result);
    // Tells the watcher, once, that the lock holds.
    void SayLocked();
    void OnFocusWindowChanged(QWindow* focus);
    void OnWindowEvent(QWindow* window, const QEvent* event);
    void OnWidgetEvent(const QEvent* event);
    void OnShortcutsChanged();
    void Unlock();

    std::function<void()> m_onUnlocked;
    LockTimings m_timings;
    QString m_optionsNote;
    CWatcherLink* m_watcher = nullptr;
    bool m_unlocked = false;
    CLockReport m_report;
    CLockScreens m_screens;
    CChordWatch m_chord;
    CWayOutHint m_wayOutHint;
    CX11Hold m_x11;
    CWaylandShortcuts m_shortcuts;
    CScreenAndPowerKeys m_screenAndPower;
    CTakeBack m_takeBack;
};
