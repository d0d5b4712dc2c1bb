// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main frame: caption, system menu and sizing border, maximized, with no
// minimize or maximize box; the document's title comes first in the caption.

#include "framewnd.h"

class CMainFrame : public CFrameWnd {
public:
    static const CRuntimeClass* RuntimeClass();

    bool PreCreateWindow(CREATESTRUCT& cs) override;
};
