// SPDX-License-Identifier: GPL-3.0-or-later
#include "childlock.h"

#include "devicepixels.h"
#include "heldkeyfilter.h"
#include "idleinhibitor.h"
#include "lockwindow.h"
#include "powerkeyinhibitor.h"
#include "shortcutinhibitor.h"
#include "waylandkeysdown.h"
#include "watcherlink.h"
#include "x11grab.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace {

void Report(const QString& text)
{
    const QString line =
        QCoreApplication::applicationName().toLower() + QStringLiteral(": ") + text + QLatin1Char('\n');
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

}  // namespace

std::int64_t SteadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

LockTimings LockTimingsFromEnvironment()
{
    const QStringList parts = qEnvironmentVariable("TAPSTORM_LOCK_TIMINGS").split(QLatin1Char(','));
    if (parts.size() < 2 || parts.size() > 3) return {};
    LockTimings read;
    int* const fields[] = {&read.noticeMs, &read.verdictMs, &read.holdMs};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool isNumber = false;
        *fields[i] = parts[i].toInt(&isNumber);
        if (!isNumber || *fields[i] < 0) return {};
    }
    return read.holdMs > 0 ? read : LockTimings{};
}

CChildLock::CChildLock(std::function<void()> onUnlocked, LockTimings timings, ExitChord::Clock clock)
    : m_onUnlocked(std::move(onUnlocked)), m_clock(std::move(clock)), m_chord(m_clock, timings.holdMs), m_timings(timings)
{
    m_grabSoon.setSingleShot(true);
    connect(&m_grabSoon, &QTimer::timeout, this, &CChildLock::TryGrab);
    m_takeBackSoon.setSingleShot(true);
    connect(&m_takeBackSoon, &QTimer::timeout, this, &CChildLock::TakeBack);
    m_chordTimer.setInterval(kChordPollMs);
    connect(&m_chordTimer, &QTimer::timeout, this, &CChildLock::PollChord);
    m_noticeTimer.setSingleShot(true);
    connect(&m_noticeTimer, &QTimer::timeout, this, [this] {
        m_noticeShown = false;
        ShowFacts();
    });
    m_verdictTimer.setSingleShot(true);
    connect(&m_verdictTimer, &QTimer::timeout, this, &CChildLock::ReportIfNotLocked);
}

CChildLock::~CChildLock()
{
    // Windows about to go report their hiding: nothing is to be taken back.
    m_unlocked = true;
    m_devices.reset();
    ReleaseGrab();
    m_windows.clear();
    m_idle.reset();
    m_powerKeys.reset();
}

void CChildLock::SetPlayOptions(const PlayOptions& options, const QString& note)
{
    m_options = options;
    m_optionsNote = note;
}

void CChildLock::Start()
{
    m_facts = FactsOfThisSession();
    m_facts.optionsNote = m_optionsNote;
    if (m_facts.session == LockFacts::Session::Wayland) m_waylandKeys = std::make_unique<CWaylandKeysDown>();
    if (m_facts.session == LockFacts::Session::X11)
        m_devices = std::make_unique<CInputHierarchyWatch>([this] { m_grabSoon.start(0); });
    if (m_facts.session == LockFacts::Session::Xwayland)
        Report(ChildLock::tr("child lock: other screens may stay uncovered: running through Xwayland"));
    m_chordCarriesOver = m_watcher && m_watcher->Restarted();
    // Under the watcher the keyboard and pointer are held before any window
    // shows: nothing reaches the desktop while the windows appear. When a
    // crashed lock's grabs are still held, they are taken over once a window is up.
    if (m_facts.session == LockFacts::Session::X11 && m_watcher)
        m_rootGrab = GrabKeyboardAndPointerOnRoot() == GrabResult::Held;
    AskForScreenOn();
    AskForPowerKeys();
    if (m_facts.ownSession) {
        Report(ChildLock::tr("child lock: in its own session: the keyboard is closed, console switching included"));
        CoverLayout();
        // Queued: the layout has settled by the time the window is made anew.
        connect(qApp, &QGuiApplication::screenAdded, this, &CChildLock::CoverLayout, Qt::QueuedConnection);
        connect(qApp, &QGuiApplication::screenRemoved, this, &CChildLock::CoverLayout, Qt::QueuedConnection);
    } else {
        const auto screens = QGuiApplication::screens();
        for (QScreen* screen : screens) AddWindow(screen);
        connect(qApp, &QGuiApplication::screenAdded, this, &CChildLock::AddWindow);
        connect(qApp, &QGuiApplication::screenRemoved, this, &CChildLock::RemoveWindow);
    }
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this] {
        ShowFacts();
        m_grabSoon.start(0);
    });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &CChildLock::OnFocusWindowChanged);
    LearnKeysDown();
    ShowFacts();
    // Nothing to hold on other platforms (offscreen tests): the lock is as up as it gets.
    if (m_facts.session != LockFacts::Session::X11 && m_facts.session != LockFacts::Session::Wayland) SayLocked();
    m_noticeTimer.start(m_timings.noticeMs);
    m_verdictTimer.start(m_timings.verdictMs);
}

