// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bold colours and shapes: what a press's drawn colour and box become so the
// shape stands out from the background. Both work on values already drawn,
// so the random stream runs exactly as without them.

#include "gditypes.h"

// How far a colour must lie from the background to stand out: the straight
// distance between them with red, green and blue as axes of 0 to 255.
inline constexpr int kBoldColourDistance = 96;

// The colour to draw for `drawn`: itself when what shows lies at least
// kBoldColourDistance from `background`, else what shows pushed straight away
// from the background to that distance, each channel's step rounded up (away
// from the background). What shows is drawn | background when the shape is
// ORed onto the background (`ored`), else drawn itself. What shows as the
// background itself is pushed towards white (towards black on white).
COLORREF BoldColour(COLORREF drawn, COLORREF background, bool ored);

// The thinnest a box or ellipse may be in a width x height client area: a
// twentieth of the shorter side, rounded up.
int BoldThickness(int width, int height);

// `box` with a side thinner than BoldThickness grown to it about its middle
// (the odd pixel to the right or below), then slid back inside the client area
// so that it ends at least a pixel short of the far edges, as drawn boxes do.
RECT BoldBox(const RECT& box, int width, int height);
