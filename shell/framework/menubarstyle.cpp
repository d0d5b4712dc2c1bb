// SPDX-License-Identifier: GPL-3.0-or-later
#include "menubarstyle.h"

#include <QStyleOptionMenuItem>
#include <QWidget>

// Adds the sunken state to a selected title of a focused menu bar, so it is drawn the way an
// opened title is drawn. Every other element and state goes to the proxied style unchanged.
void MenuBarKeyboardStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && item && widget && widget->hasFocus() && (item->state & State_Selected)) {
        QStyleOptionMenuItem highlighted(*item);
        highlighted.state |= State_Sunken;
        QProxyStyle::drawControl(element, &highlighted, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
