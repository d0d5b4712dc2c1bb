// SPDX-License-Identifier: GPL-3.0-or-later
#include "tapstormview.h"

#include "random.h"
#include "soundcatalogue.h"
#include "supervisor.h"
#include "systemmetrics.h"

#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

const CMessageMap* CTapstormView::GetThisMessageMap()
{
    static const CMessageMapEntry entries[] = {
        OnMessageEntry(WM_LBUTTONDOWN, &CTapstormView::OnPress),
        OnMessageEntry(WM_RBUTTONDOWN, &CTapstormView::OnPress),
        OnMessageEntry(WM_KEYDOWN, &CTapstormView::OnPress),
        OnMessageEntry(WM_MOUSEMOVE, &CTapstormView::OnMouseMove),
        OnMessageEntry(WM_MOUSELEAVE, &CTapstormView::OnMouseLeave),
        OnMessageEntry(WM_TIMER, &CTapstormView::OnTimer),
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
    m_travel.SetScreen(std::min(screenWidth, screenHeight));
    m_travel.Reset();
    SeedRandomFromClock();
    // In safe mode (supervisor.h) the sound folder, the likeliest cause of the crashes, stays unread.
    const SupervisedChild* child = ThisSupervisedChild();
    if (!child || !child->safeMode) LoadSounds();
}

void CTapstormView::OnDraw(CDC* dc)
{
    dc->FillSolidRect(GetClientRect(), PlayBackground(GetPlayOptions()));
}

void CTapstormView::ApplyPlayOptions(const PlayOptions& options)
{
    // A new background shows at once, as a parent who just chose it expects.
    if (PlayBackground(options) != PlayBackground(GetPlayOptions())) Invalidate(true);
    SetPlayOptions(options);
    if (Widget()) Widget()->setMouseTracking(options.drawOnMove);
    m_travel.Reset();
}

void CTapstormView::OnPress()
{
    ReactToPress(TypedCharacter(CurrentEvent()));
    Default();
}

// Positions in device pixels, like the screen size the travel is measured against.
void CTapstormView::OnMouseMove()
{
    const auto* mouse = static_cast<const QMouseEvent*>(CurrentEvent());
    QWidget* widget = Widget();
    if (GetPlayOptions().drawOnMove && widget) {
        // A drag that has left the view (onto the menu bar) still reports here.
        if (!widget->rect().contains(mouse->position().toPoint())) {
            m_travel.Reset();
        } else {
            for (int stretches = m_travel.MoveTo(mouse->position() * widget->devicePixelRatioF()); stretches > 0;
                 --stretches)
                ReactToPress(0);
        }
    }
    Default();
}

void CTapstormView::OnMouseLeave()
{
    m_travel.Reset();
    Default();
}

bool CTapstormView::SetPlayTimer(unsigned timer, std::chrono::milliseconds interval)
{
    if (interval <= std::chrono::milliseconds::zero()) return KillTimer(timer);
    return SetTimer(timer, static_cast<UINT>(interval.count())) != 0;
}

void CTapstormView::OnTimer()
{
    if (!OnPlayTimer(static_cast<unsigned>(CurrentTimer()))) KillTimer(CurrentTimer());
}
