// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GetSystemMetrics for the two values the program reads: the primary
// screen's width and height in device pixels (0 with no screen).

#include <QSize>

#include <optional>

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;

int GetSystemMetrics(int index);

// Seam for tests: a screen size to report instead of the real one.
void SetScreenSizeOverride(std::optional<QSize> size);
