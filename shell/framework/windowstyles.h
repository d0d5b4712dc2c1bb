// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window style bits, and the creation record a window may adjust before it is made.

#include "resources.h"

#include <cstdint>

inline constexpr std::uint32_t WS_OVERLAPPED = 0x00000000;
inline constexpr std::uint32_t WS_MAXIMIZE = 0x01000000;
inline constexpr std::uint32_t WS_THICKFRAME = 0x00040000;
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;
inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;
inline constexpr std::uint32_t WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
inline constexpr std::uint32_t FWS_ADDTOTITLE = 0x00008000;
inline constexpr std::uint32_t FWS_PREFIXTITLE = 0x00004000;

struct CREATESTRUCT {
    std::uint32_t style = 0;
};