std::vector<std::uint32_t> CChildLock::KeysDownOnDisplay() const
{
    return m_waylandKeys ? m_waylandKeys->AtLastEnter() : X11KeysDown();
}

void CChildLock::LearnKeysDown()
{
    m_chord.SetKeysDown(KeysDownOnDisplay(), m_chordCarriesOver);
    if (m_chord.NeedsPolling() && !m_chordTimer.isActive() && !m_unlocked) m_chordTimer.start();
}

bool CChildLock::IsLockWindow(const QWindow* window) const
{
    return window && std::ranges::any_of(m_windows, [window](const auto& lockWindow) {
               return lockWindow->Widget() && lockWindow->Widget()->windowHandle() == window;
           });
}

void CChildLock::OnFocusWindowChanged(QWindow* focus)
{
    const bool hasKeyboard = IsLockWindow(focus);
    if (hasKeyboard == m_hasKeyboard) return;
    m_hasKeyboard = hasKeyboard;
    // Keys released while another window had the keyboard were never seen go up.
    if (hasKeyboard) {
        m_keyboardWindow = focus;
        m_chord.AddKeysDown(KeysDownOnDisplay());
    } else {
        m_chord.ForgetKeys();
        TakeBackSoon();
    }
}

void CChildLock::TakeBackSoon()
{
    // A window manager that keeps undoing it is answered at a calmer pace.
    const bool justTookBack = m_sinceTakeBack.isValid() && m_sinceTakeBack.elapsed() < kTakeBackRetryMs;
    if (!m_takeBackSoon.isActive()) m_takeBackSoon.start(justTookBack ? kTakeBackRetryMs : 0);
}

void CChildLock::TakeBack()
{
    if (m_unlocked) return;
    // A Wayland compositor tells a window that it lost the keyboard, not
    // whether it is still shown: a workspace switch leaves it behind unseen,
    // and asking for the focus only marks it urgent. Every loss is answered
    // alike: the window is mapped anew, where the user is. Not while a first
    // request for the shortcuts is unanswered: the compositor may be asking
    // the user (GNOME does), its question has the keyboard, and a new window
    // would ask again.
    if (!m_hasKeyboard && m_facts.session == LockFacts::Session::Wayland) {
        for (const auto& window : m_windows) {
            const CShortcutInhibitor* shortcuts = window->ShortcutInhibitor();
            const bool asking = shortcuts && shortcuts->GetState() == CShortcutInhibitor::State::Requested &&
                                !shortcuts->IsPaused();
            if (window->Widget() && window->Widget()->windowHandle() == m_keyboardWindow && !asking)
                window->LeftBehind();
        }
    }
    bool tookBack = false;
    for (const auto& window : m_windows) {
        if (!window->IsDisplaced()) continue;
        window->TakeBack();
        tookBack = true;
    }
    CLockWindow* primary = PrimaryWindow();
    if (!m_hasKeyboard && primary) {
        primary->CoverScreen();
        tookBack = true;
    }
    if (!tookBack) return;
    m_sinceTakeBack.start();
    m_grabSoon.start(0);
}

