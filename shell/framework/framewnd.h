// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main frame: a top-level window with the menu bar, the accelerator
// table and one view in its client area. It turns accelerator keys into
// commands before any window sees them, routes commands view, document,
// frame, application, and shows a menu item disabled when nothing handles it.

#include "resources.h"
#include "runtimeclass.h"
#include "windowstyles.h"
#include "wnd.h"

#include <QList>

#include <memory>
#include <span>

class CDocument;
class CView;
struct MenuItemResource;
class QAction;
class QFrame;
class QMainWindow;
class QMenu;
class QMenuBar;

class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Makes the window (style from PreCreateWindow) with the program's icon, its
    // menu and accelerators from resourceId, and a view of viewClass showing document.
    // Its normal (restored) geometry is three quarters of the screen's free area, centred.
    bool LoadFrame(int resourceId, const QString& frameTitle, const CRuntimeClass* viewClass, CDocument* document);
    // May change the style; the base adds FWS_PREFIXTITLE to FWS_ADDTOTITLE and a sunken client edge.
    virtual bool PreCreateWindow(CREATESTRUCT& cs);

    std::uint32_t Style() const { return m_style; }
    CView* GetActiveView() const { return m_view.get(); }
    QMenuBar* MenuBar() const;
    QWidget* ClientParentWidget() const override;

    // Shows the frame the first time, then gives the view its initial update.
    void InitialUpdateFrame(bool firstTime);
    // Brings the frame to the front with the focus on its view.
    void ActivateFrame();
    void OnUpdateFrameTitle(const QString& documentTitle);

    // Accelerator keys become commands here, enabled or not; true when consumed.
    bool PreTranslateMessage(QEvent* event) override;
    bool OnCmdMsg(UINT id, CCmdUI* ui) override;
    bool IsCommandEnabled(UINT id);
    // A command from a menu item or accelerator: runs only when enabled.
    void OnCommand(UINT id);
    // Brings the menu items' enabled state and the recent-file items up to date.
    void UpdateCommandUI();
    void OnActivate() override;

    static const CMessageMap* GetThisMessageMap();

protected:
    const CMessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    void OnClose();
    void OnSysKeyDown();

private:
    void BuildMenu(int resourceId);
    QAction* AddCommandAction(QMenu* menu, const MenuItemResource& item);
    void AddChoiceMenu(QMenu* menu, const MenuItemResource& item);
    void UpdateRecentFileItems();

    QMainWindow* m_window = nullptr;
    QFrame* m_client = nullptr;
    std::unique_ptr<CView> m_view;
    std::uint32_t m_style = 0;
    QString m_frameTitle;
    std::span<const AcceleratorResource> m_accelerators;
    QList<QAction*> m_commandActions;
    QAction* m_recentPlaceholder = nullptr;
    QList<QAction*> m_recentActions;
};
