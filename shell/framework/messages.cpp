// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Alt, alone or held, makes a system key unless Ctrl is held too: Ctrl+Alt
// combinations are ordinary key-downs. F10 always is one.
bool IsSystemKey(const QKeyEvent& key)
{
    // Turns Qt events into window message numbers. Key events split into system and ordinary keys
    // by the Alt and Ctrl rule. Mouse buttons map to left, right or middle messages, and a few
    // window events map one to one. Any other event, or any other button, gives WM_NULL.
    const bool alt = (key.modifiers() & Qt::AltModifier) || key.key() == Qt::Key_Alt;
    // Ctrl pressed on its own while Alt is held also counts, so Alt then Ctrl gives an ordinary
    // key-down.
    const bool ctrl = (key.modifiers() & Qt::ControlModifier) || key.key() == Qt::Key_Control;
    // For example, Alt+F gives WM_SYSKEYDOWN, Ctrl+Alt+F gives WM_KEYDOWN, and F10 gives
    // WM_SYSKEYDOWN with or without Ctrl.
    return (alt && !ctrl) || key.key() == Qt::Key_F10;
}

UINT ButtonMessage(Qt::MouseButton button, UINT left, UINT right, UINT middle)
{
    switch (button) {
    case Qt::LeftButton: return left;
    case Qt::RightButton: return right;
    case Qt::MiddleButton: return middle;
    default: return WM_NULL;
    }
}

}  // namespace

UINT MessageOf(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
        return IsSystemKey(static_cast<const QKeyEvent&>(event)) ? WM_SYSKEYDOWN : WM_KEYDOWN;
    case QEvent::KeyRelease:
        return IsSystemKey(static_cast<const QKeyEvent&>(event)) ? WM_SYSKEYUP : WM_KEYUP;
    case QEvent::MouseButtonPress:
        return ButtonMessage(static_cast<const QMouseEvent&>(event).button(), WM_LBUTTONDOWN, WM_RBUTTONDOWN,
                             WM_MBUTTONDOWN);
    case QEvent::MouseButtonRelease:
        return ButtonMessage(static_cast<const QMouseEvent&>(event).button(), WM_LBUTTONUP, WM_RBUTTONUP,
                             WM_MBUTTONUP);
    case QEvent::MouseButtonDblClick:
        return ButtonMessage(static_cast<const QMouseEvent&>(event).button(), WM_LBUTTONDBLCLK,
                             WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK);
    case QEvent::MouseMove: return WM_MOUSEMOVE;
    case QEvent::Wheel: return WM_MOUSEWHEEL;
    case QEvent::Leave: return WM_MOUSELEAVE;
    case QEvent::Paint: return WM_PAINT;
    case QEvent::Resize: return WM_SIZE;
    case QEvent::Close: return WM_CLOSE;
    default: return WM_NULL;
    }
}
