// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One step of fading: every pixel of an area moves towards a colour by at
// most a few levels in each channel, so that any pixel gets there after
// enough steps and stays there.

#include "gditypes.h"

#include <QImage>

struct FadeStepResult {
    RECT changed;  // bounds of the pixels the step changed
    RECT apart;    // bounds of the pixels still not the colour after it
};

// `area` is clipped to the image; `step` is in levels of 0-255 (0 changes
// nothing). Both results span the clipped area's width, narrowed to rows only.
FadeStepResult FadeTowards(QImage& image, const RECT& area, COLORREF colour, int step);
