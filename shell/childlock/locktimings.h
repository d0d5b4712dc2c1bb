// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lock's clock and its three lengths of time, which end-to-end tests shorten.

#include "exitchord.h"

#include <cstdint>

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
