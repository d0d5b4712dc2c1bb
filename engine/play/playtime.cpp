// SPDX-License-Identifier: GPL-3.0-or-later
#include "playtime.h"

// Keeps one end time per limit and a latch that EndsNow sets once the steady clock reaches it.
// SetLimit clears the latch only for a different limit.
void PlayTime::SetLimit(std::chrono::minutes limit, Clock::time_point now)
{
    if (limit == m_limit) return;
    m_limit = limit;
    m_end = now + limit;
    m_over = false;
}

bool PlayTime::EndsNow(Clock::time_point now)
{
    if (m_over || m_limit <= std::chrono::minutes::zero() || now < m_end) return false;
    m_over = true;
    return true;
}
