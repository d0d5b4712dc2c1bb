#include "mainframe.h"

constexpr std::uint32_t g_mainFrameStyle = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZE | FWS_ADDTOTITLE;
static_assert(g_mainFrameStyle == 0x01CC8000);

const CRuntimeClass* CMainFrame::RuntimeClass()
{
    static const CRuntimeClass record{"CMainFrame", &CRuntimeClass::Create<CMainFrame>};
    return &record;
}

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style = g_mainFrameStyle;
    return CFrameWnd::PreCreateWindow(cs);
}