void CChildLock::AskForScreenOn()
{
    m_idle = std::make_unique<CIdleInhibitor>(ChildLock::tr("Child lock is on"));
    const auto onChanged = [this] {
        UpdateFacts([this](LockFacts& facts) { facts.screenKeptOn = m_idle->KeepsScreenOn(); });
        if (m_idle->IsSettled() && !m_idle->KeepsScreenOn())
            Report(ChildLock::tr("child lock: the screen may blank: nothing on the session bus keeps it on"));
    };
    connect(m_idle.get(), &CIdleInhibitor::Changed, this, onChanged);
    if (m_idle->IsSettled()) onChanged();
}

void CChildLock::AskForPowerKeys()
{
    m_powerKeys = std::make_unique<CPowerKeyInhibitor>(ChildLock::tr("Child lock is on"));
    const auto onChanged = [this] {
        const CPowerKeyInhibitor& keys = *m_powerKeys;
        UpdateFacts([&keys](LockFacts& facts) {
            facts.powerKeysClosed = keys.IsHeld();
            if (!keys.Problem().isEmpty()) facts.powerKeysProblem = keys.Problem();
        });
        if (keys.GetOutcome() == CPowerKeyInhibitor::Outcome::Refused ||
            keys.GetOutcome() == CPowerKeyInhibitor::Outcome::Unavailable)
            Report(ChildLock::tr("child lock: the power and sleep keys are not closed: %1").arg(keys.Problem()));
    };
    connect(m_powerKeys.get(), &CPowerKeyInhibitor::Changed, this, onChanged);
    if (m_powerKeys->GetOutcome() != CPowerKeyInhibitor::Outcome::Pending) onChanged();
}

void CChildLock::CoverLayout()
{
    if (m_unlocked) return;
    m_windows.clear();
    AddWindow(QGuiApplication::primaryScreen());
}

CLockWindow* CChildLock::PrimaryWindow() const
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const auto& window : m_windows)
        if (window->Screen() == primary) return window.get();
    return m_windows.empty() ? nullptr : m_windows.front().get();
}

void CChildLock::AddWindow(QScreen* screen)
{
    if (!screen) return;
    auto window = std::make_unique<CLockWindow>(screen);
    if (!window->Create(nullptr)) return;
    // The own session's one window spans the whole layout, and so does its
    // canvas; its notes keep to the first screen, never across a join.
    const QSize covered = m_facts.ownSession ? screen->virtualSize() : screen->size();
    window->SetUp(DeviceSizeOf(covered, screen->devicePixelRatio()));
    if (m_facts.ownSession && screen->virtualSize() != screen->size())
        window->SetMarkArea(screen->geometry().translated(-screen->virtualGeometry().topLeft()));
    window->ApplyPlayOptions(m_options);
    QWidget* widget = window->Widget();
    widget->installEventFilter(this);
    widget->windowHandle()->installEventFilter(this);
    window->CoverScreen();
    m_windows.push_back(std::move(window));
    SecureWindow(*m_windows.back());
    ShowFacts();
}

void CChildLock::RemoveWindow(QScreen* screen)
{
    std::erase_if(m_windows, [screen](const auto& window) { return !window->Screen() || window->Screen() == screen; });
    OnShortcutsChanged();
    ShowFacts();
    m_grabSoon.start(0);
}

void CChildLock::SecureWindow(CLockWindow& window)
{
    // On X11 one window holds the keyboard and pointer for all of them.
    m_grabSoon.start(0);
    // On Wayland each window asks the compositor for its shortcuts, and lets
    // them go when it goes. The own session's compositor has none to hold back.
    if (m_facts.session != LockFacts::Session::Wayland || m_facts.ownSession || !window.Widget()) return;
    // Queued: the answer may come while m_windows is being changed, and OnShortcutsChanged walks it.
    connect(&window.InhibitShortcuts(), &CShortcutInhibitor::StateChanged, this, &CChildLock::OnShortcutsChanged,
            Qt::QueuedConnection);
    OnShortcutsChanged();
}

