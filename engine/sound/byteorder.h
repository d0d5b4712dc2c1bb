// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Header fields of sound files, read and written in either byte order: RIFF
// and Ogg store them little-endian, IFF and FLAC big-endian.

#include <cstdint>
#include <string>

// The `width` bytes (1 to 4) at `bytes` as an unsigned number.
inline std::uint32_t LittleEndian(const unsigned char* bytes, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

inline std::uint32_t BigEndian(const unsigned char* bytes, int width)
{
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) value = value << 8 | bytes[i];
    return value;
}

// Appends the low `width` bytes (1 to 8) of value.
inline void PutLittleEndian(std::string& out, std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline void PutBigEndian(std::string& out, std::uint64_t value, int width)
{
    for (int i = width - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}
