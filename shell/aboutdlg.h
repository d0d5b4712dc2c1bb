// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box, dialog 100: closed by OK, Esc or its close box.

#include "dialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};
