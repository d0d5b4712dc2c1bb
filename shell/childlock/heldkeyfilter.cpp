// SPDX-License-Identifier: GPL-3.0-or-later
#include "heldkeyfilter.h"

#include <QCoreApplication>
#include <QKeyEvent>

CHeldKeyFilter::CHeldKeyFilter(std::vector<HeldKeys::Key> keys, ExitChord::Clock clock, QObject* owner)
    : QObject(owner), m_clock(std::move(clock))
{
    m_keys.Reset(std::move(keys));
    QCoreApplication::instance()->installEventFilter(this);
}

bool CHeldKeyFilter::OnPress(HeldKeys::Key key, bool autoRepeat)
{
    const std::int64_t now = m_clock();
    m_keys.Settle(now);
    if (!m_keys.IsDown(key)) {
        // Another key going down makes a held-back release real.
        m_keys.Settle(now, true);
        return false;
    }
    m_keys.Press(key, autoRepeat, now);
    return true;
}

bool CHeldKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    // A key event travels on from its window to widgets: count it once, at the window.
    if (!watched->isWindowType()) return false;
    bool eaten = false;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        eaten = OnPress(HeldKeys::KeyOf(key->nativeScanCode(), key->key()), key->isAutoRepeat());
    } else if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        m_keys.Release(HeldKeys::KeyOf(key->nativeScanCode(), key->key()), key->isAutoRepeat(), m_clock());
    }
    if (m_keys.Down().empty()) {
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
    }
    return eaten;
}
