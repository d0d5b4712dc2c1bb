// SPDX-License-Identifier: GPL-3.0-or-later
#include "framewnd.h"

#include "appicon.h"
#include "document.h"
#include "fileaccess.h"
#include "framewidget.h"
#include "loadstring.h"
#include "menubarstyle.h"
#include "messagebox.h"
#include "view.h"
#include "winapp.h"

#include "drawingcontext.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Builds and runs the main frame. LoadFrame turns a window style into Qt flags and creates the
// FrameWidget with a sunken client frame. It then builds the menus and accelerators from one
// resource id and creates the view from its runtime class. Each menu item carries its command id
// as data. Before a menu opens, UpdateCommandUI asks the command route (view, then frame, then
// application) whether anything handles each id and whether it is enabled or checked, then
// rebuilds the recent-file entries around a placeholder. Menu clicks and accelerator keys both end
// in OnCommand, which runs a command only when it is enabled and shows a message when a resource
// exception escapes.
Qt::WindowFlags WindowFlagsOf(std::uint32_t style)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    // The comparison needs every bit of WS_CAPTION set, not just one of them.
    if ((style & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
    if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// A restored (not maximized) frame takes three quarters of the screen's free area in
// each direction, centred, so its title bar and borders are on screen and reachable.
QRect NormalGeometry(const QRect& available)
{
    // For a free area of 1920x1040 this gives 1440x780, with 240 pixels left and right and 130
    // above and below.
    const QSize size(available.width() * 3 / 4, available.height() * 3 / 4);
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available);
}

// A control character (a newline in a file name) shows as its Unicode control
// picture, as file managers show it; one without a picture as U+FFFD.
QChar VisibleCharacter(QChar c)
{
    // Controls 0x00..0x1F map onto U+2400..U+241F, so a newline (0x0A) shows as U+240A.
    if (c.unicode() < 0x20) return QChar(0x2400 + c.unicode());
    if (c.unicode() == 0x7F) return QChar(0x2421);
    // The C1 controls 0x80..0x9F have no control pictures.
    if (c.unicode() >= 0x80 && c.unicode() < 0xA0) return QChar(QChar::ReplacementCharacter);
    return c;
}

// The title exactly as written: Qt reads "[*]" in a window title as the modified marker.
QString LiteralTitle(QString title)
{
    for (QChar& c : title) c = VisibleCharacter(c);
    // Qt shows "[*][*]" as a literal "[*]", so a document named "a[*]" keeps its brackets instead
    // of gaining a modified marker.
    return title.replace("[*]", "[*][*]");
}

}  // namespace

const CMessageMap* CFrameWnd::GetThisMessageMap()
{
    // These are the two messages FrameWidget::event passes to WindowProc instead of handling them
    // itself.
    static const CMessageMapEntry entries[] = {
        OnMessageEntry(WM_CLOSE, &CFrameWnd::OnClose),
        OnMessageEntry(WM_SYSKEYDOWN, &CFrameWnd::OnSysKeyDown),
    };
    static const CMessageMap map{&CWnd::GetThisMessageMap, entries};
    return &map;
}

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    // The view is destroyed here, in the body, before any other member or the CWnd base is torn
    // down.
    m_view.reset();
}

bool CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // With FWS_PREFIXTITLE, OnUpdateFrameTitle puts the document title first, as in "notes.txt -
    // Frame".
    if (cs.style & FWS_ADDTOTITLE) cs.style |= FWS_PREFIXTITLE;
    return true;
}

bool CFrameWnd::LoadFrame(int resourceId, const QString& frameTitle, const CRuntimeClass* viewClass,
                          CDocument* document)
{
    CREATESTRUCT cs;
    cs.style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
    if (!PreCreateWindow(cs)) return false;
    // The style is kept before the window exists, because both the window flags and later title
    // updates read it.
    m_style = cs.style;
    m_frameTitle = frameTitle;

    auto* window = new FrameWidget(WindowFlagsOf(m_style));
    m_window = window;
    Attach(window, window);
    window->setWindowIcon(AfxGetAppIcon());
    // Without a primary screen, the window keeps Qt's default geometry.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->setGeometry(NormalGeometry(screen->availableGeometry()));
    // One sunken edge around the view: the view's own.
    m_client = new QFrame(window);
    m_client->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(m_client);
    layout->setContentsMargins(0, 0, 0, 0);
    window->setCentralWidget(m_client);
    BuildMenu(resourceId);
    // m_accelerators is a span, so the frame refers to the table it is given rather than owning a
    // copy.
    m_accelerators = LoadAcceleratorResource(resourceId);

    m_view = CreateFromRecord<CView>(viewClass);
    // When the view cannot be made, the window stays built but LoadFrame reports failure.
    if (!m_view || !m_view->Create(this)) return false;
    layout->addWidget(m_view->Widget());
    // Focus given to the frame window passes on to the view.
    window->setFocusProxy(m_view->Widget());
    m_view->SetDocument(document);
    // document must not be null here.
    OnUpdateFrameTitle(document->GetTitle());
    return true;
}

