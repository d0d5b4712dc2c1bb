// SPDX-License-Identifier: GPL-3.0-or-later
#include "lockwindow.h"

#include "overlay.h"
#include "paintdc.h"
#include "resources.h"
#include "shortcutinhibitor.h"
#include "startscreen.h"

#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

const CMessageMap* CLockWindow::GetThisMessageMap()
{
    // Key-downs and system key-downs alike are presses: while locked, Alt, F10
    // and the accelerator keys open nothing and run no command.
    static const CMessageMapEntry entries[] = {
        OnMessageEntry(WM_PAINT, &CLockWindow::OnPaint),
        OnMessageEntry(WM_LBUTTONDOWN, &CLockWindow::OnPress),
        OnMessageEntry(WM_RBUTTONDOWN, &CLockWindow::OnPress),
        OnMessageEntry(WM_KEYDOWN, &CLockWindow::OnPress),
        OnMessageEntry(WM_SYSKEYDOWN, &CLockWindow::OnPress),
        OnMessageEntry(WM_MOUSEMOVE, &CLockWindow::OnMouseMove),
        OnMessageEntry(WM_MOUSELEAVE, &CLockWindow::OnMouseLeave),
        OnMessageEntry(WM_TIMER, &CLockWindow::OnTimer),
        OnMessageEntry(WM_CLOSE, &CLockWindow::OnClose),
    };
    // Messages not listed here are looked up in CWnd's own map.
    static const CMessageMap map{&CWnd::GetThisMessageMap, entries};
    return &map;
}

CLockWindow::CLockWindow(QScreen* screen) : m_screen(screen) {}

CLockWindow::~CLockWindow() = default;

bool CLockWindow::Create(CWnd* parent)
{
    // The widget exists only once the base Create has succeeded.
    if (!CWnd::Create(parent)) return false;
    QWidget* widget = Widget();
    widget->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    widget->setWindowTitle(QString::fromLatin1(LoadStringResource(AFX_IDS_APP_TITLE)));
    // Lock windows come and go with screens and with the lock; none of them ends the program.
    widget->setAttribute(Qt::WA_QuitOnClose, false);
    if (m_screen) {
        widget->setGeometry(m_screen->geometry());
        // winId makes the native window, without which windowHandle() would be null and setScreen
        // could not be called.
        widget->winId();
        widget->windowHandle()->setScreen(m_screen);
    }
    // The marks are child widgets, so the widget deletes them; they stay nullptr when Create
    // fails, which is why each setter checks them.
    m_notice = new OverlayText(widget, OverlayText::Corner::TopCentre);
    m_cornerMark = new OverlayText(widget, OverlayText::Corner::TopRightCorner);
    m_wayOutHint = new OverlayText(widget, OverlayText::Corner::BottomLeftCorner);
    m_progress = new ProgressMark(widget, ChildLock::tr("Keep holding to leave"));
    return true;
}

void CLockWindow::SetUp(QSize screenDevicePixels)
{
    CClientDC windowDC(ReactionWindow());
    MakeCanvas(windowDC, screenDevicePixels.width(), screenDevicePixels.height());
    // Mouse travel is scaled by the shorter side: a 3840x1080 canvas gives 1080.
    m_travel.SetScreen(std::min(screenDevicePixels.width(), screenDevicePixels.height()));
    m_travel.Reset();
    // Invalidate(true) repaints the whole window in the background colour.
    Invalidate(true);
}

void CLockWindow::CoverScreen()
{
    QWidget* widget = Widget();
    if (!widget) return;
    // The geometry is set again in case the window was moved; once its screen is gone, the
    // geometry is left as it is.
    if (m_screen) widget->setGeometry(m_screen->geometry());
    widget->showFullScreen();
    widget->raise();
    widget->activateWindow();
    SetFocus();
}

bool CLockWindow::IsDisplaced() const
{
    const QWidget* widget = Widget();
    if (!widget) return false;
    return m_unmapped || !widget->isVisible() || widget->isMinimized() || !widget->isFullScreen();
}

void CLockWindow::TakeBack()
{
    QWidget* widget = Widget();
    if (!widget) return;
    // Qt still counts an unmapped window as shown: only hiding it first maps it again.
    if (m_unmapped) {
        widget->hide();
        m_unmapped = false;
        // m_exposed is cleared so that a lack of exposure reported before the window shows again
        // does not mark it unmapped a second time.
        m_exposed = false;
    }
    CoverScreen();
}

