// SPDX-License-Identifier: GPL-3.0-or-later
#include "paintdc.h"

#include "wnd.h"

#include <QPalette>

namespace {

COLORREF ColorRefOf(const QColor& colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}

}  // namespace

CPaintDC::CPaintDC(CWnd* window)
{
    // BeginPaint supplies the area to repaint; that one rectangle both clips the context and is
    // filled with the widget palette's Base colour, or with white when the window has no widget.
    const RECT paintRect = window->BeginPaint();
    AttachWindow(window->Surface(), paintRect, false);
    const QColor background = window->Widget() ? window->Widget()->palette().color(QPalette::Base) : Qt::white;
    FillSolidRect(paintRect, ColorRefOf(background));
}
