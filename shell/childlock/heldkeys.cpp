// SPDX-License-Identifier: GPL-3.0-or-later
#include "heldkeys.h"

#include <algorithm>

HeldKeys::Key HeldKeys::KeyOf(std::uint32_t scanCode, int qtKey)
{
    // Qt keys live above every keycode so the two never meet.
    return scanCode != 0 ? Key{scanCode} : (Key{1} << 32) | static_cast<std::uint32_t>(qtKey);
}

bool HeldKeys::IsDown(Key key) const
{
    return std::ranges::find(m_down, key) != m_down.end();
}

bool HeldKeys::Settle(std::int64_t now, bool force)
{
    if (!m_releasing || (!force && now - m_releasedAt < kRepeatGapMs)) return false;
    m_down.pop_back();
    m_releasing = false;
    return true;
}

bool HeldKeys::Press(Key key, bool autoRepeat, std::int64_t now)
{
    Settle(now);
    if (m_releasing && m_down.back() == key) {
        // The release just before was this key's auto-repeat.
        m_releasing = false;
        return false;
    }
    Settle(now, true);
    if (IsDown(key)) return false;
    m_down.push_back(key);
    return !autoRepeat;
}

void HeldKeys::Release(Key key, bool autoRepeat, std::int64_t now)
{
    if (autoRepeat) return;
    Settle(now, true);
    const auto found = std::ranges::find(m_down, key);
    if (found == m_down.end()) return;
    // The key moves last, where a held-back release waits.
    std::rotate(found, found + 1, m_down.end());
    m_releasing = true;
    m_releasedAt = now;
}

void HeldKeys::Reset(std::vector<Key> down)
{
    m_down = std::move(down);
    m_releasing = false;
}
