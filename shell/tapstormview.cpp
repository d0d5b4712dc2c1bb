#include "tapstormview.h"

#include "framework/systemmetrics.h"
#include "random.h"
#include "soundcatalogue.h"

const CMessageMap* CTapstormView::GetThisMessageMap()
{
    static const CMessageMapEntry entries[] = {
        OnMessageEntry(WM_LBUTTONDOWN, &CTapstormView::OnPress),
        OnMessageEntry(WM_RBUTTONDOWN, &CTapstormView::OnPress),
        OnMessageEntry(WM_KEYDOWN, &CTapstormView::OnPress),
    };
    static const CMessageMap map{&CView::GetThisMessageMap, entries};
    return &map;
}

const CRuntimeClass* CTapstormView::RuntimeClass()
{
    static const CRuntimeClass record{"CTapstormView", &CRuntimeClass::Create<CTapstormView>};
    return &record;
}

void CTapstormView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    CClientDC windowDC(ReactionWindow());
    MakeCanvas(windowDC, screenWidth, screenHeight);
    SeedRandomFromClock();
    LoadSounds();
}

void CTapstormView::OnDraw(CDC* dc)
{
    dc->FillSolidRect(GetClientRect(), kBackgroundColour);
}

void CTapstormView::OnPress()
{
    ReactToPress();
    Default();
}
