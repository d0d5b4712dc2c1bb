// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Damaging a file's headers the way the sound fuzzer does: one mutation at a
// time, each described for the report of a failing case.

#include "fuzzbases.h"

#include <array>
#include <cstdint>
#include <sstream>
#include <string>

// Edge values for mutations: the limits of 8-, 16- and 32-bit signed and unsigned numbers, plus
// small counts near zero.
constexpr std::array<std::uint32_t, 18> kInteresting = {
    0, 1, 2, 3, 7, 8, 0x7F, 0x80, 0xFF, 0x100, 0x7FFF, 0x8000, 0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE,
    0xFFFFFFFF};

// Writes the low `field.width` bytes of `value`, low byte first unless big-endian; 0x1234 in two
// big-endian bytes gives 0x12, 0x34. Bytes past the string's end are skipped, so a field
// straddling a cut file is only partly written.
inline void Put(std::string& bytes, Field field, std::uint32_t value, bool bigEndian)
{
    for (int i = 0; i < field.width && field.offset + std::size_t(i) < bytes.size(); ++i) {
        const int shift = 8 * (bigEndian ? field.width - 1 - i : i);
        bytes[field.offset + std::size_t(i)] = static_cast<char>((value >> shift) & 0xFF);
    }
}

// Applies one mutation and says what it did, for the report of a failing case.
inline std::string Mutate(std::string& bytes, const Base& base, Random& random)
{
    // Clamped to the current size because an earlier cut may have shrunk the file, and kept at
    // least 1; on an empty file offset 0 is chosen, nothing is written, but the mutation is still
    // described.
    const std::size_t window = std::max<std::size_t>(1, std::min(base.window, bytes.size()));
    std::ostringstream said;
    // The field mutation, the default case, is only drawn when the base lists header fields.
    switch (random.Below(base.fields.empty() ? 4 : 5)) {
    case 0: {
        const std::size_t at = random.Below(window);
        const auto value = static_cast<char>(random.Next());
        if (at < bytes.size()) bytes[at] = value;
        said << "byte " << at << " := " << int(static_cast<unsigned char>(value));
        break;
    }
    case 1: {
        const std::size_t at = random.Below(window);
        const int bit = static_cast<int>(random.Below(8));
        if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
        said << "bit " << bit << " of byte " << at << " flipped";
        break;
    }
    case 2: {
        // The offset is drawn within the window, but the field may run past it; Put stops only at
        // the string's end.
        const Field field{random.Below(window), random.Below(2) ? 4 : 2};
        const std::uint32_t value = kInteresting[random.Below(kInteresting.size())];
        const bool bigEndian = random.Below(2) == 1;
        Put(bytes, field, value, bigEndian);
        said << (bigEndian ? "big" : "little") << "-endian " << field.width << " bytes at " << field.offset
             << " := " << value;
        break;
    }
    case 3: {
        // Below never returns `bytes.size()`, so a cut always removes at least one byte; an empty
        // file stays empty.
        const std::size_t length = random.Below(bytes.size());
        bytes.resize(length);
        said << "cut to " << length << " bytes";
        break;
    }
    default: {
        const Field field = base.fields[random.Below(base.fields.size())];
        const std::uint32_t value = kInteresting[random.Below(kInteresting.size())];
        // A known field is written in its format's own byte order.
        Put(bytes, field, value, field.bigEndian);
        said << "field at " << field.offset << " := " << value;
        break;
    }
    }
    return said.str();
}

// Ogg pages carry a checksum; without a fresh one every damaged page would be
// dropped before any decoder looked at it.
inline std::uint32_t OggChecksum(const std::string& page)
{
    // Ogg's CRC-32: polynomial 0x04C11DB7, shifted out most significant bit first, starting from 0
    // with no final inversion.
    std::uint32_t crc = 0;
    for (const char byte : page) {
        crc ^= std::uint32_t(static_cast<unsigned char>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

inline void FixOggChecksums(std::string& bytes)
{
    // Each page has a 27-byte header whose byte 26 counts the lacing values that follow; their sum
    // is the body's length.
    std::size_t at = bytes.find("OggS");
    while (at != std::string::npos && at + 27 <= bytes.size()) {
        const std::size_t segments = static_cast<unsigned char>(bytes[at + 26]);
        std::size_t length = 27 + segments;
        for (std::size_t i = 0; i < segments && at + 27 + i < bytes.size(); ++i)
            length += static_cast<unsigned char>(bytes[at + 27 + i]);
        // A page claiming to run past the file ends the walk; it and any page after it keep their
        // old checksums.
        if (at + length > bytes.size()) break;
        // The checksum covers the page with its own field at offset 22 zeroed, so the field is
        // cleared before the sum is taken.
        Put(bytes, {at + 22, 4}, 0, false);
        Put(bytes, {at + 22, 4}, OggChecksum(bytes.substr(at, length)), false);
        at = bytes.find("OggS", at + length);
    }
}
