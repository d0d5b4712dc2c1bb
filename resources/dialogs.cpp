// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources.h"

#include <QtGlobal>

namespace {

// The fields after the size are group and tab stop. Only the OK button takes the keyboard focus.
constexpr DialogControlResource kAboutControls[] = {
    {DialogControlKind::Icon, IDC_STATIC, nullptr, IDR_MAINFRAME, 11, 17, 20, 20, false, false},
    {DialogControlKind::StaticText, IDC_STATIC, QT_TRANSLATE_NOOP("Dialog", "Tapstorm Version 1.0"), 0, 40, 10, 119, 8,
     true, false},
    {DialogControlKind::StaticText, IDC_STATIC, "Copyright (C) 2026 Tapstorm", 0, 40, 25, 119, 8, true, false},
    {DialogControlKind::DefaultPushButton, IDOK, QT_TRANSLATE_NOOP("Dialog", "OK"), 0, 178, 7, 32, 14, true, true},
};

// The box is 217 by 55 dialog units; the header's x, y rule covers where it goes.
constexpr DialogResource kAboutBox = {
    QT_TRANSLATE_NOOP("Dialog", "About Tapstorm"),
    0, 0, 217, 55,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    8, "MS Sans Serif",
    kAboutControls,
};

// value * numerator / denominator rounded to nearest, halves away from zero,
// as the dialog manager's own scaling does.
int MulDiv(int value, int numerator, int denominator)
{
    // Done in 64 bits so that value * numerator cannot overflow int.
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    // MulDiv(5, 6, 4) gives (30 + 2) / 4 = 8, and MulDiv(-5, 6, 4) gives (-30 - 2) / 4 = -8.
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

}  // namespace

const DialogResource* LoadDialogResource(int id)
{
    return id == IDD_ABOUTBOX ? &kAboutBox : nullptr;
}

int DialogBaseUnitX(int widthOfBaseText)
{
    // A width of 312 gives (12 + 1) / 2 = 6.
    return (widthOfBaseText / 26 + 1) / 2;
}

DialogRect MapDialogRect(const DialogRect& units, int baseX, int baseY)
{
    // With baseX 6 and baseY 13, x = 11 maps to (66 + 2) / 4 = 17, and y = 17 maps to (221 + 4) /
    // 8 = 28.
    return {MulDiv(units.x, baseX, 4), MulDiv(units.y, baseY, 8), MulDiv(units.cx, baseX, 4),
            MulDiv(units.cy, baseY, 8)};
}
