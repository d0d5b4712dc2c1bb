// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Five catalogue entries for the duration of a test, in place of whatever the
// catalogue held, which comes back afterwards. The files do not exist: what
// they are does not matter where only the draws and the requests count.

#include "soundcatalogue.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

class FiveSounds {
public:
    FiveSounds()
    {
        for (std::size_t i = 0; i < m_paths.size(); ++i) {
            m_names[i] = "sounds/absent-" + std::to_string(i) + ".wav";
            m_paths[i] = m_names[i].data();
        }
        g_soundCapacity = g_soundCount = static_cast<std::int32_t>(m_paths.size());
        g_soundPaths = m_paths.data();
    }
    ~FiveSounds()
    {
        g_soundCapacity = m_savedCapacity;
        g_soundCount = m_savedCount;
        g_soundPaths = m_savedPaths;
    }
    FiveSounds(const FiveSounds&) = delete;
    FiveSounds& operator=(const FiveSounds&) = delete;

    bool IsEntry(const std::string& path) const { return std::ranges::find(m_names, path) != m_names.end(); }

private:
    std::int32_t m_savedCapacity = g_soundCapacity;
    std::int32_t m_savedCount = g_soundCount;
    char** m_savedPaths = g_soundPaths;
    std::array<std::string, 5> m_names;
    std::array<char*, 5> m_paths{};
};