QMenuBar* CFrameWnd::MenuBar() const
{
    return m_window ? m_window->menuBar() : nullptr;
}

QWidget* CFrameWnd::ClientParentWidget() const
{
    return m_client;
}

void CFrameWnd::BuildMenu(int resourceId)
{
    // Parenting the style to the menu bar makes the bar delete it; setStyle itself takes no
    // ownership.
    auto* style = new MenuBarKeyboardStyle;
    style->setParent(m_window->menuBar());
    m_window->menuBar()->setStyle(style);
    for (const PopupResource& popup : LoadMenuResource(resourceId)) {
        QMenu* menu = m_window->menuBar()->addMenu(AfxMenuText(popup.text));
        for (const MenuItemResource& item : popup.items) {
            if (item.IsSeparator()) {
                menu->addSeparator();
                continue;
            }
            if (!item.choices.empty()) {
                AddChoiceMenu(menu, item);
                continue;
            }
            QAction* action = AddCommandAction(menu, item);
            // The first recent-file item is kept apart as a placeholder; the real entries are
            // inserted before it whenever menus refresh.
            if (item.command == ID_FILE_MRU_FILE1)
                m_recentPlaceholder = action;
            else
                m_commandActions.append(action);
        }
        // Refreshing on aboutToShow computes enabled, checked and recent-file state just before a
        // menu is seen.
        QObject::connect(menu, &QMenu::aboutToShow, m_window, [this] { UpdateCommandUI(); });
    }
    // This gives the items their state before any menu has been opened.
    UpdateCommandUI();
}

QAction* CFrameWnd::AddCommandAction(QMenu* menu, const MenuItemResource& item)
{
    QAction* action = menu->addAction(AfxMenuText(item.text));
    const UINT command = static_cast<UINT>(item.command);
    // UpdateCommandUI reads this id back to query the command route.
    action->setData(command);
    // This is only the starting state; UpdateCommandUI replaces it.
    action->setEnabled(!item.grayed);
    QObject::connect(action, &QAction::triggered, m_window, [this, command] { OnCommand(command); });
    return action;
}

void CFrameWnd::AddChoiceMenu(QMenu* menu, const MenuItemResource& item)
{
    QMenu* choices = menu->addMenu(AfxMenuText(item.text));
    // Exclusive: the items show as radio buttons, and a click on the checked one leaves it checked.
    auto* group = new QActionGroup(choices);
    for (const MenuItemResource& choice : item.choices) {
        QAction* action = AddCommandAction(choices, choice);
        action->setCheckable(true);
        group->addAction(action);
        m_commandActions.append(action);
    }
    // The submenu refreshes again as it opens, so its checks match the route at that moment.
    QObject::connect(choices, &QMenu::aboutToShow, m_window, [this] { UpdateCommandUI(); });
}

void CFrameWnd::UpdateCommandUI()
{
    for (QAction* action : m_commandActions) {
        const UINT id = action->data().toUInt();
        CCmdUI ui(id);
        // An id nothing claims stays disabled even if ui reports enabled.
        const bool handled = OnCmdMsg(id, &ui);
        action->setEnabled(handled && ui.IsEnabled());
        // A null text means no handler set one, so the resource text stays.
        if (!ui.Text().isNull()) action->setText(ui.Text());
        // Items the handler does not mark checkable keep whatever checkable state they already
        // have.
        if (!ui.IsCheckable()) continue;
        action->setCheckable(true);
        action->setChecked(ui.IsChecked());
    }
    UpdateRecentFileItems();
}

