// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The context a window paints through: its retained image, clipped to the
// invalid part of the area being painted, erased with the window colour first.

#include "drawingcontext.h"

class CWnd;

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
};
