// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The child lock: while it runs, every screen is covered by a lock window,
// every key-down and left or right click draws, close requests are refused
// and, where the display allows it, the desktop's shortcuts are closed. It
// ends only when the grown-up holds Ctrl+Alt+Shift+P for ExitChord::kHoldMs.

#include "exitchord.h"
#include "playoptions.h"
#include "startscreen.h"
#include "x11grab.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CIdleInhibitor;
class CInputHierarchyWatch;
class CLockWindow;
class CPowerKeyInhibitor;
class CWatcherLink;
class CWaylandKeysDown;
class QScreen;
class QWindow;

// Milliseconds on the steady clock: what the chord is timed by outside tests.
std::int64_t SteadyMilliseconds();

// How long the start screen shows, when an unlocked keyboard is reported on
// stderr, and how long the way out is held.
struct LockTimings {
    int noticeMs = 5000;
    int verdictMs = 1000;
    int holdMs = int(ExitChord::kHoldMs);
};

// The usual timings, or for end-to-end tests shorter ones from
// TAPSTORM_LOCK_TIMINGS="<notice ms>,<verdict ms>[,<hold ms>]" (ignored unless
// all are numbers, the hold above 0).
LockTimings LockTimingsFromEnvironment();

class CChildLock : public QObject {
    Q_OBJECT
public:
    static constexpr int kGrabRetryMs = 250;  // while another client holds a grab
    static constexpr int kChordPollMs = 40;
    static constexpr int kTakeBackRetryMs = 250;  // between take-backs the window manager keeps undoing
    static constexpr int kTakeOverMs = 1000;      // for a crashed lock's grabs to go once let go

    // onUnlocked runs from the event loop once the chord completes and the
    // grabs are let go; it may destroy the lock (and with it the windows).
    // clock times the chord and the keys still down after it.
    explicit CChildLock(std::function<void()> onUnlocked, LockTimings timings = {},
                        ExitChord::Clock clock = &SteadyMilliseconds);
    // Lets the grabs go and destroys the lock windows.
    ~CChildLock() override;

    // The options every lock window follows, fixed for the lock's life;
    // `note` (what is on) joins the start screen. Call before Start.
    void SetPlayOptions(const PlayOptions& options, const QString& note);

    // The link to the watcher of a locked run (supervisor.h), or nullptr; call
    // before Start. The lock then tells the watcher when it holds, takes over
    // what a crashed lock left held, and a chord held through the restart counts.
    void SetWatcherLink(CWatcherLink* link) { m_watcher = link; }

    // Covers every screen (in the toy's own session, where the compositor
    // spreads every window over all monitors, one window covers them all) and
    // starts closing the desktop's doors. The play
    // engine is not set up again: the random stream and sounds go on.
    void Start();

    const LockFacts& Facts() const { return m_facts; }
    // Changes what is known about the session; the start screen follows.
    void UpdateFacts(const std::function<void(LockFacts&)>& change);

    const std::vector<std::unique_ptr<CLockWindow>>& Windows() const { return m_windows; }
    // The window on the primary screen (the start screen's and the keyboard's), or nullptr.
    CLockWindow* PrimaryWindow() const;
    bool NoticeShown() const { return m_noticeShown; }

    // What the chord timer does; public so tests can drive the chord's clock.
    void PollChord();

    // The way out's keys are still down when the lock ends and would repeat
    // into the window that comes back: until each is let go, its presses are
    // eaten by a filter owned by `owner`.
    void SilenceKeysStillDown(QObject* owner) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddWindow(QScreen* screen);
    // The own session's one window, made anew when monitors come or go.
    void CoverLayout();
    void AskForPowerKeys();
    void AskForScreenOn();
    void RemoveWindow(QScreen* screen);
    // Everything that secures one window: the one place a platform adds its part.
    void SecureWindow(CLockWindow& window);
    void TryGrab();
    // The grabs a crashed lock's connection still holds are let go while the
    // input is bridged (CX11InputBridge), and taken for `target` at once.
    GrabResult TakeOverFromHolder(QWindow* target);
    void ReleaseGrab();
    // Tells the watcher, once, that the lock holds.
    void SayLocked();
    // The keys down now, as the display says: the X server's keymap, or on
    // Wayland the keys down when a lock window last gained the keyboard.
    std::vector<std::uint32_t> KeysDownOnDisplay() const;
    void LearnKeysDown();
    void OnFocusWindowChanged(QWindow* focus);
    bool IsLockWindow(const QWindow* window) const;
    // Puts back every lock window that was hidden, minimized, moved away or
    // taken out of full screen, and takes the keyboard again. On Wayland the
    // window that lost the keyboard is shown anew each time it is lost.
    void TakeBack();
    void TakeBackSoon();
    void OnWindowEvent(QWindow* window, const QEvent* event);
    void OnWidgetEvent(const QEvent* event);
    void ShowFacts();
    void ReportIfNotLocked();
    void OnShortcutsChanged();
    void Unlock();

    std::function<void()> m_onUnlocked;
    PlayOptions m_options;
    QString m_optionsNote;
    ExitChord::Clock m_clock;
    ExitChord m_chord;
    LockFacts m_facts;
    std::vector<std::unique_ptr<CLockWindow>> m_windows;
    std::unique_ptr<CIdleInhibitor> m_idle;  // the screen kept on while locked
    std::unique_ptr<CPowerKeyInhibitor> m_powerKeys;  // logind kept off the power keys while locked
    std::unique_ptr<CWaylandKeysDown> m_waylandKeys;
    std::unique_ptr<CInputHierarchyWatch> m_devices;  // a master device made while locked is grabbed too
    bool m_paused = false;                   // the compositor took its shortcuts back
    CWatcherLink* m_watcher = nullptr;
    bool m_rootGrab = false;         // X11 grabs held on the root before a lock window could hold them
    bool m_chordCarriesOver = false; // restarted: a chord already held counts from the start
    QPointer<QWindow> m_grabWindow;  // the window holding the X11 grabs
    QTimer m_grabSoon;               // coalesces grab attempts; repeats while they fail
    bool m_grabsTurnedOff = false;   // Qt will never grab: no attempt is made again
    QTimer m_takeBackSoon;           // coalesces the window changes that call for TakeBack
    QElapsedTimer m_sinceTakeBack;
    bool m_hasKeyboard = false;      // one of the lock windows has the keyboard focus
    QPointer<QWindow> m_keyboardWindow;  // the lock window that had the keyboard last
    QTimer m_chordTimer;
    QTimer m_noticeTimer;
    QTimer m_verdictTimer;
    LockTimings m_timings;
    bool m_noticeShown = true;
    bool m_reported = false;
    bool m_saidNotLocked = false;  // stderr last said the keyboard is not locked
    bool m_unlocked = false;
};
