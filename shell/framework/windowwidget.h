// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt widget behind a plain window (a view, or a top-level play window):
// paints from the window's retained image and turns events into messages.

#include "wnd.h"

#include <QWidget>

class WindowWidget : public QWidget, public WindowHost {
    Q_OBJECT
public:
    explicit WindowWidget(QWidget* parent);
    ~WindowWidget() override;

    bool DefaultEvent(QEvent* event) override { return QWidget::event(event); }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A plain window never moves the focus on Tab; Tab is a key like any other.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void Paint(QPaintEvent* event);
    qreal Ratio() const { return devicePixelRatioF(); }
};