void CChildLock::OnShortcutsChanged()
{
    if (m_unlocked) return;
    bool anyActive = false;
    bool anyPaused = false;
    bool offered = true;
    int inhibitors = 0;
    for (const auto& window : m_windows) {
        const CShortcutInhibitor* inhibitor = window->ShortcutInhibitor();
        if (!inhibitor) continue;
        ++inhibitors;
        anyActive |= inhibitor->GetState() == CShortcutInhibitor::State::Active;
        anyPaused |= inhibitor->IsPaused();
        offered &= inhibitor->GetState() != CShortcutInhibitor::State::NotOffered;
        window->SetCornerMark(inhibitor->IsPaused() ? ChildLock::tr("Lock paused") : QString());
    }
    if (inhibitors == 0) return;
    if ((anyActive && !anyPaused) || !offered) SayLocked();
    if (anyPaused != m_paused) {
        m_paused = anyPaused;
        Report(anyPaused ? ChildLock::tr("child lock paused: the compositor took its shortcuts back; asking again")
                         : ChildLock::tr("child lock: the compositor holds back its shortcuts again"));
    }
    UpdateFacts([&](LockFacts& facts) {
        facts.keyboardClosed = anyActive && !anyPaused;
        if (!offered)
            facts.keyboardProblem = ChildLock::tr("this desktop cannot hold back its key combinations.");
        else if (anyPaused)
            facts.keyboardProblem = ChildLock::tr("the desktop took its key combinations back; asking again.");
        else
            facts.keyboardProblem = ChildLock::tr("the desktop has not agreed to hold back its key combinations.");
    });
}

void CChildLock::TryGrab()
{
    if (m_unlocked || m_grabsTurnedOff || m_facts.session != LockFacts::Session::X11) return;
    CLockWindow* primary = PrimaryWindow();
    QWindow* target = primary && primary->Widget() ? primary->Widget()->windowHandle() : nullptr;
    if (m_grabWindow && m_grabWindow != target) ReleaseGrab();
    const bool wasHeld = m_grabWindow != nullptr;
    GrabResult result = GrabKeyboardAndPointer(target);
    if (result == GrabResult::Busy && m_watcher && m_watcher->HolderHolding() && target && target->isExposed())
        result = TakeOverFromHolder(target);
    m_grabWindow = result == GrabResult::Held || result == GrabResult::OthersBusy ? target : nullptr;
    if (m_grabWindow) {
        m_rootGrab = false;
        SayLocked();
    }
    // From now on every key comes here, its release included.
    if (m_grabWindow && !wasHeld) LearnKeysDown();
    UpdateFacts([result](LockFacts& facts) {
        facts.keyboardClosed = result == GrabResult::Held;
        facts.keyboardProblem = ChildLock::tr(GrabProblemText(result));
    });
    m_grabsTurnedOff = result == GrabResult::TurnedOff;
    if (result == GrabResult::Busy || result == GrabResult::OthersBusy || result == GrabResult::NotViewable)
        m_grabSoon.start(kGrabRetryMs);
}

GrabResult CChildLock::TakeOverFromHolder(QWindow* target)
{
    // Keys and clicks meanwhile go nowhere.
    const CX11InputBridge bridge;
    if (!m_watcher->ReleaseHolder()) return GrabResult::Busy;
    // The X server lets the old grabs go once it has read the closed connection: a moment.
    QElapsedTimer waited;
    waited.start();
    GrabResult result = GrabKeyboardAndPointer(target);
    while (result == GrabResult::Busy && waited.elapsed() < kTakeOverMs) {
        QThread::msleep(1);
        result = GrabKeyboardAndPointer(target);
    }
    return result;
}

void CChildLock::SayLocked()
{
    if (m_watcher && !m_unlocked) m_watcher->SayLocked();
}

void CChildLock::ReleaseGrab()
{
    if (m_grabWindow) ReleaseKeyboardAndPointer(m_grabWindow);
    if (m_rootGrab) ReleaseKeyboardAndPointer(nullptr);
    m_grabWindow = nullptr;
    m_rootGrab = false;
}

