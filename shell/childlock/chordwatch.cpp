// SPDX-License-Identifier: GPL-3.0-or-later
#include "chordwatch.h"

#include "heldkeyfilter.h"
#include "waylandkeysdown.h"
#include "x11grab.h"

#include <QKeyEvent>

CChordWatch::CChordWatch(ExitChord::Clock clock, std::int64_t holdMs, std::function<void()> completed,
                         std::function<void(double)> progress)
    : m_clock(std::move(clock)), m_chord(m_clock, holdMs), m_completed(std::move(completed)),
      m_progress(std::move(progress))
{
    // The timer fires every kPollMs (40 ms), but only TimeIfNeeded starts it, so it runs only
    // while the chord needs polling.
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &CChordWatch::Poll);
}

CChordWatch::~CChordWatch() = default;

void CChordWatch::Start(bool wayland, bool carriesOver)
{
    // When there is no Wayland key source, KeysDownOnDisplay falls back to X11KeysDown.
    if (wayland) m_waylandKeys = std::make_unique<CWaylandKeysDown>();
    m_carriesOver = carriesOver;
}

std::vector<std::uint32_t> CChordWatch::KeysDownOnDisplay() const
{
    return m_waylandKeys ? m_waylandKeys->AtLastEnter() : X11KeysDown();
}

void CChordWatch::LearnKeysDown()
{
    // carriesOver lets a chord already held across a watcher restart start its hold now, instead
    // of waiting for a fresh press.
    m_chord.SetKeysDown(KeysDownOnDisplay(), m_carriesOver);
    TimeIfNeeded();
}

void CChordWatch::KeyboardBack()
{
    // Keys released while another window had the keyboard were never seen go up.
    m_chord.AddKeysDown(KeysDownOnDisplay());
}

bool CChordWatch::OnInput(const QEvent* event, bool& eaten)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Any real key event means the keyboard is live again, so carry-over from a restart no
        // longer applies.
        m_carriesOver = false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        // OnKeyPress returning false marks a press that must draw nothing, which the filter
        // reports as eaten.
        eaten = !m_chord.OnKeyPress(key->nativeScanCode(), key->key(), key->isAutoRepeat());
        return true;
    }
    case QEvent::KeyRelease: {
        m_carriesOver = false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        m_chord.OnKeyRelease(key->nativeScanCode(), key->key(), key->isAutoRepeat());
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: m_chord.OnButtonPress(); return true;
    default: return false;
    }
}

void CChordWatch::TimeIfNeeded()
{
    // m_stopped keeps the timer from starting again after Stop.
    if (m_chord.NeedsPolling() && !m_timer.isActive() && !m_stopped) m_timer.start();
}

void CChordWatch::Settle()
{
    TimeIfNeeded();
    // When polling is no longer needed but the timer still runs, one last Poll sends the final
    // progress and stops the timer.
    if (!m_chord.NeedsPolling() && m_timer.isActive()) Poll();
}

void CChordWatch::Poll()
{
    if (m_stopped) return;
    // On completion no progress is sent and the timer keeps running, so the completed callback is
    // expected to call Stop.
    if (m_chord.Poll()) {
        m_completed();
        return;
    }
    m_progress(m_chord.Progress());
    if (!m_chord.NeedsPolling()) m_timer.stop();
}

void CChordWatch::Stop()
{
    m_stopped = true;
    m_timer.stop();
}

void CChordWatch::SilenceKeysStillDown(QObject* owner) const
{
    // No filter is made when no key is down; the filter is handed the clock and left to owner.
    if (!m_chord.KeysDown().empty()) new CHeldKeyFilter(m_chord.KeysDown(), m_clock, owner);
}
