// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu bar's look while it holds the keyboard. A lone Alt or F10 gives the
// bar the keyboard with its first title current, but some styles (Fusion among
// them) draw a current title only while its menu is open, so nothing would show
// that keys now go to the menus. This style draws the current title of a bar
// that has the focus as it draws an opened one.

#include <QProxyStyle>

class MenuBarKeyboardStyle : public QProxyStyle {
    Q_OBJECT
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
