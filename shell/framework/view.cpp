// SPDX-License-Identifier: GPL-3.0-or-later
#include "view.h"

#include "document.h"
#include "paintdc.h"
#include "resources.h"

const CMessageMap* CView::GetThisMessageMap()
{
    // Both pane commands share one handler and one update handler. The map chains to CWnd's map
    // through the parent entry.
    static const CMessageMapEntry entries[] = {
        OnMessageEntry(WM_PAINT, &CView::OnPaint),
        OnCommandEntry(ID_NEXT_PANE, &CView::OnNextPrevPane),
        OnUpdateCommandEntry(ID_NEXT_PANE, &CView::OnUpdateNextPrevPane),
        OnCommandEntry(ID_PREV_PANE, &CView::OnNextPrevPane),
        OnUpdateCommandEntry(ID_PREV_PANE, &CView::OnUpdateNextPrevPane),
    };
    static const CMessageMap map{&CWnd::GetThisMessageMap, entries};
    return &map;
}

void CView::OnInitialUpdate()
{
    Invalidate(true);
}

void CView::OnPaint()
{
    // Constructing the context already erases the invalid area, so OnDraw paints onto the
    // background colour.
    CPaintDC dc(this);
    OnDraw(&dc);
}

bool CView::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (CWnd::OnCmdMsg(id, ui)) return true;
    // The document is asked only when the window did not handle the command; with no document
    // attached, the result is false.
    return m_document && m_document->OnCmdMsg(id, ui);
}
