// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fading a window's drawing into its background, a slice at a time.
//
// A pass steps every pixel that may still differ from the background by a few
// levels; it is spread over the ticks of one pass time in bands of rows, so
// that no tick keeps the window from a press for long, and the fade takes the
// same time whatever the window's size. Only what was drawn since, or is still
// apart from the background, is visited: a calm window costs nothing.

#include "gditypes.h"

#include <chrono>

class CWindowSurface;

class Fader {
public:
    // The time one pass takes, however many ticks it is spread over.
    static constexpr std::chrono::milliseconds kPassTime{240};
    // A rate in 1/256ths of a level per pass: 4 levels take any colour to
    // the background in 64 passes, about 15 seconds.
    static constexpr int kOldShapesRate = 4 * 256;
    // The rate that fades every colour away within `over`.
    static int RateToFadeWithin(std::chrono::milliseconds over);

    // The ticks a pass over a window of that size is spread over, and how far apart they come.
    static int TicksPerPass(const RECT& client);
    static std::chrono::milliseconds TickInterval(const RECT& client);

    // Something was drawn there: it fades from the next pass on.
    void Drawn(const RECT& changed);
    // The whole window may differ from the background.
    void Everything();

    // One tick: the next band of the pass under way, stepped towards the
    // background at `rate` and presented. False when nothing is left to fade.
    bool Tick(CWindowSurface& window, COLORREF background, int rate);

private:
    // False when nothing is left to fade.
    bool StartPass(const RECT& client, int rate);

    RECT m_dirty{};  // may differ from the background, outside the pass under way
    RECT m_pass{};   // what the pass under way visits, in bands of rows
    int m_tick = 0;  // ticks of the pass under way done; 0 before a pass
    int m_ticksPerPass = 1;
    int m_step = 0;   // levels this pass steps
    int m_carry = 0;  // the part of a level the rate has built up
};
