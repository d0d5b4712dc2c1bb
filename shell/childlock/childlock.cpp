// SPDX-License-Identifier: GPL-3.0-or-later
#include "childlock.h"

#include "lockwindow.h"
#include "shortcutinhibitor.h"
#include "watcherlink.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

CChildLock::CChildLock(std::function<void()> onUnlocked, LockTimings timings, ExitChord::Clock clock)
    : m_onUnlocked(std::move(onUnlocked)), m_timings(timings),
      m_report([this](const QString& text) { m_screens.ShowNotice(text); },
               [this] { m_x11.LetGoOfRootUnlessHeld(); }),
      m_screens(
          this, [this](CLockWindow& window) { SecureWindow(window); }, [this] { OnWindowsRemoved(); }),
      m_chord(
          std::move(clock), timings.holdMs, [this] { Unlock(); },
          [this](double progress) { m_screens.SetProgress(progress); }),
      m_wayOutHint(m_chord.Clock(), [this](bool shown) { m_screens.ShowWayOutHint(shown ? WayOutText() : QString()); }),
      m_x11({.target = [this] { return m_screens.PrimaryHandle(); },
             .held =
                 [this](bool first) {
                     SayLocked();
                     // From now on every key comes here, its release included.
                     if (first) m_chord.LearnKeysDown();
                 },
             .tried = [this](GrabResult result) { OnGrabTried(result); }}),
      m_shortcuts(m_report, [this] { SayLocked(); }), m_screenAndPower(m_report),
      m_takeBack(m_screens, [this] { m_x11.Soon(); })
{
}

CChildLock::~CChildLock()
{
    // Windows about to go report their hiding: nothing is to be taken back.
    m_unlocked = true;
    m_chord.Stop();
    m_wayOutHint.Stop();
    m_takeBack.Stop();
    m_x11.Shut();
    m_screens.Clear();
    m_screenAndPower.LetScreenGo();
    m_screenAndPower.LetPowerKeysGo();
}

void CChildLock::SetPlayOptions(const PlayOptions& options, const QString& note, const Speech* speech,
                                PlayTime* playTime)
{
    m_screens.SetPlayOptions(options, speech, playTime);
    m_optionsNote = note;
}

void CChildLock::Start()
{
    LockFacts facts = FactsOfThisSession();
    facts.optionsNote = m_optionsNote;
    m_report.SetFacts(facts);
    m_takeBack.SetWayland(facts.session == LockFacts::Session::Wayland);
    CloseDoors();
    FollowScreens();
    m_chord.LearnKeysDown();
    m_report.Show();
    // Nothing to hold on other platforms (offscreen tests): the lock is as up as it gets.
    if (facts.session != LockFacts::Session::X11 && facts.session != LockFacts::Session::Wayland) SayLocked();
    m_report.StartTimers(m_timings);
}

void CChildLock::CloseDoors()
{
    const LockFacts::Session session = Facts().session;
    m_chord.Start(session == LockFacts::Session::Wayland, m_watcher && m_watcher->Restarted());
    if (session == LockFacts::Session::Xwayland)
        CLockReport::Say(ChildLock::tr("child lock: other screens may stay uncovered: running through Xwayland"));
    // Under the watcher the keyboard and pointer are held before any window shows.
    if (session == LockFacts::Session::X11) m_x11.Start(m_watcher);
    m_screenAndPower.AskForScreenOn();
    m_screenAndPower.AskForPowerKeys();
}

void CChildLock::FollowScreens()
{
    if (Facts().ownSession)
        CLockReport::Say(
            ChildLock::tr("child lock: in its own session: the keyboard is closed, console switching included"));
    m_screens.Cover(Facts().ownSession);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this] {
        m_report.Show();
        m_x11.Soon();
    });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &CChildLock::OnFocusWindowChanged);
}

void CChildLock::OnFocusWindowChanged(QWindow* focus)
{
    if (!m_takeBack.KeyboardAt(m_screens.Find(focus) ? focus : nullptr)) return;
    if (m_screens.Find(focus)) {
        m_chord.KeyboardBack();
    } else {
        m_chord.ForgetKeys();
        m_wayOutHint.ForgetKeys();
        m_takeBack.Soon();
    }
}

void CChildLock::SecureWindow(CLockWindow& window)
{
    // On X11 one window holds the keyboard and pointer for all of them.
    m_x11.Soon();
    // On Wayland each window asks the compositor for its shortcuts, and lets
    // them go when it goes. The own session's compositor has none to hold back.
    const bool asks = Facts().session == LockFacts::Session::Wayland && !Facts().ownSession && window.Widget();
    if (asks) {
        // Queued: the answer may come while the windows are being changed, and the tally walks them.
        connect(&window.InhibitShortcuts(), &CShortcutInhibitor::StateChanged, this, &CChildLock::OnShortcutsChanged,
                Qt::QueuedConnection);
        OnShortcutsChanged();
    }
    m_report.Show();
}

void CChildLock::OnWindowsRemoved()
{
    OnShortcutsChanged();
    m_report.Show();
    m_x11.Soon();
}

void CChildLock::OnShortcutsChanged()
{
    if (!m_unlocked) m_shortcuts.Tally(m_screens.All());
}

void CChildLock::OnGrabTried(GrabResult result)
{
    m_report.Update([result](LockFacts& facts) {
        facts.keyboardClosed = result == GrabResult::Held;
        facts.keyboardProblem = ChildLock::tr(GrabProblemText(result));
    });
}

void CChildLock::SayLocked()
{
    if (m_watcher && !m_unlocked) m_watcher->SayLocked();
}

bool CChildLock::eventFilter(QObject* watched, QEvent* event)
{
    // Input reaches a window first and then its widget: count it once, at the widget.
    if (auto* window = qobject_cast<QWindow*>(watched)) {
        OnWindowEvent(window, event);
        return false;
    }
    bool eaten = false;
    m_wayOutHint.OnInput(event);
    if (!m_chord.OnInput(event, eaten)) OnWidgetEvent(event);
    m_chord.Settle();
    return eaten;
}

void CChildLock::OnWindowEvent(QWindow* window, const QEvent* event)
{
    if (event->type() != QEvent::Expose) return;
    if (CLockWindow* lockWindow = m_screens.Find(window)) lockWindow->OnExposureChanged(window->isExposed());
    if (window->isExposed()) {
        m_x11.Soon();
        // The own session's compositor has no shortcuts to hold back: a window on the screen is the whole lock.
        if (Facts().session == LockFacts::Session::Wayland && !m_screens.AnyAsksForShortcuts()) SayLocked();
        return;
    }
    // Unmapped (another desktop, "show desktop"): an X11 grab ends with the mapping.
    if (m_x11.LoseIfHeldBy(window)) {
        m_chord.ForgetKeys();
        m_wayOutHint.ForgetKeys();
    }
    m_takeBack.Soon();
}

void CChildLock::OnWidgetEvent(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowActivate:
        // Mapped again or given back the focus: a grab lost meanwhile is taken again.
        m_x11.Soon();
        break;
    case QEvent::Hide:
    case QEvent::WindowStateChange: m_takeBack.Soon(); break;
    default: break;
    }
}

void CChildLock::Unlock()
{
    m_unlocked = true;
    m_chord.Stop();
    m_wayOutHint.Stop();
    m_x11.Stop();
    m_takeBack.Stop();
    m_screenAndPower.LetScreenGo();
    m_screenAndPower.LetPowerKeysGo();
    // From the event loop, so the owner may destroy the lock there.
    QTimer::singleShot(0, qApp, m_onUnlocked);
}
