// SPDX-License-Identifier: GPL-3.0-or-later
#include "wnd.h"

#include "devicepixels.h"
#include "drawingcontext.h"
#include "messagebox.h"
#include "windowtimers.h"
#include "windowwidget.h"

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // The timers go first, killing their Qt timers, so no WM_TIMER is dispatched while the window
    // is destroyed.
    m_timers.reset();
    if (m_widget) {
        // The host's back-pointer is cleared before the widget is deleted, so events during its
        // destruction get only Qt's default handling.
        m_host->m_owner = nullptr;
        delete m_widget.data();
    }
}

const CMessageMap* CWnd::GetThisMessageMap()
{
    static const CMessageMap map{&CCmdTarget::GetThisMessageMap, {}};
    return &map;
}

bool CWnd::Create(CWnd* parent)
{
    // One object serves as both the widget and its host.
    auto* widget = new WindowWidget(parent ? parent->ClientParentWidget() : nullptr);
    Attach(widget, widget);
    return true;
}

void CWnd::Attach(QWidget* widget, WindowHost* host)
{
    m_widget = widget;
    m_host = host;
    host->m_owner = this;
    m_surface.SetPresenter([this](const RECT& changed) {
        // The changed rectangle is in device pixels; it is converted to logical ones before the
        // repaint is scheduled. The QPointer check skips a widget already gone.
        if (m_widget) m_widget->update(LogicalRectOf(changed, m_widget->devicePixelRatioF()));
    });
    OnClientResize();
}

void CWnd::OnClientResize()
{
    if (!m_widget) return;
    const QSize size = DeviceSizeOf(m_widget->size(), m_widget->devicePixelRatioF());
    const RECT before = m_surface.ClientRect();
    // An unchanged device size returns early, with no invalidation or resize of the surface.
    if (before.right == size.width() && before.bottom == size.height()) return;
    m_surface.Resize(size.width(), size.height());
    // Plain windows redraw all of themselves on any change of size.
    Invalidate(true);
}

void CWnd::Invalidate(bool)
{
    if (!m_widget) return;
    // The erase argument is ignored: the whole client area always becomes invalid.
    m_invalid = QRegion(QRectOf(m_surface.ClientRect()));
    m_widget->update();
}

void CWnd::UpdateWindow()
{
    if (m_widget && m_widget->isVisible()) m_widget->repaint();
}

void CWnd::ShowWindow(int command)
{
    if (!m_widget) return;
    switch (command) {
    case SW_HIDE: m_widget->hide(); break;
    case SW_SHOWMAXIMIZED: m_widget->showMaximized(); break;
    default: m_widget->show(); break;
    }
}

void CWnd::SetFocus()
{
    if (m_widget) m_widget->setFocus(Qt::ActiveWindowFocusReason);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs)
{
    // Id 0 is refused because 0 is also the failure result.
    if (!m_widget || id == 0) return 0;
    if (!m_timers) m_timers = std::make_unique<WindowTimers>(*this);
    return m_timers->Start(id, elapseMs) ? id : 0;
}

bool CWnd::KillTimer(UINT_PTR id)
{
    return m_timers && m_timers->Stop(id);
}

void CWnd::OnTimerEvent(UINT_PTR id, QEvent* event)
{
    // The outer id is saved and restored, so a WM_TIMER dispatched inside another handler leaves
    // the outer CurrentTimer intact.
    const UINT_PTR outerTimer = m_currentTimer;
    m_currentTimer = id;
    WindowProc(WM_TIMER, event);
    m_currentTimer = outerTimer;
}

bool CWnd::PreTranslateMessage(QEvent*)
{
    return false;
}

void CWnd::OnActivate()
{
    if (m_widget && m_widget->isWindow() && m_widget->focusPolicy() != Qt::NoFocus) SetFocus();
}

RECT CWnd::BeginPaint()
{
    // Only what is both invalid and inside this paint event is returned and validated. If all
    // 100x100 is invalid and the event covers the right half, the right half is returned and the
    // left stays invalid.
    const QRegion toPaint = m_invalid & m_paintRegion;
    m_invalid -= toPaint;
    return RectOf(toPaint.boundingRect());
}

void CWnd::WindowProc(UINT message, QEvent* event)
{
    // The outer event and flag are saved, since a handler may dispatch another message
    // re-entrantly, as a repaint from UpdateWindow does.
    QEvent* outerEvent = m_currentEvent;
    const bool outerDefaultDone = m_defaultDone;
    m_currentEvent = event;
    m_defaultDone = false;
    if (const CMessageMapEntry* entry = FindEntry(EntryKind::Message, message)) {
        try {
            (this->*entry->handler)();
        } catch (const CResourceException&) {
            ReportResourceException();
        }
    } else {
        Default();
    }
    m_currentEvent = outerEvent;
    m_defaultDone = outerDefaultDone;
}

void CWnd::Default()
{
    // Nothing happens outside a dispatch, after the widget is gone, or on a second call for the
    // same message.
    if (m_defaultDone || !m_currentEvent || !m_widget) return;
    m_defaultDone = true;
    m_host->DefaultEvent(m_currentEvent);
}
