// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the mixer reads in place of a file whose own header it must not see:
// a header made from checked fields, then a stretch of the file's sample bytes.

#include <sys/types.h>

#include <cstdint>
#include <string>

struct SoundView {
    std::string header;
    off_t dataOffset = 0;      // where the sample bytes start in the file
    std::uint32_t dataBytes = 0;  // how many follow the header: whole frames, at least one
};
