// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources.h"

#include <algorithm>

namespace {

// The key and value pairs are read by VersionString with a linear search, so their order does not
// matter.
constexpr VersionStringResource kVersionStrings[] = {
    {"Comments", "A keyboard and mouse toy for small children"},
    {"CompanyName", "Tapstorm"},
    {"FileDescription", "Tapstorm MFC Application"},
    {"FileVersion", TAPSTORM_VERSION_COMMAS},
    {"InternalName", "Tapstorm"},
    {"LegalCopyright", "Copyright (C) 2026 Tapstorm"},
    {"OriginalFilename", "Tapstorm.EXE"},
    {"ProductName", "Tapstorm Application"},
    {"ProductVersion", TAPSTORM_VERSION_COMMAS},
};

constexpr VersionResource kVersion = {
    {TAPSTORM_VERSION_PARTS},
    {TAPSTORM_VERSION_PARTS},
    0x3F,
    0,
    VOS__WINDOWS32,
    VFT_APP,
    "040904b0",
    kVersionStrings,
};

}  // namespace

const VersionResource& VersionInfo()
{
    return kVersion;
}

const char* VersionString(std::string_view key)
{
    // Compares each entry's key with the requested one exactly and case-sensitively; an unknown
    // key gives nullptr.
    const auto found = std::ranges::find(kVersionStrings, key, &VersionStringResource::key);
    return found != std::end(kVersionStrings) ? found->value : nullptr;
}

std::string VersionText(const std::array<std::uint16_t, 4>& version)
{
    std::string text;
    for (const auto part : version)
        text += (text.empty() ? "" : ".") + std::to_string(part);
    return text;
}
