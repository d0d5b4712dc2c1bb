#include "paintdc.h"

#include "wnd.h"

#include <QPalette>

namespace {

COLORREF ColorRefOf(const QColor& colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}

}  // namespace

CPaintDC::CPaintDC(CWnd* window) : m_paintRect(window->BeginPaint())
{
    AttachWindow(window->Surface(), m_paintRect, false);
    const QColor background = window->Widget() ? window->Widget()->palette().color(QPalette::Base) : Qt::white;
    FillSolidRect(m_paintRect, ColorRefOf(background));
}
