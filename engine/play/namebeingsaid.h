// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spoken name a key started and how long it plays, so that the repeats of
// a held key let the name finish instead of restarting it many times a second.

#include <chrono>

class NameBeingSaid {
public:
    using Clock = std::chrono::steady_clock;

    // Whether a press of `key` asking for `glyph`'s name finds that same name,
    // started by that same key, still playing at `now`. Never for key 0 (a click).
    bool StillPlaying(char key, char glyph, Clock::time_point now) const
    {
        return key != 0 && key == m_key && glyph == m_glyph && now < m_ends;
    }
    void Started(char key, char glyph, std::chrono::microseconds length, Clock::time_point now)
    {
        m_key = key;
        m_glyph = glyph;
        m_ends = now + length;
    }
    // Another sound cut the name.
    void Cut() { m_glyph = 0; }

private:
    char m_key = 0;
    char m_glyph = 0;
    Clock::time_point m_ends{};
};
