// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long a child may play before the toy calms down: one count for the
// whole program, shared by every window a child plays in, on a steady clock
// so that changing the wall clock neither ends play early nor late.

#include <chrono>
#include <optional>

class PlayTime {
public:
    using Clock = std::chrono::steady_clock;

    // A limit other than the one in force counts afresh from `now` (and play
    // that was over starts again); the same limit keeps counting. Zero: no limit.
    void SetLimit(std::chrono::minutes limit, Clock::time_point now);
    // True exactly once: at the first call at or after the end.
    bool EndsNow(Clock::time_point now);
    // Whether the end has come, as EndsNow last saw it.
    bool IsOver() const { return m_over; }

private:
    std::chrono::minutes m_limit{0};
    Clock::time_point m_end;
    bool m_over = false;
};