void CFrameWnd::UpdateRecentFileItems()
{
    if (!m_recentPlaceholder) return;
    // The old entries are deleted and rebuilt on each refresh, so their numbers and texts follow
    // the current list.
    qDeleteAll(m_recentActions);
    m_recentActions.clear();
    const QStringList names = AfxGetApp() ? AfxGetApp()->RecentFileNames() : QStringList();
    // With no recent files the placeholder alone shows, and it is disabled; otherwise it is hidden
    // and the entries stand in its place.
    m_recentPlaceholder->setVisible(names.isEmpty());
    m_recentPlaceholder->setEnabled(!names.isEmpty() && IsCommandEnabled(ID_FILE_MRU_FILE1));
    auto* menu = qobject_cast<QMenu*>(m_recentPlaceholder->parent());
    for (int i = 0; i < names.size(); ++i) {
        // Entry i gets command ID_FILE_MRU_FILE1 + i, so the third name runs ID_FILE_MRU_FILE1 + 2
        // and has mnemonic &3.
        const UINT command = static_cast<UINT>(ID_FILE_MRU_FILE1 + i);
        QString text = DisplayPath(names[i]);
        // Ampersands in the path are doubled so they show as written; "a&b" first in the list
        // becomes "&1 a&&b".
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(text.replace('&', "&&")), menu);
        action->setData(command);
        action->setEnabled(IsCommandEnabled(command));
        QObject::connect(action, &QAction::triggered, m_window, [this, command] { OnCommand(command); });
        // Inserting each entry before the placeholder keeps the entries in list order at its
        // position.
        menu->insertAction(m_recentPlaceholder, action);
        m_recentActions.append(action);
    }
}

void CFrameWnd::InitialUpdateFrame(bool firstTime)
{
    if (firstTime) ShowWindow((m_style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW);
    // A resource failure in the view's first update is reported, and the frame is still activated
    // afterwards.
    try {
        if (m_view) m_view->OnInitialUpdate();
    } catch (const CResourceException&) {
        ReportResourceException();
    }
    if (firstTime) ActivateFrame();
}

void CFrameWnd::ActivateFrame()
{
    if (!m_window) return;
    if (m_window->isMinimized()) m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
    if (m_view) m_view->SetFocus();
}

void CFrameWnd::OnUpdateFrameTitle(const QString& documentTitle)
{
    if (!m_window) return;
    QString title = m_frameTitle;
    // For frame "Editor" and document "notes.txt" this gives "notes.txt - Editor" with the prefix
    // flag and "Editor - notes.txt" without it; an empty document title shows just "Editor".
    if ((m_style & FWS_ADDTOTITLE) && !documentTitle.isEmpty())
        title = (m_style & FWS_PREFIXTITLE) ? documentTitle + " - " + m_frameTitle : m_frameTitle + " - " + documentTitle;
    m_window->setWindowTitle(LiteralTitle(title));
}

bool CFrameWnd::PreTranslateMessage(QEvent* event)
{
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Only Shift, Ctrl and Alt count, so a held Meta or keypad flag does not prevent a match.
    const Qt::KeyboardModifiers held =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const QKeyCombination pressed(held, static_cast<Qt::Key>(key->key()));
    for (const AcceleratorResource& accelerator : m_accelerators) {
        // The first matching accelerator wins and consumes the key even when its command is
        // disabled; OnCommand then does nothing.
        if (KeyCombinationOf(accelerator) == pressed) {
            OnCommand(static_cast<UINT>(accelerator.command));
            return true;
        }
    }
    return false;
}

bool CFrameWnd::OnCmdMsg(UINT id, CCmdUI* ui)
{
    // The first handler that claims the id ends the search.
    if (m_view && m_view->OnCmdMsg(id, ui)) return true;
    if (CWnd::OnCmdMsg(id, ui)) return true;
    return AfxGetApp() && AfxGetApp()->OnCmdMsg(id, ui);
}

bool CFrameWnd::IsCommandEnabled(UINT id)
{
    CCmdUI ui(id);
    return OnCmdMsg(id, &ui) && ui.IsEnabled();
}

void CFrameWnd::OnCommand(UINT id)
{
    try {
        // The command runs through the same route with a null CCmdUI, and only after that route
        // reported it enabled.
        if (IsCommandEnabled(id)) OnCmdMsg(id, nullptr);
    } catch (const CResourceException&) {
        ReportResourceException();
    }
}

void CFrameWnd::OnActivate()
{
    if (m_view) m_view->SetFocus();
}

void CFrameWnd::OnClose()
{
    CDocument* document = m_view ? m_view->GetDocument() : nullptr;
    // If the user cancels at the save question, the close event is ignored and the window stays
    // open.
    if (document && !document->SaveModified()) {
        CurrentEvent()->ignore();
        return;
    }
    Default();
}

void CFrameWnd::OnSysKeyDown()
{
    const auto* key = static_cast<const QKeyEvent*>(CurrentEvent());
    // close() sends a Close event back through FrameWidget to OnClose, so unsaved changes are
    // still asked about.
    if (key->key() == Qt::Key_F4 && (key->modifiers() & Qt::AltModifier)) {
        m_window->close();
    } else if (key->key() == Qt::Key_F10 && !MenuBar()->actions().isEmpty()) {
        // F10 hands the keyboard to the first menu title; a bar with no menus leaves the key to
        // default handling.
        MenuBar()->setActiveAction(MenuBar()->actions().constFirst());
    } else {
        Default();
    }
}
