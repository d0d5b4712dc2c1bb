// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A modal dialog built from a dialog template: positions and sizes in dialog
// units, converted through the dialog font's metrics. A template at (0, 0)
// is centred over its owner.

#include "wnd.h"

class CDialog : public CWnd {
public:
    explicit CDialog(int resourceId, CWnd* parent = nullptr);

    // Shows the dialog until OK, Esc or the close box ends it; returns IDOK or IDCANCEL
    // (-1 when the template is missing).
    virtual int DoModal();

private:
    int m_resourceId;
    CWnd* m_parentWnd;
};