void CLockWindow::OnExposureChanged(bool exposed)
{
    // Only a change from exposed to not exposed counts: true then false marks the window unmapped,
    // while false then false changes nothing. Since m_exposed starts false, a window never yet
    // exposed is never taken as unmapped.
    if (!exposed && m_exposed) m_unmapped = true;
    m_exposed = exposed;
}

CShortcutInhibitor& CLockWindow::InhibitShortcuts()
{
    // Any earlier request is replaced. The handle exists only after Create.
    m_shortcutInhibitor = std::make_unique<CShortcutInhibitor>(Widget()->windowHandle());
    return *m_shortcutInhibitor;
}

void CLockWindow::SetNotice(const QString& text)
{
    if (m_notice) m_notice->SetText(text);
}

void CLockWindow::SetCornerMark(const QString& text)
{
    if (m_cornerMark) m_cornerMark->SetText(text);
}

void CLockWindow::SetWayOutHint(const QString& text)
{
    if (m_wayOutHint) m_wayOutHint->SetText(text);
}

const QString& CLockWindow::WayOutHint() const
{
    // A static empty string keeps the returned reference valid when there is no overlay.
    static const QString none;
    return m_wayOutHint ? m_wayOutHint->Text() : none;
}

void CLockWindow::SetProgress(double fraction)
{
    if (m_progress) m_progress->SetFraction(fraction);
}

void CLockWindow::SetMarkArea(const QRect& area)
{
    if (m_notice) m_notice->SetArea(area);
    if (m_cornerMark) m_cornerMark->SetArea(area);
    if (m_wayOutHint) m_wayOutHint->SetArea(area);
    if (m_progress) m_progress->SetArea(area);
}

void CLockWindow::OnPaint()
{
    CPaintDC dc(this);
    dc.FillSolidRect(GetClientRect(), PlayBackground(GetPlayOptions()));
}

void CLockWindow::ApplyPlayOptions(const PlayOptions& options)
{
    // The old background is compared before SetPlayOptions replaces it; an unchanged background
    // costs no repaint.
    if (PlayBackground(options) != PlayBackground(GetPlayOptions())) Invalidate(true);
    SetPlayOptions(options);
    // With mouse tracking on, moves arrive even without a button held; it is on only when
    // drawOnMove is.
    if (Widget()) Widget()->setMouseTracking(options.drawOnMove);
    // The travel starts afresh, so the first move under the new options draws no stretch from an
    // old position.
    m_travel.Reset();
}

void CLockWindow::OnPress()
{
    // Mouse buttons come through here too; TypedCharacter takes the character from whatever event
    // is current.
    ReactToPress(TypedCharacter(CurrentEvent()));
}

// Each window draws for the pointer over its own screen; positions in device pixels.
void CLockWindow::OnMouseMove()
{
    const auto* mouse = static_cast<const QMouseEvent*>(CurrentEvent());
    QWidget* widget = Widget();
    if (!GetPlayOptions().drawOnMove || !widget) return;
    // A pointer outside the window resets the travel, so no stretch is drawn across the gap when
    // it comes back.
    if (!widget->rect().contains(mouse->position().toPoint())) {
        m_travel.Reset();
        return;
    }
    // The position is in logical pixels and is scaled by the ratio to match the canvas. MoveTo
    // returns how many stretches were covered, and each one draws as a press with character 0.
    for (int stretches = m_travel.MoveTo(mouse->position() * widget->devicePixelRatioF()); stretches > 0; --stretches)
        ReactToPress(0);
}

void CLockWindow::OnMouseLeave()
{
    m_travel.Reset();
}

void CLockWindow::OnClose()
{
    // Ignoring the close event keeps the window open.
    CurrentEvent()->ignore();
}

bool CLockWindow::SetPlayTimer(unsigned timer, std::chrono::milliseconds interval)
{
    // A zero or negative interval stops the timer instead, returning KillTimer's result.
    if (interval <= std::chrono::milliseconds::zero()) return KillTimer(timer);
    // SetTimer returns 0 on failure, which becomes false here.
    return SetTimer(timer, static_cast<UINT>(interval.count())) != 0;
}

void CLockWindow::OnTimer()
{
    // The timer is killed as soon as the engine reports it no longer wants it.
    if (!OnPlayTimer(static_cast<unsigned>(CurrentTimer()))) KillTimer(CurrentTimer());
}
