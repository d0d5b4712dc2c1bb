// SPDX-License-Identifier: GPL-3.0-or-later
#include "wavheader.h"

#include "byteorder.h"

namespace {

// Every layout is written as the plain 16-byte form, with no extension field.
constexpr std::uint32_t kFormatBytes = 16;

}  // namespace

std::string WavHeader(const WavLayout& layout, std::uint32_t dataBytes)
{
    std::string header = "RIFF";
    // The RIFF size counts what follows its own field: "WAVE" 4, fmt header 8 and body 16, data
    // header 8, then the samples. So 1000 data bytes give 1036.
    PutLittleEndian(header, 4 + 8 + kFormatBytes + 8 + std::uint64_t{dataBytes}, 4);
    header += "WAVEfmt ";
    PutLittleEndian(header, kFormatBytes, 4);
    PutLittleEndian(header, layout.code, 2);
    PutLittleEndian(header, layout.channels, 2);
    PutLittleEndian(header, layout.rate, 4);
    // The byte rate is derived: 44100 Hz with 4-byte frames gives 176400.
    PutLittleEndian(header, std::uint64_t{layout.rate} * layout.blockAlign, 4);
    PutLittleEndian(header, layout.blockAlign, 2);
    PutLittleEndian(header, layout.bits, 2);
    header += "data";
    PutLittleEndian(header, dataBytes, 4);
    return header;
}

std::vector<unsigned char> WavFile(const std::vector<std::int16_t>& samples, int rate)
{
    constexpr std::uint16_t kPcm = 1;
    // Two bytes per sample and one channel, hence a block align of 2.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string wav = WavHeader({kPcm, 1, static_cast<std::uint32_t>(rate), 2, 16}, dataBytes);
    wav.reserve(wav.size() + dataBytes);
    // Written low byte first through the unsigned bit pattern, so -1 becomes FF FF.
    for (const std::int16_t sample : samples) PutLittleEndian(wav, static_cast<std::uint16_t>(sample), 2);
    return std::vector<unsigned char>(wav.begin(), wav.end());
}