void CChildLock::UpdateFacts(const std::function<void(LockFacts&)>& change)
{
    LockFacts facts = m_facts;
    change(facts);
    if (facts == m_facts) return;
    m_facts = facts;
    ShowFacts();
    if (m_saidNotLocked && m_facts.keyboardClosed) {
        m_saidNotLocked = false;
        Report(NowLockedLine());
    }
}

void CChildLock::ShowFacts()
{
    const CLockWindow* primary = PrimaryWindow();
    const QString text = m_noticeShown ? StartScreenText(m_facts) : QString();
    for (const auto& window : m_windows) window->SetNotice(window.get() == primary ? text : QString());
}

void CChildLock::ReportIfNotLocked()
{
    // No lock window came on the screen (every monitor off): the keyboard is not kept from its owner for nothing.
    if (m_rootGrab && !m_grabWindow) ReleaseGrab();
    if (m_reported || m_facts.keyboardClosed) return;
    m_reported = true;
    m_saidNotLocked = true;
    Report(NotLockedLine(m_facts));
}

bool CChildLock::eventFilter(QObject* watched, QEvent* event)
{
    // Input reaches a window first and then its widget: count it once, at the widget.
    if (auto* window = qobject_cast<QWindow*>(watched)) {
        OnWindowEvent(window, event);
        return false;
    }
    bool eaten = false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        m_chordCarriesOver = false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        eaten = !m_chord.OnKeyPress(key->nativeScanCode(), key->key(), key->isAutoRepeat());
        break;
    }
    case QEvent::KeyRelease: {
        m_chordCarriesOver = false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        m_chord.OnKeyRelease(key->nativeScanCode(), key->key(), key->isAutoRepeat());
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: m_chord.OnButtonPress(); break;
    default: OnWidgetEvent(event); break;
    }
    // The chord is timed only while it can complete or needs a release settled.
    if (m_chord.NeedsPolling() && !m_chordTimer.isActive() && !m_unlocked) m_chordTimer.start();
    if (!m_chord.NeedsPolling() && m_chordTimer.isActive()) PollChord();
    return eaten;
}

void CChildLock::OnWindowEvent(QWindow* window, const QEvent* event)
{
    if (event->type() != QEvent::Expose) return;
    for (const auto& lockWindow : m_windows)
        if (lockWindow->Widget() && lockWindow->Widget()->windowHandle() == window)
            lockWindow->OnExposureChanged(window->isExposed());
    if (window->isExposed()) {
        m_grabSoon.start(0);
        // The own session's compositor has no shortcuts to hold back: a window on the screen is the whole lock.
        if (m_facts.session == LockFacts::Session::Wayland &&
            std::ranges::none_of(m_windows, [](const auto& w) { return w->ShortcutInhibitor() != nullptr; }))
            SayLocked();
        return;
    }
    // Unmapped (another desktop, "show desktop"): an X11 grab ends with the mapping.
    if (window == m_grabWindow) {
        m_grabWindow = nullptr;
        m_chord.ForgetKeys();
    }
    TakeBackSoon();
}

void CChildLock::OnWidgetEvent(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowActivate:
        // Mapped again or given back the focus: a grab lost meanwhile is taken again.
        m_grabSoon.start(0);
        break;
    case QEvent::Hide:
    case QEvent::WindowStateChange: TakeBackSoon(); break;
    default: break;
    }
}

void CChildLock::PollChord()
{
    if (m_unlocked) return;
    if (m_chord.Poll()) {
        Unlock();
        return;
    }
    const double progress = m_chord.Progress();
    for (const auto& window : m_windows) window->SetProgress(progress);
    if (!m_chord.NeedsPolling()) m_chordTimer.stop();
}

void CChildLock::SilenceKeysStillDown(QObject* owner) const
{
    if (!m_chord.KeysDown().empty()) new CHeldKeyFilter(m_chord.KeysDown(), m_clock, owner);
}

void CChildLock::Unlock()
{
    m_unlocked = true;
    m_chordTimer.stop();
    m_grabSoon.stop();
    m_takeBackSoon.stop();
    ReleaseGrab();
    m_idle.reset();
    m_powerKeys.reset();
    // From the event loop, so the owner may destroy the lock there.
    QTimer::singleShot(0, qApp, m_onUnlocked);
}
