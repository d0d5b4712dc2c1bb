// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A view: the window that shows a document. It paints through OnDraw and is
// set up by OnInitialUpdate.

#include "wnd.h"

class CDC;
class CDocument;

class CView : public CWnd {
public:
    // Marks the whole view for repainting, with erasing.
    virtual void OnInitialUpdate();
    // Paints the part of the view the context is clipped to.
    virtual void OnDraw(CDC* dc) = 0;

    CDocument* GetDocument() const { return m_document; }
    void SetDocument(CDocument* document) { m_document = document; }

    // The view first, then its document.
    bool OnCmdMsg(UINT id, CCmdUI* ui) override;

    static const CMessageMap* GetThisMessageMap();

protected:
    const CMessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    void OnPaint();
    // Next and previous pane act only in a view split into panes; this one never is.
    void OnNextPrevPane() {}
    void OnUpdateNextPrevPane(CCmdUI* ui) { ui->Enable(false); }

private:
    CDocument* m_document = nullptr;
};
