// SPDX-License-Identifier: GPL-3.0-or-later
#include "wayouthint.h"

#include <QKeyEvent>

#include <algorithm>

// The timer is set up here but started only by Poll, while a moment to act on lies ahead.
CWayOutHint::CWayOutHint(ExitChord::Clock clock, std::function<void(bool)> show)
    : m_clock(std::move(clock)), m_show(std::move(show))
{
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &CWayOutHint::Poll);
}

void CWayOutHint::OnInput(const QEvent* event)
{
    // After Stop, and for anything but key presses and releases, nothing is recorded.
    if (m_stopped || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) return;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const HeldKeys::Key held = HeldKeys::KeyOf(key->nativeScanCode(), key->key());
    if (event->type() == QEvent::KeyRelease) {
        m_keys.Release(held, key->isAutoRepeat(), m_clock());
    } else {
        m_keys.Press(held, key->isAutoRepeat(), m_clock());
    }
    // Polls at once so the reminder goes as soon as Ctrl or Alt is let go, without waiting for the
    // timer.
    Poll();
}

void CWayOutHint::ForgetKeys()
{
    m_keys.Reset();
    // With every key forgotten, Poll hides the reminder and stops the timer.
    Poll();
}

bool CWayOutHint::BothDown() const
{
    const auto& down = m_keys.Down();
    return std::ranges::any_of(down, &ExitChord::IsCtrl) && std::ranges::any_of(down, &ExitChord::IsAlt);
}

void CWayOutHint::Poll()
{
    if (m_stopped) return;
    const std::int64_t now = m_clock();
    m_keys.Settle(now);
    // m_bothSince keeps the moment the chord first formed; letting go of either key resets it to
    // -1.
    if (!BothDown())
        m_bothSince = -1;
    else if (m_bothSince < 0)
        m_bothSince = now;
    const std::int64_t held = m_bothSince < 0 ? -1 : now - m_bothSince;
    // Both keys down at 2000: at 3100 held is 1100, inside [1000, 6000), so it shows; at 8000 held
    // is 6000, so it hides although the keys are still down, and it returns only after a release
    // and a new press.
    const bool show = held >= kAfterMs && held < kAfterMs + kForMs;
    if (show != m_shown) {
        m_shown = show;
        m_show(show);
    }
    // Polls only while a show or hide is still ahead or HeldKeys holds back a release to settle;
    // otherwise the timer stops.
    const bool timing = (held >= 0 && held < kAfterMs + kForMs) || m_keys.HasHeldBackRelease();
    if (timing && !m_timer.isActive())
        m_timer.start();
    else if (!timing)
        m_timer.stop();
}

void CWayOutHint::Stop()
{
    m_stopped = true;
    m_timer.stop();
    // Hides a shown reminder once, so show(false) never runs twice.
    if (m_shown) m_show(false);
    m_shown = false;
}
