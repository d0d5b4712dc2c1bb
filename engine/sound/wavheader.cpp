// SPDX-License-Identifier: GPL-3.0-or-later
#include "wavheader.h"

#include "byteorder.h"

namespace {

constexpr std::uint32_t kFormatBytes = 16;

}  // namespace

std::string WavHeader(const WavLayout& layout, std::uint32_t dataBytes)
{
    std::string header = "RIFF";
    PutLittleEndian(header, 4 + 8 + kFormatBytes + 8 + std::uint64_t{dataBytes}, 4);
    header += "WAVEfmt ";
    PutLittleEndian(header, kFormatBytes, 4);
    PutLittleEndian(header, layout.code, 2);
    PutLittleEndian(header, layout.channels, 2);
    PutLittleEndian(header, layout.rate, 4);
    PutLittleEndian(header, std::uint64_t{layout.rate} * layout.blockAlign, 4);
    PutLittleEndian(header, layout.blockAlign, 2);
    PutLittleEndian(header, layout.bits, 2);
    header += "data";
    PutLittleEndian(header, dataBytes, 4);
    return header;
}
