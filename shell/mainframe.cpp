// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainframe.h"

constexpr std::uint32_t kMainFrameStyle = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZE | FWS_ADDTOTITLE;
static_assert(kMainFrameStyle == 0x01CC8000);

const CRuntimeClass* CMainFrame::RuntimeClass()
{
    static const CRuntimeClass record{"CMainFrame", &CRuntimeClass::Create<CMainFrame>};
    return &record;
}

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // The style is set outright rather than added to, so whatever cs.style held before is dropped
    // before CFrameWnd::PreCreateWindow sees these bits.
    cs.style = kMainFrameStyle;
    return CFrameWnd::PreCreateWindow(cs);
}
