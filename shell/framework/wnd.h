// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window: a Qt widget plus the retained image (in device pixels) that
// window contexts draw on. Qt events reach the window as messages, which its
// message map dispatches; unbound messages get Qt's default handling.

#include "cmdtarget.h"
#include "windowsurface.h"

#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <memory>

class QEvent;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;

class CWnd;
class WindowTimers;

// The widget side of a window: hands events to its CWnd and runs Qt's
// default handling when asked.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual bool DefaultEvent(QEvent* event) = 0;
    // Called before the window's surface is drawn on outside a paint.
    virtual void BeforeDrawing() {}
    CWnd* m_owner = nullptr;
};

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Makes the window's widget as a child of parent (top-level when nullptr).
    virtual bool Create(CWnd* parent);

    QWidget* Widget() const { return m_widget; }
    // Where child windows go: the widget itself, or a frame's client area.
    virtual QWidget* ClientParentWidget() const { return m_widget; }

    // (0, 0, width, height) in device pixels.
    RECT GetClientRect() const { return m_surface.ClientRect(); }
    CWindowSurface* Surface() { return &m_surface; }
    // The surface, made safe to draw on now (its pixels may live in memory the
    // toolkit can take back).
    CWindowSurface* DrawingSurface()
    {
        if (m_host) m_host->BeforeDrawing();
        return &m_surface;
    }

    // Marks the whole client area for repainting; the paint follows from the event loop.
    void Invalidate(bool erase = true);
    // Paints what is invalid now, without waiting for the event loop.
    void UpdateWindow();
    void ShowWindow(int command);
    void SetFocus();

    // Sends the window WM_TIMER every elapseMs milliseconds until KillTimer;
    // setting an id again restarts that timer with the new period. Returns id,
    // or 0 when the window has no widget yet (or id is 0).
    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs);
    // False when no timer of that id runs.
    bool KillTimer(UINT_PTR id);
    // The id of the timer whose WM_TIMER is being dispatched, else 0.
    UINT_PTR CurrentTimer() const { return m_currentTimer; }

    // Dispatches one message through the message map (the event must stay
    // alive meanwhile). A resource exception leaving a handler is reported
    // and ends that event's handling.
    void WindowProc(UINT message, QEvent* event);
    // Hands the message being dispatched to Qt's default handling (once).
    void Default();
    QEvent* CurrentEvent() const { return m_currentEvent; }

    // Keys, before any window sees them; true when consumed. Default: not consumed.
    virtual bool PreTranslateMessage(QEvent* event);
    // The window was activated.
    virtual void OnActivate();

    // The invalid part of the area being painted, which is validated by the call.
    RECT BeginPaint();
    // Called by the host around a paint event.
    void SetPaintRegion(const QRegion& deviceRegion) { m_paintRegion = deviceRegion; }
    void ValidatePaintRegion() { m_invalid -= m_paintRegion; }
    // Called by the host when the client area's size changes.
    void OnClientResize();
    // Called by the window's timers.
    void OnTimerEvent(UINT_PTR id, QEvent* event);

    static const CMessageMap* GetThisMessageMap();

protected:
    const CMessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    // Adopts a widget made by a subclass (frame, dialog).
    void Attach(QWidget* widget, WindowHost* host);

private:
    QPointer<QWidget> m_widget;
    WindowHost* m_host = nullptr;
    CWindowSurface m_surface;
    QRegion m_invalid;      // device pixels still to be painted by the program
    QRegion m_paintRegion;  // device pixels of the paint event being handled
    QEvent* m_currentEvent = nullptr;
    bool m_defaultDone = false;
    std::unique_ptr<WindowTimers> m_timers;
    UINT_PTR m_currentTimer = 0;
};
